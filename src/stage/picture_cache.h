#pragma once

#include "stage/bands.h"
#include "stage/kept_pictures.h"
#include "stage/packed_picture.h"

#include <QDir>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>

namespace kavanti {

/// A picture as it is to be drawn: a path such as "glyphs/home", centred in `size` pixels and
/// keeping its shape. `part`, in the picture's own units, picks what to show of it; by default,
/// all.
struct PictureRequest {
    QString name;
    QSize size;
    QRectF part;
};

/// Draws the app's SVG pictures, and keeps the latest for a while.
class PictureCache {
public:
    /// `screen` is the size in pixels that the app starts with.
    PictureCache(const QDir& folder, BandPainter& bands, QSize screen);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// A picture that can't be read comes out clear.
    QPixmap pixmap(const QString& name, QSize size, const QRectF& part = {});

    /// Draws those of `requests` that aren't kept yet all at once, side by side, so that a new
    /// screen waits for its largest picture rather than for each in turn; `alongside`, images
    /// that others fill, are painted with them.
    void prepare(std::span<const PictureRequest> requests,
                 std::span<const ImageToPaint> alongside = {});

    /// The size in pixels of the window that shows the pictures: those kept are in proportion to
    /// it, up to those of a full-HD screen.
    void setScreen(QSize pixels);

    /// For large pictures drawn elsewhere, such as a scene of a lesson, of `pixels` in all: lets go
    /// of pictures until they fit in the budget with them.
    void makeRoom(qsizetype pixels);

    /// Draws `requests` on a thread of their own while the screen waits, and keeps them packed, so
    /// that a screen that shows one later unpacks it rather than draw it. Meant for the few large
    /// pictures that many screens stand on: they share a small part of the budget. Those kept
    /// already are passed over.
    void drawAhead(std::span<const PictureRequest> requests);

    /// The names of the pictures kept packed, at whatever size, such as "backdrops/village".
    QStringList packedNames() const;

    /// The pictures in folder `folder`, such as "backdrops/village" for "backdrops".
    QStringList namesIn(const QString& folder) const;

    /// The file of the picture `name`, for those who read its parts.
    QString fileOf(const QString& name) const { return folder_.filePath(name + ".svg"); }

private:
    /// Draws and keeps those of `requests` that aren't kept, and gives them by key.
    QHash<QString, QPixmap> drawMissing(std::span<const PictureRequest> requests,
                                        std::span<const ImageToPaint> alongside = {});

    /// A picture to draw and pack on another thread.
    struct Packing {
        QString name;
        QString key;
        QSize size;
        QByteArray svg;
        QRectF part;
    };
    void packOnAThread(std::vector<Packing> jobs);
    void keepPacked(const QString& name, const QString& key,
                    const std::shared_ptr<PackedPicture>& picture);
    /// The packed picture at `key`, if any, marked as just used.
    const PackedPicture* usePacked(const QString& key);
    const PackedPicture* packedAt(const QString& key) const;

    /// What the cache and the thread that draws ahead share.
    struct Ahead {
        std::mutex mutex;
        std::condition_variable done;
        /// Where the drawn pictures are sent; null once the cache is going.
        QObject* arrivals = nullptr;
        /// Threads drawing ahead.
        int drawing = 0;
    };

    QDir folder_;
    BandPainter& bands_;
    qsizetype budget_;
    KeptPictures kept_;
    struct Packed {
        QString name;
        QString key;
        PackedPicture picture;
        /// The count of uses of packed pictures when this one was last used.
        quint64 used;
    };
    /// Never reordered while a frame's pictures are drawn, which point into it.
    std::vector<Packed> packed_;
    quint64 packedUses_ = 0;
    qsizetype packedBytes_ = 0;
    /// The pictures of the frame being made, held until its items take them as they are drawn:
    /// until then none of them may be let go of to make room.
    std::vector<QPixmap> frame_;
    QStringList drawingAhead_;
    QObject arrivals_;
    std::shared_ptr<Ahead> ahead_ = std::make_shared<Ahead>();
};

} // namespace kavanti

#pragma once

#include "stage/bands.h"
#include "stage/kept_pictures.h"

#include <QDir>
#include <QHash>
#include <QPixmap>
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
    PictureCache(const QDir& folder, BandPainter& bands);

    /// A picture that can't be read comes out clear.
    QPixmap pixmap(const QString& name, QSize size, const QRectF& part = {});

    /// Draws those of `requests` that aren't kept yet all at once, side by side, so that a new
    /// screen waits for its largest picture rather than for each in turn; `alongside`, images
    /// that others fill, are painted with them.
    void prepare(std::span<const PictureRequest> requests,
                 std::span<const ImageToPaint> alongside = {});

    /// For large pictures drawn elsewhere, such as a scene of a lesson, of `pixels` in all: lets go
    /// of pictures until they fit in the budget with them.
    void makeRoom(qsizetype pixels);

    /// The file of the picture `name`, for those who read its parts.
    QString fileOf(const QString& name) const { return folder_.filePath(name + ".svg"); }

private:
    /// Draws and keeps those of `requests` that aren't kept, and gives them by key.
    QHash<QString, QPixmap> drawMissing(std::span<const PictureRequest> requests,
                                        std::span<const ImageToPaint> alongside = {});

    QDir folder_;
    BandPainter& bands_;
    KeptPictures kept_;
};

} // namespace kavanti

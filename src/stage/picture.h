#pragma once

#include "stage/item.h"
#include "stage/picture_cache.h"

#include <QPixmap>

namespace kavanti {

/// An SVG picture, centred in its box.
class Picture : public Item {
public:
    Picture(Item& parent, const QRectF& box, QString name);

    const QString& name() const { return name_; }
    void setName(const QString& name);

    /// What drawing through `toWindow` would need that the picture doesn't hold yet: nothing for
    /// a picture that holds it or shows nothing.
    std::optional<PictureRequest> wanted(const QTransform& toWindow, double density) const;

protected:
    /// `part` of the picture, in its own units, fills `target`; an empty part means all of it.
    struct Shown {
        QRectF target;
        QRectF part;
    };

    /// By default the whole picture, in the item's box.
    virtual Shown shown() const { return {.target = boundingRect(), .part = {}}; }

    void draw(QPainter& painter) final;

private:
    QString name_;

    // Held here too, so that what is on screen never depends on the cache having room.
    QPixmap pixmap_;
    QRectF pixmapPart_;
};

/// Whether `toWindow` shows things as they stand: neither turned nor mirrored.
bool isUpright(const QTransform& toWindow);

/// Draws `pixmap` over `target`. One made `toScale`, at the size that the painter shows it, is set
/// pixel on pixel unless the painter turns it.
void drawPixmap(QPainter& painter, const QRectF& target, const QPixmap& pixmap, bool toScale);

} // namespace kavanti

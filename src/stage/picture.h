#pragma once

#include "stage/item.h"

#include <QPixmap>

namespace kavanti {

/// An SVG picture, centred in its box.
class Picture : public Item {
public:
    Picture(Item& parent, const QRectF& box, QString name);

    const QString& name() const { return name_; }
    void setName(const QString& name);

protected:
    void draw(QPainter& painter) override;

    /// Fills `target` with `part` of the picture, or with all of it.
    void drawPart(QPainter& painter, const QRectF& target, const QRectF& part = {});

private:
    QString name_;

    // Held here too, so that what is on screen never depends on the cache having room.
    QPixmap pixmap_;
    QRectF pixmapPart_;
};

} // namespace kavanti

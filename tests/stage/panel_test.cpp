/*
 * Draws each panel twice, through the stage's scene and as one plain rounded rectangle, and counts
 * the pixels that differ. Both go onto white at the same scale, so translucent fills blend alike.
 */
#include "stage/panel.h"
#include "support/bare_stage.h"
#include "support/pixels.h"

namespace kavanti {
namespace {

using Panels = BareStage;

TEST_F(Panels, LookTheSameAtEverySizeAsTheirShapeDrawnWhole)
{
    struct Case {
        const char* name;
        QRectF box;
        PanelStyle style;
        double scale;
    };
    const PanelStyle card{.fill = QColor(250, 246, 236), .radius = 45};
    const PanelStyle rimmed{.fill = QColor(34, 48, 107, 200),
                            .radius = 46,
                            .outline = QColor(46, 125, 50),
                            .outlineWidth = 12};
    // The pill is 150 high with a radius of 75, so its round ends meet and no straight edge is
    // left between them.
    const std::vector<Case> cases{
        {"a large card, pixel on pixel", {200, 100, 400, 300}, card, 1},
        {"a large translucent panel with a rim", {100, 100, 700, 500}, rimmed, 1},
        {"a large card on a small screen", {200, 100, 400, 300}, card, 2.0 / 3},
        {"a rimmed panel at 4:3", {100, 100, 700, 500}, rimmed, 0.75},
        {"a small badge", {300, 300, 120, 120}, card, 1},
        {"a pill, too short for its corners",
         {100, 600, 900, 150},
         {.fill = Qt::red, .radius = 75},
         1},
    };
    for (const Case& test : cases) {
        Item& holder = stage.root().add<Item>();
        holder.add<Panel>(test.box, test.style);
        const QSize size(1920, 1080);
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.scale(test.scale, test.scale);
        // Source and target are the same rectangle, so the painter's scale is the only one
        // applied. At 2/3 it spans 2880 by 1620 units, which fill the 1920 by 1080 image.
        stage.scene().render(&painter, QRectF(QPointF(), QSizeF(size) / test.scale),
                             QRectF(QPointF(), QSizeF(size) / test.scale));
        painter.end();

        QImage whole(size, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        QPainter shape(&whole);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.scale(test.scale, test.scale);
        // A pen is centred on its path, so the path moves in by half the width to keep the rim
        // inside the box. A rim of 12 gives an inset of 6, and the radius of 46 becomes 40 along
        // the path.
        const double inset = test.style.outlineWidth / 2;
        shape.setBrush(test.style.fill);
        // Without an outline there must be no pen at all, as QPainter draws a pen of width 0 as a
        // line one pixel wide.
        shape.setPen(inset > 0 ? QPen(test.style.outline, test.style.outlineWidth) : Qt::NoPen);
        shape.drawRoundedRect(test.box.adjusted(inset, inset, -inset, -inset),
                              test.style.radius - inset, test.style.radius - inset);
        shape.end();

        // On whole pixels it is the same; otherwise set on them, an edge may move by less than one.
        const QSizeF pixels = test.box.size() * test.scale;
        // Allows one pixel along the whole edge: 400 by 300 at 2/3 is about 267 by 200 pixels, so
        // 933 may differ.
        const int allowed = test.scale == 1 ? 0 : int(2 * (pixels.width() + pixels.height()));
        EXPECT_LE(differingPixels(drawn, whole, 8), allowed) << test.name;
        // The holder takes its panel along, so that the next case is drawn on an empty stage.
        stage.destroyLater(holder);
        stage.handle([] {});
    }
}

} // namespace
} // namespace kavanti

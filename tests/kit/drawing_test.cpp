#include "kit/drawing.h"
#include "support/bare_stage.h"
#include "support/pixels.h"

#include <QSvgRenderer>

namespace kavanti {
namespace {

/// A window of `pixels` onto the stage, shaped as the window shapes it.
struct View {
    QRectF shown;
    QTransform toWindow;
};

View viewOf(QSize pixels)
{
    QRectF shown(QPointF(),
                 QSizeF(pixels).scaled(stageRect.size(), Qt::KeepAspectRatioByExpanding));
    shown.moveCenter(stageRect.center());
    const double scale = pixels.width() / shown.width();
    return {shown, QTransform::fromTranslate(-shown.left(), -shown.top()) *
                       QTransform::fromScale(scale, scale)};
}

class DrawingParts : public BareStage {
protected:
    /// A frame of the stage through `view`, its pixels drawn ahead of it, as a window draws them,
    /// or by each part as the frame is made.
    QImage frame(const View& view, QSize pixels, bool ahead)
    {
        stage.scene().setSceneRect(view.shown);
        if (ahead)
            stage.prepareFrame(view.toWindow, 1);
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        stage.scene().render(&painter, image.rect(), view.shown);
        return image;
    }

    /// Element `id` of `drawing` drawn whole, where `part` stands in a frame through `view`.
    QImage drawnWhole(const QString& drawing, const QString& id, const Item& part, const View& view,
                      QSize pixels)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(stage.pictures().fileOf(drawing))
            .render(&painter, id, view.toWindow.mapRect(part.sceneBoundingRect()));
        return image;
    }
};

TEST_F(DrawingParts, ShowInEveryShapeAsIfDrawnWholeWhereverTheyStand)
{
    struct Case {
        QString drawing;
        QString id;
        QSize pixels;
        bool ahead;
        /// Where the part's canvas stands in turn, as a scene that scrolls steps through it.
        std::vector<double> xs;
    };
    // A scene wider than any screen, drawn as far as each view shows it, scrolled as the places
    // lesson scrolls it, in steps of a third of a screen and back; and a part of a figure, drawn
    // whole.
    const std::vector<double> scrolled{0.0, -300.0, -600.0, -2400.0, -2100.0};
    const std::vector<Case> cases{
        {"places/landscape", "art", {1440, 1080}, true, scrolled},
        {"places/landscape", "art", {1920, 1080}, false, scrolled},
        {"places/landscape", "art", {2560, 1080}, true, scrolled},
        {"places/landscape", "art", {2560, 1080}, false, scrolled},
        {"body/child", "head", {1440, 1080}, true, {0.0, 400.0}},
        {"body/child", "head", {2560, 1080}, false, {0.0, -400.0}},
    };
    for (const Case& each : cases) {
        const Drawing drawing(stage, each.drawing);
        Item& holder = stage.root().add<Item>();
        Canvas& canvas = holder.add<Canvas>(drawing);
        const Item& part = canvas.addPart(each.id);
        const View view = viewOf(each.pixels);
        const double scale = view.toWindow.m11();
        for (const double x : each.xs) {
            // Each step at a whole pixel, so that the part lands on the same pixels however it
            // is drawn.
            const QPointF at = view.toWindow.map(QPointF(x, 0) + part.pos());
            holder.setPos(x + (std::round(at.x()) - at.x()) / scale,
                          (std::round(at.y()) - at.y()) / scale);
            const QImage shown = frame(view, each.pixels, each.ahead);
            const QImage whole = drawnWhole(each.drawing, each.id, part, view, each.pixels);
            // The edge of a band may shade a thin line a little otherwise, in a handful of
            // pixels; a cell left out or drawn in the wrong place would differ in thousands.
            EXPECT_LT(differingPixels(shown, whole), 200)
                << qPrintable(each.drawing) << " " << each.pixels.width() << "x"
                << each.pixels.height() << " at " << x
                << (each.ahead ? ", drawn ahead" : ", drawn by the part");
        }
        delete &holder;
    }
}

} // namespace
} // namespace kavanti

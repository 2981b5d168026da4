#include "kit/drawing.h"
#include "support/bare_stage.h"
#include "support/pixels.h"

#include <QSvgRenderer>
#include <map>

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

/// When a part's pixels are drawn: ahead of the frame, as a window draws them; by the part as the
/// frame is made; or aside, while the part is still hidden, as for the scene that a tap leads to.
enum class Drawn { AheadOfTheFrame, InTheFrame, Aside };

class DrawingParts : public BareStage {
protected:
    /// A frame of the stage through `view` that shows `holder`, its pixels drawn as `drawn` says.
    QImage frame(Item& holder, DrawingPart& part, const View& view, QSize pixels, Drawn drawn)
    {
        stage.scene().setSceneRect(view.shown);
        if (drawn == Drawn::Aside) {
            holder.hide();
            // Nothing is shown: the frame only sets the window through which the part is drawn.
            stage.prepareFrame(view.toWindow, 1);
            part.drawAhead();
            holder.show();
        }
        if (drawn != Drawn::InTheFrame)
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
        Drawn drawn;
        /// Where the part's canvas stands in turn, as a scene that scrolls steps through it.
        std::vector<double> xs;
    };
    // A scene wider than any screen, drawn as far as each view shows it, scrolled as the places
    // lesson scrolls it, in steps of a third of a screen and back; and a part of a figure, drawn
    // whole.
    const std::vector<double> scrolled{0.0, -300.0, -600.0, -2400.0, -2100.0};
    using enum Drawn;
    const std::vector<Case> cases{
        {"places/landscape", "art", {1440, 1080}, AheadOfTheFrame, scrolled},
        {"places/landscape", "art", {1920, 1080}, InTheFrame, scrolled},
        {"places/landscape", "art", {2560, 1080}, AheadOfTheFrame, scrolled},
        {"places/landscape", "art", {2560, 1080}, InTheFrame, scrolled},
        {"places/landscape", "art", {1440, 1080}, Aside, scrolled},
        {"places/landscape", "art", {2560, 1080}, Aside, scrolled},
        {"body/child", "head", {1440, 1080}, AheadOfTheFrame, {0.0, 400.0}},
        {"body/child", "head", {2560, 1080}, InTheFrame, {0.0, -400.0}},
        {"body/child", "head", {1920, 1080}, Aside, {0.0, 400.0}},
    };
    const std::map<Drawn, const char*> how{{AheadOfTheFrame, "drawn ahead of the frame"},
                                           {InTheFrame, "drawn by the part"},
                                           {Aside, "drawn aside"}};
    for (const Case& each : cases) {
        const Drawing drawing(stage, each.drawing);
        Item& holder = stage.root().add<Item>();
        Canvas& canvas = holder.add<Canvas>(drawing);
        auto& part = static_cast<DrawingPart&>(canvas.addPart(each.id));
        const View view = viewOf(each.pixels);
        const double scale = view.toWindow.m11();
        for (const double x : each.xs) {
            // Each step at a whole pixel, so that the part lands on the same pixels however it
            // is drawn.
            const QPointF at = view.toWindow.map(QPointF(x, 0) + part.pos());
            holder.setPos(x + (std::round(at.x()) - at.x()) / scale,
                          (std::round(at.y()) - at.y()) / scale);
            const QImage shown = frame(holder, part, view, each.pixels, each.drawn);
            const QImage whole = drawnWhole(each.drawing, each.id, part, view, each.pixels);
            // The edge of a band may shade a thin line a little otherwise, in a handful of
            // pixels; a cell left out or drawn in the wrong place would differ in thousands.
            EXPECT_LT(differingPixels(shown, whole), 200)
                << qPrintable(each.drawing) << " " << each.pixels.width() << "x"
                << each.pixels.height() << " at " << x << ", " << how.at(each.drawn);
        }
        delete &holder;
    }
}

} // namespace
} // namespace kavanti

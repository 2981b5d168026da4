#include "kit/drawing.h"
#include "support/bare_stage.h"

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

int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb one = a.pixel(x, y);
            const QRgb other = b.pixel(x, y);
            const int most = std::max(
                {std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                 std::abs(qBlue(one) - qBlue(other)), std::abs(qAlpha(one) - qAlpha(other))});
            differing += most > 2 ? 1 : 0;
        }
    }
    return differing;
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

TEST_F(DrawingParts, AScrollingSceneShowsInEveryShapeAsIfDrawnWhole)
{
    const Drawing drawing(stage, "places/landscape");
    struct Case {
        QSize pixels;
        bool ahead;
    };
    for (const Case& shape : {Case{{1440, 1080}, true}, Case{{1920, 1080}, false},
                              Case{{2560, 1080}, true}, Case{{2560, 1080}, false}}) {
        Item& land = stage.root().add<Item>();
        Canvas& canvas = land.add<Canvas>(drawing);
        const Item& art = canvas.addPart("art");
        const View view = viewOf(shape.pixels);
        const double scale = view.toWindow.m11();
        // Scrolled as the places lesson scrolls it, in steps of a third of a screen and back,
        // each step at a whole pixel, so that the whole drawing lands on the same pixels.
        for (const double x : {0.0, -300.0, -600.0, -2400.0, -2100.0}) {
            const QPointF at = view.toWindow.map(QPointF(x, 0) + art.pos());
            land.setPos(x + (std::round(at.x()) - at.x()) / scale,
                        (std::round(at.y()) - at.y()) / scale);
            const QImage shown = frame(view, shape.pixels, shape.ahead);
            const QImage whole = drawnWhole("places/landscape", "art", art, view, shape.pixels);
            // The edge of a band may shade a thin line a little otherwise, in a handful of
            // pixels; a cell left out or drawn in the wrong place would differ in thousands.
            EXPECT_LT(differingPixels(shown, whole), 200)
                << shape.pixels.width() << "x" << shape.pixels.height() << " at " << x
                << (shape.ahead ? ", drawn ahead" : ", drawn by the part");
        }
        delete &land;
    }
}

} // namespace
} // namespace kavanti

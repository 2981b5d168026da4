/*
 * Fits the stage to the window and feeds it mouse events and frames. A resize sets the scene
 * rectangle and scale, a paint first has the stage prepare its pictures through that transform,
 * and `point` maps mouse events back through it into stage units.
 */
#include "stage/window.h"

#include "stage/text_field.h"

#include <QMouseEvent>
#include <QScreen>

namespace kavanti {

Window::Window(Stage& stage) : QGraphicsView(&stage.scene()), stage_(stage)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(NoAnchor);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    viewport()->ungrabGesture(Qt::PanGesture);

    // At 60 Hz this gives 16 whole milliseconds; a rate above 1000 would give zero, so 1 ms is the
    // least.
    if (const double rate = screen()->refreshRate(); rate >= 1)
        stage.clock().setFrameInterval(std::max(1ms, Millis(static_cast<int>(1000 / rate))));
}

bool Window::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        TextField::focusNext(stage_);
        return true;
    }
    return QGraphicsView::event(event);
}

bool Window::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of two quick ones, so without it the second tap
    // would be lost.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        point(static_cast<const QMouseEvent&>(*event));
        event->accept();
        return true;
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return QGraphicsView::viewportEvent(event);
    }
}

void Window::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const QSizeF pixels = viewport()->size();
    if (pixels.isEmpty())
        return;
    // With a 1920 × 1080 safe area, a 1000 × 1000 window shows 1920 × 1920, its top at -420.
    QRectF shown(QPointF(),
                 pixels.scaled(stage_.safeArea().rect().size(), Qt::KeepAspectRatioByExpanding));
    shown.moveCenter(stageRect.center());
    const double scale = pixels.width() / shown.width();
    stage_.scene().setSceneRect(shown);
    setTransform(QTransform::fromScale(scale, scale));
}

void Window::paintEvent(QPaintEvent* event)
{
    stage_.prepareFrame(viewportTransform(), viewport()->devicePixelRatioF());
    QGraphicsView::paintEvent(event);
}

void Window::point(const QMouseEvent& event)
{
    Pointer& pointer = stage_.pointer();
    const QPointF point = viewportTransform().inverted().map(event.position());
    const bool down = event.buttons().testFlag(Qt::LeftButton);
    if (down && event.button() == Qt::LeftButton) {
        pointer.press(point);
        return;
    }
    // Hovering and the left button's release both come here: the move brings the position up to
    // the final point, and `release` does nothing without a capture.
    pointer.move(point);
    if (!down)
        pointer.release();
}

} // namespace kavanti

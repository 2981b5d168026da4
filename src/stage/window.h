#pragma once

#include "stage/stage.h"

#include <QGraphicsView>

namespace kavanti {

/// Shows the stage, scaled to fit, and gives it the pointer. Qt turns the first finger on a touch
/// screen into these same mouse events and ignores the others.
class Window : public QGraphicsView {
public:
    explicit Window(Stage& stage);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void point(const QMouseEvent& event);

    Stage& stage_;
};

} // namespace kavanti

#pragma once

#include "stage/clip.h"
#include "stage/label.h"

namespace kavanti {

/// The ring that counts a scene's seconds down, with the seconds in it. Its four pages are its four
/// looks: running, warning, alarm and time up.
class TimerBar : public Clip {
public:
    enum Look { Running = 1, Warning, Alarm, TimeUp };

    static constexpr double diameter = 150;

    TimerBar(Item& parent, QPointF position, int seconds);

    void setLook(Look look) { gotoAndStop(look); }

    /// Shows `left` in the text, and as much of the ring; empty text shows a full ring.
    void showLeft(const QString& left);

    Label& text() const { return text_; }

protected:
    void draw(QPainter& painter) override;

private:
    int seconds_;
    double share_ = 1;
    Label& text_;
};

} // namespace kavanti

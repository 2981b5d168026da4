#pragma once

#include "lessons/pictures/picture_lesson.h"
#include "lessons/set_b/body/body_hotspots.h"
#include "stage/pointer.h"

namespace kavanti {

/// The body-parts lesson: one child in five views, head, trunk, legs, and the trunk and the head
/// again on the way back up. The user moves between them by buttons and vertical swipes, and
/// taps the child to hear the name of each part.
class BodyLesson : public PictureLesson {
public:
    BodyLesson(Item& parent, Shell& shell);

private:
    /// A view where the lesson stops, with its own names for what stands on it.
    struct Stop {
        int page;
        BodyView view;
        QString figure;
        QString suffix;     ///< added to the names of the parts of the first views
        QString neckSuffix; ///< the neck's own, on the second head view
        QString down;       ///< the label that the down button and an upward swipe play from
        QString up;         ///< the label that the up button and a downward swipe play from
        QString downButton;
        QString upButton;
        bool swipeDown = true; ///< whether an upward swipe goes down as the button does
    };

    struct Placed;

    void addStop(const Stop& stop);
    void addMove(const QString& label, BodyView view, int arrivalPage);
    void enterStop(const Stop& stop, Visit& visit);
    void tap(const BodyHotspot& spot, Placed& placed);
    void onSwipe(Swipe swipe);
    const Stop* stopShown() const;

    BodyFigure& figure_;
    std::vector<Stop> stops_;
    QSet<QString> found_; ///< hint markers already tapped away
    Subscription swipes_;
};

} // namespace kavanti

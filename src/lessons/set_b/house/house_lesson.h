#pragma once

#include "lessons/pictures/picture_lesson.h"
#include "lessons/pictures/scene_view.h"
#include "lessons/set_b/house/house_views.h"

namespace kavanti {

/// The household-objects lesson: a walk through a family home, from the front door through the
/// parlour and the passage into five rooms. Doors swing open on the way, and every thing that is
/// tapped says its name.
class HouseLesson : public PictureLesson {
public:
    HouseLesson(Item& parent, Shell& shell);

private:
    /// One of the eight views, with the page it stands on.
    struct View {
        SceneView* scene = nullptr;
        int page = 0;
        std::map<QString, Item*> hints;
        std::map<QString, Item*> doors;
    };

    void show(View& view, Visit& visit);
    void addThings(View& view, const std::vector<HouseThing>& things, bool hintsTakeTaps);
    void addDoor(View& view, const QString& door);
    void addBackButton(View& view, const QString& name, const QString& to);

    /// A door's animation from `labelPage`, and its last page, which leads on to the view `to`.
    void addDoorway(int labelPage, const QString& label, int jumpPage, const QString& to);

    /// Says "door" and opens `door` of `view` when the recording ends, or at once if it can't
    /// be played.
    /// The door's animation plays from the label `animation`, or, when that is empty, on from the
    /// page shown.
    void knock(View& view, const QString& door, const QString& hint, const QString& animation);
    void swing(View& view, const QString& door, const QString& animation);

    void resetHints();

    View front_;
    View parlour_;
    View passage_;
    std::map<QString, View> rooms_;
    std::vector<View*> views_;
    Subscription doorEnd_;
    Subscription doorSwing_;
};

} // namespace kavanti

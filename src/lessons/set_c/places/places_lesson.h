#pragma once

#include "lessons/pictures/picture_lesson.h"
#include "lessons/pictures/scene_view.h"
#include "stage/pointer.h"

namespace kavanti {

/// The places lesson: one long landscape of town and country, moved sideways in steps by two
/// buttons or horizontal swipes. Each of its fourteen places says its name when tapped, and one
/// step past the landscape's end leads to the gift page.
class PlacesLesson : public PictureLesson {
public:
    PlacesLesson(Item& parent, Shell& shell);

private:
    /// Towards the landscape's end (the finger moves left), or back towards its start.
    enum class Way { On, Back };

    void scroll(Way way);

    Item& land_;
    int x_ = 0; ///< where the landscape stands, in steps of 300 from its start
    Subscription glide_;
    Subscription swipes_;
};

} // namespace kavanti

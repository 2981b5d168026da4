/*
 * Pairs three screen labels with the makers of their lessons: the body, the house and places.
 */
#include "lessons/set_b/body/body_lesson.h"
#include "lessons/set_b/house/house_lesson.h"
#include "lessons/set_c/places/places_lesson.h"
#include "lessons/sets.h"

namespace kavanti {

Activities pictureLessons()
{
    return {{"lesBp", makeActivity<BodyLesson>()},
            {"lesIt", makeActivity<HouseLesson>()},
            {"lesPla", makeActivity<PlacesLesson>()}};
}

} // namespace kavanti

/*
 * Joins the activities of the lettered sets and the picture lessons into one collection.
 */
#include "lessons/lessons.h"

#include "lessons/sets.h"

namespace kavanti {

Activities lessons()
{
    Activities all;
    // Elements of a braced list are const, so each is copied into `part` before merging.
    for (Activities part :
         {setALessons(), setBLessons(), setCLessons(), setDLessons(), pictureLessons()})
        all.merge(part);
    return all;
}

} // namespace kavanti

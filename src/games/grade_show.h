#pragma once

#include "course/course.h"
#include "games/game_definition.h"
#include "kit/multilingual.h"

namespace kavanti {

/// The grade of a run, played from the page of its label: "ohoh", "nicetry", "good", "verygood"
/// or "excellent". Each has its own animation of stars under its name.
class GradeShow : public Clip {
public:
    GradeShow(Item& parent, const QRectF& box, const Course& course);

    void play(Grade grade);

private:
    void addStars(Visit& visit, int count, bool lit);
    void addName(Visit& visit, const QString& label);
    void addSparkles(Visit& visit);
    void addWobble(Visit& visit, Item& star);

    const Course& course_;
};

/// The label of a grade's page.
QString labelOf(Grade grade);

} // namespace kavanti

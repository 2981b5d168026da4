/*
 * Plays the figure's actions on the test's clock and judges them by where the named parts stand,
 * how opaque they are and which lies in front. Parts are looked up afresh for each question, so a
 * box always reflects the moment it is asked for. A test calls act, waits for all or part of
 * actionLength, then measures.
 */
#include "kit/direction_figure.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

class DirectionFigures : public BareStage {
protected:
    // Several items may share a name, so all of them are gathered. Callers that take the first
    // with at(0) get an exception if there is none.
    std::vector<Item*> parts(const QString& name)
    {
        std::vector<Item*> found;
        std::ranges::copy_if(figure.tree(), std::back_inserter(found),
                             [&](const Item* item) { return item->objectName() == name; });
        return found;
    }
    QRectF boxOf(const QString& name) { return parts(name).at(0)->stageBox(); }
    double opacityOf(const QString& name)
    {
        // The highest opacity decides, so 0 means that no part of this name can be seen.
        double most = 0;
        for (const Item* item : parts(name))
            most = std::max(most, item->opacity());
        return most;
    }
    bool childBehindTable()
    {
        return parts("child").at(0)->zValue() < parts("table").at(0)->zValue();
    }

    // The stage belongs to the base class and is therefore ready before this initializer runs.
    DirectionFigure& figure =
        stage.root().add<DirectionFigure>(QRectF(200, 300, 1500, 700), Character::Girl);
};

TEST_F(DirectionFigures, EndEachActionWhereItsWordSays)
{
    using Check = std::function<bool(QRectF child, QRectF table)>;
    // Stage y grows downwards, so a larger bottom edge is lower on the screen. For Top, a table
    // from y 600 to 900 would need the child's feet above 700.
    const std::vector<std::pair<Direction, Check>> cases{
        {Direction::Front, [](QRectF c, QRectF t) { return c.bottom() > t.bottom(); }},
        {Direction::Back, [](QRectF c, QRectF t) { return c.bottom() < t.bottom(); }},
        {Direction::Right, [](QRectF c, QRectF t) { return c.left() > t.right(); }},
        {Direction::Left, [](QRectF c, QRectF t) { return c.right() < t.left(); }},
        {Direction::Middle, [](QRectF c, QRectF t) { return c.center().x() == t.center().x(); }},
        {Direction::Top, [](QRectF c, QRectF t) { return c.bottom() < t.top() + t.height() / 3; }},
        {Direction::Bottom, [](QRectF c, QRectF t) { return t.contains(c); }},
        {Direction::Beside,
         [](QRectF c, QRectF t) { return c.left() < t.right() && c.center().x() > t.right(); }},
    };
    // One figure runs through all cases, so each action sets out from the last one's end, and a
    // drum or arrow left over from an earlier action would be noticed.
    for (const auto& [direction, check] : cases) {
        figure.act(direction);
        wait(DirectionFigure::actionLength);
        EXPECT_EQ(figure.pageName(), nameOf(direction));
        EXPECT_TRUE(check(boxOf("child"), boxOf("table"))) << nameOf(direction).toStdString();
        EXPECT_EQ(childBehindTable(), direction == Direction::Back);
        EXPECT_EQ(opacityOf("drum"), direction == Direction::Middle ? 1 : 0);
        const bool sideways = direction == Direction::Left || direction == Direction::Right;
        EXPECT_EQ(opacityOf("arrow"), sideways ? 1 : 0);
    }
}

TEST_F(DirectionFigures, StartAnActionAgainFromItsBeginning)
{
    figure.act(Direction::Top);
    wait(DirectionFigure::actionLength);
    const QRectF onTop = boxOf("child");
    figure.act(Direction::Top);
    wait(DirectionFigure::actionLength / 2);
    // Halfway through, the child must be higher than where it ends, which a figure that simply
    // stayed put would fail.
    EXPECT_LT(boxOf("child").bottom(), onTop.bottom()) << "hops again";
    wait(DirectionFigure::actionLength / 2);
    EXPECT_EQ(boxOf("child"), onTop);
}

TEST_F(DirectionFigures, SetOutFromWhereTheLastActionWasCut)
{
    figure.act(Direction::Left);
    wait(DirectionFigure::actionLength / 2);
    const QRectF halfway = boxOf("child");
    figure.act(Direction::Right);
    // No time has passed since act, so any difference would be a jump.
    EXPECT_EQ(boxOf("child"), halfway);
    wait(DirectionFigure::actionLength);
    EXPECT_GT(boxOf("child").left(), boxOf("table").right());
}

TEST_F(DirectionFigures, StandWhereAnActionEndsWithoutPlayingIt)
{
    figure.act(Direction::Middle);
    wait(DirectionFigure::actionLength);
    // The played action supplies the reference place; Top then moves the child away so that
    // standAt has something to change.
    const QRectF between = boxOf("child");
    figure.act(Direction::Top);
    wait(DirectionFigure::actionLength);

    figure.standAt(Direction::Middle);
    // Checked without any wait, so the place, page and drum must be right at once.
    EXPECT_EQ(figure.pageName(), "middle");
    EXPECT_EQ(boxOf("child"), between);
    EXPECT_EQ(opacityOf("drum"), 1);
}

} // namespace
} // namespace kavanti

#include "lessons/looks_play.h"

namespace kavanti {
namespace {

/// Each language on each shape of screen: 4:3, 16:9 and 21:9.
std::vector<LooksCase> everyLanguageOnEveryShape()
{
    std::vector<LooksCase> cases;
    for (const char* language : {"en", "po", "sp"}) {
        for (const QSize window : {QSize(1440, 1080), QSize(1920, 1080), QSize(2560, 1080)})
            cases.push_back({language, window});
    }
    return cases;
}

/// Every lesson's intro, with its choices, and every page of its sections, with their captions and
/// cards, where a text that wraps must not leave a short word alone on its last line.
class Wrapping : public LooksPlay {
protected:
    void look(Millis wait)
    {
        app->wait(wait);
        expectNoWordAlone(*app);
    }

    void walkSection(const QString& choice)
    {
        SCOPED_TRACE(choice.toStdString());
        app->tap(choice);
        look(1s);
        // An intro page that is only passed through has no start button.
        if (app->shows("btnStart"))
            app->tap("btnStart");
        look(3s);
        for (int page = 0; page < 60 && app->shows("btnForward"); ++page) {
            app->tap("btnForward");
            look(3s);
        }
        app->tap("btnHome");
    }
};

TEST_P(Wrapping, LeavesNoShortWordAloneOnALastLine)
{
    startLooking();
    app->tap("mnLesson");
    QStringList tiles;
    for (const Sight& sight : app->look()) {
        if (QRegularExpression(R"(mnLes[A-D]\d)").match(sight.name).hasMatch())
            tiles << sight.name;
    }
    ASSERT_EQ(tiles.size(), 18);
    for (const QString& tile : tiles) {
        SCOPED_TRACE(tile.toStdString());
        app->tap(tile);
        look(1s);
        for (int section = 1; app->shows("mcReadMyself" + QString::number(section)); ++section)
            walkSection("mcReadMyself" + QString::number(section));
        if (app->shows("mcRhyme")) {
            app->tap("mcRhyme");
            for (int second = 0; second < 30 && app->page() != "rhyme_gift"; second += 3)
                look(3s);
            app->tap("btnHome");
        }
        for (int back = 0; back < 3 && app->screen() != "lessonmenu"; ++back)
            app->tap("btnHome");
        ASSERT_EQ(app->screen(), "lessonmenu");
    }
}

INSTANTIATE_TEST_SUITE_P(, Wrapping, testing::ValuesIn(everyLanguageOnEveryShape()),
                         [](const testing::TestParamInfo<LooksCase>& test) {
                             return test.param.language + std::to_string(test.param.window.width());
                         });

} // namespace
} // namespace kavanti

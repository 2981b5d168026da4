/*
 * Plays the places lesson through its buttons and swipes, and checks what is heard, what the
 * caption shows and how far the landscape has moved. The set-up walks from the menu to the
 * landscape and empties the sound log, so that a test's first heard() holds nothing from the way
 * there. The landscape starts at 300 and moves 300 a step, so nine steps bring it to its end at
 * -2400.
 */
#include "support/play.h"

namespace kavanti {
namespace {

constexpr Millis glide = 500ms;

class PlacesLesson : public Play {
protected:
    void SetUp() override
    {
        startAtMenu();
        app->tap("mnLesson");
        app->wait(3s);
        app->tap("mnLesC4");
        app->tap("btnStart");
        heard();
    }

    /// Where the landscape stands, by its first place, which it draws 20 units from its edge.
    double landscapeX() { return box("btnNamGarrage").x() - 20 + 300; }

    // Waits out the glide after each tap, so that the next tap or measurement finds the landscape
    // at rest.
    void scroll(const QString& button, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            app->tap(button);
            app->wait(glide);
        }
    }
};

TEST_F(PlacesLesson, EveryPlaceNamesItselfWhereverItIsTapped)
{
    const std::vector<std::pair<QString, QString>> places{
        {"btnNamGarrage", "garage"},  {"btnNamHouse", "home"},    {"btnNamOffice", "company"},
        {"btnNamMarket", "market"},   {"btnNamMountain", "hill"}, {"btnNamRiver", "river"},
        {"btnNamFarm", "farm"},       {"btnNamSchool", "school"}, {"btnNamChurch", "church"},
        {"btnNamLibrary", "library"}, {"btnNamMosque", "mosque"}, {"btnNamGovt", "govt"},
        {"btnNamZoo", "zoo"},         {"btnNamBeach", "beach"}};
    for (const auto& [button, label] : places) {
        SCOPED_TRACE(button.toStdString());
        // Scrolls until the place's right edge is within 1920. The loop moves one way, so the
        // table has to run from left to right: a place gone off the left edge would not come back.
        while (box(button).right() > 1920)
            scroll("btnEnvtL");
        app->wait(1s);
        heard();
        app->tap(button);
        const QString sound = "places/" + label + ".mp3";
        // The log can also hold the stop of an earlier recording, which ends in .mp3 too, so the
        // last entry is the one that the tap started.
        EXPECT_EQ(heard().filter(".mp3").last(), sound);
        EXPECT_EQ(page("mcCaption"), label);
        EXPECT_THAT(text("mcCaption").toStdString(),
                    testing::HasSubstr(app->app().course.word(sound).yoruba.toStdString()));
    }
    EXPECT_EQ(landscapeX(), -2400);
}

TEST_F(PlacesLesson, ScrollsInStepsWithinTheLandscape)
{
    EXPECT_EQ(app->page(), "10");
    EXPECT_EQ(landscapeX(), 300);
    app->tap("btnNamHouse");
    // The landscape is already at this end and stays put, yet the tap still puts the caption back
    // to its page 1.
    scroll("btnEnvtR");
    EXPECT_EQ(landscapeX(), 300);
    EXPECT_EQ(page("mcCaption"), "1");
    EXPECT_EQ(heard(), QStringList({"places/home.mp3"})); // it plays on

    app->swipe(Swipe::Up);
    app->swipe(Swipe::Down);
    app->wait(glide);
    EXPECT_EQ(landscapeX(), 300);
    app->swipe(Swipe::Left);
    app->wait(glide);
    EXPECT_EQ(landscapeX(), 0);
    scroll("btnEnvtL", 8);
    EXPECT_EQ(landscapeX(), -2400);
    app->swipe(Swipe::Right);
    app->wait(glide);
    EXPECT_EQ(landscapeX(), -2100);
    EXPECT_EQ(app->page(), "10");
}

TEST_F(PlacesLesson, OneStepPastTheEndLeadsToTheGiftPage)
{
    scroll("btnEnvtL", 9);
    heard();
    // Nine taps reach the end without leaving it; this swipe is the tenth step, as the tenth tap
    // is after the restart below.
    app->swipe(Swipe::Left);
    app->wait(1s);
    EXPECT_EQ(app->page(), "36");
    EXPECT_EQ(heard(), QStringList({"alphabet/default.mp3", "gameEnd2"}));
    EXPECT_EQ(text("txtAward"), "+100");
    EXPECT_FALSE(app->shows("mcCaption"));

    // The gift page is paid on arrival, not by a swipe.
    app->swipe(Swipe::Left);
    app->swipe(Swipe::Right);
    app->wait(1s);
    EXPECT_EQ(app->page(), "36");
    EXPECT_EQ(record("anduserdetails")["userPoints"].toString(), "100");

    app->tap("btnRestart");
    EXPECT_EQ(app->page(), "1");
    app->tap("btnStart");
    EXPECT_EQ(landscapeX(), 300);
    EXPECT_EQ(page("mcCaption"), "1");
    scroll("btnEnvtL", 10);
    app->wait(1s);
    EXPECT_EQ(record("anduserdetails")["userPoints"].toString(), "200");
    app->tap("btnPlay");
    EXPECT_EQ(app->screen(), "pla");
}

TEST_F(PlacesLesson, HomeLeavesFromTheLandscape)
{
    app->tap("btnNamRiver");
    app->wait(100ms);
    // Emptied while the river still sounds, so that its stop is the first entry left.
    heard();
    app->tap("btnHome");
    EXPECT_EQ(app->screen(), "lessonmenu");
    EXPECT_EQ(heard().value(0), "stopped places/river.mp3");
    EXPECT_EQ(app->app().document.notes().txtHomeBtn, "btnHomePlaceMenu");
}

} // namespace
} // namespace kavanti

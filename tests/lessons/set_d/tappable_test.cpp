#include "lessons/set_d/set_d_play.h"

#include <QFontMetricsF>

namespace kavanti {

namespace {

class ClockPage : public SetDPlay {};

TEST_F(ClockPage, SpeaksTimeThenNamesEachHandAsItOrItsMarkerIsTapped)
{
    open("mnLesD3");
    app->tap("mcAutoPlay1");
    EXPECT_EQ(started(), (QStringList{"period/time.mp3", "alphabet/default.mp3"}));
    EXPECT_EQ(caption(), "àkókò\ntime");

    const std::vector<std::array<QString, 4>> hands{
        {"btnHourHand", "hintClockHour", "period/hours.mp3", "wákàtí\nhours"},
        {"btnMinHand", "hintClockMin", "period/minutes.mp3", "ìṣẹ́jú\nminutes"},
        {"btnSecHand", "hintClockSec", "period/seconds.mp3", "ìṣẹ́jú-àáyá\nseconds"},
    };
    for (const auto& [hand, marker, recording, shown] : hands) {
        for (const QString& target : {hand, marker}) {
            app->wait(3s);
            app->tap(target);
            EXPECT_EQ(started(), QStringList{recording}) << target;
            EXPECT_EQ(caption(), shown) << target;
        }
    }
    // The markers stay, and auto-play waits for the start button.
    app->wait(10s);
    EXPECT_EQ(app->page(), "all");
    EXPECT_EQ(shownOf({"hintClockHour", "hintClockMin", "hintClockSec"}).size(), 3);
}

/// The nearest that the ink of `text` comes to a round marker, drawn on the dial as the clock's
/// picture draws its numerals: bold, 58 of its 512 units high, centred on a point of the baseline.
double gapBetween(const QRectF& marker, const QRectF& clock, const QString& text, QPointF base)
{
    const double scale = clock.width() / 512;
    QFont font("Andika");
    font.setBold(true);
    font.setPixelSize(qRound(58 * scale));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text).translated(
        clock.topLeft() + base * scale - QPointF(metrics.horizontalAdvance(text) / 2, 0));
    const QPointF centre = marker.center();
    const QPointF nearest(std::clamp(centre.x(), ink.left(), ink.right()),
                          std::clamp(centre.y(), ink.top(), ink.bottom()));
    return QLineF(centre, nearest).length() - marker.width() / 2;
}

TEST_F(ClockPage, HintMarkersLeaveEveryNumeralInSight)
{
    open("mnLesD3");
    app->tap("mcReadMyself1");
    const QRectF clock = box("mcClock");
    const std::vector<std::pair<QString, QPointF>> numerals{
        {"12", {256, 126}}, {"3", {406, 276}}, {"6", {256, 426}}, {"9", {106, 276}}};
    for (const QString marker : {"hintClockHour", "hintClockMin", "hintClockSec"}) {
        for (const auto& [numeral, base] : numerals)
            EXPECT_GT(gapBetween(box(marker), clock, numeral, base), 0) << marker << " " << numeral;
    }
}

class SentencesD : public SetDPlay {};

TEST_F(SentencesD, ShowTheirMeaningAtEachOtherTapOfTheLanguageButton)
{
    begin("mnLesD5", "mcReadMyself1", "po");
    sounds();
    EXPECT_EQ(caption().trimmed(), "Aago mélòó ló lù?");
    app->tap("btnTranslate");
    EXPECT_EQ(caption(), "Aago mélòó ló lù?\nQue horas são?");
    app->wait(2s);
    app->tap("btnTranslate");
    EXPECT_EQ(caption().trimmed(), "Aago mélòó ló lù?");
    // Sound and page are left as they were.
    EXPECT_EQ(started(), QStringList{});
    EXPECT_EQ(app->page(), "all1");
}

TEST_F(SentencesD, HideTheFirstPagesMarkerForTheRestOfTheVisit)
{
    begin("mnLesD5", "mcReadMyself1");
    EXPECT_TRUE(app->shows("hintSentD1"));
    app->tap("hintSentD1");
    EXPECT_FALSE(app->shows("hintSentD1"));
    EXPECT_TRUE(caption().endsWith("What time is it?"));

    app->tap("btnForward");
    EXPECT_FALSE(app->shows("hintSentD1"));
    app->tap("btnBack");
    EXPECT_EQ(app->page(), "all1");
    EXPECT_FALSE(app->shows("hintSentD1"));
}

TEST_F(SentencesD, LetTheClockShowTimePassingEachTimeTheSentenceIsSaid)
{
    begin("mnLesD5", "mcReadMyself1");
    // The second hand goes round as a minute passes; the minute hand as an hour does, while the
    // second hand waits.
    for (const auto& [page, moving, waiting] :
         {std::tuple{2, "btnSecHand", "btnSecHand"}, std::tuple{3, "btnMinHand", "btnSecHand"}}) {
        forwardTo(page);
        const QRectF resting = box(waiting);
        QRectF before = box(moving);
        for (int playing = 0; playing < 2; ++playing) {
            app->wait(3s);
            EXPECT_NE(box(moving), before) << page;
            app->wait(4s);
            const QRectF held = box(moving);
            app->wait(4s);
            EXPECT_EQ(box(moving), held) << page;
            if (moving != waiting) {
                EXPECT_EQ(box(waiting), resting) << page;
            }
            before = held;
            app->tap("btnRepeat");
        }
    }
}

} // namespace
} // namespace kavanti

namespace kavanti {
namespace {

class SkyPages : public SetDPlay {};

TEST_F(SkyPages, MoveTheSunAndMoonToWhereEachPartOfTheDayHasThem)
{
    begin("mnLesD3", "mcReadMyself1");
    // Whether the sun, then the moon, shows once the sky has moved on: at dawn the moon is still
    // setting behind the hills as the sun rises.
    const std::vector<std::pair<bool, bool>> up{{true, true},  {true, false}, {true, false},
                                                {true, false}, {false, true}, {false, true}};
    std::vector<double> sunTops;
    for (int page = 1; page <= 6; ++page) {
        forwardTo(page);
        app->wait(3s);
        const auto shown = [this](const QString& name) { return app->look(name).opacity > 0; };
        EXPECT_EQ(std::pair(shown("mcSun"), shown("mcMoon")), up.at(page - 1)) << page;
        sunTops.push_back(box("mcSun").top());
    }
    // Highest in the afternoon, the third part of the day.
    EXPECT_EQ(std::ranges::min_element(sunTops) - sunTops.begin(), 2);
}

} // namespace
} // namespace kavanti

#include "kit/caption.h"
#include "lessons/set_d/clock_face.h"
#include "lessons/set_d/named_picture.h"
#include "lessons/set_d/set_d_lessons.h"
#include "lessons/set_d/sky_clock.h"

namespace kavanti {
namespace {

/// Where the section's intro card has its picture.
constexpr QPointF clockCentre(620, 440);
constexpr double clockSide = 460;
constexpr double hintSide = 130;

/// Twenty-two minutes and 36 seconds past ten: every hand points between two of the dial's
/// numerals, so that the hint markers on them leave each numeral in sight.
constexpr double shownTime = 10 * 3600 + 22 * 60 + 36;

struct HandWord {
    Hand hand;
    Sound word;
    QString hint;
    double hintAt; ///< the share of the hand's length where its marker stands, clear of numerals
};

const std::array handWords{
    HandWord{Hand::Hour, "period/hours.mp3", "hintClockHour", 0.7},
    HandWord{Hand::Minute, "period/minutes.mp3", "hintClockMin", 0.8},
    HandWord{Hand::Second, "period/seconds.mp3", "hintClockSec", 0.95},
};

/// The clock whose hands say what they are: the lesson's first word is time itself.
void clockPage(PageHost& host)
{
    const auto say = [&host](const Sound& sound) {
        const Word word = host.word(sound);
        host.caption().show(word.yoruba, word.meaning.in(host.language()));
    };
    say("period/time.mp3");
    // The section's own recording has only just started, so the two sound together.
    host.play(defaultRecording);

    auto& clock = host.visit().addNamed<ClockFace>("mcClock", clockCentre, clockSide, shownTime);
    for (const HandWord& each : handWords) {
        const Action tapped = [&host, say, sound = each.word] {
            host.play(sound);
            say(sound);
        };
        clock.hand(each.hand).onTap(tapped);
        const QPointF tip = clock.along(each.hand, each.hintAt);
        host.addHint(each.hint,
                     QRectF(tip - QPointF(hintSide, hintSide) / 2, QSizeF(hintSide, hintSide)),
                     tapped);
    }
}

/// A part of the day: the sky moves on to it from the part before.
PageKind skyPage(Period period, const Sound& word)
{
    return [=](PageHost& host) {
        const Word named = host.word(word);
        host.caption().show(named.yoruba, named.meaning.in(host.language()));
        const int before = (static_cast<int>(period) + 5) % 6;
        host.visit()
            .addNamed<SkyClock>("mcClockDay", pageArea, static_cast<Period>(before))
            .play(period);
    };
}

} // namespace

LessonDefinition periodsLesson()
{
    const std::array<std::pair<Period, QString>, 6> periods{{
        {Period::Dawn, "dawn"},
        {Period::Morning, "morning"},
        {Period::Noon, "afternoon"},
        {Period::Evening, "evening"},
        {Period::Night, "night"},
        {Period::Midnight, "midnight"},
    }};
    std::vector<LessonPage> pages;
    for (const auto& [period, name] : periods) {
        const Sound recording = "period/" + name + ".mp3";
        pages.push_back({.chain = {recording}, .kind = skyPage(period, recording)});
    }
    return {
        .set = Set::D,
        .backdrop = "dawn",
        .textId = "periods.title",
        .title = "period/period.mp3",
        .homeNote = "btnHomeD1LMenu",
        .sections = {{
            .name = "all",
            .at = 10,
            .textId = "periods.section",
            .picture = "topics/periods",
            .recording = "period/time.mp3",
            .intro = IntroKind::Waits,
            .hintId = "periods.hint",
            .introKind = clockPage,
            .pages = pages,
            .gift = "gift",
            .giftSounds = {defaultRecording, builtin::gameEnd2},
            .game = "time",
            // Only the start button leaves the clock, and only the back arrow returns to it.
            .swipes = Swipes{.back = {2, 7}, .next = {1, 6}},
            .restart = Restart::ToIntroPage,
        }},
    };
}

} // namespace kavanti

/*
 * Shows one wide landscape that glides sideways, with spots that speak and caption the place
 * tapped. Page 1 is the intro, page 10 the landscape, and pages 30 to 36 are the run to the gift.
 * Arrow taps and swipes both end in scroll(), which sets x_, the position aimed at, at once and
 * lets glide_ bring land_ after it. The constructor lays the pages in ascending order and only
 * then goes to page 1.
 */
#include "lessons/set_c/places/places_lesson.h"

#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr int landscapePage = 10;
constexpr int runPage = 30; ///< where the run to the gift page starts
constexpr int giftPage = 36;

/// The landscape stands at x 300 first, and goes on in steps of 300 as far as x −2400.
constexpr int start = 300;
// From 300 to −2400 is nine steps, so the landscape has ten stops.
constexpr int step = 300;
constexpr int end = -2400;

/// The drawing's own left edge lies this far left of the landscape's x.
constexpr double drawingOffset = 300;
constexpr Millis glideTime = 350ms;

// Spot name, then recording name. The spelling of the first matters beyond the spot itself,
// because a tap derives the picture to jump from it: "btnNamHouse" gives "picNamHouse".
const std::array<std::pair<const char*, const char*>, 14> places{{
    {"btnNamGarrage", "garage"},
    {"btnNamHouse", "home"},
    {"btnNamOffice", "company"},
    {"btnNamMarket", "market"},
    {"btnNamMountain", "hill"},
    {"btnNamRiver", "river"},
    {"btnNamFarm", "farm"},
    {"btnNamSchool", "school"},
    {"btnNamChurch", "church"},
    {"btnNamLibrary", "library"},
    {"btnNamMosque", "mosque"},
    {"btnNamGovt", "govt"},
    {"btnNamZoo", "zoo"},
    {"btnNamBeach", "beach"},
}};

Sound soundOf(const QString& place)
{
    return "places/" + place + ".mp3";
}

std::vector<Naming> placeNamings()
{
    std::vector<Naming> namings;
    namings.reserve(std::size(places));
    for (const auto& [button, place] : places)
        namings.push_back({place, soundOf(place)});
    return namings;
}

} // namespace

PlacesLesson::PlacesLesson(Item& parent, Shell& shell)
    : PictureLesson(parent, shell,
                    {.backdrop = "fields",
                     .set = Set::C,
                     .topic = "places",
                     .title = "places/places.mp3",
                     .homeNote = "btnHomePlaceMenu",
                     .game = "pla",
                     .invitation = "pictures.tap.places",
                     .namings = placeNamings()}),
      land_(addNamed<Item>("mcSkyLand")),
      swipes_(stage().pointer().swiped.subscribe([this](Swipe swipe) {
          // Only the landscape moves: elsewhere a swipe would lead to the gift page again.
          if (page() != landscapePage)
              return;
          if (swipe == Swipe::Left)
              scroll(Way::On);
          else if (swipe == Swipe::Right)
              scroll(Way::Back);
      }))
{
    // land_ moves inside this item, while the item handed to setDrawing() keeps its own place.
    Item& drawing = add<Item>();
    land_.setParentItem(&drawing);
    setDrawing(drawing);
    auto& view = land_.add<SceneView>("places/landscape");
    view.setX(-drawingOffset);
    addBorderOver(drawing);
    for (const auto& [button, place] : places) {
        view.addSpot(button, button, [this, &view, name = QString(button), label = QString(place)] {
            say(soundOf(label));
            caption().name(label);
            view.jump("pic" + name.mid(3));
        });
    }

    // Where the landscape page puts it, so that it is drawn ahead as that page shows it.
    x_ = start;
    land_.setX(x_);
    addIntro([this] { gotoAndStop(landscapePage); }, {}, &view);
    fillTo(landscapePage - 1);
    addPage({}, [this, &view](Visit& visit) {
        stop();
        enterView(visit, "mcTitlePla2");
        caption().clear();
        // A glide left from an earlier visit would otherwise overwrite the position set below.
        glide_.cancel();
        view.land();
        x_ = start;
        land_.setX(x_);

        const double row = buttonRow();
        // The button names follow the landscape's motion, not the arrow: going back moves it
        // right, going on moves it left.
        auto& back = visit.addNamed<RoundButton>("btnEnvtR", Sign{"back", palette::laterite},
                                                 QPointF(safeArea().left + margin, row));
        auto& on = visit.addNamed<RoundButton>(
            "btnEnvtL", Sign{"forward", palette::laterite},
            QPointF(safeArea().right - RoundButton::diameter - margin, row));
        back.onTap([this] { scroll(Way::Back); });
        on.onTap([this] { scroll(Way::On); });
    });
    // The label lands on page 30, so that playing from "gift" in scroll() runs on to the gift on
    // page 36.
    fillTo(runPage - 1);
    addPage("gift");
    fillTo(giftPage - 1);
    addGift({.label = {}, .back = {}, .sounds = {"alphabet/default.mp3", builtin::gameEnd2}});
    gotoAndStop(1);
}

void PlacesLesson::scroll(Way way)
{
    caption().clear();
    // x_ holds the aim, not what is drawn, so a quick tap during the last glide already counts as
    // a step past the end.
    if (way == Way::On && x_ == end) {
        gotoAndPlay("gift");
        return;
    }
    // At the start, a step back gives min(300, 600) = 300, which equals x_, and nothing moves.
    const int to = way == Way::On ? std::max(end, x_ - step) : std::min(start, x_ + step);
    if (to == x_)
        return;
    // A tap in mid-glide goes on from where the landscape is drawn: seen at 100 on its way to 0,
    // it heads from 100 to −300 without a jump.
    const double from = land_.x();
    x_ = to;
    glide_ =
        animate(stage().clock(), {.to = 1, .duration = glideTime, .curve = QEasingCurve::OutCubic},
                [this, from](double done) { land_.setX(from + (x_ - from) * done); });
}

} // namespace kavanti

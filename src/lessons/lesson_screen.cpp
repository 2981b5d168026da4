/*
 * Turns a lesson definition into numbered, labelled pages, each with a function that builds it on
 * entry. Taps, swipes and the auto-play timer in a section lead through `go`, which turns a place
 * into a label. A lesson page sets up its PageVisit, lets the page kind add to it and then plays
 * its chain; when the chain ends, auto-play sets the timer for the next page. All sounds share
 * `channel_`, and `mode_` holds from the choice on the intro until the intro is entered again.
 */
#include "lessons/lesson_screen.h"

#include "lessons/gift_page.h"
#include "lessons/section_intro.h"
#include "stage/panel.h"
#include "stage/stage.h"
#include "stage/tween.h"

#include <cmath>

namespace kavanti {
namespace {

constexpr int award = 100;
constexpr QRectF captionBox{480, 790, 960, 200};
constexpr double arrowTop = 820;

const Sign back{"back", palette::palm};
const Sign forward{"forward", palette::palm};
const Sign listen{"listen", palette::laterite};

} // namespace

// The base class is initialised first, so it reads the backdrop before `lesson` is moved into
// `lesson_`.
LessonScreen::LessonScreen(Item& parent, Shell& shell, LessonDefinition lesson)
    : Screen(parent, shell, lesson.backdrop), lesson_(std::move(lesson)),
      caption_(addNamed<Caption>("mcCaption", captionBox))
{
    caption_.setX(safeArea().rect().center().x() - captionBox.width() / 2);
    // Wraps each page's function so that detLang runs after the page's objects are made, with the
    // language as it stands on that entry.
    const auto addScript = [this](const QString& label, std::function<void(Visit&)> enter) {
        addPage(label, [this, enter = std::move(enter)](Visit& visit) {
            enter(visit);
            detLang(*this, Screen::shell().lingo());
        });
    };
    addScript("intro", [this](Visit& visit) { enterIntro(visit); });
    for (std::size_t s = 0; s < lesson_.sections.size(); ++s) {
        const Section& section = lesson_.sections[s];
        // The section's intro page has to get the number `at`, because placeOf finds a place by
        // subtracting `at` from the page number.
        fillTo(section.at - 1);
        addScript(section.name, [this, s](Visit& visit) { enterSectionIntro(s, visit); });
        for (int n = 1; n <= static_cast<int>(section.pages.size()); ++n) {
            addScript(labelOf({s, n}), [this, s, n](Visit& visit) {
                enterLessonPage({s, n}, visit);
            });
        }
        addScript(section.gift, [this, s](Visit& visit) { enterGift(s, visit); });
    }
    // These functions keep references into `lesson_.ownParts`, so that vector must not change
    // while the screen lives.
    for (const OwnPart& part : lesson_.ownParts) {
        fillTo(part.at - 1);
        addScript(part.label, [this, &part](Visit& visit) { enterOwnPart(part, visit); });
        addScript(part.label + "_gift", [this, &part](Visit& visit) { enterOwnGift(part, visit); });
    }

    swipes_ = stage().pointer().swiped.subscribe([this](Swipe way) { swipe(way); });
    // A timer that is running goes on, and coming back resumes nothing.
    deactivation_ = shell.deactivated.subscribe([this] { channel_.cut(); });
    // Comes last, since entering the intro needs the pages and members set up above.
    gotoAndStop(1);
}

void LessonScreen::enterIntro(Visit& visit)
{
    stop();
    caption_.clear();
    addHome(visit, [this] {
        Screen::shell().notes().txtHomeBtn = lesson_.homeNote;
        Screen::shell().showScreen(screen::lessonMenu);
    });

    // A new channel, so that whatever still sounds from before plays on.
    channel_ = {};
    start(lesson_.title);
    // `choose` only ever turns auto-play on; this is what turns it off again.
    mode_ = Mode::ReadMyself;

    // Sections first, then own parts: `choose` relies on this order to tell them apart by index.
    std::vector<Choice> choices;
    for (const Section& section : lesson_.sections)
        choices.push_back({text(section.textId), section.picture});
    for (const OwnPart& part : lesson_.ownParts)
        choices.push_back({text(part.textId), part.picture, part.choice});
    visit.add<LessonIntro>(
        Screen::shell().course(), text(lesson_.textId), choices, colourOf(lesson_.set),
        [this](std::size_t n, std::optional<Mode> mode) { choose(n - 1, mode); });
}

void LessonScreen::choose(std::size_t choice, std::optional<Mode> mode)
{
    if (mode == Mode::AutoPlay)
        mode_ = Mode::AutoPlay;
    Screen::shell().playClickMn();
    // With 2 sections and 1 own part, the third card arrives as choice 2 and gives own part 2 - 2
    // = 0.
    if (choice >= lesson_.sections.size()) {
        gotoAndStop(lesson_.ownParts.at(choice - lesson_.sections.size()).label);
        return;
    }
    const Section& chosen = lesson_.sections[choice];
    // Playing on from here is what carries a passing intro page to lesson page 1, where
    // enterLessonPage stops it.
    if (chosen.intro == IntroKind::Passes)
        gotoAndPlay(chosen.name);
    else
        gotoAndStop(chosen.name);
}

void LessonScreen::enterSectionIntro(std::size_t s, Visit& visit)
{
    const Section& section = lesson_.sections[s];
    // A page that is passed through lets the lesson play on to its first page.
    if (section.intro == IntroKind::Waits)
        stop();
    caption_.clear();
    addSectionHome(visit);
    start(section.recording);

    SectionIntro::Look look{.picture = section.introKind ? QString() : section.picture,
                            .title = text(section.textId),
                            .hint = std::nullopt,
                            .colour = colourOf(lesson_.set)};
    if (section.intro == IntroKind::Waits)
        look.hint = text(section.hintId);
    visit.add<SectionIntro>(look, [this, s] { go({s, 1}); });
    if (section.introKind) {
        // PageVisit holds only a reference to its page, so this empty one is static to outlive the
        // visit.
        static const LessonPage still;
        // Must come before introKind, which reaches the page through `current()`.
        beginVisit(visit, still, {s, 0});
        section.introKind(*this);
    }
    // Swiping works in a section only once its intro page has been entered, and from then on for
    // as long as the screen lives.
    swiping_.insert(s);
}

void LessonScreen::enterLessonPage(Place place, Visit& visit)
{
    stop();
    const Section& section = lesson_.sections[place.section];
    // Places count lesson pages from 1, the vector from 0; `at` throws for a place that is no
    // lesson page.
    const LessonPage& page = section.pages.at(static_cast<std::size_t>(place.place - 1));
    PageVisit& state = beginVisit(visit, page, place);
    // Leads to the gift page from whichever lesson page calls it, skipping those between.
    state.finish = [this, place] { go({place.section, lastPlace(place.section)}); };

    caption_.clear();
    addSectionHome(visit);
    const QRectF safe = safeArea().rect();
    // The arrow is left out only on lesson page 1 of a section whose firstBack is Absent.
    if (place.place > 1 || section.firstBack == FirstBack::ToIntroPage) {
        addArrow(visit, "btnBack", back, safe.left() + margin).onTap([this, place] {
            go({place.section, place.place - 1});
        });
    }
    const double forwardX = safe.right() - RoundButton::diameter - margin;
    // On the last lesson page, place N, this leads to N + 1, the gift page.
    addArrow(visit, "btnForward", forward, forwardX).onTap([this, place] {
        go({place.section, place.place + 1});
    });
    const auto repeat = [this, &state] { playStep(state, 0); };
    auto& again = addArrow(visit, "btnRepeat", listen, forwardX - RoundButton::diameter - 60);
    again.onTap(repeat);
    if (page.secondRepeat)
        addArrow(visit, "btnRepeat2", listen, captionBox.left() - 180).onTap(repeat);

    // Runs before the chain starts, so that the actions it registers with onChainStep also hear of
    // step 0.
    if (page.kind)
        page.kind(*this);
    playStep(state, 0);
}

// The visit owns the state and `current_` only watches it, so the state ends with the visit.
// `visit` and `page` are kept by reference and must last as long.
LessonScreen::PageVisit& LessonScreen::beginVisit(Visit& visit, const LessonPage& page, Place place)
{
    auto state =
        std::make_shared<PageVisit>(PageVisit{.visit = visit, .page = page, .place = place});
    visit.keep(Subscription(state));
    current_ = state;
    return *state;
}

void LessonScreen::enterOwnPart(const OwnPart& part, Visit& visit)
{
    // It has no chain, so nothing but the part itself moves it on.
    static const LessonPage still;
    stop();
    caption_.clear();
    // The index one past the last section marks a page that belongs to none; `go` and labelOf must
    // not be given such a place.
    PageVisit& state = beginVisit(visit, still, {lesson_.sections.size(), 0});
    state.finish = [this, gift = part.label + "_gift"] { gotoAndStop(gift); };
    if (part.kind)
        part.kind(*this);
}

void LessonScreen::enterOwnGift(const OwnPart& part, Visit& visit)
{
    stop();
    caption_.clear();
    addSectionHome(visit);
    addGift(visit, part.giftSounds, part.game, [this, label = part.label] {
        Screen::shell().playClickMn();
        // enterOwnPart starts no sound that would cut the gift's, so it is cut here.
        channel_.cut();
        gotoAndStop(label);
    });
}

void LessonScreen::enterGift(std::size_t s, Visit& visit)
{
    stop();
    const Section& section = lesson_.sections[s];
    caption_.clear();
    addSectionHome(visit);
    const int last = static_cast<int>(section.pages.size());
    if (section.giftBack != GiftBack::Absent) {
        addArrow(visit, "btnBack", back, safeArea().left + margin).onTap([this, s, last] {
            if (lesson_.sections[s].giftBack == GiftBack::Clicks)
                Screen::shell().playClickMn();
            go({s, last});
        });
    }

    addGift(visit, section.giftSounds, section.game, [this, s] {
        Screen::shell().playClickMn();
        // `mode_` is left alone, so a section taken in auto-play restarts in auto-play.
        go({s, lesson_.sections[s].restart == Restart::ToFirstPage ? 1 : 0});
    });
}

// Shared by the gift pages of sections and own parts. It runs on each entry, so each entry calls
// for the award. Without a game, `ways.play` stays empty and the page shows the restart button
// alone.
void LessonScreen::addGift(Visit& visit, const std::vector<Sound>& sounds,
                           const std::optional<QString>& game, Action restart)
{
    // Started in one instant, so none cuts another.
    for (const Sound& sound : sounds)
        start(sound);
    Screen::shell().progress().award(award);

    GiftPage::Ways ways{.restart = std::move(restart), .play = std::nullopt};
    if (game) {
        ways.play = [this, game = *game] {
            Screen::shell().playClickMn();
            Screen::shell().showScreen(game);
        };
    }
    visit.add<GiftPage>(Screen::shell().course(), award, colourOf(lesson_.set), ways);
}

void LessonScreen::addSectionHome(Visit& visit)
{
    // Leads to the lesson's own intro, not out of the screen; only the intro's home button does
    // that.
    addHome(visit, [this] { gotoAndStop("intro"); });
}

void LessonScreen::addHome(Visit& visit, const Action& leave)
{
    const QPointF corner(safeArea().right - RoundButton::diameter - SafeArea::padding, topRow());
    visit.addNamed<RoundButton>("btnHome", Sign{"home"}, corner).onTap([this, leave] {
        // Has to come before `leave`: enterIntro replaces the channel without cutting it, so the
        // old sound would play on.
        channel_.cut();
        Screen::shell().playClickMn();
        leave();
    });
}

RoundButton& LessonScreen::addArrow(Visit& visit, const QString& name, const Sign& sign, double x)
{
    return visit.addNamed<RoundButton>(name, sign, QPointF(x, arrowTop));
}

// Expects a place from 0 to N + 1 and does not check it; the callers keep to that range.
void LessonScreen::go(Place place)
{
    if (place.place == 0)
        gotoAndStop(lesson_.sections[place.section].name);
    else
        gotoAndStop(labelOf(place));
}

void LessonScreen::swipe(Swipe way)
{
    const auto place = placeOf(page());
    // The lesson's intro and the own parts lie in no section, so swipes do nothing there.
    if (!place || !swiping_.contains(place->section))
        return;
    const Swipes swipes = lesson_.sections[place->section].swipesOrUsual();
    if (way == Swipe::Right && swipes.back.holds(place->place))
        go({place->section, place->place - 1});
    else if (way == Swipe::Left && swipes.next.holds(place->place))
        go({place->section, place->place + 1});
}

// With `at` 10 and 3 lesson pages, a section holds pages 10 to 14, and page 12 is its place 2.
std::optional<LessonScreen::Place> LessonScreen::placeOf(int page) const
{
    for (std::size_t s = 0; s < lesson_.sections.size(); ++s) {
        const Section& section = lesson_.sections[s];
        if (section.at <= page && page <= section.lastPage())
            return Place{s, page - section.at};
    }
    return std::nullopt;
}

int LessonScreen::lastPlace(std::size_t section) const
{
    return static_cast<int>(lesson_.sections[section].pages.size()) + 1;
}

QString LessonScreen::labelOf(Place place) const
{
    const Section& section = lesson_.sections[place.section];
    const int count = static_cast<int>(section.pages.size());
    if (place.place == 0)
        return section.name;
    if (place.place > count)
        return section.gift;
    // With `first` 5, place 3 gets the stem and 5 + 3 - 1 = 7; without pageLabels, place 3 of "do"
    // is "do3".
    if (section.pageLabels)
        return section.pageLabels->stem +
               QString::number(section.pageLabels->first + place.place - 1);
    return section.name + QString::number(place.place);
}

// The reference returned is to `channel_` itself, so after the next start it stands for the newer
// sound.
Channel& LessonScreen::start(const Sound& sound)
{
    channel_.cut();
    channel_ = Screen::shell().mixer().play(sound);
    return channel_;
}

// Plays one recording and, at its end, the next. An empty chain counts as ended at once, so
// auto-play also moves on from a page without recordings.
void LessonScreen::playStep(PageVisit& visit, int step)
{
    const QStringList& chain = visit.page.chain;
    if (step >= chain.size()) {
        chainEnded(visit);
        return;
    }
    // Goes through a copy, because an action may call onChainStep and so change the vector.
    for (const auto& action : std::vector(visit.chainSteps))
        action(step);
    // Only the visit that started the sound hears of its end.
    visit.visit.keep(start(chain[step]).onEnd([this, &visit, step] {
        if (step + 1 < visit.page.chain.size())
            playStep(visit, step + 1);
        else
            chainEnded(visit);
    }));
}

// Sets the timer at most once a visit: if the chain is repeated while it runs, the first timer
// keeps its time. The timer is held by the visit's state, and on the last lesson page it leads to
// the gift page.
void LessonScreen::chainEnded(PageVisit& visit)
{
    if (mode_ != Mode::AutoPlay || visit.timing)
        return;
    visit.timing = true;
    visit.timer = stage().clock().after(visit.page.delay, [this, place = visit.place] {
        go({place.section, place.place + 1});
    });
}

Visit& LessonScreen::visit()
{
    return current().visit;
}

Language LessonScreen::language() const
{
    // Before a language has been chosen, page kinds get English.
    return Screen::shell().lingo().value_or(Language::English);
}

Word LessonScreen::word(const Sound& sound) const
{
    return Screen::shell().course().word(sound);
}

void LessonScreen::play(const Sound& sound)
{
    start(sound);
}

void LessonScreen::finish()
{
    // On a lesson page this leads to the section's gift page, in an own part to that part's.
    current().finish();
}

void LessonScreen::onChainStep(std::function<void(int step)> action)
{
    current().chainSteps.push_back(std::move(action));
}

void LessonScreen::addHint(const QString& key, const QRectF& box, Action onTap)
{
    // Hidden keys outlast the visit, so a hint once hidden does not come back on later pages of
    // this screen.
    if (hiddenHints_.contains(key))
        return;
    auto& marker = current().visit.addNamed<Panel>(
        key, box,
        PanelStyle{.radius = box.height() / 2, .outline = palette::gold, .outlineWidth = 12});
    const double side = std::min(box.width(), box.height()) * 0.45;
    auto& hand = marker.add<Picture>(QRectF(box.width() - side, box.height() - side, side, side),
                                     "lessons/tap-hint");
    // The hand taps the air a few times as the page opens, then holds still.
    constexpr int taps = 3;
    constexpr double lift = 24;
    const double rest = hand.y();
    // `turn` runs from 0 to 3. The sine's absolute value gives three lifts of up to 24, none below
    // the rest position, and is back at 0 at the end.
    current().visit.keep(animate(
        stage().clock(), {.from = 0, .to = taps, .duration = 1800ms},
        [&hand, rest](double turn) { hand.setY(rest - lift * std::abs(std::sin(M_PI * turn))); }));
    if (onTap)
        marker.onTap(std::move(onTap));
    current().hints[key] = &marker;
}

void LessonScreen::hideHint(const QString& key)
{
    // Noted even if the present page has no such hint, so that a later page leaves it out.
    hiddenHints_.insert(key);
    if (const auto found = current().hints.find(key); found != current().hints.end())
        found->second->setVisible(false);
}

// Valid only during a visit begun by beginVisit. The reference outlives the local pointer because
// the visit holds the state too.
LessonScreen::PageVisit& LessonScreen::current() const
{
    const auto visit = current_.lock();
    Q_ASSERT(visit);
    return *visit;
}

MakeActivity makeLesson(LessonDefinition (*define)())
{
    // `define` is called anew on each entry, so each screen owns its own definition.
    return [define](Visit& visit, Shell& shell) -> Screen& {
        return visit.add<LessonScreen>(shell, define());
    };
}

} // namespace kavanti

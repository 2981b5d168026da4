#pragma once

#include "kit/activity.h"
#include "kit/caption.h"
#include "lessons/lesson.h"
#include "lessons/lesson_intro.h"
#include "stage/pointer.h"

#include <set>

namespace kavanti {

/// A paged lesson: the intro, then for the section chosen its intro page, its lesson pages one at a
/// time and its gift page. Every difference between lessons comes from the definition.
class LessonScreen : public Screen, private PageHost {
public:
    LessonScreen(Item& parent, Shell& shell, LessonDefinition lesson);

private:
    /// A page of a section: 0 is its intro page, 1 to N its lesson pages, N + 1 its gift page.
    struct Place {
        std::size_t section;
        int place;
    };

    /// What lasts for one visit to a lesson page.
    struct PageVisit {
        Visit& visit;
        const LessonPage& page;
        Place place;
        Subscription timer{};
        bool timing = false;
        std::vector<std::function<void(int)>> chainSteps{};
        std::map<QString, Item*> hints{};
        Action finish{};
    };

    void enterIntro(Visit& visit);
    void enterSectionIntro(std::size_t section, Visit& visit);
    void enterLessonPage(Place place, Visit& visit);
    void enterGift(std::size_t section, Visit& visit);
    void enterOwnPart(const OwnPart& part, Visit& visit);
    void enterOwnGift(const OwnPart& part, Visit& visit);
    PageVisit& beginVisit(Visit& visit, const LessonPage& page, Place place);
    void addGift(Visit& visit, const std::vector<Sound>& sounds, const std::optional<QString>& game,
                 Action restart);

    void choose(std::size_t choice, std::optional<Mode> mode);
    void go(Place place);
    void swipe(Swipe way);
    std::optional<Place> placeOf(int page) const;
    QString labelOf(Place place) const;
    int lastPlace(std::size_t section) const;

    /// Every sound of the lesson starts so: it cuts the one before unless that has only just
    /// started, and takes its place.
    Channel& start(const Sound& sound);
    void playStep(PageVisit& visit, int step);
    void chainEnded(PageVisit& visit);

    /// Stops the sound, clicks and leaves as `leave` says.
    void addHome(Visit& visit, const Action& leave);
    void addSectionHome(Visit& visit);
    RoundButton& addArrow(Visit& visit, const QString& name, const Sign& sign, double x);

    // What a page kind may do.
    Visit& visit() override;
    Shell& shell() override { return Screen::shell(); }
    Language language() const override;
    Word word(const Sound& sound) const override;
    Caption& caption() override { return caption_; }
    void play(const Sound& sound) override;
    void onChainStep(std::function<void(int step)> action) override;
    void finish() override;
    void addHint(const QString& key, const QRectF& box, Action onTap) override;
    void hideHint(const QString& key) override;

    PageVisit& current() const;

    LessonDefinition lesson_;
    Mode mode_ = Mode::ReadMyself;
    Channel channel_;
    Caption& caption_;
    std::set<QString> hiddenHints_;
    std::set<std::size_t> swiping_;
    std::weak_ptr<PageVisit> current_;
    Subscription swipes_;
    Subscription deactivation_;
};

/// The screen maker of a lesson, for a set's list of activities.
MakeActivity makeLesson(LessonDefinition (*define)());

} // namespace kavanti

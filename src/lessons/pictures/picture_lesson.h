#pragma once

#include "kit/screen.h"
#include "lessons/pictures/naming_caption.h"
#include "lessons/pictures/scene_view.h"
#include "sound/mixer.h"

namespace kavanti {

/// What makes one picture lesson differ from the others in its frame.
struct PictureLessonLook {
    QString backdrop;
    Set set;
    QString topic;      ///< the picture on the lesson intro, as in pictures/topics/
    Sound title;        ///< spoken on the lesson intro, and written as its title
    QString homeNote;   ///< what leaving by the home button writes into the notes
    QString game;       ///< the screen that the gift page's play button opens
    QString invitation; ///< the text id of what the empty caption says
    std::vector<Naming> namings;
};

/// A lesson in which the user explores a drawing: a lesson intro with one start button, views of
/// the drawing, and a gift page. Every sound plays on the lesson's one channel, which is cut
/// before the next sound unless that sound has only just started. The home button stands on
/// every page.
class PictureLesson : public Screen {
public:
    PictureLesson(Item& parent, Shell& shell, PictureLessonLook look);

protected:
    /// The lesson intro, as page 1: `start` is what its start button does after the click, and
    /// `onEntry` what else happens on every arrival. `next`, the view that the start button
    /// leads to, is drawn ahead while the intro is shown.
    void addIntro(Action start, Action onEntry = {}, SceneView* next = nullptr);

    /// Shows the drawing, the caption and the title of the views, for one stay on a view.
    void enterView(Visit& visit, const QString& titleName);

    struct Gift {
        QString label = "gift";
        Action back = {}; ///< what the page's back button does; with none, it has none
        std::vector<Sound> sounds = {builtin::gameEnd2}; ///< started together, so none cuts another
    };

    /// Adds the gift page as the next page.
    void addGift(const Gift& gift);
    void addGift() { addGift(Gift()); }

    /// Cuts the channel's sound unless it has only just started, and plays `sound` on it.
    Channel& say(const Sound& sound);
    void cutSound() { channel_.cut(); }

    NamingCaption& caption() const { return caption_; }

    /// The drawing of the views, which the lesson intro and the gift page hide.
    void setDrawing(Item& drawing) { drawing_ = &drawing; }

    /// Where the round buttons along the bottom of a view stand, clear of the border.
    double buttonRow() const;

    /// Runs the border along the bottom over `drawing`, which fills the stage.
    void addBorderOver(Item& drawing);

    std::optional<Language> lingo() const { return shell().lingo(); }

private:
    PictureLessonLook look_;
    Channel channel_;
    Item* drawing_ = nullptr;
    NamingCaption& caption_;
    Subscription deactivation_;
};

} // namespace kavanti

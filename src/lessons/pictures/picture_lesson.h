#pragma once

#include "kit/screen.h"
#include "lessons/pictures/caption.h"
#include "sound/mixer.h"

namespace kavanti {

/// What makes one picture lesson differ from the others in its frame.
struct PictureLessonLook {
    QString backdrop;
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
    /// The lesson intro, as page 1: `start` is what its start button does after the click.
    void addIntro(Action start);

    /// Adds the gift page as the next page, labelled "gift". With `back`, the page has a back
    /// button that does it.
    void addGift(Action back = {});

    /// Cuts the channel's sound unless it has only just started, and plays `sound` on it.
    Channel& say(const Sound& sound);
    void cutSound() { channel_.cut(); }

    Caption& caption() const { return caption_; }

    /// The title of the views, in the top left corner.
    void addViewTitle(Visit& visit, const QString& name);

    std::optional<Language> lingo() const { return shell().lingo(); }

    /// Stands by itself in the lower corner of a view: a round button with an arrow.
    RoundButton& addMoveButton(Visit& visit, const QString& name, const QString& glyph,
                               QPointF position, const QColor& ground);

private:
    PictureLessonLook look_;
    Channel channel_;
    Caption& caption_;
    Subscription deactivation_;
};

} // namespace kavanti

/*
 * Frames a lesson around a drawing, with an intro, a gift page and helpers for the views that a
 * derived class puts between them. Each page sets what outlasts it, the caption and the drawing,
 * to shown or hidden, while what it adds through the visit belongs to that stay. Lesson sounds go
 * through `say` onto one channel, which the home button, the start button and deactivation also
 * cut. The intro has to be added first, because the gift page restarts the lesson by going to page
 * 1.
 */
#include "lessons/pictures/picture_lesson.h"

#include "kit/backdrop.h"
#include "kit/card.h"
#include "lessons/gift_page.h"
#include "stage/picture.h"
#include "stage/stage.h"

namespace kavanti {
namespace {

constexpr int award = 100;

/// The middle of the stage, where the lesson intro and the gift page stand.
constexpr QRectF middleCard{460, 150, 1000, 640};
constexpr QRectF bottomButton{710, 842, 500, 140};

/// A meaning as a title: the tables write it in lower case, as it stands under its Yoruba word.
QString asTitle(QString meaning)
{
    // An empty meaning has no first letter to index.
    if (!meaning.isEmpty())
        meaning[0] = meaning[0].toUpper();
    return meaning;
}

} // namespace

// The base takes the backdrop before `look` is moved from, so the initialisers after that have to
// read `look_`. The subscription is declared last and so destroyed first, before the channel that
// its handler cuts.
PictureLesson::PictureLesson(Item& parent, Shell& shell, PictureLessonLook look)
    : Screen(parent, shell, look.backdrop), look_(std::move(look)),
      caption_(addNamed<NamingCaption>("mcCaption", shell.course(), shell.lingo(),
                                       text(look_.invitation), look_.namings)),
      deactivation_(shell.deactivated.subscribe([this] { channel_.cut(); }))
{
    // Over the drawing on every page.
    caption_.hide();
    caption_.setZValue(1);
    RoundButton& home = addHomeButton("btnHome");
    home.setZValue(1);
    home.onTap([this, &shell] {
        // Cut first, so that the lesson's sound does not run on under the click and into the menu.
        channel_.cut();
        shell.playClickMn();
        shell.notes().txtHomeBtn = look_.homeNote;
        shell.showScreen(screen::lessonMenu);
    });
}

void PictureLesson::addIntro(Action start, Action onEntry, SceneView* next)
{
    addPage({}, [this, start = std::move(start), onEntry = std::move(onEntry), next](Visit& visit) {
        if (onEntry)
            onEntry();
        stop();
        caption_.hide();
        // There is no drawing until `setDrawing` is called; it is looked up on each arrival, so
        // that call may come after `addIntro`.
        if (drawing_)
            drawing_->hide();
        if (next)
            next->drawAhead();
        Item& card = visit.add<Card>(middleCard).face();
        card.add<Picture>(QRectF(300, 40, 400, 340), "topics/" + look_.topic);
        const Word title = shell().course().word(look_.title);
        card.add<Label>(QRectF(30, 390, 940, 120), TextStyle{.size = 96, .colour = palette::indigo},
                        title.yoruba);
        card.add<Label>(QRectF(30, 510, 940, 80),
                        TextStyle{.size = 50, .colour = palette::laterite},
                        title.meaning.in(lingo().value_or(Language::English)));

        auto& begin = visit.addNamed<PillButton>(
            "btnStart", bottomButton, Sign{"forward", palette::palm}, text("pictures.start"));
        detLang(begin, lingo());
        // The handler takes a copy of `start`, since the page is built anew on each arrival and
        // needs it again.
        begin.onTap([this, start] {
            channel_.cut();
            shell().playClickMn();
            start();
        });

        // A fresh channel: what still plays, such as the end jingle after Restart, plays on.
        channel_ = Channel();
        say(look_.title);
    });
}

void PictureLesson::addGift(const Gift& gift)
{
    addPage(gift.label, [this, gift](Visit& visit) {
        stop();
        caption_.hide();
        if (drawing_)
            drawing_->hide();
        shell().progress().award(award);
        const GiftPage::Ways ways{.restart =
                                      [this] {
                                          shell().playClickMn();
                                          gotoAndStop(1);
                                      },
                                  // Neither stops the jingle: it plays on into what comes next.
                                  .play =
                                      [this] {
                                          shell().playClickMn();
                                          shell().showScreen(look_.game);
                                      }};
        detLang(visit.add<GiftPage>(shell().course(), award, colourOf(look_.set), ways), lingo());
        if (gift.back) {
            auto& button =
                visit.addNamed<RoundButton>("btnBack", Sign{"back", palette::palm},
                                            QPointF(safeArea().left + margin, buttonRow()));
            button.onTap(gift.back);
        }
        for (const Sound& sound : gift.sounds)
            say(sound);
    });
}

// Returns the lesson's own channel, which the next call overwrites, so a caller should use the
// reference for this sound at once and not keep it.
Channel& PictureLesson::say(const Sound& sound)
{
    channel_.cut();
    channel_ = shell().mixer().play(sound);
    return channel_;
}

double PictureLesson::buttonRow() const
{
    // Counts up from the bottom: the border, a margin, then the button's own height, as the result
    // is the button's top edge.
    return safeArea().bottom - Border::thickness - RoundButton::diameter - margin;
}

void PictureLesson::addBorderOver(Item& drawing)
{
    // Measured by the shown area, not by the safe area that places the buttons, so that the border
    // runs the full width of what is on screen.
    const QRectF shown = stage().shownArea();
    drawing.add<Border>(QPointF(shown.left(), shown.bottom() - Border::thickness), shown.width())
        .setZValue(1);
}

void PictureLesson::enterView(Visit& visit, const QString& titleName)
{
    if (drawing_)
        drawing_->show();
    caption_.show();
    // On a card of its own, so that it can be read over any part of a drawing.
    const Word title = shell().course().word(look_.title);
    // The title goes through the visit and is made again for each stay, whereas the drawing and
    // the caption are only shown here and last until the intro or the gift page hides them.
    const QRectF box(safeArea().left + margin, topRow(), 620, 96);
    Item& card = visit.add<Card>(box, CardStyle{.face = palette::cream, .radius = 44}).face();
    card.addNamed<Label>(titleName, card.boundingRect().adjusted(24, 0, -24, 0),
                         TextStyle{.size = 44, .colour = palette::indigo},
                         asTitle(title.meaning.in(lingo().value_or(Language::English))));
}

} // namespace kavanti

#include "lessons/pictures/picture_lesson.h"

#include "kit/card.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr int award = 100;

/// The middle of the stage, where the lesson intro and the gift page stand.
constexpr QRectF middleCard{460, 150, 1000, 640};
constexpr QRectF bottomButton{710, 842, 500, 150};

} // namespace

PictureLesson::PictureLesson(Item& parent, Shell& shell, PictureLessonLook look)
    : Screen(parent, shell, look.backdrop), look_(std::move(look)),
      caption_(addNamed<Caption>("mcCaption", shell.course(), shell.lingo(), text(look_.invitation),
                                 look_.namings)),
      deactivation_(shell.deactivated.subscribe([this] { channel_.cut(); }))
{
    // Over the drawing on every page.
    caption_.hide();
    caption_.setZValue(1);
    RoundButton& home = addHomeButton("btnHome");
    home.setZValue(1);
    home.onTap([this, &shell] {
        channel_.cut();
        shell.playClickMn();
        shell.notes().txtHomeBtn = look_.homeNote;
        shell.showScreen(screen::lessonMenu);
    });
}

void PictureLesson::addIntro(Action start)
{
    addPage({}, [this, start = std::move(start)](Visit& visit) {
        stop();
        caption_.hide();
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
        onClick(begin, [this, start] {
            channel_.cut();
            start();
        });

        // A fresh channel: what still plays, such as the end jingle after Restart, plays on.
        channel_ = Channel();
        say(look_.title);
    });
}

void PictureLesson::addGift(Action back)
{
    addPage("gift", [this, back = std::move(back)](Visit& visit) {
        stop();
        caption_.hide();
        Item& card = visit.add<Card>(middleCard).face();
        card.add<Picture>(QRectF(330, 40, 340, 300), "noto/wrapped-gift");
        card.add<Label>(QRectF(30, 350, 940, 90), TextStyle{.size = 56, .colour = palette::indigo},
                        text("pictures.welldone").in(lingo().value_or(Language::English)));
        card.add<Picture>(QRectF(330, 460, 110, 110), "noto/star");
        shell().progress().award(award);
        card.addNamed<Label>("txtAward", QRectF(450, 450, 300, 130),
                             TextStyle{.size = 90, .colour = palette::laterite},
                             "+" + QString::number(award));

        auto& again =
            visit.addNamed<PillButton>("btnRestart", QRectF(460, 842, 480, 150),
                                       Sign{"undo", palette::laterite}, text("pictures.restart"));
        auto& play = visit.addNamed<PillButton>("btnPlay", QRectF(980, 842, 480, 150),
                                                Sign{"play", palette::palm}, text("pictures.play"));
        detLang(again, lingo());
        detLang(play, lingo());
        // Neither stops the jingle: it plays on into what comes next.
        onClick(again, [this] { gotoAndStop(1); });
        leadTo(play, look_.game);
        if (back) {
            auto& button = visit.addNamed<RoundButton>("btnBack", Sign{"back", palette::palm},
                                                       QPointF(margin + safeArea().left, 852));
            button.onTap(back);
        }

        say(builtin::gameEnd2);
    });
}

Channel& PictureLesson::say(const Sound& sound)
{
    channel_.cut();
    channel_ = shell().mixer().play(sound);
    return channel_;
}

void PictureLesson::addViewTitle(Visit& visit, const QString& name)
{
    const Word title = shell().course().word(look_.title);
    const QRectF box(safeArea().left + margin + 10, topRow(), 640, 80);
    visit.addNamed<Label>(name, box,
                          TextStyle{.size = 48,
                                    .colour = palette::indigo,
                                    .alignment = Qt::AlignLeft | Qt::AlignVCenter},
                          title.meaning.in(lingo().value_or(Language::English)));
}

RoundButton& PictureLesson::addMoveButton(Visit& visit, const QString& name, const QString& glyph,
                                          QPointF position, const QColor& ground)
{
    return visit.addNamed<RoundButton>(name, Sign{glyph, ground}, position);
}

} // namespace kavanti

/*
 * Builds the registration form as two cards with a title and a cancel button, and publishes
 * pointers to the parts that its screen drives. It attaches no actions to the buttons and checks
 * no input. The labels are registered through translate() on the form itself, so that one object
 * holds their phrases. The highlights and the connection note are clips whose pages show or hide
 * them.
 */
#include "shell/registration_form.h"

#include "stage/panel.h"

namespace kavanti {
namespace {

// The cards mirror each other: the left one starts at 24, and the right one ends at 1896, which is
// 24 short of 1920.
constexpr QRectF leftCard(24, 220, 690, 730);
constexpr QRectF rightCard(1206, 220, 690, 730);
constexpr double inset = 36;
// Comes to 618, and serves the right card too, as both are equally wide.
constexpr double innerWidth = leftCard.width() - 2 * inset;
constexpr double fieldRadius = 24;

/// Page 1 shows nothing. From page 2 `frame` blinks a few times, stays a while, and goes.
void addFlashPages(Clip& clip, Item& frame)
{
    // Pages 2 to 6 are lit, 7 to 11 dark, 12 to 16 lit and 17 to 21 dark. From 22 to 71 the frame
    // stays lit, and page 72 ends the round.
    constexpr int blinkPages = 5;
    constexpr int blinkingUntil = 22;
    constexpr int lastPage = 72;

    // Hides the whole clip, so the pages after it must show it again.
    clip.addPage({}, [&clip](Visit&) { clip.hide(); });
    for (int page = 2; page < lastPage; ++page) {
        const bool lit = page >= blinkingUntil || (page - 2) / blinkPages % 2 == 0;
        clip.addPage({}, [&clip, &frame, lit](Visit&) {
            clip.show();
            // Only the frame blinks; the complaint is another child of the clip and stays visible
            // through the dark pages.
            frame.setVisible(lit);
        });
    }
    // Without this jump back to page 1 the clip would not hide itself at the end of the round.
    clip.addPage({}, [&clip](Visit&) { clip.gotoAndStop(1); });
    clip.gotoAndStop(1);
}

} // namespace

// What differs between the two entries. Positions are taken within the card: the caption sits at
// top, the box 66 below it, and the complaint just under the box.
struct RegistrationForm::EntryLook {
    QString fieldName;
    QString highlightName;
    double top = 0;
    Phrase caption;
    Phrase complaint;
    Qt::InputMethodHints keyboard;
};

RegistrationForm::RegistrationForm(Item& parent, const Course& course) : Multilingual(parent)
{
    translate(add<Label>(QRectF(460, 30, 1000, 130), TextStyle{84, palette::indigo}),
              course.text("register.title"));

    Item& card = add<Card>(leftCard).face();
    name = addEntry(card, {"txtRegName", "mcRegHlt1", 24, course.text("register.name"),
                           course.text("register.name.missing"), Qt::ImhNone});
    email = addEntry(card, {"txtRegEmail", "mcRegHlt2", 280, course.text("register.email"),
                            course.text("register.email.wrong"), Qt::ImhEmailCharactersOnly});
    addConnectionNote(card, course.text("register.offline"));
    addQuestion(course);

    btnRegCancel = &addNamed<PillButton>("btnRegCancel", QRectF(1510, 30, 380, Button::smallest),
                                         Sign{"undo"}, course.text("register.cancel"));
}

RegistrationForm::Entry RegistrationForm::addEntry(Item& card, const EntryLook& look)
{
    const TextStyle caption{.size = 44, .colour = palette::indigo, .alignment = Qt::AlignLeft};
    translate(card.add<Label>(QRectF(inset, look.top, innerWidth, 64), caption), look.caption);

    const QRectF box(inset, look.top + 66, innerWidth, Button::smallest);
    // Draws the box and its thin border; the text field goes over it on the same rectangle.
    card.add<Panel>(box, PanelStyle{palette::cream, fieldRadius, palette::indigo, 3});
    auto& field = card.addNamed<TextField>(
        look.fieldName, box, TextStyle{44, palette::indigo, QFont::Normal}, look.keyboard);

    auto& highlight = card.addNamed<Clip>(look.highlightName, box);
    const TextStyle complaint{.colour = palette::laterite, .alignment = Qt::AlignLeft};
    // Starts 4 below the clip's own rectangle, so the complaint appears under the field and not
    // over the typed text.
    translate(highlight.add<Label>(QRectF(0, box.height() + 4, innerWidth, 50), complaint),
              look.complaint);
    const PanelStyle frame{.radius = fieldRadius, .outline = palette::laterite, .outlineWidth = 10};
    addFlashPages(highlight, highlight.add<Panel>(highlight.boundingRect(), frame));
    // The card made both items; the entry merely points to them, so nobody should delete them
    // through it.
    return {&field, &highlight};
}

void RegistrationForm::addConnectionNote(Item& card, const Phrase& note)
{
    mcRegCon = &card.addNamed<Clip>("mcRegCon", QRectF(inset, 544, innerWidth, 150));
    auto& panel =
        mcRegCon->add<Panel>(mcRegCon->boundingRect(), PanelStyle{palette::laterite, fieldRadius});
    panel.add<Picture>(QRectF(20, 35, 80, 80), "glyphs/offline");
    translate(panel.add<Label>(panel.boundingRect().adjusted(118, 0, -12, 0),
                               TextStyle{.colour = palette::white, .alignment = Qt::AlignLeft}),
              note);
    // The two pages serve as a switch, hidden on 1 and shown on 2, and the note starts hidden.
    mcRegCon->addPage({}, [this](Visit&) { mcRegCon->hide(); });
    mcRegCon->addPage({}, [this](Visit&) { mcRegCon->show(); });
    mcRegCon->gotoAndStop(1);
}

void RegistrationForm::addQuestion(const Course& course)
{
    Item& card = add<Card>(rightCard).face();
    translate(card.add<Label>(QRectF(inset, 20, innerWidth, 84), TextStyle{56, palette::indigo}),
              course.text("register.question"));
    translate(card.add<Label>(QRectF(inset, 108, innerWidth, 440),
                              TextStyle{38, palette::indigo, QFont::Normal, Qt::AlignLeft}),
              course.text("register.notice"));

    const QRectF yes(inset, 562, 300, Button::smallest);
    btnRegYes = &card.addNamed<PillButton>("btnRegYes", yes, Sign{"yes", palette::palm},
                                           course.text("yes"));
    // Shifts the button by 618 - 300 = 318, to x 354. It ends at 654, so its distance from the
    // card's right edge matches the inset on the left.
    btnRegNo = &card.addNamed<PillButton>("btnRegNo", yes.translated(innerWidth - yes.width(), 0),
                                          Sign{"no", palette::laterite}, course.text("no"));
}

} // namespace kavanti

/*
 * Runs a dialog of two pages, a question and a confirmation. The constructor registers a callback
 * for each page, and gotoAndStop() picks the page to fill. A yes resets the progress and goes on
 * to page 2, while no and ok both park the dialog until open() brings it back.
 */
#include "shell/new_user_dialog.h"

#include "stage/panel.h"

namespace kavanti {
namespace {

constexpr double shownY = 48;
// The box is 860 high, so from here its bottom edge lies at -282, above the top of the stage.
constexpr double hiddenY = -1142;
constexpr QRectF dialogBox(310, shownY, 1300, 860);
constexpr QRectF buttonBox(700, 660, 330, Button::smallest);
// Moves yes and no to x 515 and 885; at 330 wide they stand 40 apart, on either side of where the
// single ok button goes.
constexpr double buttonSpread = 185;

} // namespace

NewUserDialog::NewUserDialog(Item& parent, Shell& shell) : Clip(parent, dialogBox), shell_(shell)
{
    // The veil dims the menu and keeps taps from it, in a window of any shape.
    constexpr double reach = 4000;
    QColor dusk = palette::indigo;
    dusk.setAlphaF(0.6F);
    add<Panel>(boundingRect().adjusted(-reach, -reach, reach, reach), PanelStyle{dusk});
    onTap([] {});
    add<Card>(boundingRect(), CardStyle{palette::cream, palette::gold, 56});

    // The order of these two calls gives the page numbers that open() and funcNewUserYes() use.
    addPage({}, [this](Visit& visit) { showQuestion(visit); });
    addPage({}, [this](Visit& visit) { showConfirmation(visit); });
    park();
}

void NewUserDialog::open()
{
    // Parking leaves the page as it was, so page 2 may still be set from the last time. Going back
    // first keeps it from showing again.
    gotoAndStop(1);
    show();
    setY(shownY);
}

void NewUserDialog::showQuestion(Visit& visit)
{
    addMessage(visit, "mcDialogText1", "newuser.question", Mood::Normal);
    visit
        .addNamed<PillButton>("btnYes", buttonBox.translated(-buttonSpread, 0),
                              Sign{"yes", palette::palm}, shell_.course().text("yes"))
        .onTap([this] { funcNewUserYes(); });
    visit
        .addNamed<PillButton>("btnNo", buttonBox.translated(buttonSpread, 0),
                              Sign{"no", palette::laterite}, shell_.course().text("no"))
        .onTap([this] { dismiss(); });
    // Comes after the texts are added, so that they are there when the language is set.
    detLang(*this, shell_.lingo());
}

void NewUserDialog::showConfirmation(Visit& visit)
{
    addMessage(visit, "mcDialogText2", "newuser.done", Mood::Joy);
    visit
        .addNamed<PillButton>("btnOk", buttonBox, Sign{"yes", palette::palm},
                              shell_.course().text("ok"))
        .onTap([this] { dismiss(); });
    detLang(*this, shell_.lingo());
}

void NewUserDialog::addMessage(Visit& visit, const QString& name, const QString& textId, Mood mood)
{
    visit.add<Figure>(shell_.progress().character(), QPointF(260, 790), 700).setMood(mood);
    visit.addNamed<Multilingual>(name, QRectF(500, 60, 730, 560), TextStyle{54, palette::indigo},
                                 shell_.course().text(textId));
}

void NewUserDialog::funcNewUserYes()
{
    shell_.playClickMn();
    // Must come before page 2, which says that it is done and asks the progress afresh for the
    // character to show.
    shell_.progress().reset();
    gotoAndStop(2);
}

void NewUserDialog::dismiss()
{
    shell_.playClickMn();
    park();
}

void NewUserDialog::park()
{
    hide();
    setY(hiddenY);
}

} // namespace kavanti

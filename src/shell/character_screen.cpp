/*
 * Shows four figures, then a registration form for the one tapped, and moves on to the rate box
 * once the user has registered or declined. A tap leads to funcUser(), which shows the form; its
 * buttons lead to funcRegYes(), funcRegNo() or funcCancelSelection(). Accepting checks the fields
 * first and the connection second, and the answer arrives later in funcStatMonitorReg(), which
 * submits the details or leaves the form open for another try.
 */
#include "shell/character_screen.h"

#include "shell/corner_clip.h"

namespace kavanti {
namespace {

constexpr double figureHeight = 540;
constexpr double groundY = 920;
constexpr double chosenScale = 1.5;
constexpr double charHeightPad = 50;

} // namespace

CharacterScreen::CharacterScreen(Item& parent, Shell& shell, Registration& registration)
    : Screen(parent, shell, "compound", DrawAhead::Nothing), registration_(registration),
      prompt_(addNamed<Multilingual>("mcTextSelUser", QRectF(260, 30, 1400, 130),
                                     TextStyle{84, palette::indigo}, text("character.prompt"))),
      form_(addNamed<RegistrationForm>("mcReg", shell.course()))
{
    addCornerClip(*this);
    addChoice(Character::Boy, "charBoy", 420);
    addChoice(Character::Girl, "charGirl", 780);
    addChoice(Character::Mom, "charMom", 1140);
    addChoice(Character::Dad, "charDad", 1500);

    form_.hide();
    form_.email.field->setText(registration.storedEmail().value_or(""));
    form_.btnRegYes->onTap([this] { funcRegYes(); });
    form_.btnRegNo->onTap([this] { funcRegNo(); });
    form_.btnRegCancel->onTap([this] { funcCancelSelection(); });
}

void CharacterScreen::addChoice(Character character, const QString& name, double x)
{
    auto& figure = addNamed<Figure>(name, character, QPointF(x, groundY), figureHeight);
    // The form was made before the figures and would otherwise be drawn beneath them.
    figure.stackBefore(&form_);
    figure.onPress([&figure] { figure.setMood(Mood::Joy); });
    figure.onRelease([&figure] { figure.setMood(Mood::Normal); });
    figure.onTap([this, character] { funcUser(character); });
    // The position is noted before any choice moves the figure, so that cancelling can put it
    // back.
    choices_.push_back({character, &figure, figure.pos()});
}

// The chosen figure grows from a height of 540 to 810 and stands 50 below the middle of the stage;
// the others are hidden, not destroyed, so cancelling can show them again.
void CharacterScreen::funcUser(Character character)
{
    chosen_ = character;
    for (const Choice& choice : choices_) {
        choice.figure->setVisible(choice.character == character);
        if (choice.character == character) {
            choice.figure->centreOn(stageRect.center() + QPointF(0, charHeightPad));
            choice.figure->setScale(chosenScale);
        }
    }
    form_.show();
    prompt_.hide();
}

void CharacterScreen::funcCancelSelection()
{
    // An answer still on its way must not register the user or change the screen after the choice
    // is undone.
    probe_.cancel();
    for (const Choice& choice : choices_) {
        choice.figure->show();
        choice.figure->setPos(choice.home);
        choice.figure->setScale(1);
    }
    form_.hide();
    prompt_.show();
}

void CharacterScreen::funcRegYes()
{
    shell().mixer().play(builtin::corkPop);
    // Taken now, so that what is sent is what was checked, whatever is typed in the meantime.
    const Registration::Details details{form_.name.field->text(), form_.email.field->text(),
                                        chosen_};
    // The first field that fails is the one highlighted, so with both wrong the user is told of
    // the name alone.
    if (details.name.isEmpty()) {
        warn(*form_.name.highlight);
    } else if (!validateEmailReg(details.email)) {
        warn(*form_.email.highlight);
    } else {
        // The check is kept in `probe_` so that cancelling can end it, and the lambda holds its
        // own copy of the details because funcRegYes() has returned by the time an answer comes
        // later.
        probe_ = registration_.checkConnectionReg([this, details](bool available) {
            stage().handle([&] { funcStatMonitorReg(details, available); });
        });
    }
}

void CharacterScreen::funcRegNo()
{
    shell().mixer().play(builtin::corkPop);
    shell().showScreen(screen::rateBox);
}

void CharacterScreen::funcStatMonitorReg(const Registration::Details& details, bool available)
{
    if (available) {
        registration_.submit(details);
        shell().showScreen(screen::rateBox);
    } else {
        form_.mcRegCon->gotoAndStop(2);
        shell().mixer().play(builtin::MissSound);
    }
}

void CharacterScreen::warn(Clip& highlight)
{
    highlight.gotoAndPlay(2);
    shell().mixer().play(builtin::MissSound);
}

} // namespace kavanti

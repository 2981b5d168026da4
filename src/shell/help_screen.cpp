/*
 * Builds the help page on InfoScreen and lets its card show either the help text or the language
 * picker. The language button opens the picker, and a pick runs funcLang(), which stores the
 * choice, rewords the page and returns to the text.
 */
#include "shell/help_screen.h"

namespace kavanti {
namespace {

const LanguagePicker::Names pickerNames{
    .buttons = {"btnEn2", "btnPo2", "btnSp2"},
    .marks = {"mcLangHlt1", "mcLangHlt2", "mcLangHlt3"},
};

} // namespace

HelpScreen::HelpScreen(Item& parent, Shell& shell, LanguageSetting& setting, KavAndShare& share)
    : InfoScreen(parent, shell,
                 {.topic = "help",
                  .titleName = "mcInfoTit",
                  .textName = "mcInfoTxt",
                  .figure = Character::Mom,
                  .back = {"btnBackHelp", screen::menu}}),
      setting_(setting),
      picker_(add<LanguagePicker>(card.center(), shell.course(), pickerNames,
                                  [this](Language language) { funcLang(language); })),
      btnLangSel_(addNamed<RoundButton>("btnLangSel", Sign{"language"}))
{
    // Counting back the button's own width keeps its right edge `margin` inside the safe area.
    btnLangSel_.setPos(safeArea().right - btnLangSel_.width() - margin, topRow() + margin);
    onClick(btnLangSel_, [this] { display(Showing::Languages); });
    onClick(addNamed<PillButton>("btnShare", bottomButton(), Sign{"share", palette::laterite},
                                 text("help.share")),
            [&share] { share.fbshare(); });
    display(Showing::Text);
}

void HelpScreen::funcLang(Language language)
{
    shell().playClickMn();
    setting_.choose(language);
    // Kavan_And sets the language of a screen when it makes it, so this one, already standing, has
    // to be reworded here.
    detLang(*this, language);
    display(Showing::Text);
}

void HelpScreen::display(Showing showing)
{
    body().setVisible(showing == Showing::Text);
    btnLangSel_.setVisible(showing == Showing::Text);
    picker_.setVisible(showing == Showing::Languages);
    // Marked at each switch, so the picker opens on the language in force now.
    picker_.mark(setting_.lingo());
}

} // namespace kavanti

/*
 * Stores the tapped language and only then offers the way on. The picker's callback runs funcLang,
 * which may run again for another flag before the user leaves.
 */
#include "shell/language_screen.h"

namespace kavanti {
namespace {

// The picker takes these by index, so both lists must follow the order of allLanguages.
const LanguagePicker::Names pickerNames{
    .buttons = {"btnEn", "btnPo", "btnSp"},
    .marks = {"mcLangHlt1a", "mcLangHlt2a", "mcLangHlt3a"},
};

} // namespace

LanguageScreen::LanguageScreen(Item& parent, Shell& shell, LanguageSetting& setting)
    : Screen(parent, shell, "dawn", DrawAhead::Nothing), setting_(setting),
      picker_(add<LanguagePicker>(QPointF(960, 540), shell.course(), pickerNames,
                                  [this](Language language) { funcLang(language); })),
      btnLangFront_(addNamed<RoundButton>("btnLangFront", Sign{"forward", palette::palm},
                                          QPointF(1770, topRow())))
{
    addNamed<Multilingual>("mcLangInst1", QRectF(260, 100, 1400, 220),
                           TextStyle{.size = 76, .colour = palette::indigo},
                           text("language.prompt"));
    btnLangFront_.hide();
    btnLangFront_.onTap([&shell] { shell.showScreen(screen::character); });
}

void LanguageScreen::funcLang(Language language)
{
    // Writes and flushes the record before the forward button appears, so this screen leads on
    // only after a choice has been handed over for storing.
    setting_.choose(language);
    btnLangFront_.show();
    picker_.mark(language);
    detLang(*this, language);
}

} // namespace kavanti

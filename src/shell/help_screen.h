#pragma once

#include "gallery/kav_and_share.h"
#include "shell/info_screen.h"
#include "shell/language_picker.h"
#include "shell/language_setting.h"

namespace kavanti {

/// How to use the app, with the change of language and the share button.
class HelpScreen : public InfoScreen {
public:
    HelpScreen(Item& parent, Shell& shell, LanguageSetting& setting, KavAndShare& share);

private:
    enum class Showing { Text, Languages };

    void funcLang(Language language);
    void display(Showing showing);

    LanguageSetting& setting_;
    LanguagePicker& picker_;
    RoundButton& btnLangSel_;
};

} // namespace kavanti

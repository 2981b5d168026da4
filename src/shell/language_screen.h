#pragma once

#include "kit/screen.h"
#include "shell/language_picker.h"
#include "shell/language_setting.h"

namespace kavanti {

/// Asks for the UI language at the first start.
class LanguageScreen : public Screen {
public:
    LanguageScreen(Item& parent, Shell& shell, LanguageSetting& setting);

private:
    void funcLang(Language language);

    LanguageSetting& setting_;
    LanguagePicker& picker_;
    RoundButton& btnLangFront_;
};

} // namespace kavanti

#pragma once

#include "course/language.h"
#include "platform/record.h"

namespace kavanti {

/// The UI language, as the language record holds it.
class LanguageSetting {
public:
    explicit LanguageSetting(Record& record) : record_(record) {}

    /// True even for a code that the app doesn't know.
    bool isStored() const { return record_.has(key); }

    std::optional<Language> lingo() const { return languageOf(record_.read(key).value_or("")); }

    void choose(Language language)
    {
        record_.write(key, codeOf(language));
        record_.flush();
    }

private:
    static constexpr const char* key = "lingo";

    Record& record_;
};

} // namespace kavanti

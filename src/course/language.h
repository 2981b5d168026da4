#pragma once

#include <QString>
#include <array>
#include <optional>

namespace kavanti {

/// The language of the menus and of the meanings.
enum class Language { English, Portuguese, Spanish };

inline constexpr std::array allLanguages{Language::English, Language::Portuguese,
                                         Language::Spanish};

/// The code that is stored, and that names table columns and pages.
inline QString codeOf(Language language)
{
    constexpr std::array codes{"en", "po", "sp"};
    return codes.at(static_cast<std::size_t>(language));
}

inline std::optional<Language> languageOf(const QString& code)
{
    for (const Language language : allLanguages) {
        if (codeOf(language) == code)
            return language;
    }
    return std::nullopt;
}

} // namespace kavanti

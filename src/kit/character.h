#pragma once

#include <QString>
#include <array>

namespace kavanti {

/// Whom the user plays as.
enum class Character { Boy, Girl, Mom, Dad };

inline constexpr std::array allCharacters{Character::Boy, Character::Girl, Character::Mom,
                                          Character::Dad};

/// The text that is stored, and that names the pictures.
inline QString codeOf(Character character)
{
    constexpr std::array codes{"boy", "girl", "mom", "dad"};
    return codes.at(static_cast<std::size_t>(character));
}

} // namespace kavanti

#pragma once

#include <QColor>

namespace kavanti {

namespace palette {

inline constexpr QColor indigo(0x22, 0x30, 0x6B);
inline constexpr QColor cream(0xFF, 0xF6, 0xE3);
inline constexpr QColor laterite(0xB8, 0x43, 0x1F);
inline constexpr QColor gold(0xF2, 0xB2, 0x33);
inline constexpr QColor palm(0x2A, 0x75, 0x49);
inline constexpr QColor sky(0xBF, 0xE6, 0xF2);
inline constexpr QColor sand(0xE3, 0xCB, 0x9C);
inline constexpr QColor white(0xFF, 0xFF, 0xFF);

/// Text that can be read on `ground`.
inline QColor inkOn(const QColor& ground)
{
    constexpr int midGrey = 128;
    return qGray(ground.rgb()) > midGrey ? indigo : white;
}

} // namespace palette

/// The four sets into which lessons and games fall.
enum class Set { A, B, C, D };

inline QChar letterOf(Set set)
{
    return QChar(u'A' + static_cast<int>(set));
}

inline QColor colourOf(Set set)
{
    constexpr std::array colours{palette::gold, palette::palm, palette::laterite, palette::indigo};
    return colours.at(static_cast<std::size_t>(set));
}

} // namespace kavanti

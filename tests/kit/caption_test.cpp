#include "kit/caption.h"

#include <gmock/gmock.h>

namespace kavanti {
namespace {

TEST(Caption, MarksALetterWhereverItsToneMarksAreButNeverAnother)
{
    struct Case {
        QString letter;
        QString word;
        int from;
        int length;
    };
    const std::vector<Case> cases{
        {"a", "agogo", 0, 1},   {"e", "èso", 0, 1},    {"e", "ẹ̀pà", 0, 0},  {"ẹ", "ẹ̀pà", 0, 2},
        {"gb", "ìgbálẹ̀", 1, 2}, {"g", "ìgbálẹ̀", 0, 0}, {"g", "gègé", 0, 1}, {"ṣ", "ṣòkòtò", 0, 1},
        {"s", "ṣòkòtò", 0, 0},  {"y", "yẹtí", 0, 1},   {"o", "ọṣẹ", 0, 0},  {"n", "ẹnu", 1, 1},
    };
    for (const auto& [letter, word, from, length] : cases) {
        const Mark mark = markOf(letter, word);
        EXPECT_EQ(mark.length, length) << letter.toStdString() << " in " << word.toStdString();
        if (length > 0) {
            EXPECT_EQ(mark.from, from) << letter.toStdString() << " in " << word.toStdString();
        }
    }
}

} // namespace
} // namespace kavanti

/*
 * Checks which stretch of a word markOf picks out for a letter, and that a caption given such a
 * stretch paints gold. The second test feeds the result of markOf to Caption::show and judges it
 * by rendered pixels alone.
 */
#include "kit/caption.h"
#include "support/bare_stage.h"

#include <QPainter>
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
    // A tone mark stays with its letter, so ẹ in ẹ̀pà spans 2. Dotted letters and the pair gb
    // count as letters of their own: e is not found in ẹ̀pà, nor g in ìgbálẹ̀.
    const std::vector<Case> cases{
        {"a", "agogo", 0, 1},   {"e", "èso", 0, 1},    {"e", "ẹ̀pà", 0, 0},  {"ẹ", "ẹ̀pà", 0, 2},
        {"gb", "ìgbálẹ̀", 1, 2}, {"g", "ìgbálẹ̀", 0, 0}, {"g", "gègé", 0, 1}, {"ṣ", "ṣòkòtò", 0, 1},
        {"s", "ṣòkòtò", 0, 0},  {"y", "yẹtí", 0, 1},   {"o", "ọṣẹ", 0, 0},  {"n", "ẹnu", 1, 1},
    };
    for (const auto& [letter, word, from, length] : cases) {
        const Mark mark = markOf(letter, word);
        EXPECT_EQ(mark.length, length) << letter.toStdString() << " in " << word.toStdString();
        // Length 0 stands for not found, and the start is then left unchecked.
        if (length > 0) {
            EXPECT_EQ(mark.from, from) << letter.toStdString() << " in " << word.toStdString();
        }
    }
}

using Captions = BareStage;

TEST_F(Captions, DrawTheMarkedLettersInGold)
{
    auto& caption = stage.root().add<Caption>(QRectF(0, 0, 700, 400));
    // Only exact matches count, so edge pixels blended by antialiasing add nothing.
    const auto goldDrawn = [&] {
        QImage image(700, 400, QImage::Format_RGB32);
        QPainter painter(&image);
        stage.scene().render(&painter, image.rect(), QRectF(0, 0, 700, 400));
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == palette::gold ? 1 : 0;
        }
        return count;
    };
    const QString yoruba = "Ẹ kú àárọ̀, ọ̀rẹ́ mi";
    caption.show(yoruba, "Good morning, my friend");
    // Without a mark there is no gold at all, so gold counted later comes from the mark.
    ASSERT_EQ(goldDrawn(), 0);
    caption.show(yoruba, "Good morning, my friend", markOf("ọ", yoruba));
    EXPECT_GT(goldDrawn(), 100);
}

} // namespace
} // namespace kavanti

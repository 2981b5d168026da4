#include "stage/label.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

TEST(SafeAreas, ReachPastTheStageOnOneAxisWithHalvesRoundedUp)
{
    const std::vector<std::pair<QSize, SafeArea>> cases{
        {{1280, 720}, {0, 1080, 0, 1920}},     {{1024, 768}, {-180, 1260, 0, 1920}},
        {{2520, 1080}, {0, 1080, -300, 2220}}, {{3440, 1440}, {0, 1080, -330, 2250}},
        {{1920, 1081}, {-1, 1081, 0, 1920}},   {{1366, 768}, {0, 1080, 0, 1920}},
    };
    for (const auto& [screen, expected] : cases)
        EXPECT_EQ(findCorners(screen).rect(), expected.rect());
}

using Labels = BareStage;

TEST_F(Labels, ShrinkToFitAndOwnUpWhenThatIsNotEnough)
{
    auto& label = stage.root().add<Label>(QRectF(0, 0, 300, 100), TextStyle{.size = 72});
    label.setText("Cumprimentos");
    EXPECT_TRUE(label.fits());
    label.setText(QString(10'000, u'W'));
    EXPECT_FALSE(label.fits());
    label.setText("one\ntwo\nthree");
    EXPECT_FALSE(label.fits());
}

} // namespace
} // namespace kavanti

/*
 * Checks how much of the stage's coordinates a screen shows beyond 1920 by 1080, and how labels
 * shrink, wrap and align their text. The label tests derive box widths from the measured font, so
 * that the breaks don't depend on which font is installed.
 */
#include "stage/label.h"
#include "support/bare_stage.h"

#include <QFontMetricsF>

namespace kavanti {
namespace {

TEST(SafeAreas, ReachPastTheStageOnOneAxisWithHalvesRoundedUp)
{
    // The expected values are top, bottom, left and right. At 1024x768 a width of 1920 gives a
    // height of 1440, so 360 units are spare, 180 at each end. At 1920x1081 the half unit at each
    // end becomes 1, whereas 1366x768 has only 0.47 to spare at each side, which becomes 0.
    const std::vector<std::pair<QSize, SafeArea>> cases{
        {{1280, 720}, {0, 1080, 0, 1920}},     {{1024, 768}, {-180, 1260, 0, 1920}},
        {{2520, 1080}, {0, 1080, -300, 2220}}, {{3440, 1440}, {0, 1080, -330, 2250}},
        {{1920, 1081}, {-1, 1081, 0, 1920}},   {{1366, 768}, {0, 1080, 0, 1920}},
    };
    for (const auto& [screen, expected] : cases)
        EXPECT_EQ(findCorners(screen).rect(), expected.rect());
}

class Labels : public BareStage {
protected:
    /// A box just wider than `line` at the style's size, so that the words after it would wrap.
    static double widthAfter(const QString& line, const TextStyle& style)
    {
        return QFontMetricsF(style.font()).horizontalAdvance(line) + 10;
    }
};

TEST_F(Labels, ShrinkToFitAndOwnUpWhenThatIsNotEnough)
{
    auto& label = stage.root().add<Label>(QRectF(0, 0, 300, 100), TextStyle{.size = 72});
    label.setText("Cumprimentos");
    EXPECT_TRUE(label.fits());
    label.setText(QString(10'000, u'W'));
    EXPECT_FALSE(label.fits());
    // The line breaks are kept, which leaves about 33 units of height for each line. Shrinking
    // stops before the text gets that small, and fits() reports it.
    label.setText("one\ntwo\nthree");
    EXPECT_FALSE(label.fits());
}

TEST_F(Labels, BalanceTheLinesTheyWrapIntoEachParagraphOnItsOwn)
{
    const TextStyle style{.size = 60};
    struct Case {
        QString text;
        QString widestGreedyLine;
        QStringList lines;
    };
    // Each box just holds the second column, the widest line that filling lines greedily would
    // give. That would leave "day" alone below "The clock and the"; balancing moves "and the" down
    // to it.
    const std::vector<Case> cases{
        {"The clock and the day", "The clock and the", {"The clock", "and the day"}},
        {"Play it for me", "Play it for", {"Play it", "for me"}},
        {"Listen to each number, then count the things with your finger.",
         "Listen to each number, then",
         {"Listen to each number,", "then count the things", "with your finger."}},
        {"Has your child enjoyed it?\n\nThe button below opens the list of our apps",
         "The button below opens the list of our",
         {"Has your child enjoyed it?", "", "The button below opens", "the list of our apps"}},
        {"Good morning!", "Good morning!", {"Good morning!"}},
        // Where even lines leave one short word last, it takes the word before it along.
        {"Leia para mim", "Leia para", {"Leia", "para mim"}},
        {"Eu vou ler", "Eu vou", {"Eu", "vou ler"}},
        // A last word as long as the line above stays where it is.
        {"App de saudações", "App de", {"App de", "saudações"}},
    };
    for (const auto& [text, widest, lines] : cases) {
        auto& label =
            stage.root().add<Label>(QRectF(0, 0, widthAfter(widest, style), 1000), style, text);
        EXPECT_TRUE(label.fits()) << text.toStdString();
        EXPECT_EQ(label.lines(), lines) << text.toStdString();
        label.discard();
    }
}

TEST_F(Labels, SetBalancedLinesInTheBoxAsTheyAreAligned)
{
    const QString text = "The clock and the day";
    // How far across the box the lines stand, from its left edge to its right.
    for (const auto& [alignment, across] :
         {std::pair{Qt::AlignLeft, 0.0}, {Qt::AlignHCenter, 0.5}, {Qt::AlignRight, 1.0}}) {
        SCOPED_TRACE(across);
        const TextStyle style{.size = 60, .alignment = alignment | Qt::AlignVCenter};
        auto& label = stage.root().add<Label>(
            QRectF(100, 100, widthAfter("The clock and the", style), 400), style, text);
        ASSERT_EQ(label.lines().size(), 2);
        // Moves the drawn area from stage coordinates into the label's own.
        const QRectF ink = QRectF(drawnArea()).translated(-label.stageBox().topLeft());
        // The same fraction of ink and box must coincide: centred ink 300 wide in a box of 400
        // starts at 50, and 50 + 150 = 200.
        EXPECT_NEAR(ink.left() + across * ink.width(), across * label.width(), 8);
        // A greedy first line would come within about 10 units of the box's width, so this shows
        // that the lines were balanced.
        EXPECT_LT(ink.width(), label.width() - 60) << "lines as wide as the box";
        // drawnArea() takes in the whole stage, so the label has to go before the next one is
        // measured.
        label.discard();
    }
}

} // namespace
} // namespace kavanti

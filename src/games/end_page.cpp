/*
 * Builds the whole page in its constructor from a grade and results that are already settled; it
 * works out no score itself. The grade, the award and two buttons come on every run, and then the
 * page splits: a perfect run gets the legend and the gift, any other the results panel. The
 * buttons only run the actions passed in as exits.
 */
#include "games/end_page.h"

#include "gallery/legend_reveal.h"
#include "games/grade_show.h"
#include "games/results_panel.h"
#include "kit/button.h"
#include "stage/label.h"

namespace kavanti {
namespace {

/// From the top down: the stars and the grade, the award, the gift of a perfect run, and the row
/// of ways on. The award keeps clear of the gift, which is a button of its own.
constexpr QRectF gradeBox{380, 60, 760, 400};
// The grade box ends at 460, so the award fills 460 to 590 and leaves 40 free above the gift at
// 630.
constexpr double awardHeight = 130;
constexpr double giftTop = 630;
constexpr double resultsLeft = 1250;
constexpr double resultsWidth = 640;
constexpr double buttonWidth = 360;
constexpr double buttonHeight = 150;

} // namespace

EndPage::EndPage(Item& parent, Shell& shell, const GameDefinition& game, Grade grade,
                 const std::vector<std::optional<Answer>>& results, const Exits& exits)
    : Item(parent)
{
    const Course& course = shell.course();
    addNamed<GradeShow>("mcPerf", gradeBox, course).play(grade);

    const QString award = course.text("game.award").in(Language::English);
    addNamed<Label>("txtAward",
                    QRectF(gradeBox.left(), gradeBox.bottom(), gradeBox.width(), awardHeight),
                    TextStyle{.size = 96, .colour = palette::laterite}, award.arg(awardOf(grade)));

    const double row = 890;
    // The two buttons span 390 to 750 and 770 to 1130, which centres the pair on 760, the middle
    // of the grade box.
    auto& learn = addNamed<PillButton>("btnLearn", QRectF(390, row, buttonWidth, buttonHeight),
                                       Sign{"book", palette::indigo}, course.text("game.learn"));
    learn.onTap(exits.learn);
    auto& restart =
        addNamed<PillButton>("btnRestart", QRectF(770, row, buttonWidth, buttonHeight),
                             Sign{"undo", palette::laterite}, course.text("game.restart"));
    restart.onTap(exits.restart);

    if (grade != Grade::Excellent) {
        const double height = ResultsPanel::heightFor(resultsWidth, game);
        // The panel is centred on 520 until it is taller than 740; from there its top stays at 150
        // and it grows downwards.
        const QPointF at(resultsLeft, std::max(150.0, 520 - height / 2));
        addNamed<ResultsPanel>("mcRes", at, resultsWidth, course, game, results);
        return;
    }
    // The right edge lies at 1890, where the results panel ends too (1250 + 640).
    const QPointF revealAt(1890 - LegendReveal::size.width(), 100);
    addNamed<LegendReveal>("mcPerfExc", shell, revealAt).reveal(game.legend);
    const TileButton::Look look{"noto/wrapped-gift", course.text("game.gift"), palette::gold};
    // The gift's name ends in the legend's number, the same text that GameScreen notes when the
    // gift is tapped.
    auto& gift = addNamed<TileButton>("mcGift" + QString::number(game.legend),
                                      QRectF(gradeBox.center().x() - 150, giftTop, 300, 210), look);
    gift.onTap(exits.gift);
}

} // namespace kavanti

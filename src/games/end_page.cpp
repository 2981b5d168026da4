#include "games/end_page.h"

#include "games/grade_show.h"
#include "games/results_panel.h"
#include "kit/button.h"
#include "stage/label.h"

namespace kavanti {
namespace {

constexpr QRectF gradeBox{420, 110, 840, 420};
constexpr QRectF resultsBox{1290, 150, 600, 740};
constexpr double buttonHeight = 150;

} // namespace

EndPage::EndPage(Item& parent, Shell& shell, const GameDefinition& game, Grade grade,
                 const std::vector<std::optional<Answer>>& results, const Exits& exits)
    : Item(parent)
{
    const Course& course = shell.course();
    addNamed<GradeShow>("mcPerf", gradeBox, course).play(grade);

    QString award = course.text("game.award").in(Language::English);
    addNamed<Label>("txtAward",
                    QRectF(gradeBox.left(), gradeBox.bottom() + 10, gradeBox.width(), 120),
                    TextStyle{.size = 96, .colour = palette::laterite}, award.arg(awardOf(grade)));

    const double row = 890;
    auto& learn = addNamed<PillButton>("btnLearn", QRectF(430, row, 400, buttonHeight),
                                       Sign{"book", palette::indigo}, course.text("game.learn"));
    learn.onTap(exits.learn);
    auto& restart =
        addNamed<PillButton>("btnRestart", QRectF(850, row, 400, buttonHeight),
                             Sign{"undo", palette::laterite}, course.text("game.restart"));
    restart.onTap(exits.restart);

    if (grade != Grade::Excellent) {
        addNamed<ResultsPanel>("mcRes", resultsBox, course, game, results);
        return;
    }
    const TileButton::Look look{"noto/wrapped-gift", course.text("game.gift"), palette::gold};
    auto& gift = addNamed<TileButton>("mcGift" + QString::number(game.legend),
                                      QRectF(1450, 640, 300, 300), look);
    gift.onTap(exits.gift);
}

} // namespace kavanti

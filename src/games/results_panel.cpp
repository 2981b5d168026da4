#include "games/results_panel.h"

#include "stage/clip.h"
#include "stage/panel.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr double gap = 10;
constexpr double badge = 46;

/// Page 2 right, page 3 wrong.
class Cell : public Clip {
public:
    Cell(Item& parent, const QRectF& box, const Course& course, const Sound& word, TileFace face)
        : Clip(parent, box)
    {
        auto& card = add<Card>(boundingRect(), CardStyle{.radius = 20});
        const double side = std::min(width(), height());
        const double inset = side * 0.12;
        // A meaning may take two lines, so it keeps little room above and below.
        const QMarginsF margins = face == TileFace::Meaning ? QMarginsF(14, 4, 14, 4)
                                                            : QMarginsF(inset, inset, inset, inset);
        const int size =
            face == TileFace::Meaning ? 42 : static_cast<int>(std::max(40.0, side * 0.42));
        addFace(card.face(), card.face().boundingRect() - margins, course, word, face, size);

        const QRectF corner(width() - badge + 8, -8, badge, badge);
        addPage("unplayed");
        for (const bool right : {true, false}) {
            addPage(right ? "right" : "wrong", [this, corner, right](Visit& visit) {
                auto& disc =
                    visit.add<Panel>(corner, PanelStyle{right ? palette::palm : palette::laterite,
                                                        badge / 2, palette::white, 3});
                disc.add<Picture>(disc.boundingRect().adjusted(9, 9, -9, -9),
                                  right ? "glyphs/yes" : "glyphs/no");
            });
        }
        gotoAndStop(1);
    }
};

} // namespace

ResultsPanel::ResultsPanel(Item& parent, const QRectF& box, const Course& course,
                           const GameDefinition& game,
                           const std::vector<std::optional<Answer>>& results)
    : Card(parent, box, CardStyle{.face = palette::cream, .radius = 36})
{
    const int count = game.perfect();
    // A meaning may be as long as "segunda-feira", so those cells are wide, two to a row.
    const bool wide = game.face == TileFace::Meaning;
    const int columns = wide ? 2 : count > 12 ? 5 : 4;
    const int rows = (count + columns - 1) / columns;
    const QRectF inside = face().boundingRect().adjusted(24, 30, -24, -24);
    const double across = (inside.width() - (columns - 1) * gap) / columns;
    const double down = (inside.height() - (rows - 1) * gap) / rows;
    const QSizeF cell = wide ? QSizeF(across, std::min(down, across / 2))
                             : QSizeF(std::min(across, down), std::min(across, down));
    const double left =
        inside.left() + (inside.width() - columns * cell.width() - (columns - 1) * gap) / 2;

    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const GameScene& scene = game.scenes[at];
        const QRectF cellBox(QPointF(left + (i % columns) * (cell.width() + gap),
                                     inside.top() + (i / columns) * (cell.height() + gap)),
                             cell);
        auto& cell = face().addNamed<Cell>(game.cells.of(scene, i + 1), cellBox, course,
                                           scene.question, game.face);
        if (results[at])
            cell.gotoAndStop(*results[at] == Answer::Right ? 2 : 3);
    }
}

} // namespace kavanti

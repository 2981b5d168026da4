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
        const double inset = width() * 0.12;
        addFace(card.face(), card.face().boundingRect().adjusted(inset, inset, -inset, -inset),
                course, word, face, static_cast<int>(std::max(40.0, width() * 0.42)));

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
    const int columns = count > 12 ? 5 : 4;
    const int rows = (count + columns - 1) / columns;
    const QRectF inside = face().boundingRect().adjusted(24, 30, -24, -24);
    const double side = std::min((inside.width() - (columns - 1) * gap) / columns,
                                 (inside.height() - (rows - 1) * gap) / rows);
    const double left = inside.left() + (inside.width() - columns * side - (columns - 1) * gap) / 2;

    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const GameScene& scene = game.scenes[at];
        const QRectF cellBox(left + (i % columns) * (side + gap),
                             inside.top() + (i / columns) * (side + gap), side, side);
        auto& cell = face().addNamed<Cell>(game.cells.of(scene, i + 1), cellBox, course,
                                           scene.question, game.face);
        if (results[at])
            cell.gotoAndStop(*results[at] == Answer::Right ? 2 : 3);
    }
}

} // namespace kavanti

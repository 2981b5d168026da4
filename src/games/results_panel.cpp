#include "games/results_panel.h"

#include "stage/clip.h"
#include "stage/panel.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr double gap = 10;
constexpr double padding = 28;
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

struct Grid {
    int columns = 0;
    int rows = 0;
    double side = 0;

    Grid(double width, int count)
        : columns(count > 12 ? 5 : 4), rows((count + columns - 1) / columns),
          side((width - 2 * padding - (columns - 1) * gap) / columns)
    {
    }

    double height() const { return 2 * padding + rows * side + (rows - 1) * gap + Card::lipHeight; }
};

} // namespace

double ResultsPanel::heightFor(double width, int scenes)
{
    return Grid(width, scenes).height();
}

ResultsPanel::ResultsPanel(Item& parent, QPointF position, double width, const Course& course,
                           const GameDefinition& game,
                           const std::vector<std::optional<Answer>>& results)
    : Card(parent, {position, QSizeF(width, heightFor(width, game.perfect()))},
           CardStyle{.face = palette::cream, .radius = 36})
{
    const Grid grid(width, game.perfect());
    for (int i = 0; i < game.perfect(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const GameScene& scene = game.scenes[at];
        const QRectF cellBox(padding + (i % grid.columns) * (grid.side + gap),
                             padding + (i / grid.columns) * (grid.side + gap), grid.side,
                             grid.side);
        auto& cell = face().addNamed<Cell>(game.cells.of(scene, i + 1), cellBox, course,
                                           scene.question, game.face);
        if (results[at])
            cell.gotoAndStop(*results[at] == Answer::Right ? 2 : 3);
    }
}

} // namespace kavanti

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
        // A meaning may take two lines, so it keeps little room above and below.
        const QMarginsF margins = face == TileFace::Meaning ? QMarginsF(22, 4, 22, 4)
                                                            : QMarginsF(inset, inset, inset, inset);
        const int size =
            face == TileFace::Meaning ? 40 : static_cast<int>(std::max(40.0, width() * 0.42));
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

/// Room for two lines of a meaning.
constexpr double meaningHeight = 116;

struct Grid {
    int columns = 0;
    int rows = 0;
    QSizeF cell;

    // A meaning may be as long as "segunda-feira", so its cells are wide, two to a row.
    Grid(double width, int count, TileFace face)
        : columns(face == TileFace::Meaning ? 2
                  : count > 12              ? 5
                                            : 4),
          rows((count + columns - 1) / columns)
    {
        const double across = (width - 2 * padding - (columns - 1) * gap) / columns;
        cell = {across, face == TileFace::Meaning ? meaningHeight : across};
    }

    double height() const
    {
        return 2 * padding + rows * cell.height() + (rows - 1) * gap + Card::lipHeight;
    }
};

} // namespace

double ResultsPanel::heightFor(double width, const GameDefinition& game)
{
    return Grid(width, game.perfect(), game.face).height();
}

ResultsPanel::ResultsPanel(Item& parent, QPointF position, double width, const Course& course,
                           const GameDefinition& game,
                           const std::vector<std::optional<Answer>>& results)
    : Card(parent, {position, QSizeF(width, heightFor(width, game))},
           CardStyle{.face = palette::cream, .radius = 36})
{
    const Grid grid(width, game.perfect(), game.face);
    for (int i = 0; i < game.perfect(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const GameScene& scene = game.scenes[at];
        const QRectF cellBox(QPointF(padding + (i % grid.columns) * (grid.cell.width() + gap),
                                     padding + (i / grid.columns) * (grid.cell.height() + gap)),
                             grid.cell);
        auto& cell = face().addNamed<Cell>(game.cells.of(scene, i + 1), cellBox, course,
                                           scene.question, game.face);
        if (results[at])
            cell.gotoAndStop(*results[at] == Answer::Right ? 2 : 3);
    }
}

} // namespace kavanti

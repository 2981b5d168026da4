#include "games/results_panel.h"

#include "stage/clip.h"
#include "stage/panel.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr double gap = 10;
constexpr double padding = 28;
constexpr double badge = 46;
constexpr double smallBadge = 30;
constexpr double meaningSize = 42;

/// Texts that may be as long as "segunda-feira" or "àtẹ́lẹsẹ̀", which take wide cells.
bool isLong(TileFace face)
{
    return face == TileFace::Meaning || face == TileFace::Word;
}

/// Page 2 right, page 3 wrong. A wide cell holds a whole text, which a badge on its corner would
/// hide, so its edge takes the colour of the result and its badge is small.
class Cell : public Clip {
public:
    Cell(Item& parent, const QRectF& box, const Course& course, const Sound& word, TileFace face)
        : Clip(parent, box)
    {
        auto& card = add<Card>(boundingRect(), CardStyle{.radius = 20});
        const double side = std::min(width(), height());
        const double inset = side * 0.12;
        // A meaning may take two lines, so it keeps little room above and below.
        const bool wide = isLong(face);
        // A word keeps to one line, and so has the most room across.
        const QMarginsF margins = face == TileFace::Word ? QMarginsF(6, 2, 6, 2)
                                  : wide                 ? QMarginsF(14, 4, 14, 4)
                                                         : QMarginsF(inset, inset, inset, inset);
        const int size = wide ? meaningSize : static_cast<int>(std::max(40.0, side * 0.42));
        addFace(card.face(), card.face().boundingRect() - margins, course, word, face, size);

        const double disc = wide ? smallBadge : badge;
        const QRectF corner(width() - disc + 8, wide ? -disc / 2 : -8, disc, disc);
        addPage("unplayed");
        for (const bool right : {true, false}) {
            addPage(right ? "right" : "wrong", [this, corner, right, wide](Visit& visit) {
                const QColor colour = right ? palette::palm : palette::laterite;
                if (wide)
                    visit.add<Panel>(
                        boundingRect(),
                        PanelStyle{.radius = 20, .outline = colour, .outlineWidth = 5});
                auto& mark = visit.add<Panel>(
                    corner, PanelStyle{colour, corner.width() / 2, palette::white, 3});
                const double margin = corner.width() * 0.2;
                mark.add<Picture>(mark.boundingRect().adjusted(margin, margin, -margin, -margin),
                                  right ? "glyphs/yes" : "glyphs/no");
            });
        }
        gotoAndStop(1);
    }
};

/// Square cells, or for long texts wide ones, two or three to a row;
/// never taller in all than the panel may be.
struct Grid {
    int columns = 0;
    int rows = 0;
    QSizeF cell;
    double left = 0;

    Grid(double width, int count, TileFace face)
        : columns(isLong(face) ? (face == TileFace::Word && count > 12 ? 3 : 2)
                  : count > 12 ? 5
                               : 4),
          rows((count + columns - 1) / columns)
    {
        const double across = (width - 2 * padding - (columns - 1) * gap) / columns;
        const double down =
            (ResultsPanel::tallest - 2 * padding - Card::lipHeight - (rows - 1) * gap) / rows;
        cell = isLong(face) ? QSizeF(across, std::min(down, across / 2))
                            : QSizeF(std::min(across, down), std::min(across, down));
        left = (width - columns * cell.width() - (columns - 1) * gap) / 2;
    }

    double height() const
    {
        return 2 * padding + rows * cell.height() + (rows - 1) * gap + Card::lipHeight;
    }

    QRectF box(int index) const
    {
        return {QPointF(left + (index % columns) * (cell.width() + gap),
                        padding + (index / columns) * (cell.height() + gap)),
                cell};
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
        auto& cell = face().addNamed<Cell>(game.cells.of(scene, i + 1), grid.box(i), course,
                                           scene.question, game.face);
        if (results[at])
            cell.gotoAndStop(*results[at] == Answer::Right ? 2 : 3);
    }
}

} // namespace kavanti

#include "games/results_panel.h"

#include "stage/clip.h"
#include "stage/panel.h"
#include "stage/picture.h"
#include "stage/text_style.h"

namespace kavanti {
namespace {

constexpr double gap = 10;
constexpr double badge = 46;
constexpr double smallBadge = 30;

/// Page 2 right, page 3 wrong. A cell wider than tall holds a whole word, which a badge on its
/// corner would hide, so its edge takes the colour of the result and its badge is small.
class Cell : public Clip {
public:
    Cell(Item& parent, const QRectF& box, const Course& course, const Sound& word, TileFace face)
        : Clip(parent, box)
    {
        auto& card = add<Card>(boundingRect(), CardStyle{.radius = 20});
        const double inset = std::min(width(), height()) * 0.12;
        const double size = std::min(width() * 0.42, height() * 0.7);
        addFace(card.face(), card.face().boundingRect().adjusted(inset, inset, -inset, -inset),
                course, word, face, static_cast<int>(std::max<double>(TextStyle::smallest, size)));

        const bool wide = width() > height() * 1.5;
        const double side = wide ? smallBadge : badge;
        const QRectF corner(width() - side + 8, wide ? -side / 2 : -8, side, side);
        addPage("unplayed");
        for (const bool right : {true, false}) {
            addPage(right ? "right" : "wrong", [this, corner, right, wide](Visit& visit) {
                const QColor colour = right ? palette::palm : palette::laterite;
                if (wide)
                    visit.add<Panel>(
                        boundingRect(),
                        PanelStyle{.radius = 20, .outline = colour, .outlineWidth = 5});
                auto& disc = visit.add<Panel>(
                    corner, PanelStyle{colour, corner.width() / 2, palette::white, 3});
                const double margin = corner.width() * 0.2;
                disc.add<Picture>(disc.boundingRect().adjusted(margin, margin, -margin, -margin),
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
    // Whole words, such as the names of the parts of the body, need cells wider than tall.
    const bool words = game.face == TileFace::Letter &&
                       std::ranges::any_of(game.scenes, [&course](const GameScene& scene) {
                           constexpr int longestLetter = 2;
                           return course.word(scene.question).yoruba.size() > longestLetter;
                       });
    const int columns = words ? (count > 12 ? 3 : 2) : (count > 12 ? 5 : 4);
    const int rows = (count + columns - 1) / columns;
    const QRectF inside = face().boundingRect().adjusted(24, 30, -24, -24);
    const double side = std::min((inside.width() - (columns - 1) * gap) / columns,
                                 (inside.height() - (rows - 1) * gap) / rows);
    const double width = words ? (inside.width() - (columns - 1) * gap) / columns : side;
    const double height = words ? std::min(width * 0.5, side) : side;
    const double left =
        inside.left() + (inside.width() - columns * width - (columns - 1) * gap) / 2;

    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const GameScene& scene = game.scenes[at];
        const QRectF cellBox(left + (i % columns) * (width + gap),
                             inside.top() + (i / columns) * (height + gap), width, height);
        auto& cell = face().addNamed<Cell>(game.cells.of(scene, i + 1), cellBox, course,
                                           scene.question, game.face);
        if (results[at])
            cell.gotoAndStop(*results[at] == Answer::Right ? 2 : 3);
    }
}

} // namespace kavanti

/*
 * Builds a page with two words on tiles side by side, of which one at a time is ringed. addTile()
 * makes a tile and the ring behind it. The page then moves the ring whenever its own recording
 * plays or a tile is tapped.
 */
#include "lessons/set_c/contrast_page.h"

#include "kit/caption.h"
#include "kit/card.h"
#include "stage/label.h"
#include "stage/panel.h"

namespace kavanti {
namespace {

// The tiles stand 40 apart, so two rings of 14 still leave 12 between them. A wider ring or a
// smaller gap has to keep that sum above zero.
constexpr std::array tileBoxes{QRectF(360, 140, 580, 600), QRectF(980, 140, 580, 600)};
constexpr double ring = 14;
// The largest text of the page, as the caption's is on the others, and a little smaller.
constexpr int yorubaSize = 76;
constexpr int meaningSize = 40;

// What the page needs of a tile later: the ring to show or hide, and the card that takes the tap.
struct Tile {
    Item* mark;
    Item* card;
};

Tile addTile(PageHost& host, const ContrastWord& side, const QRectF& box)
{
    Visit& visit = host.visit();
    // Added before the card, so that the card covers its middle and only the rim shows.
    auto& mark = visit.addNamed<Panel>(side.button + "Mark", box.adjusted(-ring, -ring, ring, ring),
                                       PanelStyle{.fill = palette::gold, .radius = 40 + ring});
    auto& tile = visit.addNamed<Card>(side.button, box, CardStyle{.lip = palette::laterite});
    Item& face = tile.face();
    const double width = face.width();
    face.add<PictureGroup>(QRectF(40, 30, width - 80, 360), side.picture);

    const Word shown = host.word(side.word);
    face.add<Label>(QRectF(20, 400, width - 40, 110),
                    TextStyle{.size = yorubaSize, .colour = palette::indigo}, shown.yoruba);
    face.add<Label>(
        QRectF(20, 510, width - 40, 70),
        TextStyle{.size = meaningSize, .colour = palette::laterite, .weight = QFont::DemiBold},
        shown.meaning.in(host.language()));
    return {&mark, &tile};
}

} // namespace

PageKind contrastPage(const ContrastWord& first, const ContrastWord& second)
{
    return [=](PageHost& host) {
        // The words and their meanings are written on the tiles, so the caption stays empty.
        host.caption().clear();
        const std::array words{first, second};
        std::array<Tile, 2> tiles{};
        for (std::size_t side = 0; side < words.size(); ++side)
            tiles.at(side) = addTile(host, words.at(side), tileBoxes.at(side));

        // Exactly one ring shows after each call. The tiles are captured by value, since the
        // handlers run after this function has returned.
        const auto mark = [tiles](std::size_t heard) {
            for (std::size_t side = 0; side < tiles.size(); ++side)
                tiles.at(side).mark->setVisible(side == heard);
        };
        // The page's own recording is the second word's.
        host.onChainStep([mark](int) { mark(1); });
        for (std::size_t side = 0; side < words.size(); ++side) {
            // `side` and `word` are copied for each tile, as the loop's own variables are gone by
            // the time of a tap.
            tiles.at(side).card->onTap([&host, mark, side, word = words.at(side).word] {
                mark(side);
                host.play(word);
            });
        }
    };
}

} // namespace kavanti

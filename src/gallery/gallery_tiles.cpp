/*
 * Draws the gallery's three kinds of tile, each a clip whose pages are its locked and unlocked
 * looks. A tile doesn't decide for itself whether it is unlocked: it starts out locked, and the
 * gallery moves it on. The game legends and the final tile use page 1 for locked and page 2 for
 * unlocked, while the user's tile has a pair of looks for each character, found by label.
 */
#include "gallery/gallery_tiles.h"

#include "gallery/legends.h"
#include "gallery/share_button.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr QRectF portraitBox(0, 0, tileSize.width(), 400);
constexpr QPointF shareButtonAt((tileSize.width() - ShareButton::size.width()) / 2, 410);

QString nameOf(const Shell& shell, const QString& textId)
{
    // Names fall back to English as long as no language has been chosen.
    return shell.course().text(textId).in(shell.lingo().value_or(Language::English));
}

QString pictureOf(Character character)
{
    return "legends/user-" + codeOf(character);
}

} // namespace

LegendTile::LegendTile(Item& parent, Shell& shell, QPointF position, int legend)
    : Clip(parent, {position, tileSize})
{
    // The pointer is used unchecked, so `legend` has to be the number of a game legend; the user's
    // and the final one have their own tiles.
    const QString& name = gameLegend(legend)->name;
    const QString shown = nameOf(shell, "legend." + name);
    addPage({}, [=, this](Visit& visit) {
        stop();
        visit.add<Portrait>(portraitBox, "legends/" + name, shown, Lock::Locked);
    });
    // The names are copied into the page, but the shell is held by reference and has to outlive
    // the tile.
    addPage({}, [=, &shell](Visit& visit) {
        visit.add<Portrait>(portraitBox, "legends/" + name, shown, Lock::Unlocked);
        visit.addNamed<ShareButton>(shareKeyOf(legend), shell, shareButtonAt, shareKeyOf(legend))
            .detLang();
    });
    gotoAndStop(1);
}

UserLegendTile::UserLegendTile(Item& parent, Shell& shell, QPointF position)
    : Clip(parent, {position, tileSize}), shell_(shell)
{
    // Whatever else is stored comes to rest on the first locked look, the dad's.
    addPage({}, [this](Visit&) { gotoAndStop(codeOf(shell_.progress().character())); });
    // Each unlocked look stands on the page that wires its own character's share button.
    constexpr std::array<std::pair<Character, Character>, 4> pairs{{
        {Character::Dad, Character::Boy},
        {Character::Boy, Character::Girl},
        {Character::Girl, Character::Dad},
        {Character::Mom, Character::Mom},
    }};
    for (const auto& [locked, unlocked] : pairs) {
        // Three blank pages come before each pair. The looks therefore land on pages 5 and 6 (dad,
        // boy2), 10 and 11 (boy, girl2), 15 and 16 (girl, dad2), and 20 and 21 (mom, mom2).
        fillTo(pageCount() + 3);
        addLooks(locked, Lock::Locked);
        addLooks(unlocked, Lock::Unlocked);
    }
    gotoAndStop(1);
}

void UserLegendTile::addLooks(Character character, Lock lock)
{
    const QString label = codeOf(character) + (lock == Lock::Locked ? "" : "2");
    addPage(label, [this, character, lock](Visit& visit) {
        // The name and the character's picture are looked up on each visit, so a name stored since
        // the tile was built is shown the next time the page is drawn.
        const QString name = shell_.progress().username().value_or(nameOf(shell_, "legend.user"));
        visit.add<Portrait>(portraitBox, pictureOf(character), name, lock);
        if (lock == Lock::Locked) {
            stop();
            return;
        }
        const QString key = shareKeyOf(character);
        visit.addNamed<ShareButton>(key, shell_, shareButtonAt, key).detLang();
    });
}

void UserLegendTile::showLeg()
{
    // The labels come from addLooks, so the "2" here has to match the suffix there.
    gotoAndStop(codeOf(shell_.progress().character()) + "2");
}

FinalTile::FinalTile(Item& parent, Shell& shell, QPointF position)
    : Clip(parent, {position, tileSize})
{
    const QString shown = nameOf(shell, "legend.final");
    // The order matters: it makes locked page 1 and unlocked page 2, as the gallery expects.
    for (const Lock lock : {Lock::Locked, Lock::Unlocked}) {
        addPage({}, [=](Visit& visit) {
            const QRectF box(QPointF(), tileSize);
            visit.add<Portrait>(box, "legends/final", shown, lock);
            if (lock == Lock::Locked)
                visit.add<Picture>(QRectF(box.center() - QPointF(70, 110), QSizeF(140, 140)),
                                   "glyphs/lock");
        });
    }
    gotoAndStop(1);
}

} // namespace kavanti

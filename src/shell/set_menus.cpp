/*
 * Fills the lesson and game menus from their catalogues. SetMenu supplies the title and the rows,
 * one row for each set with a lettered disc before its tiles, and each menu adds its own extras
 * round them. An arrow leads from either menu to the other, and the home button to the main menu.
 */
#include "shell/set_menus.h"

#include "gallery/legend_drawer.h"
#include "stage/panel.h"

namespace kavanti {
namespace {

constexpr QPointF firstTile(230, 152);
constexpr double tileHeight = 184;
constexpr double gap = 11;
constexpr double arrow = RoundButton::diameter;

} // namespace

void SetMenu::addTitle(const QString& name, const QString& textId)
{
    addNamed<Multilingual>(
        name, QRectF(firstTile.x(), topRow(), 560, 130),
        TextStyle{.size = 84, .colour = palette::indigo, .alignment = Qt::AlignLeft}, text(textId));
}

// The tile rectangle serves as a cursor that moves right after each offer and back to the left for
// the next set. The rows aren't wrapped, so tileWidth must suit the longest one.
void SetMenu::addRows(const std::vector<MenuRow>& rows, const QString& prefix, double tileWidth)
{
    QRectF tile(firstTile, QSizeF(tileWidth, tileHeight));
    for (const auto& [set, offers] : rows) {
        const QColor colour = colourOf(set);
        auto& disc = add<Panel>(QRectF(0, 0, 104, 104), PanelStyle{colour, 52, palette::white, 5});
        // The centre lies at x 160, so the disc spans 108 to 212 and leaves 18 before the tiles.
        // Its radius of 52 is half its size, which makes it round.
        disc.centreOn({firstTile.x() - 70, tile.center().y()});
        disc.add<Label>(disc.boundingRect(), TextStyle{62, palette::inkOn(colour)}, letterOf(set));

        for (int place = 1; const Offer& offer : offers) {
            // The place starts at 1 again in each row: with the prefix mnLes, the third offer of a
            // set with the letter A is named mnLesA3.
            const QString name = prefix + letterOf(set) + QString::number(place++);
            const TileButton::Look look{offer.picture, text(offer.textId), colour};
            leadTo(addNamed<TileButton>(name, tile, look), offer.screen);
            tile.translate(tileWidth + gap, 0);
        }
        // QRectF::bottom() is exactly y plus height, so the second row starts at 152 + 184 + 11 =
        // 347.
        tile.moveTo(firstTile.x(), tile.bottom() + gap);
    }
}

LessonMenu::LessonMenu(Item& parent, Shell& shell) : SetMenu(parent, shell, "fields")
{
    addTitle("mcLessonTitle", "menu.lessons");
    addUser();
    addPoints("txtPointsLes");
    addRows(lessonCatalogue(), "mnLes", 244);
    leadTo(addHomeButton("btnHomeLesson"), screen::menu);

    // The point is the button's top left corner, hence the diameter taken off besides the margin.
    const QPointF corner(safeArea().right - arrow - margin, bottomRow(arrow));
    leadTo(addNamed<RoundButton>("btnArrLes", Sign{"play", palette::palm}, corner),
           screen::gameMenu);
}

void LessonMenu::addUser()
{
    const QRectF box(safeArea().right - 1100, topRow() + 18, 540, 100);
    const QString name = shell().progress().username().value_or("");
    // Without a user name the card and its badge are left out, but the label below is still added,
    // empty, so tagAppUser can be found either way.
    if (!name.isEmpty()) {
        add<Card>(box, CardStyle{.radius = 45})
            .face()
            .add<Panel>(QRectF(10, 10, 71, 71), PanelStyle{palette::palm, 35})
            .add<Picture>(QRectF(12, 11, 47, 47), "glyphs/person");
    }
    // Starts at 92, past the badge that ends at 81, and stops above the card's lip.
    addNamed<Label>("tagAppUser", box.adjusted(92, 0, -24, -Card::lipHeight),
                    TextStyle{52, palette::indigo}, name);
}

GameMenu::GameMenu(Item& parent, Shell& shell) : SetMenu(parent, shell, "riverside")
{
    addTitle("mcGameTitle", "menu.games");
    auto& note = add<Card>(QRectF(1180, 179, 700, 130), CardStyle{.face = palette::cream}).face();
    note.add<Picture>(QRectF(14, 12, 128, 96), "emblems/gallery");
    // The text starts at 150, just past the picture, which ends at 142.
    note.addNamed<Multilingual>("mcGameTit", note.boundingRect().adjusted(150, 0, -20, 0),
                                TextStyle{40, palette::indigo}, text("games.goal"));
    addPoints("txtPointsGm");
    addRows(gameCatalogue(), "mnGam", 227);
    leadTo(addHomeButton("btnHomeGame"), screen::menu);

    // Leaves one button's width and a margin free at the left edge.
    const QPointF corner(safeArea().left + arrow + margin, bottomRow(arrow));
    leadTo(addNamed<RoundButton>("btnArrGam", Sign{"book", palette::palm}, corner),
           screen::lessonMenu);
    addNamed<LegendDrawer>("legUpdateGrp", shell);
}

} // namespace kavanti

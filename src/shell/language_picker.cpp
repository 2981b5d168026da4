/*
 * Lays out a row of flag tiles, one for each of allLanguages, each with a hidden mark round it. A
 * tap only calls onPick; the mark moves when the owner calls mark(), so the picker never decides
 * what is chosen.
 */
#include "shell/language_picker.h"

#include "kit/button.h"
#include "stage/panel.h"

namespace kavanti {
namespace {

constexpr QSizeF tileSize(350, 330);
constexpr double pitch = 410;

Item& addMark(Item& picker, const QString& name, const QRectF& tile)
{
    constexpr double rim = 14;
    auto& mark = picker.addNamed<Panel>(
        name, tile.adjusted(-rim, -rim, rim, rim),
        PanelStyle{.radius = 46, .outline = palette::palm, .outlineWidth = rim});
    mark.add<Panel>(QRectF(mark.width() - 72, -24, 96, 96), PanelStyle{palette::palm, 48})
        .add<Picture>(QRectF(18, 18, 60, 60), "glyphs/yes");
    return mark;
}

} // namespace

LanguagePicker::LanguagePicker(Item& parent, QPointF centre, const Course& course,
                               const Names& names, const std::function<void(Language)>& onPick)
    : Item(parent)
{
    QRectF tile(QPointF(), tileSize);
    // One pitch left of the centre puts the second of three tiles on it; another number of
    // languages would need another offset.
    tile.moveCenter(centre - QPointF(pitch, 0));
    for (std::size_t index = 0; const Language language : allLanguages) {
        const TileButton::Look look{.picture = "flags/" + codeOf(language),
                                    .caption = course.text("language." + codeOf(language)),
                                    .textSize = 56,
                                    .face = palette::cream};
        addNamed<TileButton>(names.buttons.at(index), tile, look).onTap([=] { onPick(language); });
        // The index moves on only here, so a button and its mark take their names from the same
        // place.
        marks_[language] = &addMark(*this, names.marks.at(index++), tile);
        tile.translate(pitch, 0);
    }
    mark(std::nullopt);
}

void LanguagePicker::mark(std::optional<Language> language)
{
    // An empty optional equals no language, so nullopt hides all the marks.
    for (const auto& [marked, item] : marks_)
        item->setVisible(marked == language);
}

} // namespace kavanti

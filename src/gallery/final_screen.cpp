/*
 * Plays the last reward as a clip whose first page only chooses where to go. That page starts the
 * opening sound, arms the home button and jumps to the page labelled with the stored character.
 * The character's page stops there, shows the figure and swaps the sound for endless cheering.
 * Both sounds go through endChannel_, which the home button cuts before it leaves for the menu.
 */
#include "gallery/final_screen.h"

#include "gallery/legends.h"
#include "kit/figure.h"
#include "stage/label.h"
#include "stage/panel.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

const Sound opening = "alphabet/default.mp3";
const Sound cheer = "cheers.mp3";

constexpr QPointF feet(960, 1010);
constexpr double figureHeight = 700;
constexpr QPointF arcCentre(960, 760);
constexpr double arcRadius = 640;
constexpr double medallion = 150;

} // namespace

FinalScreen::FinalScreen(Item& parent, Shell& shell)
    : Screen(parent, shell, "palace"), btnHomeFinal_(addHomeButton("btnHomeFinal"))
{
    // The button is created before the rays, the medallions and the ribbon, which would otherwise
    // be stacked above it.
    btnHomeFinal_.setZValue(1);
    add<Picture>(QRectF(260, 0, 1400, 1000), "legends/rays");
    // The nineteen legends look down on the user from an arc.
    const auto legends = gameLegends();
    for (std::size_t each = 0; each < legends.size(); ++each) {
        // The angle runs from π to 2π, where the sine is negative and so points up the screen. The
        // first of nineteen medallions is centred on (320, 760), the tenth on (960, 312) and the
        // last on (1600, 760). The factor 0.7 flattens the arc.
        const double angle = M_PI * (1.0 + static_cast<double>(each) / (legends.size() - 1));
        const QPointF centre =
            arcCentre + arcRadius * QPointF(std::cos(angle), 0.7 * std::sin(angle));
        add<Picture>(
            QRectF(centre - QPointF(medallion / 2, medallion / 2), QSizeF(medallion, medallion)),
            "legends/medallion-" + legends[each].name);
    }
    auto& ribbon =
        add<Panel>(QRectF(560, 40, 800, 170), PanelStyle{palette::laterite, 85, palette::gold, 10});
    ribbon.add<Label>(ribbon.boundingRect(), TextStyle{.size = 110, .colour = palette::cream},
                      text("final.cheer").in(Language::English));

    addPage({}, [this](Visit&) {
        endChannel_ = {};
        endChannel_.cut();
        endChannel_ = this->shell().mixer().play(opening);
        btnHomeFinal_.onTap([this] { funcHomeFinal(); });
        gotoAndStop(codeOf(this->shell().progress().character()));
    });
    // Whatever else is stored comes to rest on the first of these, the dad's.
    addCharacterPage(2, Character::Dad);
    addCharacterPage(10, Character::Boy);
    addCharacterPage(20, Character::Girl);
    addCharacterPage(30, Character::Mom);
    gotoAndStop(1);
}

void FinalScreen::addCharacterPage(int page, Character character)
{
    // Pads the clip with blank pages so that the next one added gets the number `page`. Pages are
    // appended, so the calls have to come in ascending order.
    fillTo(page - 1);
    addPage(codeOf(character), [this, character](Visit& visit) {
        stop();
        visit.add<Figure>(character, feet, figureHeight).setMood(Mood::Joy);
        endChannel_.cut();
        endChannel_ = shell().mixer().play(cheer, {.times = PlayOptions::endless});
    });
}

void FinalScreen::funcHomeFinal()
{
    // A second tap finds an empty handler and can't ask for the menu again.
    btnHomeFinal_.onTap([] {});
    endChannel_.cut();
    shell().showScreen(screen::menu);
}

} // namespace kavanti

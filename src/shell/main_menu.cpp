/*
 * Builds the hub screen: three section tiles, the round buttons of the top row and two pill
 * buttons at the bottom. The constructor calls one helper for each group, and the helper both
 * places its buttons and wires their taps. Most of the wiring is done once here, while the handles
 * of the long-press timer and the tweens stay in members.
 */
#include "shell/main_menu.h"

#include "kit/figure.h"
#include "platform/settings.h"
#include "shell/new_user_dialog.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr Millis longPress = 3000ms;
constexpr QSizeF bottomButton(470, Button::smallest);

} // namespace

// What one linked app needs on the top row. The fields button and caption are item names, whereas
// textId finds the words shown; x places the round button, and the caption follows to its right.
struct MainMenu::SiblingApp {
    QString button;
    QString caption;
    QString glyph;
    QString textId;
    const char* address;
    double x;
};

MainMenu::MainMenu(Item& parent, Shell& shell, const Platform& platform, BgMusic& music)
    : Screen(parent, shell, "village")
{
    add<Multilingual>(QRectF(560, 160, 800, 210), TextStyle{160, palette::indigo},
                      text("app.name"));
    add<Figure>(Character::Girl, QPointF(175, 915), 580);
    add<Figure>(Character::Boy, QPointF(1745, 915), 580);
    addSections();

    leadTo(addNamed<RoundButton>("btnHelp", Sign{"help"}, QPointF(margin, topRow())), screen::help);
    addMusicButton(music);
    addSiblingApp(
        {"btnSoravel", "mcHtSorav", "abroad", "menu.languageapp", settings::LANGUAGE_APP_URL, 530},
        platform.links);
    addSiblingApp({"btnKavanDembra", "mcHtKavan", "wave", "menu.greetingsapp",
                   settings::GREETINGS_APP_URL, 980},
                  platform.links);
    addNamed<RoundButton>("btnExit", Sign{"exit", palette::laterite}, QPointF(1770, topRow()))
        .onTap([&device = platform.device] { device.quit(); });

    addParentsButton();
    addNewUserButton();
}

void MainMenu::addSections()
{
    struct Section {
        QString button;
        QString topic;
        QString screen;
        QColor lip;
    };
    // The order here is the order on screen from left to right, and it also sets which picture
    // pops up first.
    const std::array<Section, 3> sections{{
        {"mnLesson", "lessons", screen::lessonMenu, palette::gold},
        {"mnGame", "games", screen::gameMenu, palette::palm},
        {"mnGallery", "gallery", screen::gallery, palette::laterite},
    }};

    for (int index = 0; const Section& section : sections) {
        const TileButton::Look look{"emblems/" + section.topic, text("menu." + section.topic),
                                    section.lip, 68};
        // The tiles start at x 345, 765 and 1185. At 390 wide they leave gaps of 30, and the row
        // ends at 1575, which centres it on 960.
        auto& tile =
            addNamed<TileButton>(section.button, QRectF(345 + index * 420, 400, 390, 410), look);
        leadTo(tile, section.screen);
        // The pictures grow from 0.7 to full size, and OutBack overshoots a little before it
        // settles. The delays are 0, 110 and 220 ms; index moves on here, after the tile's
        // position has used it.
        tweens_.push_back(
            animate(stage().clock(), {0.7, 1, 450ms, QEasingCurve::OutBack, 110ms * index++},
                    [&picture = tile.picture()](double scale) { picture.setScale(scale); }));
    }
}

void MainMenu::addMusicButton(BgMusic& music)
{
    auto& button = addNamed<RoundButton>("btnMusic1", Sign{"music-on"}, QPointF(170, topRow()));
    // Page 1 shows the glyph for music on, page 2 the one for music off. The page callback copies
    // glyph, because it runs after the loop variable is gone.
    for (const QString glyph : {"music-on", "music-off"})
        button.addPage({}, [&button, glyph](Visit&) { button.setGlyph(glyph); });

    const auto showSwitch = [&button, &music] { button.gotoAndStop(music.switchedOn() ? 1 : 2); };
    showSwitch();
    // The glyph is read back from the music after controlVol(), so it follows the state that the
    // music ends up in and keeps no flag of its own.
    onClick(button, [&music, showSwitch] {
        music.controlVol();
        showSwitch();
    });
}

void MainMenu::addSiblingApp(const SiblingApp& app, Links& links)
{
    auto& button =
        addNamed<RoundButton>(app.button, Sign{app.glyph, palette::palm}, QPointF(app.x, topRow()));
    auto& caption = addNamed<Button>(
        app.caption, QRectF(app.x + button.width() + 4, topRow(), 266, button.height()),
        CardStyle{palette::cream, palette::sand, 36});
    caption.translate(caption.face().add<Label>(caption.face().boundingRect().adjusted(8, 0, -8, 0),
                                                TextStyle{.colour = palette::indigo}),
                      text(app.textId));

    // The address is copied into the action, since app is a temporary that ends with the call.
    // Links is held by reference and must outlive both buttons.
    const auto open = [&links, address = QUrl(app.address)] { links.open(address); };
    onClick(button, open);
    onClick(caption, open);
}

// Opens the parents' area only after a press of three seconds. A shorter one plays the click and
// does nothing more, because the release cancels the timer.
void MainMenu::addParentsButton()
{
    const QPointF position(stageRect.right() - bottomButton.width() - margin,
                           bottomRow(bottomButton.height()));
    auto& button = addNamed<PillButton>("btnParent", QRectF(position, bottomButton),
                                        Sign{"parents", palette::laterite}, text("menu.parents"));
    button.onPress([this] {
        shell().playClickMn();
        // Kept in a member so that the release handler can reach it.
        myTimer_ = stage().clock().after(longPress, [this] { shell().showScreen(screen::about); });
    });
    button.onRelease([this] { myTimer_.cancel(); });
}

void MainMenu::addNewUserButton()
{
    const QPointF position(margin, bottomRow(bottomButton.height()));
    auto& button = addNamed<PillButton>("btnNew", QRectF(position, bottomButton),
                                        Sign{"new-user", palette::palm}, text("menu.newuser"));
    // The dialog is made once, with the menu, and stays parked; the button only opens it.
    auto& dialog = addNamed<NewUserDialog>("mcNewUser", shell());
    onClick(button, [&dialog] { dialog.open(); });
}

} // namespace kavanti

/*
 * Plays through lessons, games and gallery from the main menu, handing the measured wait of its
 * taps to a callback. Each round opens a menu, taps a tile by name, pauses between steps and goes
 * home again, because the next round looks for its menu button there. A named button that is
 * hidden or out of reach yields an empty result instead of ending the walk.
 */
#include "bench/walk.h"

namespace kavanti {
namespace {

const QStringList lessonTiles{"mnLesA1", "mnLesA2", "mnLesA3", "mnLesB1", "mnLesB2", "mnLesB3",
                              "mnLesB4", "mnLesC1", "mnLesC2", "mnLesC3", "mnLesC4", "mnLesC5",
                              "mnLesC6", "mnLesD1", "mnLesD2", "mnLesD3", "mnLesD4", "mnLesD5"};

const QStringList gameTiles{"mnGamA1", "mnGamA2", "mnGamA3", "mnGamB1", "mnGamB2",
                            "mnGamB3", "mnGamB4", "mnGamB5", "mnGamB6", "mnGamB7",
                            "mnGamC1", "mnGamC2", "mnGamC3", "mnGamC4", "mnGamC5",
                            "mnGamD1", "mnGamD2", "mnGamD3", "mnGamD4"};

} // namespace

void Walk::lessons()
{
    for (const QString& tile : lessonTiles) {
        tap("mnLesson");
        wait(3s);
        tap(tile);
        tapFirstOf({"btnStart", "mcReadMyself1", "mcRhyme"});
        // The forward arrow comes once a page has been heard.
        for (int page = 0; page < depth_.lessonPages && waitFor("btnForward"); ++page)
            tap("btnForward");
        wait(2s);
        backToMenu();
    }
}

void Walk::games()
{
    for (const QString& tile : gameTiles) {
        tap("mnGame");
        wait(3s);
        tap(tile);
        for (int scene = 0; scene < depth_.gameScenes && user_.shows("btnNext"); ++scene) {
            tap("btnNext");
            wait(1200ms);
            // Answers go straight to the driver, so their waits don't reach each_.
            try {
                if (user_.shows("tlA") && user_.shows("tar"))
                    user_.app().drag("tlA", "tar");
                else if (user_.shows("tlA"))
                    user_.app().tap("tlA");
            } catch (const DriverError&) {
                // A tile that lies where it can't be reached is left unanswered.
            }
            wait(2s);
        }
        backToMenu();
    }
}

void Walk::gallery()
{
    tap("mnGallery");
    wait(2s);
    for (int legend = 1; legend <= 21; ++legend) {
        const QString tile = "mcGal" + QString::number(legend);
        // Skipped without a call to each_, which tap would make for a missing tile.
        if (!user_.shows(tile))
            continue;
        tap(tile);
        wait(3s);
        tapFirstOf({"btnBack", "btnClose", "btnHome"});
        wait(1s);
    }
    backToMenu();
}

void Walk::tap(const QString& name)
{
    if (!user_.shows(name)) {
        each_(std::nullopt);
        return;
    }
    try {
        each_(user_.tapToChangeMs(name));
    } catch (const DriverError&) {
        // Such as a gallery tile scrolled out of sight.
        each_(std::nullopt);
    }
}

void Walk::tapFirstOf(const QStringList& names)
{
    // The order is a preference: only the first name on screen is tapped, and if none is there,
    // each_ isn't called.
    for (const QString& name : names) {
        if (user_.shows(name)) {
            tap(name);
            return;
        }
    }
}

void Walk::wait(Millis time)
{
    const Millis step = 100ms;
    // The time is rounded up to whole steps: 1200ms takes 12, and 250ms would take 3.
    for (Millis waited{0}; waited < time; waited += step) {
        user_.app().wait(step);
        user_.drawFrame();
    }
}

bool Walk::waitFor(const QString& name)
{
    // Gives up after 80 steps of 100ms, or 8 seconds. A button already on screen costs no wait.
    for (int step = 0; step < 80 && !user_.shows(name); ++step)
        wait(100ms);
    return user_.shows(name);
}

void Walk::backToMenu()
{
    // Four rounds at most, so a screen without these buttons can't hold up the walk forever.
    for (int step = 0; step < 4 && user_.app().screen() != "menu"; ++step) {
        tapFirstOf({"btnHome", "btnHomeLesson", "btnHomeGame", "btnHomeGallery", "btnBack"});
        wait(3s);
    }
}

} // namespace kavanti

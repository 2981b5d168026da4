/*
 * Registers the app's screens as labelled pages of one clip and ties them to the records, music
 * and sharing that outlast a page. The constructor registers the pages; start() then enters the
 * intro, and the way leads on through the language page, the character page and the rate box to
 * the menu. A page's script makes its screen anew for that visit, through present() or an
 * activity's own factory, and detLang() then sets its language. The character page makes the music
 * that the menu needs, so it has to come before it.
 */
#include "shell/kavan_and.h"

#include "gallery/final_screen.h"
#include "gallery/gallery_screen.h"
#include "gallery/legends.h"
#include "games/games.h"
#include "lessons/lessons.h"
#include "shell/character_screen.h"
#include "shell/empty_screen.h"
#include "shell/help_screen.h"
#include "shell/intro.h"
#include "shell/language_screen.h"
#include "shell/main_menu.h"
#include "shell/parents_area.h"
#include "shell/set_menus.h"
#include "shell/share_sheet.h"
#include "stage/memory.h"
#include "stage/stage.h"

namespace kavanti {

// The order of the members in the class matters: `registration_` is handed `progress_` and
// `kavUserSOEmail_`, and `progress_` is handed `kavUserSO_`, so each is declared after what it
// uses.
Kavan_And::Kavan_And(Item& parent, const Platform& platform, Mixer& mixer, const Course& course,
                     const QDir& assets, std::uint32_t seed)
    : Clip(parent), platform_(platform), mixer_(mixer), course_(course),
      push_(platform.push, platform.device.languageCode()),
      kavUserSO_(platform.device.dataFolder(), "anduserdetails"),
      kavUserSOEmail_(platform.device.dataFolder(), "anduseremail"),
      kavUserSOLang_(platform.device.dataFolder(), "userlang"),
      registration_(platform.network, progress_, kavUserSOEmail_, platform.device.languageCode()),
      nuShare_(platform.sharing, course, assets, stage().pictures()), random_(seed),
      deactivation_(platform.device.deactivated.subscribe(
          [this] { stage().handle([this] { backgroundBgState(); }); }))
{
    addStartScreens();
    addMenus();
    addInfoScreens();
    addActivities();
    // Drawn over every screen, where the device has no share sheet of its own.
    sheets_ = platform.sharing.sheetAsked.subscribe([this](const SheetShare& share) {
        // The sheet is a child of the root and not of the current page, so it isn't tied to that
        // page's visit.
        stage().root().addNamed<ShareSheet>("mcShareSheet", *this, share,
                                            platform_.device.picturesFolder());
    });
}

void Kavan_And::playClickMn()
{
    // Cutting the click before keeps quick taps from piling up sounds.
    channelMn_.cut();
    channelMn_ = mixer_.play(builtin::corkPop2);
}

/// Makes a screen for this visit, in the UI language.
template <typename T, typename... Args>
T& Kavan_And::present(Visit& visit, Args&&... args)
{
    T& made = visit.add<T>(*this, std::forward<Args>(args)...);
    // This follows the making because it works on the texts that the screen has just created.
    detLang(made, lingo());
    return made;
}

void Kavan_And::addScreen(const QString& label, Script script)
{
    addPage(label, [script = std::move(script)](Visit& visit) {
        // The screen before is destroyed at the end of the present event.
        visit.after(0ms, returnFreedMemory);
        script(visit);
    });
}

void Kavan_And::addStartScreens()
{
    addScreen(screen::intro,
              [this](Visit& visit) { present<Intro>(visit).setObjectName("mcIntro"); });
    addScreen(screen::language, [this](Visit& visit) {
        // With a language stored, the page makes no screen and goes straight on; the character
        // page does the same for a stored registration.
        if (language_.isStored())
            showScreen(screen::character);
        else
            present<LanguageScreen>(visit, language_);
    });
    addScreen(screen::character, [this](Visit& visit) {
        // The music starts here even for a registered user who never sees the character screen,
        // because this comes before the check.
        nuBgSnd_.emplace(mixer_);
        if (registration_.isStored())
            showScreen(screen::rateBox);
        else
            present<CharacterScreen>(visit, registration_);
    });
    addScreen(screen::rateBox, [this](Visit& visit) { present<RateBox>(visit); });
}

void Kavan_And::addMenus()
{
    addScreen(screen::menu, [this](Visit& visit) {
        // The points are loaded before the check for unlocked games, which works on the same
        // `progress_`.
        progress_.loadPoints();
        checkifGamesUnlock(progress_);
        // Stores whatever an earlier flush could not.
        kavUserSO_.flush();
        // A new channel: the click that led here plays to its end.
        channelMn_ = {};
        // value() throws if there is no music yet, so no path may reach the menu without passing
        // the character page.
        present<MainMenu>(visit, platform_, nuBgSnd_.value());
    });
    addScreen(screen::lessonMenu, [this](Visit& visit) { present<LessonMenu>(visit); });
    addScreen(screen::gameMenu, [this](Visit& visit) { present<GameMenu>(visit); });
    addScreen(screen::gallery, [this](Visit& visit) { present<GalleryScreen>(visit); });
}

void Kavan_And::addInfoScreens()
{
    addScreen(screen::help,
              [this](Visit& visit) { present<HelpScreen>(visit, language_, nuShare_); });
    addScreen(screen::about,
              [this](Visit& visit) { present<AboutScreen>(visit, platform_.links); });
    addScreen(screen::credits, [this](Visit& visit) { present<CreditsScreen>(visit); });
    addScreen(screen::moreApps,
              [this](Visit& visit) { present<MoreAppsScreen>(visit, platform_.links); });
}

void Kavan_And::addActivities()
{
    const auto addAll = [this](const std::vector<MenuRow>& rows, const Activities& built,
                               const QString& backdrop, const QString& home) {
        for (const MenuRow& row : rows) {
            for (const Offer& offer : row.offers) {
                const auto found = built.find(offer.screen);
                // An offer without a built activity still gets its page, with a way back to its
                // menu, so showing its label works.
                if (found == built.end()) {
                    // The backdrop and home are copied, since the script runs long after addAll()
                    // has returned.
                    addScreen(offer.screen, [=, this](Visit& visit) {
                        activity_ = &present<EmptyScreen>(visit, backdrop, home);
                    });
                    continue;
                }
                addScreen(offer.screen, [this, make = found->second](Visit& visit) {
                    Screen& made = make(visit, *this);
                    // The factory makes the screen without present(), so the language is set here.
                    detLang(made, lingo());
                    // `activity_` is a QPointer and turns null by itself when the screen is
                    // destroyed, so activity() gives null back on the menus.
                    activity_ = &made;
                });
            }
        }
    };
    addAll(lessonCatalogue(), lessons(), "fields", screen::lessonMenu);
    addAll(gameCatalogue(), games(), "riverside", screen::gameMenu);
    addScreen(screen::finale,
              [this](Visit& visit) { present<FinalScreen>(visit).setObjectName("mcEndScn"); });
}

void Kavan_And::backgroundBgState()
{
    // The release of a finger that is down now would never arrive.
    stage().pointer().abandon();
    // The app may lose the foreground during the intro or the language page, before there is any
    // music.
    if (nuBgSnd_)
        nuBgSnd_->muteVol();
    // Told last, so that listeners find the pointer released and the music muted.
    deactivated.notify();
}

} // namespace kavanti

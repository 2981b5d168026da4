#pragma once

#include "gallery/kav_and_share.h"
#include "kit/screen.h"
#include "platform/platform.h"
#include "shell/bg_music.h"
#include "shell/language_setting.h"
#include "shell/push_setup.h"
#include "shell/registration.h"

namespace kavanti {

/// The app's root clip. Its pages are the screens, and it owns all that outlasts one of them.
class Kavan_And : public Clip, public Shell {
public:
    Kavan_And(Item& parent, const Platform& platform, Mixer& mixer, const Course& course,
              const QDir& assets, std::uint32_t seed);

    void start() { showScreen(screen::intro); }

    /// The lesson or game being shown, if any.
    const Clip* activity() const { return activity_; }

    void showScreen(const QString& label) override { gotoAndStop(label); }
    void playClickMn() override;
    std::optional<Language> lingo() const override { return language_.lingo(); }
    const Course& course() const override { return course_; }
    Mixer& mixer() override { return mixer_; }
    Progress& progress() override { return progress_; }
    Notes& notes() override { return notes_; }
    std::mt19937& random() override { return random_; }
    LegendSharing* nuShare() override { return &nuShare_; }

private:
    template <typename T, typename... Args>
    T& present(Visit& visit, Args&&... args);

    /// A page of the app that is a screen of its own: once the screen before it is gone, the
    /// memory that it held goes back to the system.
    void addScreen(const QString& label, Script script);

    void addStartScreens();
    void addMenus();
    void addInfoScreens();
    void addActivities();
    void backgroundBgState();

    Platform platform_;
    Mixer& mixer_;
    const Course& course_;
    PushSetup push_;

    Record kavUserSO_;
    Record kavUserSOEmail_;
    Record kavUserSOLang_;
    Progress progress_{kavUserSO_};
    LanguageSetting language_{kavUserSOLang_};
    Registration registration_;

    KavAndShare nuShare_;
    std::optional<BgMusic> nuBgSnd_;
    Channel channelMn_;
    Notes notes_;
    std::mt19937 random_;
    QPointer<Clip> activity_;
    Subscription sheets_;
    Subscription deactivation_;
};

} // namespace kavanti

/*
 * Sets up three information screens that form a chain from the main menu: about, credits and more
 * apps, with back buttons that lead the other way. Each constructor hands its names, figure and
 * neighbours to InfoScreen, and two of them then add buttons that open outside links.
 */
#include "shell/parents_area.h"

#include "platform/form.h"
#include "platform/settings.h"

namespace kavanti {
namespace {

// The action keeps its own copy of the address, so callers may pass a temporary. It holds links by
// reference, so links must outlive the button.
Action opening(Links& links, const QUrl& address)
{
    return [&links, address] { links.open(address); };
}

// Only the subject and the empty body go through encodeForm. The address is joined as it stands,
// and fromEncoded() expects the whole to be encoded already, so a plain subject must not be put in
// directly.
QUrl feedbackMail(const QString& subject)
{
    return QUrl::fromEncoded("mailto:" + QByteArray(settings::FEEDBACK_EMAIL) + '?' +
                             encodeForm({{"subject", subject}, {"body", ""}}));
}

} // namespace

AboutScreen::AboutScreen(Item& parent, Shell& shell, Links& links)
    : InfoScreen(parent, shell,
                 {.topic = "about",
                  .titleName = "mcAbtTitle",
                  .textName = "mcAboutInfo",
                  .figure = Character::Dad,
                  .back = {"btnBackAbout", screen::menu},
                  .forward = Arrow{"btnFrontAbout", screen::credits},
                  .roomForButtons = true})
{
    // The two card buttons stand this far to either side, where the single one of MoreAppsScreen
    // uses 0.
    constexpr double spread = 270;
    onClick(addNamed<PillButton>("btnFacebook", cardButton(-spread), Sign{"friends"},
                                 text("about.facebook")),
            opening(links, QUrl(settings::FACEBOOK_URL)));
    onClick(
        addNamed<PillButton>("btnTwitter", cardButton(spread), Sign{"news"}, text("about.twitter")),
        opening(links, QUrl(settings::TWITTER_URL)));
    // The caption follows the UI language, but the subject is taken in English, whichever language
    // the user has chosen. It is fixed when the screen is built.
    onClick(addNamed<PillButton>("btnFeedback", bottomButton(), Sign{"mail", palette::laterite},
                                 text("about.feedback")),
            opening(links, feedbackMail(text("about.subject").in(Language::English))));
}

CreditsScreen::CreditsScreen(Item& parent, Shell& shell)
    : InfoScreen(parent, shell,
                 {.topic = "credits",
                  .titleName = "mcCdtTitle",
                  .textName = "mcCreditInfo",
                  .figure = Character::Girl,
                  .back = {"btnBackCredit", screen::about},
                  .forward = Arrow{"btnFrontCredit", screen::moreApps}})
{
}

// Gives no forward arrow, as the chain ends here.
MoreAppsScreen::MoreAppsScreen(Item& parent, Shell& shell, Links& links)
    : InfoScreen(parent, shell,
                 {.topic = "moreapps",
                  .titleName = "mcMoreTit",
                  .textName = "mcMoreAppsInfo",
                  .figure = Character::Boy,
                  .back = {"btnBackMore", screen::credits},
                  .roomForButtons = true})
{
    onClick(addNamed<PillButton>("btnMoreApps", cardButton(0), Sign{"apps"}, text("moreapps.open")),
            opening(links, QUrl(settings::APPS_URL)));
}

} // namespace kavanti

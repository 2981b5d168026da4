/*
 * Sends an app share to the browser as a query on the share dialog's address, and reports back
 * only if no browser opens.
 */
#include "platform/desktop/browser_sharing.h"

#include "platform/form.h"
#include "platform/settings.h"

namespace kavanti {

void BrowserSharing::shareApp(const AppShare& share, Report report)
{
    const QByteArray query = encodeForm({
        {"app_id", settings::FACEBOOK_APP_ID},
        {"name", share.name},
        {"caption", share.caption},
        {"link", share.link},
        {"picture", share.picture},
    });
    // `fromEncoded` because the query is already encoded.
    if (!links_.open(QUrl::fromEncoded(settings::SHARE_DIALOG_URL + ('?' + query))))
        report(ShareOutcome::Failed, "no browser could be opened");
}

} // namespace kavanti

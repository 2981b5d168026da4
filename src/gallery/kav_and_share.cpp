#include "gallery/kav_and_share.h"

#include "platform/settings.h"

#include <QDebug>

namespace kavanti {
namespace {

void logOutcome(ShareOutcome outcome, const QString& detail)
{
    switch (outcome) {
    case ShareOutcome::Cancelled:
        qDebug("The Share Dialog was canceled.");
        break;
    case ShareOutcome::Failed:
        qDebug("The Share Dialog has failed:%s", qUtf8Printable(detail));
        break;
    case ShareOutcome::Finished:
        qDebug("Successfully posted to share dialog:%s", qUtf8Printable(detail));
        break;
    }
}

} // namespace

void KavAndShare::fbshare()
{
    const QString name = course_.text("app.name").in(Language::English);
    sharing_.shareApp({.name = name,
                       .caption = name,
                       .link = settings::STORE_URL,
                       .picture = settings::APP_PICTURE_URL},
                      logOutcome);
}

} // namespace kavanti

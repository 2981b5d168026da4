/*
 * Hands the app or a legend over to the platform's sharing. A legend's share key and language pick
 * a row of the share table, whose picture and texts are put into members and then sent together.
 * Outcomes go no further than the debug log.
 */
#include "gallery/kav_and_share.h"

#include "platform/settings.h"

#include <QDebug>

namespace kavanti {
namespace {

/// The size at which a legend's picture is handed on.
constexpr QSize sharedPicture(1200, 1200);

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

KavAndShare::KavAndShare(Sharing& sharing, const Course& course, const QDir& assets,
                         PictureCache& pictures)
    : sharing_(sharing), course_(course), pictures_(pictures), table_(assets.filePath("shares"))
{
}

void KavAndShare::fbshare()
{
    // The name is taken in English whatever the language of the menus, and serves as the caption
    // too.
    const QString name = course_.text("app.name").in(Language::English);
    sharing_.shareApp({.name = name,
                       .caption = name,
                       .link = settings::STORE_URL,
                       .picture = settings::APP_PICTURE_URL},
                      logOutcome);
}

void KavAndShare::detectShareType(const QString& shareKey, Language language)
{
    // Checked first, so that no picture is rendered on a platform that has no share sheet.
    if (!sharing_.hasShareSheet())
        return;
    const ShareRow* row = table_.find(shareKey, language);
    // A key without a row in this language ends here, before the members of the last share are
    // overwritten.
    if (!row) {
        qWarning() << "No share for" << shareKey << codeOf(language);
        return;
    }
    pictureName_ = row->picture;
    bitmapData_ = pictures_.pixmap(row->picture, sharedPicture).toImage();
    messageTitle_ = row->title;
    messageBody_ = row->message;
    // Takes no arguments but reads the four members set above, so it has to come after them.
    sendGenericMessageWithImage();
}

void KavAndShare::sendGenericMessageWithImage()
{
    // How a legend share ends is of no use to anyone.
    sharing_.shareSheet({messageTitle_, messageBody_, pictureName_, bitmapData_},
                        [](ShareOutcome, const QString&) {});
}

} // namespace kavanti

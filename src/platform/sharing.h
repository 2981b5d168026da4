#pragma once

#include "stage/notice.h"

#include <QImage>
#include <QString>
#include <functional>

namespace kavanti {

struct AppShare {
    QString name;
    QString caption;
    QString link;
    QString picture;
};

/// What the generic share sheet offers to other apps.
struct SheetShare {
    QString title;
    QString message;
    /// The name of the picture, such as "legends/share/sango", and the picture itself.
    QString pictureName;
    QImage picture;
};

enum class ShareOutcome { Cancelled, Failed, Finished };

class Sharing {
public:
    using Report = std::function<void(ShareOutcome outcome, const QString& detail)>;

    virtual ~Sharing() = default;

    /// Opens the social network's share dialog. Reports the outcome if it comes to be known.
    virtual void shareApp(const AppShare& share, Report report) = 0;

    /// Whether the device has a share sheet, through which any app may share a picture.
    virtual bool hasShareSheet() const = 0;
    virtual void shareSheet(const SheetShare& share, Report report) = 0;

    /// Where the device's sheet is one that the app draws itself, it is asked for here.
    Notice<const SheetShare&> sheetAsked;
};

} // namespace kavanti

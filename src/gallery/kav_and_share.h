#pragma once

#include "course/course.h"
#include "gallery/share_table.h"
#include "kit/legend_sharing.h"
#include "platform/sharing.h"
#include "stage/picture_cache.h"

namespace kavanti {

/// The app's only way out to social networks. It never tells the user how a share ended.
class KavAndShare : public LegendSharing {
public:
    KavAndShare(Sharing& sharing, const Course& course, const QDir& assets, PictureCache& pictures);

    /// Shares the app itself.
    void fbshare();

    void detectShareType(const QString& shareKey, Language language) override;

private:
    void sendGenericMessageWithImage();

    Sharing& sharing_;
    const Course& course_;
    PictureCache& pictures_;
    ShareTable table_;

    QString pictureName_;
    QImage bitmapData_;
    QString messageTitle_;
    QString messageBody_;
};

} // namespace kavanti

#pragma once

#include "platform/links.h"
#include "platform/sharing.h"

namespace kavanti {

/// Shares through the social network's own page in the browser, which never tells how it ended.
/// A desktop has no share sheet of its own, so the app draws one when asked.
class BrowserSharing : public Sharing {
public:
    explicit BrowserSharing(Links& links) : links_(links) {}

    void shareApp(const AppShare& share, Report report) override;
    bool hasShareSheet() const override { return true; }
    void shareSheet(const SheetShare& share, Report) override { sheetAsked.notify(share); }

private:
    Links& links_;
};

} // namespace kavanti

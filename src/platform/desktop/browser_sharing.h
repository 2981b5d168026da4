#pragma once

#include "platform/links.h"
#include "platform/sharing.h"

namespace kavanti {

/// Shares through the social network's own page in the browser, which never tells how it ended.
class BrowserSharing : public Sharing {
public:
    explicit BrowserSharing(Links& links) : links_(links) {}

    void shareApp(const AppShare& share, Report report) override;

private:
    Links& links_;
};

} // namespace kavanti

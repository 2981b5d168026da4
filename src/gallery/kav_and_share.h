#pragma once

#include "course/course.h"
#include "platform/sharing.h"

namespace kavanti {

/// The app's only way out to social networks. It never tells the user how a share ended.
class KavAndShare {
public:
    KavAndShare(Sharing& sharing, const Course& course) : sharing_(sharing), course_(course) {}

    /// Shares the app itself.
    void fbshare();

private:
    Sharing& sharing_;
    const Course& course_;
};

} // namespace kavanti

#pragma once

#include <QString>
#include <functional>

namespace kavanti {

struct AppShare {
    QString name;
    QString caption;
    QString link;
    QString picture;
};

enum class ShareOutcome { Cancelled, Failed, Finished };

class Sharing {
public:
    using Report = std::function<void(ShareOutcome outcome, const QString& detail)>;

    virtual ~Sharing() = default;

    /// Opens the social network's share dialog. Reports the outcome if it comes to be known.
    virtual void shareApp(const AppShare& share, Report report) = 0;
};

} // namespace kavanti

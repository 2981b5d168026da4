#pragma once

#include "platform/desktop/transfers.h"
#include "platform/network.h"

#include <QObject>
#include <chrono>
#include <memory>

namespace kavanti {

/// How long a probe or a post may take, from when it is asked for, whether or not bytes keep
/// coming.
struct HttpLimits {
    std::chrono::milliseconds probe = std::chrono::seconds(5);
    std::chrono::milliseconds post = std::chrono::seconds(30);
};

/// What Accept-Language says for the system's locale, named as QLocale names it ("pt_BR"): that
/// locale, then English where it is not English already, then any language.
QByteArray acceptedLanguages(const QString& localeName);

/// HTTP/1.1 through the app's network module, which is opened at the first request. Each request
/// has a connection of its own, which its limit closes. Nothing of a reply is read after its
/// head, and the head may take only so many bytes, whatever the server sends.
class HttpNetwork : public Network {
public:
    /// Secure connections trust the system's certificates, or only those of `trusted` (PEM)
    /// where it is given. Every request names the system's language as it is at this point.
    explicit HttpNetwork(HttpLimits limits = {}, QByteArray trusted = {});
    ~HttpNetwork() override;

    Subscription probe(const QUrl& address, Report report) override;
    void post(const QUrl& address, const QByteArray& body) override;

private:
    /// The module's transfers, started with the first request; null where they can't be had,
    /// which is said once a run.
    Transfers* transfers();

    HttpLimits limits_;
    Sending sending_;
    QObject asker_; // on the asking thread, which the probes' reports go back to
    bool started_ = false;
    std::unique_ptr<Transfers> transfers_;
};

} // namespace kavanti

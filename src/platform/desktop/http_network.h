#pragma once

#include "platform/network.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <thread>

namespace kavanti {

/// How long a probe or a post may hold its connection, whether or not bytes keep coming.
struct HttpLimits {
    std::chrono::milliseconds probe = std::chrono::seconds(5);
    std::chrono::milliseconds post = std::chrono::seconds(30);
};

/// HTTP/1.1 through libcurl, on a thread of its own from the first request on. Each request has a
/// connection of its own, which its limit closes. Nothing of a reply is read after its head, and
/// the head may take only so many bytes, whatever the server sends.
class HttpNetwork : public Network {
public:
    /// Secure connections trust the system's certificates, or only those of `trusted` (PEM)
    /// where it is given.
    explicit HttpNetwork(HttpLimits limits = {}, QByteArray trusted = {});
    ~HttpNetwork() override;

    Subscription probe(const QUrl& address, Report report) override;
    void post(const QUrl& address, const QByteArray& body) override;

private:
    class Transfers;

    /// The transfers, and the thread that runs them, made with the first request; null where
    /// there is no library to make them with.
    Transfers* transfers();

    HttpLimits limits_;
    QByteArray trusted_;
    QObject asker_; // on the asking thread, which the probes' reports go back to
    std::unique_ptr<Transfers> transfers_;
    std::thread thread_;
};

} // namespace kavanti

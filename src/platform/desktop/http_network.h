#pragma once

#include "platform/network.h"

#include <QThread>
#include <chrono>

class QNetworkAccessManager;

namespace kavanti {

/// How long a probe or a post may hold its connection, whether or not bytes keep coming.
struct HttpLimits {
    std::chrono::milliseconds probe = std::chrono::seconds(5);
    std::chrono::milliseconds post = std::chrono::seconds(30);
};

/// Qt Network, on a thread of its own: its first secure request stops to load the certificates.
/// Nothing a server sends after its status line and headers is read or kept.
class HttpNetwork : public Network {
public:
    explicit HttpNetwork(HttpLimits limits = {});
    ~HttpNetwork() override;

    Subscription probe(const QUrl& address, Report report) override;
    void post(const QUrl& address, const QByteArray& body) override;

private:
    void onNetworkThread(std::function<void(QNetworkAccessManager&)> job);

    HttpLimits limits_;
    QThread thread_;
    QObject* worker_ = nullptr;                // deleted as its thread ends
    QNetworkAccessManager* manager_ = nullptr; // the worker's child, used on its thread alone
};

} // namespace kavanti

#pragma once

#include "platform/network.h"

#include <QThread>
#include <chrono>

class QNetworkAccessManager;

namespace kavanti {

/// Qt Network, on a thread of its own: its first secure request stops to load the certificates.
class HttpNetwork : public Network {
public:
    explicit HttpNetwork(std::chrono::milliseconds probeLimit = std::chrono::seconds(5));
    ~HttpNetwork() override;

    Subscription probe(const QUrl& address, Report report) override;
    void post(const QUrl& address, const QByteArray& body) override;

private:
    void onNetworkThread(std::function<void(QNetworkAccessManager&)> job);

    std::chrono::milliseconds probeLimit_;
    QThread thread_;
    QObject* worker_ = nullptr;                // deleted as its thread ends
    QNetworkAccessManager* manager_ = nullptr; // the worker's child, used on its thread alone
};

} // namespace kavanti

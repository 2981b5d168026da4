#pragma once

#include "stage/notice.h"

#include <QUrl>

namespace kavanti {

/// Neither operation waits for the network.
class Network {
public:
    using Report = std::function<void(bool available)>;

    virtual ~Network() = default;

    /// Reports once, later, whether `address` answers.
    virtual Subscription probe(const QUrl& address, Report report) = 0;

    /// Sends a form-encoded body, once. Nobody learns whether it arrived.
    virtual void post(const QUrl& address, const QByteArray& body) = 0;
};

} // namespace kavanti

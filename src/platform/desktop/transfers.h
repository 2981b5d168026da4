#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

namespace kavanti {

/// One request, as the network's module is handed it.
struct Request {
    QUrl address;
    /// The whole request's, counted from when it is handed over: finding its proxy, connecting
    /// and the answer.
    std::chrono::milliseconds limit;
    std::optional<QByteArray> body;          // a post's; a probe asks for the head alone
    std::function<void(bool answered)> done; // once, on a thread of the module's, if set
};

/// What every request carries.
struct Sending {
    QByteArray trusted;   // PEM; where empty, the system's certificates
    QByteArray languages; // the value of Accept-Language
};

/// The requests under way, which the module runs on threads of its own while this lasts.
class Transfers {
public:
    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    virtual ~Transfers() = default;

    /// From any thread. Never waits for the network.
    virtual void add(Request request) = 0;
};

} // namespace kavanti

/// The module's one entry: its transfers, or null with the reason in `refusal` where they can't
/// be made. Its name is what the app looks for, and this type is what both sides compile against.
extern "C" [[gnu::visibility("default")]] kavanti::Transfers*
kavantiStartTransfers(const kavanti::Sending& sending, QByteArray& refusal);

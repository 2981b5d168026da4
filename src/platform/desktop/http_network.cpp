/*
 * Sends the app's probes and posts through transfers that a separately loaded module provides. The
 * first request starts them, and later ones reuse the result, even where it is null. A probe's
 * outcome may come from another thread, so it is queued to the thread of `asker_` before the
 * report runs.
 */
#include "platform/desktop/http_network.h"

#include "platform/desktop/network_module.h"

#include <QDebug>
#include <QLocale>
#include <atomic>

namespace kavanti {

QByteArray acceptedLanguages(const QString& localeName)
{
    if (localeName == "C")
        return "en,*";
    // "pt_BR" gives "pt-BR,en,*", and "en_GB" gives "en-GB,*".
    const QByteArray locale = localeName.toLatin1().replace('_', '-');
    return locale + (locale.startsWith("en-") ? ",*" : ",en,*");
}

HttpNetwork::HttpNetwork(HttpLimits limits, QByteArray trusted)
    : limits_(limits), sending_{.trusted = std::move(trusted),
                                .languages = acceptedLanguages(QLocale::system().name())}
{
}

HttpNetwork::~HttpNetwork()
{
    // Its threads are stopped, or left to themselves where they wait on the network.
    transfers_.reset();
}

Transfers* HttpNetwork::transfers()
{
    // Marked before the attempt, so this object never retries a start that failed.
    if (!std::exchange(started_, true)) {
        QString refusal;
        transfers_ = startTransfers(networkModulePath(), sending_, refusal);
        static std::atomic_flag said;
        if (!transfers_ && !said.test_and_set())
            qWarning().noquote() << "kavanti: no request can be sent, as" << refusal;
    }
    return transfers_.get();
}

Subscription HttpNetwork::probe(const QUrl& address, Report report)
{
    const auto listener = std::make_shared<Report>(std::move(report));
    // Holds the report weakly: an answer still queued when the last owner lets go is dropped.
    const auto tell = [this, weak = std::weak_ptr(listener)](bool answered) {
        // Always later, also when it is told on the asking thread itself.
        QMetaObject::invokeMethod(
            &asker_,
            [weak, answered] {
                if (const auto stillListening = weak.lock())
                    (*stillListening)(answered);
            },
            Qt::QueuedConnection);
    };
    // With no body set, curl sends a HEAD request.
    if (Transfers* const running = transfers())
        running->add({.address = address, .limit = limits_.probe, .body = {}, .done = tell});
    else
        tell(false); // without a way to ask, nothing answers
    return Subscription(listener);
}

void HttpNetwork::post(const QUrl& address, const QByteArray& body)
{
    // Without `done`, a post that fails goes unreported.
    if (Transfers* const running = transfers())
        running->add({.address = address, .limit = limits_.post, .body = body, .done = {}});
}

} // namespace kavanti

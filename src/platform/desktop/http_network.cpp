#include "platform/desktop/http_network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace kavanti {
namespace {

QNetworkRequest requestFor(const QUrl& address)
{
    QNetworkRequest request(address);
    // A redirect is an answer too, and a child's name goes only where the build says.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

} // namespace

HttpNetwork::HttpNetwork(std::chrono::milliseconds probeLimit) : probeLimit_(probeLimit) {}

HttpNetwork::~HttpNetwork()
{
    thread_.quit();
    thread_.wait();
}

Subscription HttpNetwork::probe(const QUrl& address, Report report)
{
    const auto listener = std::make_shared<Report>(std::move(report));
    onNetworkThread([this, address, weak = std::weak_ptr(listener)](auto& manager) {
        QNetworkReply* reply = manager.head(requestFor(address));
        QTimer::singleShot(probeLimit_, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, weak] {
            const bool answered =
                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
            // The QThread object itself belongs to the thread that asked.
            QMetaObject::invokeMethod(&thread_, [weak, answered] {
                if (const auto stillListening = weak.lock())
                    (*stillListening)(answered);
            });
        });
    });
    return Subscription(listener);
}

void HttpNetwork::post(const QUrl& address, const QByteArray& body)
{
    onNetworkThread([address, body](auto& manager) {
        QNetworkRequest request = requestFor(address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setTransferTimeout();
        manager.post(request, body);
    });
}

void HttpNetwork::onNetworkThread(std::function<void(QNetworkAccessManager&)> job)
{
    if (!worker_) {
        worker_ = new QObject;
        worker_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
    }
    QMetaObject::invokeMethod(worker_, [this, job = std::move(job)] {
        if (!manager_) {
            manager_ = new QNetworkAccessManager(worker_);
            manager_->setAutoDeleteReplies(true);
        }
        job(*manager_);
    });
}

} // namespace kavanti

#include "platform/desktop/http_network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace kavanti {
namespace {

QNetworkRequest requestFor(const QUrl& address)
{
    QNetworkRequest request(address);
    // No connection is kept for a next request: none follows soon, and an idle connection to a
    // server that goes on sending would stay open.
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    // A redirect is an answer too, and a child's name goes only where the build says.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

/// Gives `reply` up as soon as its status has come, or once `limit` has passed, so that neither
/// an endless body nor a server that trickles keeps memory or a connection for long.
void dropOnceAnswered(QNetworkReply* reply, std::chrono::milliseconds limit)
{
    QTimer::singleShot(limit, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, &QNetworkReply::abort);
}

/// A body that can be read only once. When a connection drops after the request went out, Qt
/// sends the request again on a new one if it can read the body again from its start; this one
/// refuses, so a post goes out once, whatever the server does.
class BodyReadOnce : public QIODevice {
public:
    explicit BodyReadOnce(QByteArray body) : body_(std::move(body)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override
    {
        return body_.size() - position_ + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (position_ == body_.size())
            return -1;
        const qint64 count = std::min(most, body_.size() - position_);
        std::copy_n(body_.constData() + position_, count, data);
        position_ += count;
        return count;
    }

    qint64 writeData(const char* /*data*/, qint64 /*count*/) override { return -1; }

private:
    QByteArray body_;
    qint64 position_ = 0;
};

} // namespace

HttpNetwork::HttpNetwork(HttpLimits limits) : limits_(limits) {}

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
        dropOnceAnswered(reply, limits_.probe);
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
    onNetworkThread([this, address, body](auto& manager) {
        QNetworkRequest request = requestFor(address);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // Told the length, Qt streams the body from the device rather than from a copy of its
        // own, which it could send again; and HTTP/1.1 is where it asks the device first.
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        auto* device = new BodyReadOnce(body);
        QNetworkReply* reply = manager.post(request, device);
        device->setParent(reply);
        dropOnceAnswered(reply, limits_.post);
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

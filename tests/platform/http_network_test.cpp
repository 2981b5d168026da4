#include "platform/desktop/http_network.h"
#include "support/qt.h"

#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <sys/socket.h>

namespace kavanti {
namespace {

using namespace std::chrono_literals;

/// What a server does on a connection once a whole request has come on it.
using Answer = std::function<void(QTcpSocket&)>;

bool isWhole(const QByteArray& request)
{
    const qsizetype headersEnd = request.indexOf("\r\n\r\n");
    if (headersEnd < 0)
        return false;
    static const QRegularExpression length("\r\ncontent-length: *(\\d+)",
                                           QRegularExpression::CaseInsensitiveOption);
    const auto match = length.match(QString::fromLatin1(request.left(headersEnd)));
    const qsizetype body = match.hasMatch() ? match.captured(1).toLongLong() : 0;
    return request.size() >= headersEnd + 4 + body;
}

/// A certificate for 127.0.0.1 that only these tests trust, with its key.
constexpr auto loopbackKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg767YItoU4iR/qS7l
MoWxrOtVNZrq+32nfFsJGn9Mqg+hRANCAARPCjl5rXWHYSUYNgvWVbbwDXknohXg
9aAX9n62deSdV9CqNtjtnc5XuF05UlP/w7q+HpFlre7VLVD0vuOiJjsY
-----END PRIVATE KEY-----
)";
constexpr auto loopbackCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUUAV5SPova+ebcJGbD/XCK4i+RmwwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTIzMTA0OFoYDzIxMjYxMjA1
MjMxMDQ4WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARPCjl5rXWHYSUYNgvWVbbwDXknohXg9aAX9n62deSdV9CqNtjtnc5X
uF05UlP/w7q+HpFlre7VLVD0vuOiJjsYo2QwYjAdBgNVHQ4EFgQUt68+B2XKke+4
+l0bESMLUxktoU0wHwYDVR0jBBgwFoAUt68+B2XKke+4+l0bESMLUxktoU0wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQD5nKVYranrtwCU7dKJFp0aTmwf53r71PP1fd3Lkg07FAIhAL8mJ20wflL/F7MB
1MgpE5vhRef5JqA7IxutdOQ56VPD
-----END CERTIFICATE-----
)";

enum class Scheme { Http, Https };

std::unique_ptr<QTcpServer> listenerFor(Scheme scheme)
{
    if (scheme == Scheme::Http)
        return std::make_unique<QTcpServer>();
    const QSslCertificate certificate(loopbackCertificate);
    static const bool trusted = [&certificate] {
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        return true;
    }();
    EXPECT_TRUE(trusted);
    auto listener = std::make_unique<QSslServer>();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(certificate);
    identity.setPrivateKey(QSslKey(loopbackKey, QSsl::Ec));
    listener->setSslConfiguration(identity);
    return listener;
}

/// An HTTP server on loopback that answers every request in the same way.
class Server {
public:
    explicit Server(const Answer& answer, Scheme scheme = Scheme::Http)
        : scheme_(scheme), listener_(listenerFor(scheme))
    {
        EXPECT_TRUE(listener_->listen(QHostAddress::LocalHost));
        QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, [this, answer] {
            QTcpSocket* client = listener_->nextPendingConnection();
            ++open;
            QObject::connect(client, &QTcpSocket::disconnected, [this] { --open; });
            QObject::connect(client, &QTcpSocket::readyRead, [this, client, answer] {
                const QByteArray bytes = client->readAll();
                received += bytes;
                QByteArray& request = pending_[client];
                request += bytes;
                if (isWhole(request)) {
                    request.clear();
                    ++requests;
                    answer(*client);
                }
            });
        });
    }

    /// Answers with `status` and no body, or never when it is empty.
    explicit Server(const QByteArray& status)
        : Server([status](QTcpSocket& client) {
              if (!status.isEmpty())
                  client.write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n");
          })
    {
    }

    QUrl address() const
    {
        return QString("%1://127.0.0.1:%2/roster.php")
            .arg(scheme_ == Scheme::Http ? "http" : "https")
            .arg(listener_->serverPort());
    }

    QByteArray received;
    int requests = 0; ///< whole requests, on all connections
    int open = 0;     ///< connections that the client has not closed

private:
    Scheme scheme_;
    std::unique_ptr<QTcpServer> listener_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

void closeMidHeaders(QTcpSocket& client)
{
    client.write("HTTP/1.1 200 OK\r\nContent-Le");
    client.disconnectFromHost();
}

void reset(QTcpSocket& client)
{
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(static_cast<int>(client.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now,
               sizeof now);
    client.abort();
}

void closeWithNoAnswer(QTcpSocket& client)
{
    client.disconnectFromHost();
}

/// A status, then a body that never ends, as fast as the client takes it.
void answerForever(QTcpSocket& client)
{
    const QByteArray chunk(1 << 16, 'x');
    client.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n");
    QObject::connect(&client, &QTcpSocket::bytesWritten, &client, [&client, chunk] {
        if (client.bytesToWrite() < chunk.size())
            client.write(chunk);
    });
    client.write(chunk);
}

/// An answer that comes a byte at a time and never reaches the end of its headers.
void trickle(QTcpSocket& client)
{
    auto* timer = new QTimer(&client);
    QObject::connect(timer, &QTimer::timeout, &client, [&client, sent = 0]() mutable {
        static const QByteArray start = "HTTP/1.1 200 OK\r\nX-Slow: ";
        client.write(sent < start.size() ? start.mid(sent, 1) : "z");
        ++sent;
    });
    timer->start(20ms);
}

bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

std::optional<bool> probe(HttpNetwork& network, const QUrl& address)
{
    std::optional<bool> report;
    const auto probing = network.probe(address, [&](bool available) { report = available; });
    EXPECT_FALSE(report) << "the probe must not wait for its answer";
    eventually([&] { return report.has_value(); });
    return report;
}

TEST(HttpNetwork, AProbeFindsTheNetworkWhenAnyAnswerComes)
{
    HttpNetwork network;
    for (const QByteArray status : {"200 OK", "404 Not Found", "302 Found\r\nLocation: /away"})
        EXPECT_EQ(probe(network, Server(status).address()), true) << status;
}

TEST(HttpNetwork, AProbeFailsOnAClosedPortAndGivesUpOnASilentServer)
{
    HttpNetwork network({.probe = 200ms});
    const QUrl closed = Server("200 OK").address();
    EXPECT_EQ(probe(network, closed), false);
    EXPECT_EQ(probe(network, Server("").address()), false);
}

TEST(HttpNetwork, ADroppedProbeNeverReports)
{
    HttpNetwork network({.probe = 200ms});
    const Server server("200 OK");
    std::ignore = network.probe(server.address(), [](bool) { ADD_FAILURE(); });
    EXPECT_EQ(probe(network, Server("").address()), false);
}

TEST(HttpNetwork, APostArrivesWholeAndFormEncodedAndIsNotWaitedFor)
{
    const Server server("");
    HttpNetwork network;
    const QByteArray body = "sName=" + QByteArray("A%26B").repeated(100'000);
    network.post(server.address(), body);

    ASSERT_TRUE(eventually([&] { return server.received.endsWith("\r\n\r\n" + body); }));
    EXPECT_TRUE(server.received.startsWith("POST /roster.php "));
    EXPECT_TRUE(server.received.contains("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_TRUE(server.received.contains("Content-Length: 500006\r\n"));
}

TEST(HttpNetwork, APostIsSentOnceWhateverTheServerDoesWithTheConnection)
{
    const std::vector<std::pair<const char*, Answer>> servers{
        {"closes mid-headers", closeMidHeaders},
        {"resets", reset},
        {"closes with no answer", closeWithNoAnswer},
    };
    for (const Scheme scheme : {Scheme::Http, Scheme::Https}) {
        for (const auto& [what, answer] : servers) {
            Server server(answer, scheme);
            HttpNetwork network;
            network.post(server.address(), "sName=A");

            ASSERT_TRUE(eventually([&] { return server.requests == 1 && server.open == 0; }))
                << server.address().scheme() << ", " << what;
            EXPECT_FALSE(QTest::qWaitFor([&] { return server.requests > 1; }, 500))
                << server.address().scheme() << ", " << what << ": the post came "
                << server.requests << " times";
        }
    }
}

TEST(HttpNetwork, AServerThatNeverStopsSendingHoldsNeitherAProbeNorAPost)
{
    struct Case {
        const char* what;
        Answer answer;
        HttpLimits limits;
        bool answered;
    };
    const std::vector<Case> cases{
        // Limits far beyond the wait, so that only the status can end the connections.
        {"an endless body", answerForever, {.probe = 1h, .post = 1h}, true},
        {"a trickle", trickle, {.probe = 200ms, .post = 200ms}, false},
    };
    for (const auto& [what, answer, limits, answered] : cases) {
        HttpNetwork network(limits);
        const Server probed(answer);
        const Server posted(answer);
        EXPECT_EQ(probe(network, probed.address()), answered) << what;
        network.post(posted.address(), "sName=A");

        EXPECT_TRUE(eventually([&] {
            return posted.requests == 1 && posted.open == 0 && probed.open == 0;
        })) << what;
    }
}

TEST(HttpNetwork, QuittingDoesNotWaitForAServerThatNeverAnswers)
{
    const Server server("");
    {
        HttpNetwork network;
        network.post(server.address(), "sName=A");
        ASSERT_TRUE(eventually([&] { return server.received.endsWith("sName=A"); }));
        std::ignore = network.probe(server.address(), [](bool) { ADD_FAILURE(); });
    }
    EXPECT_TRUE(eventually([&] { return server.open == 0; }));
}

} // namespace
} // namespace kavanti

#include "platform/desktop/http_network.h"
#include "support/environment.h"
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
    auto listener = std::make_unique<QSslServer>();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(loopbackCertificate));
    identity.setPrivateKey(QSslKey(loopbackKey, QSsl::Ec));
    listener->setSslConfiguration(identity);
    return listener;
}

/// Answers with `status` and no body, or never when it is empty.
Answer answerWith(const QByteArray& status)
{
    return [status](QTcpSocket& client) {
        if (!status.isEmpty())
            client.write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n");
    };
}

/// A network that trusts the loopback certificate, and no other.
class TrustingNetwork : public HttpNetwork {
public:
    explicit TrustingNetwork(HttpLimits limits = {}) : HttpNetwork(limits, loopbackCertificate) {}
};

/// An HTTP server on loopback that answers every request in the same way.
class Server {
public:
    explicit Server(const Answer& answer, Scheme scheme = Scheme::Http)
        : scheme_(scheme), listener_(listenerFor(scheme))
    {
        EXPECT_TRUE(listener_->listen(QHostAddress::LocalHost));
        if (auto* secure = qobject_cast<QSslServer*>(listener_.get()))
            QObject::connect(secure, &QSslServer::errorOccurred, [this] { ++ended; });
        QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, [this, answer] {
            QTcpSocket* client = listener_->nextPendingConnection();
            ++open;
            QObject::connect(client, &QTcpSocket::disconnected, [this] {
                --open;
                ++ended;
            });
            QObject::connect(client, &QTcpSocket::bytesWritten,
                             [this](qint64 count) { sent += count; });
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

    explicit Server(const QByteArray& status) : Server(answerWith(status)) {}

    QUrl address() const
    {
        return QString("%1://127.0.0.1:%2/roster.php")
            .arg(scheme_ == Scheme::Http ? "http" : "https")
            .arg(listener_->serverPort());
    }

    QByteArray received;
    int requests = 0; ///< whole requests, on all connections
    int open = 0;     ///< connections that the client has not closed
    int ended = 0;    ///< connections that ended, in their handshake or after
    qint64 sent = 0;  ///< bytes of answers handed to the system, on all connections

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

/// Sends `start`, then `again` and again, as fast as the client takes it.
Answer sendForever(const QByteArray& start, const QByteArray& again)
{
    return [start, repeated = again.repeated(1 + (1 << 16) / again.size())](QTcpSocket& client) {
        const auto* secure = qobject_cast<QSslSocket*>(&client);
        const auto waiting = [&client, secure] {
            return client.bytesToWrite() + (secure ? secure->encryptedBytesToWrite() : 0);
        };
        const auto more = [&client, repeated, waiting] {
            if (waiting() < repeated.size())
                client.write(repeated);
        };
        client.write(start);
        // Queued, as a secure socket may tell of bytes written while it is still writing.
        QObject::connect(&client, &QTcpSocket::bytesWritten, &client, more, Qt::QueuedConnection);
        if (secure) {
            QObject::connect(secure, &QSslSocket::encryptedBytesWritten, &client, more,
                             Qt::QueuedConnection);
        }
        client.write(repeated);
    };
}

/// Sends `answer` and nothing more, keeping the connection open.
Answer sendOnce(const QByteArray& answer)
{
    return [answer](QTcpSocket& client) { client.write(answer); };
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

std::optional<bool> probe(Network& network, const QUrl& address)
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

TEST(HttpNetwork, NamesTheSystemsLanguageThenEnglishThenAny)
{
    const std::vector<std::pair<QString, QByteArray>> cases{
        {"C", "en,*"},           {"en_US", "en-US,*"},    {"en_GB", "en-GB,*"},
        {"yo_NG", "yo-NG,en,*"}, {"pt_BR", "pt-BR,en,*"}, {"es_419", "es-419,en,*"},
    };
    for (const auto& [locale, languages] : cases)
        EXPECT_EQ(acceptedLanguages(locale), languages) << locale;

    const Server server("200 OK");
    HttpNetwork network;
    probe(network, server.address());
    network.post(server.address(), "sName=A");
    ASSERT_TRUE(eventually([&] { return server.requests == 2; }));
    const QByteArray named =
        "\r\nAccept-Language: " + acceptedLanguages(QLocale::system().name()) + "\r\n";
    EXPECT_EQ(server.received.count(named), 2) << server.received;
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
            TrustingNetwork network;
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
        {"an endless body",
         sendForever("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n", "x"),
         {.probe = 1h, .post = 1h},
         true},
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

TEST(HttpNetwork, AHeadThatNeverEndsIsGivenUpAfterABoundedRead)
{
    const std::vector<std::pair<const char*, Answer>> heads{
        {"one endless line", sendForever("HTTP/1.1 200 OK\r\nX-Long: ", "z")},
        {"endless lines", sendForever("HTTP/1.1 200 OK\r\n", "X-Line: z\r\n")},
        {"endless interim answers", sendForever("", "HTTP/1.1 100 Continue\r\n\r\n")},
        {"an endless status line", sendForever("HTTP/1.1 200 ", "O")},
        // Whole, but larger than any real server's, though within what curl takes of a head.
        {"200 KB of short lines",
         sendOnce("HTTP/1.1 200 OK\r\n" + QByteArray("X-Line: z\r\n").repeated(20'000) + "\r\n")},
    };
    // Limits far beyond the wait, so that only the bound on the head can end the connections.
    TrustingNetwork network({.probe = 1h, .post = 1h});
    for (const Scheme scheme : {Scheme::Http, Scheme::Https}) {
        for (const auto& [what, answer] : heads) {
            const Server probed(answer, scheme);
            const Server posted(answer, scheme);
            EXPECT_EQ(probe(network, probed.address()), false) << what;
            network.post(posted.address(), "sName=A");

            EXPECT_TRUE(eventually([&] {
                return posted.requests == 1 && posted.open == 0 && probed.open == 0;
            })) << what;
            // The bound itself, and what the system buffers between the two: a few hundred KB.
            EXPECT_LT(probed.sent, 2 << 20) << what;
            EXPECT_LT(posted.sent, 2 << 20) << what;
        }
    }
}

TEST(HttpNetwork, ASecureServerThatIsNotTrustedIsToldNothing)
{
    const Server server(answerWith("200 OK"), Scheme::Https);
    const QUrl address = server.address();
    QUrl byName = address;
    byName.setHost("localhost"); // the certificate names 127.0.0.1 alone
    const auto systemsOwn = std::make_unique<HttpNetwork>();
    const auto trusting = std::make_unique<TrustingNetwork>();
    const std::vector<std::pair<HttpNetwork*, QUrl>> cases{
        {systemsOwn.get(), address},
        {trusting.get(), byName},
    };
    for (const auto& [network, url] : cases) {
        const int before = server.ended;
        network->post(url, "sName=A");
        EXPECT_TRUE(eventually([&] { return server.ended == before + 1; })) << url.toString();
        EXPECT_EQ(probe(*network, url), false) << url.toString();
        EXPECT_TRUE(eventually([&] { return server.ended == before + 2; })) << url.toString();
    }
    EXPECT_EQ(server.requests, 0);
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

TEST(HttpNetwork, AProxyListThatNeverComesHoldsNeitherAProbeNorTheQuit)
{
    const Server list("");
    const Setting proxy("http_proxy", "pac+" + list.address().toEncoded());
    auto network = std::make_unique<HttpNetwork>(HttpLimits{.probe = 300ms, .post = 300ms});
    const QUrl away("http://roster.invalid/roster.php");

    EXPECT_EQ(probe(*network, away), false);
    network->post(away, "sName=A");
    EXPECT_EQ(probe(*network, away), false); // behind a lookup that never ends
    EXPECT_GE(list.open, 1);
    network.reset();
}

/// The kind of login that each request on `received` offered a proxy, "" for none.
std::vector<QString> loginsOffered(const QByteArray& received)
{
    static const QRegularExpression login("^Proxy-Authorization: (\\w+)",
                                          QRegularExpression::CaseInsensitiveOption);
    std::vector<QString> kinds;
    for (const QByteArray& request : received.split('\n')) {
        if (request.contains(" HTTP/1.1\r"))
            kinds.emplace_back();
        const auto match = login.match(QString::fromLatin1(request));
        if (match.hasMatch())
            kinds.back() = match.captured(1);
    }
    return kinds;
}

TEST(HttpNetwork, AProxyIsGivenTheLoginThatItAsksForAndNoPasswordBefore)
{
    struct Case {
        QByteArrayList offered; // in the proxy's Proxy-Authenticate lines
        QString answered;
    };
    const std::vector<Case> cases{
        {{"NTLM"}, "NTLM"},
        {{R"(Digest realm="school", nonce="a1b2c3", qop="auth")"}, "Digest"},
        {{R"(Basic realm="school")"}, "Basic"},
        {{R"(Basic realm="school")", "NTLM"}, "NTLM"},
    };
    // The proxy asks again however it is answered, as one that refuses the password does.
    for (const Case& c : cases) {
        for (const char* scheme : {"http", "https"}) {
            SCOPED_TRACE(c.offered.join(", ").toStdString() + " for " + scheme);
            QByteArray demand = "407 Proxy Authentication Required";
            for (const QByteArray& kind : c.offered)
                demand += "\r\nProxy-Authenticate: " + kind;
            const Server proxy(demand);
            const QByteArray variable = QByteArray(scheme) + "_proxy";
            const Setting environment(
                variable,
                QString("http://ola:p%40ss@127.0.0.1:%1").arg(proxy.address().port()).toLatin1());
            HttpNetwork network({.probe = 2s});
            probe(network, QUrl(QString(scheme) + "://roster.invalid/roster.php"));

            const std::vector<QString> logins = loginsOffered(proxy.received);
            ASSERT_GE(logins.size(), 2) << proxy.received;
            EXPECT_LE(logins.size(), 4) << proxy.received;
            EXPECT_EQ(logins[0], "");
            EXPECT_EQ(logins[1], c.answered);
            EXPECT_EQ(proxy.received.contains("Basic "), c.answered == "Basic") << proxy.received;
        }
    }
}

TEST(HttpNetwork, GoesThroughTheProxyThatTheEnvironmentNames)
{
    const Server proxy("200 OK");
    const QUrl nowhere("http://roster.invalid:8000/roster.php");
    QUrl secure = nowhere;
    secure.setScheme("https");
    qputenv("http_proxy", QString("http://127.0.0.1:%1").arg(proxy.address().port()).toLatin1());
    HttpNetwork network({.probe = 500ms});

    EXPECT_EQ(probe(network, nowhere), true);
    network.post(nowhere, "sName=A");
    EXPECT_EQ(probe(network, secure), false); // the proxy opens no tunnel
    EXPECT_TRUE(eventually([&] { return proxy.requests == 3; }));
    qunsetenv("http_proxy");

    const QString target = "roster.invalid:8000";
    for (const QString& line : {"HEAD http://" + target + "/roster.php HTTP/1.1\r\n",
                                "POST http://" + target + "/roster.php HTTP/1.1\r\n",
                                "CONNECT " + target + " HTTP/1.1\r\n"})
        EXPECT_TRUE(proxy.received.contains(line.toLatin1())) << line << proxy.received;
}

} // namespace
} // namespace kavanti

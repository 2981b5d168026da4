#include "platform/desktop/http_network.h"
#include "support/qt.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace kavanti {
namespace {

using namespace std::chrono_literals;

/// An HTTP server on loopback that gives every request the same answer, or none.
class Server : public QTcpServer {
public:
    explicit Server(const QByteArray& status)
    {
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
        connect(this, &QTcpServer::newConnection, [this, status] {
            QTcpSocket* client = nextPendingConnection();
            ++open;
            connect(client, &QTcpSocket::disconnected, [this] { --open; });
            connect(client, &QTcpSocket::readyRead, [this, client, status] {
                received += client->readAll();
                if (!status.isEmpty() && received.contains("\r\n\r\n"))
                    client->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n");
            });
        });
    }

    QUrl address() const { return QString("http://127.0.0.1:%1/roster.php").arg(serverPort()); }

    QByteArray received;
    int open = 0; ///< connections that the client has not closed
};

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
    HttpNetwork network(200ms);
    const QUrl closed = Server("200 OK").address();
    EXPECT_EQ(probe(network, closed), false);
    EXPECT_EQ(probe(network, Server("").address()), false);
}

TEST(HttpNetwork, ADroppedProbeNeverReports)
{
    HttpNetwork network(200ms);
    const Server server("200 OK");
    std::ignore = network.probe(server.address(), [](bool) { ADD_FAILURE(); });
    EXPECT_EQ(probe(network, Server("").address()), false);
}

TEST(HttpNetwork, APostArrivesFormEncodedAndIsNotWaitedFor)
{
    const Server server("");
    HttpNetwork network;
    network.post(server.address(), "sName=A%26B");

    ASSERT_TRUE(eventually([&] { return server.received.endsWith("\r\n\r\nsName=A%26B"); }));
    EXPECT_TRUE(server.received.startsWith("POST /roster.php "));
    EXPECT_TRUE(server.received.contains("Content-Type: application/x-www-form-urlencoded"));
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

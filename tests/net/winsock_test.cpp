// The socket object against a peer on the loopback (a QTcpServer in the same event loop): states and
// their errors, connecting, reading limits, queued sends and closing.
#include "core/fout.h"
#include "net/winsock.h"
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// Runs the event loop until the condition holds (five seconds at most).
bool Tot(const std::function<bool()> &klaar)
{
    // Polls the condition and, between checks, turns the event loop in 5 ms slices through
    // QTest::qWait so the sockets' signals get delivered. After five seconds it returns false
    // instead of failing, so each caller decides whether that is fatal by wrapping it in
    // ASSERT_TRUE or ignoring it.
    QElapsedTimer klok;
    klok.start();
    while (!klaar()) {
        if (klok.elapsed() > 5000) return false;
        QTest::qWait(5);
    }
    return true;
}

// Runs f and returns the Fout it throws. When nothing is thrown it returns a Fout with Number 0,
// so a test that expected a code fails with a readable 0 rather than an uncaught exception;
// exceptions of other types still propagate.
template <typename F> Fout FoutVan(F &&f)
{
    try {
        f();
    } catch (const Fout &fout) {
        return fout;
    }
    return Fout{0, QString(), QStringLiteral("no error")};
}

// The server end of sock's connection is held in peer once Verbind has accepted it. gebeurd
// records every signal of sock as text in the order it came, so tests can compare whole event
// sequences exactly.
class WinsockTest : public ::testing::Test
{
  protected:
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    Winsock sock;
    QStringList gebeurd;

    void SetUp() override
    {
        // Port 0 lets the system pick a free loopback port, read back later through serverPort().
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&sock, &Winsock::ConnectEvent, [this] { gebeurd << "Connect"; });
        // The state is read at the moment the signal is emitted, so the entry shows whether sock
        // was already closed when it reported the close.
        QObject::connect(&sock, &Winsock::CloseConnectionEvent,
                         [this] { gebeurd << QStringLiteral("CloseConnection state=%1").arg(sock.State()); });
        QObject::connect(&sock, &Winsock::DataArrival,
                         [this](qint32 n) { gebeurd << QStringLiteral("DataArrival %1").arg(n); });
        QObject::connect(&sock, &Winsock::Error,
                         [this](qint32 n, const QString &) { gebeurd << QStringLiteral("Error %1").arg(n); });
        QObject::connect(&sock, &Winsock::SendProgress, [this](qint32 a, qint32 b) {
            gebeurd << QStringLiteral("SendProgress %1 %2").arg(a).arg(b);
        });
        QObject::connect(&sock, &Winsock::SendComplete, [this] { gebeurd << "SendComplete"; });
    }

    // Connects sock, takes the connection the server is offering into peer, then waits until sock
    // itself says connected. A peer that is already set satisfies the first wait at once.
    void Verbind(bool synchroon = true)
    {
        sock.Connect(QStringLiteral("127.0.0.1"), server.serverPort(), synchroon);
        ASSERT_TRUE(Tot([this] { return server.hasPendingConnections() || peer; }));
        if (!peer) peer = server.nextPendingConnection();
        ASSERT_TRUE(Tot([this] { return sock.State() == Winsock::sckConnected; }));
    }

    // Waits for bytes at the peer and returns all it has.
    QByteArray BijPeer(qsizetype aantal)
    {
        // Bytes are gathered across polls because readAll empties the peer's buffer each time.
        // After the five seconds run out it returns whatever did arrive, so a short reply shows up
        // in the comparison.
        QByteArray alles;
        Tot([&] {
            alles += peer->readAll();
            return alles.size() >= aantal;
        });
        return alles;
    }
};
} // namespace

TEST_F(WinsockTest, PropertiesRefuseWrongStatesAndValues)
{
    // Before any connection, Protocol and TextMode refuse a value of 2 with 380. ReceiveTimeout
    // and BytesReceived need a socket and answer 40006, while the timeout getter still reads 0.
    EXPECT_EQ(FoutVan([&] { sock.setProtocol(2); }).Number, 380);
    EXPECT_EQ(FoutVan([&] { sock.setTextMode(2); }).Number, 380);
    EXPECT_EQ(FoutVan([&] { sock.setReceiveTimeout(100); }).Number, 40006); // no socket yet
    EXPECT_EQ(FoutVan([&] { (void)sock.BytesReceived(); }).Number, 40006);
    EXPECT_EQ(sock.ReceiveTimeout(), 0);

    Verbind();
    // While connected, every one of these settings and calls is refused with the same number,
    // source and text; Connect is refused even towards the very server it is already connected to.
    const std::pair<const char *, std::function<void()>> gevallen[] = {
        {"Protocol", [&] { sock.setProtocol(0); }},
        {"LocalPort", [&] { sock.setLocalPort(1234); }},
        {"RemoteHost", [&] { sock.setRemoteHost(QStringLiteral("127.0.0.1")); }},
        {"RemotePort", [&] { sock.setRemotePort(25); }},
        {"Connect", [&] { sock.Connect(QStringLiteral("127.0.0.1"), server.serverPort(), true); }},
        {"Bind", [&] { sock.Bind(0); }},
        {"Listen", [&] { sock.Listen(); }},
    };
    for (const auto &[naam, actie] : gevallen) {
        const Fout f = FoutVan(actie);
        EXPECT_EQ(f.Number, 40006) << naam;
        EXPECT_EQ(f.Source, QStringLiteral("Winsock")) << naam;
        EXPECT_EQ(
            f.Description,
            QStringLiteral("Wrong protocol or connection state for the requested transaction or request."));
    }
    // The refused Connect left the connection as it was.
    EXPECT_EQ(sock.State(), Winsock::sckConnected);
    // The connection still carries data after all the refusals: a synchronous send reaches the
    // peer.
    sock.SendData(QVariant(QByteArrayLiteral("nog")), 0, true);
    EXPECT_EQ(BijPeer(3), QByteArrayLiteral("nog"));
    EXPECT_EQ(sock.RemoteHostIP(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(sock.RemotePort(), server.serverPort());
    // Once a socket exists, the receive timeout that was refused earlier is accepted and read
    // back.
    sock.setReceiveTimeout(1500);
    EXPECT_EQ(sock.ReceiveTimeout(), 1500);
}

// A synchronous Connect returns already connected and raises no ConnectEvent. The 50 ms wait gives
// any queued event the chance to show up anyway.
TEST_F(WinsockTest, SynchronousConnectRaisesNoEventAsynchronousDoes)
{
    Verbind(true);
    QTest::qWait(50);
    EXPECT_FALSE(gebeurd.contains("Connect"));

    Winsock tweede;
    bool verbonden = false;
    QObject::connect(&tweede, &Winsock::ConnectEvent, [&] { verbonden = true; });
    tweede.Connect(QStringLiteral("127.0.0.1"), server.serverPort(), false);
    // An asynchronous Connect returns while it is still connecting: not closed, and reported
    // connected only after ConnectEvent.
    EXPECT_NE(tweede.State(), Winsock::sckClosed);
    ASSERT_TRUE(Tot([&] { return verbonden; }));
    EXPECT_EQ(tweede.State(), Winsock::sckConnected);
}

TEST_F(WinsockTest, AConnectionIsReportedBeforeTheDataThatWaitsOnItAlready)
{
    // The peer greets before the event loop has turned once: the connection and its first bytes are
    // ready together.
    sock.Connect(QStringLiteral("127.0.0.1"), server.serverPort(), false);
    // waitForNewConnection, waitForBytesWritten and qSleep all block without turning the event
    // loop. The greeting therefore reaches sock's side before sock has handled its connection, and
    // both are ready at the same turn; the 11 is the length of "220 hallo\r\n".
    ASSERT_TRUE(server.waitForNewConnection(5000));
    peer = server.nextPendingConnection();
    peer->write("220 hallo\r\n");
    ASSERT_TRUE(peer->waitForBytesWritten(5000));
    QTest::qSleep(100);
    ASSERT_TRUE(Tot([&] { return gebeurd.contains(QStringLiteral("DataArrival 11")); }))
        << gebeurd.join(" | ").toStdString();
    EXPECT_EQ(gebeurd, (QStringList{"Connect", "DataArrival 11"}));
    EXPECT_EQ(sock.State(), Winsock::sckConnected);
}

TEST_F(WinsockTest, RefusedConnectionsCloseAndReportTheSystemError)
{
    // Reserves a free port and closes it again, so nothing listens there and a connection to it is
    // refused.
    QTcpServer dicht;
    ASSERT_TRUE(dicht.listen(QHostAddress::LocalHost, 0));
    const quint16 poort = dicht.serverPort();
    dicht.close();

    // Synchronous: raised to the caller in the HRESULT form with the system's text.
    const Fout f = FoutVan([&] { sock.Connect(QStringLiteral("127.0.0.1"), poort, true); });
    // The synchronous form is 0x80070000 plus the system's errno for a refused connection.
    EXPECT_EQ(unsigned(f.Number), 0x80070000u + ECONNREFUSED);
    EXPECT_EQ(f.Source, QStringLiteral("Winsock"));
    EXPECT_TRUE(f.Description.endsWith(QLatin1Char('.'))) << f.Description.toStdString();
    EXPECT_EQ(sock.State(), Winsock::sckClosed);
    // A handle of -1 shows the failed attempt released its socket.
    EXPECT_EQ(sock.SocketHandle(), -1);

    // Asynchronous: the object closes itself and raises Error with the plain code.
    sock.Connect(QStringLiteral("127.0.0.1"), poort, false);
    // The asynchronous form raises Error with the bare errno, never the 0x80070000 form, and never
    // a ConnectEvent.
    ASSERT_TRUE(Tot([&] { return gebeurd.contains(QStringLiteral("Error %1").arg(ECONNREFUSED)); }));
    EXPECT_EQ(sock.State(), Winsock::sckClosed);
    EXPECT_FALSE(gebeurd.contains("Connect"));
}

TEST_F(WinsockTest, DottedTextIsAnAddressOnlyWithFourPartsUpTo255)
{
    sock.setRemoteHost(QStringLiteral("10.1.2.3"));
    EXPECT_EQ(sock.RemoteHostIP(), QStringLiteral("10.1.2.3"));
    // A part above 255 makes it a name, which no resolver knows.
    const Fout f = FoutVan([&] { sock.setRemoteHost(QStringLiteral("10.1.2.256")); });
    // Resolver failures come from "modWinsock" with a negative number, unlike the state errors
    // from "Winsock". The address set before stays in place.
    EXPECT_EQ(f.Source, QStringLiteral("modWinsock"));
    EXPECT_LT(f.Number, 0);
    EXPECT_EQ(sock.RemoteHostIP(), QStringLiteral("10.1.2.3"));
}

TEST_F(WinsockTest, GetDataTakesNoMoreThanIsWaiting)
{
    Verbind();
    peer->write("hallo wereld");
    ASSERT_TRUE(Tot([&] { return sock.BytesReceived() == 12; }));

    QVariant data = QString();
    // A negative length, a length above the 12 bytes waiting, and zero are each refused with 5.
    EXPECT_EQ(FoutVan([&] { sock.GetData(data, Winsock::vbString, -1); }).Number, 5);
    char buffer[64];
    EXPECT_EQ(FoutVan([&] { sock.GetData(buffer, 13); }).Number, 5); // more than is waiting
    EXPECT_EQ(FoutVan([&] { sock.GetData(buffer, 0); }).Number, 5);

    // Taking five characters as a string leaves 7 bytes. A byte read that asks for 1000 then takes
    // just those 7 instead of failing, unlike the buffer form refused above, and afterwards a read
    // with the defaults gives an empty array.
    sock.GetData(data, Winsock::vbString, 5);
    EXPECT_EQ(data.toString(), QStringLiteral("hallo"));
    data = QByteArray();
    sock.GetData(data, 0, 1000);
    EXPECT_EQ(data.toByteArray(), QByteArrayLiteral(" wereld"));
    EXPECT_EQ(sock.BytesReceived(), 0);
    sock.GetData(data);
    EXPECT_EQ(data.toByteArray(), QByteArray());

    // Text mode 1 carries the string's own UTF-16 bytes.
    sock.setTextMode(1);
    sock.SendData(QVariant(QStringLiteral("ab")), 0, true);
    EXPECT_EQ(BijPeer(4), QByteArray("a\0b\0", 4));
}

TEST_F(WinsockTest, SendDataRefusesWhatItCannotSend)
{
    // Sending with no connection gives 40006. Once connected, a double is refused with the type
    // error 13, and an empty array with 5 in both the queued and the synchronous form.
    EXPECT_EQ(FoutVan([&] { sock.SendData(QVariant(QByteArrayLiteral("x"))); }).Number, 40006);
    Verbind();
    EXPECT_EQ(FoutVan([&] { sock.SendData(QVariant(2.5)); }).Number, 13);
    EXPECT_EQ(FoutVan([&] { sock.SendData(QVariant(QByteArray())); }).Number, 5);
    EXPECT_EQ(FoutVan([&] { sock.SendData(QVariant(QByteArray()), 0, true); }).Number, 5);
}

TEST_F(WinsockTest, QueuedSendsLeaveInOrderEachWithProgressAndCompletion)
{
    Verbind();
    gebeurd.clear();
    QByteArray tweede = QByteArrayLiteral("twee");
    // Queued sends return at once, so Wachtrij still counts all three. Each one leaves in turn
    // with SendProgress (its byte count, 0 remaining) followed by SendComplete; the five-character
    // string goes out as 5 bytes.
    sock.SendData(QVariant(QByteArrayLiteral("een-")), 0, false);
    sock.SendData(QVariant(tweede), 0, false);
    // The queue holds its own copy: the caller may change its data at once.
    tweede.fill('X');
    sock.SendData(QVariant(QStringLiteral("-drie")), 0, false);
    EXPECT_EQ(sock.Wachtrij(), 3);
    EXPECT_EQ(BijPeer(13), QByteArrayLiteral("een-twee-drie"));
    EXPECT_EQ(sock.Wachtrij(), 0);
    EXPECT_EQ(gebeurd, (QStringList{"SendProgress 4 0", "SendComplete", "SendProgress 4 0", "SendComplete",
                                    "SendProgress 5 0", "SendComplete"}));
}

TEST_F(WinsockTest, UnreadBytesAreDiscardedWhenThePeerCloses)
{
    Verbind();
    gebeurd.clear();
    // Nobody reads what arrives; the close must still be noticed.
    peer->write("ongelezen");
    peer->flush();
    // After flushing, the peer closes. sock first reports the 9 bytes of "ongelezen", then the
    // close with its state already closed; the unread bytes are dropped, so BytesReceived is
    // refused afterwards.
    peer->disconnectFromHost();
    ASSERT_TRUE(Tot([&] { return sock.State() == Winsock::sckClosed; }));
    EXPECT_EQ(gebeurd, (QStringList{"DataArrival 9", "CloseConnection state=0"}));
    EXPECT_EQ(sock.SocketHandle(), -1);
    EXPECT_EQ(FoutVan([&] { (void)sock.BytesReceived(); }).Number, 40006);
}

TEST_F(WinsockTest, ListenAndAcceptTakeOverTheOfferedConnection)
{
    Winsock luisteraar;
    int verzoek = -1;
    QObject::connect(&luisteraar, &Winsock::ConnectionRequest, [&](int id) { verzoek = id; });
    // Port 0 lets the system choose; LocalPort then gives sock the chosen port to connect to.
    luisteraar.Bind(0, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(luisteraar.State(), Winsock::sckOpen);
    luisteraar.Listen();
    EXPECT_EQ(luisteraar.State(), Winsock::sckListening);

    Winsock aanvaard;
    bool verbonden = false;
    QObject::connect(&aanvaard, &Winsock::ConnectEvent, [&] { verbonden = true; });
    sock.Connect(QStringLiteral("127.0.0.1"), luisteraar.LocalPort(), true);
    ASSERT_TRUE(Tot([&] { return verzoek >= 0; }));
    // Accept is given the request id on a separate object and raises its ConnectEvent before
    // returning, since verbonden is checked without waiting. The listener keeps listening for
    // further requests.
    aanvaard.Accept(verzoek);
    EXPECT_TRUE(verbonden);
    EXPECT_EQ(aanvaard.State(), Winsock::sckConnected);
    EXPECT_EQ(luisteraar.State(), Winsock::sckListening);

    sock.SendData(QVariant(QByteArrayLiteral("ping")), 0, true);
    ASSERT_TRUE(Tot([&] { return aanvaard.BytesReceived() == 4; }));
    QVariant data = QByteArray();
    aanvaard.GetData(data);
    EXPECT_EQ(data.toByteArray(), QByteArrayLiteral("ping"));

    // Closing the accepted side closes sock too, which the fixture records with its state already
    // closed.
    aanvaard.CloseConnection();
    EXPECT_EQ(aanvaard.State(), Winsock::sckClosed);
    ASSERT_TRUE(Tot([&] { return sock.State() == Winsock::sckClosed; }));
    EXPECT_TRUE(gebeurd.contains(QStringLiteral("CloseConnection state=0")));
}

TEST_F(WinsockTest, UdpDatagramsTravelBothWays)
{
    QUdpSocket ander;
    ASSERT_TRUE(ander.bind(QHostAddress::LocalHost, 0));
    Winsock udp;
    udp.setProtocol(Winsock::sckUDPProtocol);
    // Only bound, a socket neither sends nor reads.
    udp.Bind(0, QStringLiteral("127.0.0.1"));
    // A UDP socket that is only bound refuses to send with 40006; closing it frees it for Connect.
    EXPECT_EQ(FoutVan([&] { udp.SendData(QVariant(QByteArrayLiteral("x"))); }).Number, 40006);
    udp.CloseConnection();

    // A synchronous UDP Connect is connected at once, since no handshake is awaited.
    udp.Connect(QStringLiteral("127.0.0.1"), ander.localPort(), true);
    EXPECT_EQ(udp.State(), Winsock::sckConnected);
    // With UDP the remote end may be changed while connected.
    udp.setRemotePort(ander.localPort());
    udp.SendData(QVariant(QByteArrayLiteral("een")), 0, false);
    ASSERT_TRUE(Tot([&] { return ander.hasPendingDatagrams(); }));
    EXPECT_EQ(ander.receiveDatagram().data(), QByteArrayLiteral("een"));
    udp.SendData(QVariant(QByteArrayLiteral("twee")), 0, true);
    ASSERT_TRUE(Tot([&] { return ander.hasPendingDatagrams(); }));
    EXPECT_EQ(ander.receiveDatagram().data(), QByteArrayLiteral("twee"));

    qint32 aangekondigd = 0;
    QObject::connect(&udp, &Winsock::DataArrival, [&](qint32 n) { aangekondigd = n; });
    // ander writes to udp's local port. DataArrival announces the 5 bytes of "terug", and GetData
    // into a string variant returns them as text.
    ander.writeDatagram(QByteArrayLiteral("terug"), QHostAddress::LocalHost, quint16(udp.LocalPort()));
    ASSERT_TRUE(Tot([&] { return aangekondigd > 0; }));
    EXPECT_EQ(aangekondigd, 5);
    QVariant data = QString();
    udp.GetData(data);
    EXPECT_EQ(data.toString(), QStringLiteral("terug"));
}

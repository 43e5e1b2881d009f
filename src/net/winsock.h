#pragma once
// `Winsock`: one TCP or UDP socket behind properties, methods and seven events, in the manner of a
// socket control made in code. IPv4 over the platform's sockets; the readiness notifications (read,
// write, accept, connect, close) come on the user-interface thread through socket notifiers.
// Failures are thrown as Fout with the source "Winsock" (or "modWinsock" for a failed host lookup).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <deque>
#include <netinet/in.h>

class QSocketNotifier;
class QTimer;

class Winsock : public QObject
{
    Q_OBJECT
  public:
    // Connection states; 3, 8 and 9 of the convention are never entered.
    enum Toestand : qint32 {
        sckClosed = 0,
        sckOpen = 1,
        sckListening = 2,
        sckResolvingHost = 4,
        sckHostResolved = 5,
        sckConnecting = 6,
        sckConnected = 7,
    };
    enum Protocollen : qint32 { sckTCPProtocol = 0, sckUDPProtocol = 1 };
    // Notification bits of the event mask.
    enum Melding : int { FdRead = 1, FdWrite = 2, FdAccept = 8, FdConnect = 16, FdClose = 32 };
    // GetData destination types.
    static constexpr qint32 vbString = 8;
    static constexpr qint32 vbByteArray = 8209;

    explicit Winsock(QObject *parent = nullptr);
    ~Winsock() override;

    qint32 State() const { return m_state; }
    qint32 Protocol() const { return m_protocol; }
    void setProtocol(qint32 waarde);
    int SocketHandle() const { return m_socket; }
    QString RemoteHost() const;
    void setRemoteHost(const QString &host);
    QString RemoteHostIP() const;
    qint32 RemotePort() const;
    void setRemotePort(qint32 poort);
    qint32 LocalPort() const;
    void setLocalPort(qint32 poort);
    QString LocalHostName() const;
    QString LocalIP() const;
    qint32 TextMode() const { return m_textMode; }
    void setTextMode(qint32 waarde);
    QVariant UserData() const { return m_userData; }
    void setUserData(const QVariant &waarde) { m_userData = waarde; }
    qint32 BytesReceived() const;
    qint32 ReceiveTimeout() const;
    void setReceiveTimeout(qint32 ms);
    qint32 SendTimeout() const;
    void setSendTimeout(qint32 ms);

    // An empty host or a port <= 0 takes the property's value.
    void Connect(const QString &RemoteHost = QString(), qint32 RemotePort = 0, bool Synchronous = false);
    void Listen();
    void Bind(qint32 LocalPort = 0, const QString &LocalIP = QString());
    void Accept(int RequestID);
    // Data: a QString (by TextMode) or a non-empty QByteArray; anything else raises 13.
    void SendData(const QVariant &Data, qint32 DataLen = 0, bool Synchronous = false);
    // A block of memory of DataLen bytes.
    void SendData(const char *Data, qint32 DataLen, bool Synchronous = false);
    // Into a QString or a QByteArray: DataType vbString or vbByteArray, else the type Data holds.
    void GetData(QVariant &Data, qint32 DataType = 0, qint32 MaxLen = 0);
    // Into a block of memory of MaxLen bytes, which must all be waiting; returns the count.
    qint32 GetData(char *Data, qint32 MaxLen);
    void CloseConnection();
    void Initialize();
    void Terminate();

    // The event mask the object has asked for.
    int Eventmasker() const { return m_masker; }
    // Blocks still waiting in the send queue.
    int Wachtrij() const { return int(m_wachtrij.size()); }

  signals:
    void CloseConnectionEvent();
    void ConnectEvent();
    void ConnectionRequest(int RequestID);
    void DataArrival(qint32 BytesTotal);
    void Error(qint32 Number, const QString &Description);
    void SendComplete();
    void SendProgress(qint32 BytesSent, qint32 BytesRemaining);

  private:
    void zetState(qint32 s);
    void maakSocket();
    void vraagOpnieuw();
    void sluitProcedure();
    void verstuurNu(const QByteArray &bytes);
    QByteArray bytesVan(const QVariant &Data) const;
    QByteArray ontvang(qint32 aantal);
    void verwerk(int melding, int foutcode);
    void leesbaar();
    void schrijfbaar();
    void verstuurWachtrij();
    bool socketGeldig() const { return m_socket >= 0; }
    bool wachtOp(short gebeurtenis, int ms);
    void kijkOfGesloten();

    qint32 m_state = sckClosed;
    qint32 m_protocol = sckTCPProtocol;
    int m_socket = -1;
    QString m_remoteHost;
    sockaddr_in m_remote{};
    sockaddr_in m_local{};
    qint32 m_textMode = 0;
    QVariant m_userData;
    int m_masker = 0;
    std::deque<QByteArray> m_wachtrij;
    bool m_afbreken = true;
    bool m_wachtrijBezig = false;
    // The read notification rests once data was announced and not read, as the platform does,
    // until the next GetData.
    bool m_leesRust = false;
    // While the read notification rests, this looks now and then whether the peer closed.
    QTimer *m_rustKlok = nullptr;
    QSocketNotifier *m_lees = nullptr;
    QSocketNotifier *m_schrijf = nullptr;
};

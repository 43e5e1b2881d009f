// The socket object's methods: connect, bind, listen, accept, send, receive and close.
#include "net/netfout.h"
#include "net/winsock.h"
#include "net/winsock_hulp.h"
#include <QSocketNotifier>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using Winsockhulp::kBron;
using Winsockhulp::LosOp;
using Winsockhulp::MetBron;
using Winsockhulp::Socketfout;
using Winsockhulp::Veilig;

void Winsock::Connect(const QString &RemoteHost, qint32 RemotePort, bool Synchronous)
{
    // Connect works only from sckClosed; an open, listening or connected object must be closed
    // first.
    if (m_state != sckClosed) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    // An empty host or a port of zero or less falls back to the values stored on the object, so a
    // repeat connect can pass neither.
    const QString host = RemoteHost.isEmpty() ? m_remoteHost : RemoteHost;
    const qint32 poort = RemotePort <= 0 ? this->RemotePort() : RemotePort;
    try {
        maakSocket();
        m_remote.sin_family = AF_INET;
        m_remote.sin_port = htons(quint16(poort));
        zetState(sckResolvingHost);
        // The host is resolved between the two resolving states, and m_remoteHost keeps the name
        // only after resolution succeeded.
        m_remote.sin_addr.s_addr = LosOp(host);
        m_remoteHost = host;
        zetState(sckHostResolved);
        // An asynchronous connect also listens for FdConnect, because the connection may complete
        // after this method returns.
        if (!Synchronous) m_masker = FdClose | FdConnect | FdRead;
        zetState(sckConnecting);
        vraagOpnieuw();
        // A nonblocking connect usually fails with EINPROGRESS; an immediate success goes straight
        // to sckConnected.
        if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&m_remote), sizeof(m_remote)) == 0) {
            zetState(sckConnected);
        } else if (errno != EINPROGRESS) {
            throw Netfout::Systeemfout(errno, kBron);
        } else if (Synchronous) {
            // A synchronous connect waits here with the windows alive; closing the object ends it.
            if (!wachtOp(POLLOUT, SendTimeout())) {
                // A false result from wachtOp is a cancel when closing has set m_afbreken or
                // invalidated the socket, and a timeout otherwise.
                if (m_afbreken || !socketGeldig()) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
                throw Netfout::Systeemfout(ETIMEDOUT, kBron);
            }
            // POLLOUT only signals that the attempt has ended; the socket's error code decides
            // whether it succeeded.
            const int fout = Socketfout(m_socket);
            if (fout != 0) throw Netfout::Systeemfout(fout, kBron);
            zetState(sckConnected);
        }
        m_wachtrij.clear();
        // After a finished synchronous connect, FdConnect is left out of the mask because there is
        // nothing left to wait for.
        if (Synchronous) m_masker = FdClose | FdRead;
        vraagOpnieuw();
    } catch (const Fout &f) {
        // Every failure tears the half-built connection down before it is rethrown with this
        // method's source, so the object returns to the closed state.
        sluitProcedure();
        throw MetBron(f, kBron);
    }
}

void Winsock::Bind(qint32 LocalPort, const QString &LocalIP)
{
    if (m_state != sckClosed) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    try {
        maakSocket();
        // It starts from the stored local address, so a port or address set earlier is kept unless
        // overridden here.
        sockaddr_in adres = m_local;
        adres.sin_family = AF_INET;
        if (!LocalIP.isEmpty())
            adres.sin_addr.s_addr = inet_addr(LocalIP.toLatin1().constData());
        else if (qint32(ntohl(adres.sin_addr.s_addr)) <= 0)
            adres.sin_addr.s_addr = htonl(INADDR_ANY);
        // A port of zero or less keeps the stored port; a stored port of zero lets the system
        // choose one.
        if (LocalPort > 0) adres.sin_port = htons(quint16(LocalPort));
        if (::bind(m_socket, reinterpret_cast<const sockaddr *>(&adres), sizeof(adres)) != 0)
            throw Netfout::Systeemfout(errno, kBron);
        // m_local is updated only after bind succeeds. Bind changes neither the state nor, on
        // failure, the socket.
        m_local = adres;
    } catch (const Fout &f) {
        throw MetBron(f, kBron);
    }
}

void Winsock::Listen()
{
    if (m_state != sckClosed && m_state != sckOpen) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    try {
        // From sckClosed it first binds with the stored local port and address.
        if (m_state != sckOpen) Bind(0, QString());
        if (::listen(m_socket, SOMAXCONN) != 0 && errno != EINPROGRESS)
            throw Netfout::Systeemfout(errno, kBron);
        m_wachtrij.clear();
        // A listener waits only for FdClose and FdAccept.
        m_masker = FdClose | FdAccept;
        zetState(sckListening);
        vraagOpnieuw();
    } catch (const Fout &f) {
        sluitProcedure();
        throw MetBron(f, kBron);
    }
}

void Winsock::Accept(int RequestID)
{
    // Only a TCP object that is closed or listening may accept; RequestID is the listening
    // descriptor to accept from.
    if ((m_state != sckClosed && m_state != sckListening) || m_protocol != sckTCPProtocol)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    try {
        sockaddr_in peer{};
        socklen_t lengte = sizeof(peer);
        const int nieuw =
            ::accept4(RequestID, reinterpret_cast<sockaddr *>(&peer), &lengte, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (nieuw < 0) throw Netfout::Systeemfout(errno, kBron);
        m_remote = peer;
        m_remoteHost.clear();
        // sluitProcedure runs before m_socket is replaced, so it acts on the object's previous
        // socket and not on the accepted one.
        sluitProcedure();
        m_socket = nieuw;
        // Both notifiers are children of this object and report readiness of the accepted
        // descriptor to leesbaar and schrijfbaar.
        m_lees = new QSocketNotifier(qintptr(nieuw), QSocketNotifier::Read, this);
        m_schrijf = new QSocketNotifier(qintptr(nieuw), QSocketNotifier::Write, this);
        connect(m_lees, &QSocketNotifier::activated, this, &Winsock::leesbaar);
        connect(m_schrijf, &QSocketNotifier::activated, this, &Winsock::schrijfbaar);
        m_wachtrij.clear();
        m_masker = FdClose | FdWrite | FdRead;
        zetState(sckConnected);
        vraagOpnieuw();
        // ConnectEvent is emitted only after the state is sckConnected, so handlers see a usable
        // connection.
        Veilig([&] { emit ConnectEvent(); });
    } catch (const Fout &f) {
        sluitProcedure();
        throw MetBron(f, kBron);
    }
}

QByteArray Winsock::bytesVan(const QVariant &Data) const
{
    switch (Data.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = Data.toByteArray();
        // An empty byte array is rejected, but an empty string is not.
        if (b.isEmpty()) throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
        return b;
    }
    case QMetaType::QString: {
        const QString s = Data.toString();
        // Text mode 1 sends the string's raw UTF-16 code units in host byte order, two bytes per
        // unit, so "ab" becomes 4 bytes.
        if (m_textMode == 1) return QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        return s.toLocal8Bit();
    }
    default:
        throw Netfout::Maak(Netfout::TypeKloptNiet, kBron);
    }
}

void Winsock::SendData(const QVariant &Data, qint32, bool Synchronous)
{
    if (m_state != sckConnected && m_state != sckListening)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    // A queued send keeps its own copy: the caller's data may change at once.
    QByteArray bytes = bytesVan(Data);
    if (Synchronous) {
        verstuurNu(bytes);
        return;
    }
    // The data is queued, and FdWrite is added so the queue is written when the socket becomes
    // writable.
    m_wachtrij.push_back(std::move(bytes));
    m_masker |= FdWrite;
    vraagOpnieuw();
}

void Winsock::SendData(const char *Data, qint32 DataLen, bool Synchronous)
{
    if (!Data || DataLen <= 0) throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
    // The buffer is copied into a QByteArray, so the caller's pointer is not needed after this
    // call.
    SendData(QVariant(QByteArray(Data, DataLen)), DataLen, Synchronous);
}

QByteArray Winsock::ontvang(qint32 aantal)
{
    try {
        // The buffer is sized for the request and cut to the received count at the end.
        QByteArray buffer(aantal, '\0');
        qint32 ontvangen = 0;
        while (ontvangen < aantal) {
            // The socket is checked on every pass, so a close during a wait ends the read as
            // cancelled.
            if (!socketGeldig()) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
            const ssize_t r = ::recv(m_socket, buffer.data() + ontvangen, size_t(aantal - ontvangen), 0);
            if (r > 0) {
                ontvangen += qint32(r);
                // UDP stops after one datagram, since the next recv would read a different
                // datagram.
                if (m_protocol == sckUDPProtocol) break;
                continue;
            }
            // A zero return means the peer closed the connection, reported as ECONNRESET.
            if (r == 0) throw Netfout::Systeemfout(ECONNRESET, kBron, QStringLiteral("Could not read data."));
            const int code = errno;
            if (code == EINTR) continue;
            if (code != EAGAIN && code != EWOULDBLOCK)
                throw Netfout::Systeemfout(code, kBron, QStringLiteral("Could not read data."));
            // When no data is ready, the read waits up to ReceiveTimeout for more. For example, a
            // request of 10 that gets 4 bytes, then EAGAIN, then 6 bytes finishes with 10.
            if (!wachtOp(POLLIN, ReceiveTimeout()))
                throw Netfout::Systeemfout(ETIMEDOUT, kBron, QStringLiteral("Could not read data."));
        }
        buffer.truncate(ontvangen);
        // After a read, m_leesRust is cleared and vraagOpnieuw is called again.
        m_leesRust = false;
        vraagOpnieuw();
        return buffer;
    } catch (const Fout &f) {
        throw MetBron(f, kBron);
    }
}

void Winsock::GetData(QVariant &Data, qint32 DataType, qint32 MaxLen)
{
    if (m_state != sckConnected && m_state != sckListening)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    const qint32 aantal = BytesReceived();
    if (MaxLen < 0) throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
    // A MaxLen of 0 or one larger than the pending count reads everything pending: with 12
    // pending, 0 or 20 reads 12 and 5 reads 5.
    if (MaxLen == 0 || MaxLen > aantal) MaxLen = aantal;
    qint32 soort = DataType;
    // Any other DataType is taken from the type Data already holds, and anything else is rejected.
    if (soort != vbString && soort != vbByteArray) {
        if (Data.typeId() == QMetaType::QString)
            soort = vbString;
        else if (Data.typeId() == QMetaType::QByteArray)
            soort = vbByteArray;
        else
            throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
    }
    // With nothing to read, no recv is made and the result is empty.
    const QByteArray bytes = MaxLen > 0 ? ontvang(MaxLen) : QByteArray();
    if (soort == vbByteArray) {
        Data = bytes;
    } else if (m_textMode == 1) {
        // The byte count is halved, so an odd trailing byte is dropped: 5 bytes give 2 characters.
        Data = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    } else {
        Data = QString::fromLocal8Bit(bytes);
    }
}

qint32 Winsock::GetData(char *Data, qint32 MaxLen)
{
    if (m_state != sckConnected && m_state != sckListening)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    const qint32 aantal = BytesReceived();
    // This overload needs a buffer and a MaxLen from 1 up to the pending count, and returns the
    // number of bytes actually read.
    if (!Data || MaxLen <= 0 || MaxLen > aantal) throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
    const QByteArray bytes = ontvang(MaxLen);
    std::copy(bytes.begin(), bytes.end(), Data);
    return qint32(bytes.size());
}

void Winsock::CloseConnection()
{
    // Closing an already closed object does nothing and emits no event.
    if (m_state == sckClosed) return;
    sluitProcedure();
    Veilig([&] { emit CloseConnectionEvent(); });
}

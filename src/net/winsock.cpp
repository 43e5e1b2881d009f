/*
 * Holds the property side of Winsock. Setters check the state and throw Netfout errors. The remote
 * and local addresses live in two sockaddr_in fields in network order. The timeouts and the
 * received byte count are read straight from the socket. The constructor leaves the object closed,
 * with a 20 ms timer whose ticks go to kijkOfGesloten.
 */
#include "net/winsock.h"
#include "net/netfout.h"
#include "net/winsock_hulp.h"
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using Winsockhulp::kBron;
using Winsockhulp::LosOp;

Winsock::Winsock(QObject *parent) : QObject(parent)
{
    // The timer ticks only while vraagOpnieuw has started it, that is while the read notification
    // rests and a close is asked for.
    m_rustKlok = new QTimer(this);
    m_rustKlok->setInterval(20);
    connect(m_rustKlok, &QTimer::timeout, this, &Winsock::kijkOfGesloten);
    Initialize();
}

Winsock::~Winsock()
{
    // Closes the socket and drops every block still queued for sending.
    Terminate();
}

void Winsock::Initialize()
{
    m_protocol = sckTCPProtocol;
    m_local.sin_family = AF_INET;
}

void Winsock::Terminate()
{
    // Raised before closing, so a wait running in verstuurNu gives up at its next check.
    m_afbreken = true;
    sluitProcedure();
    m_wachtrij.clear();
}

void Winsock::zetState(qint32 s)
{
    m_state = s;
    // Only the closed state raises the abort flag; any other state clears it. So a wait in wachtOp
    // ends as soon as the object closes.
    m_afbreken = s == sckClosed;
}

// ---- Properties ----

void Winsock::setProtocol(qint32 waarde)
{
    // The protocol can change only while closed, because maakSocket picks a stream or datagram
    // socket from it.
    if (m_state != sckClosed) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    if (waarde != sckTCPProtocol && waarde != sckUDPProtocol)
        throw Netfout::Maak(Netfout::OngeldigeWaarde, kBron);
    m_local.sin_family = AF_INET;
    m_protocol = waarde;
}

QString Winsock::RemoteHost() const
{
    // A name given through setRemoteHost wins. Otherwise the result is a reverse lookup of the
    // address. It is empty when the address is 0 or has no name (NI_NAMEREQD).
    if (!m_remoteHost.isEmpty()) return m_remoteHost;
    if (m_remote.sin_addr.s_addr == 0) return QString();
    char naam[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr *>(&m_remote), sizeof(m_remote), naam, sizeof(naam),
                    nullptr, 0, NI_NAMEREQD) != 0)
        return QString();
    return QString::fromLocal8Bit(naam);
}

void Winsock::setRemoteHost(const QString &host)
{
    // UDP may change its target while open, since verstuurNu sends every datagram to m_remote.
    if (m_protocol == sckTCPProtocol && m_state != sckClosed)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    m_remote.sin_family = AF_INET;
    // LosOp may throw a lookup error. Then the address and the stored name keep their old values.
    m_remote.sin_addr.s_addr = LosOp(host);
    m_remoteHost = host;
}

QString Winsock::RemoteHostIP() const
{
    if (m_remote.sin_addr.s_addr == 0) return QString();
    char tekst[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &m_remote.sin_addr, tekst, sizeof(tekst));
    return QString::fromLatin1(tekst);
}

qint32 Winsock::RemotePort() const
{
    return ntohs(m_remote.sin_port);
}

void Winsock::setRemotePort(qint32 poort)
{
    if (m_protocol == sckTCPProtocol && m_state != sckClosed)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    // Kept in network order; RemotePort converts it back.
    m_remote.sin_port = htons(quint16(poort));
}

qint32 Winsock::LocalPort() const
{
    // Once bound, the port the platform chose (Bind and Listen may ask for any port).
    if (socketGeldig()) {
        sockaddr_in adres{};
        socklen_t lengte = sizeof(adres);
        if (getsockname(m_socket, reinterpret_cast<sockaddr *>(&adres), &lengte) == 0 && adres.sin_port != 0)
            return ntohs(adres.sin_port);
    }
    return ntohs(m_local.sin_port);
}

void Winsock::setLocalPort(qint32 poort)
{
    if (m_state != sckClosed) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    m_local.sin_port = htons(quint16(poort));
}

QString Winsock::LocalHostName() const
{
    // One byte is always left as the zeroed terminator, even if the name fills the rest.
    char naam[256] = {};
    if (gethostname(naam, sizeof(naam) - 1) != 0) return QString();
    return QString::fromLocal8Bit(naam);
}

QString Winsock::LocalIP() const
{
    in_addr adres{};
    // Resolves the machine's own name, so a failed lookup throws here.
    adres.s_addr = LosOp(LocalHostName());
    char tekst[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &adres, tekst, sizeof(tekst));
    return QString::fromLatin1(tekst);
}

void Winsock::setTextMode(qint32 waarde)
{
    if (waarde != 0 && waarde != 1) throw Netfout::Maak(Netfout::OngeldigeWaarde, kBron);
    m_textMode = waarde;
}

qint32 Winsock::BytesReceived() const
{
    // Only a connected or listening socket can be asked; FIONREAD reports the bytes waiting to be
    // read.
    if (m_state != sckConnected && m_state != sckListening)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    int aantal = 0;
    if (ioctl(m_socket, FIONREAD, &aantal) != 0) throw Netfout::Systeemfout(errno, kBron);
    return aantal;
}

namespace
{
qint32 LeesTijd(int socket, int optie)
{
    if (socket < 0) return 0;
    timeval tijd{};
    socklen_t lengte = sizeof(tijd);
    if (getsockopt(socket, SOL_SOCKET, optie, &tijd, &lengte) != 0) return 0;
    // For example, 2 s and 500000 µs give 2500 ms. Without a socket, or when the read fails, the
    // result is 0.
    return qint32(tijd.tv_sec * 1000 + tijd.tv_usec / 1000);
}

void ZetTijd(int socket, int optie, qint32 ms)
{
    // A timeout needs an existing socket, so it can only be set once maakSocket has made one.
    if (socket < 0) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    if (ms < 0) throw Netfout::Maak(Netfout::OngeldigeWaarde, kBron);
    timeval tijd{};
    // For example, 2500 ms becomes 2 s and 500000 µs. SendTimeout also bounds the wait in
    // verstuurNu, where 0 means no limit.
    tijd.tv_sec = ms / 1000;
    tijd.tv_usec = (ms % 1000) * 1000;
    if (setsockopt(socket, SOL_SOCKET, optie, &tijd, sizeof(tijd)) != 0)
        throw Netfout::Systeemfout(errno, kBron);
}
} // namespace

qint32 Winsock::ReceiveTimeout() const
{
    return LeesTijd(m_socket, SO_RCVTIMEO);
}

void Winsock::setReceiveTimeout(qint32 ms)
{
    ZetTijd(m_socket, SO_RCVTIMEO, ms);
}

qint32 Winsock::SendTimeout() const
{
    return LeesTijd(m_socket, SO_SNDTIMEO);
}

void Winsock::setSendTimeout(qint32 ms)
{
    ZetTijd(m_socket, SO_SNDTIMEO, ms);
}

#include "net/winsock.h"
#include "net/netfout.h"
#include "net/wachten.h"
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
const QString kBron = QStringLiteral("Winsock");
const QString kModule = QStringLiteral("modWinsock");

// A failed name lookup is numbered like the platform's host-lookup errors (11000 and up) and
// described by the resolver's own text.
Fout Opzoekfout(int rc)
{
    if (rc == EAI_SYSTEM) return Netfout::Systeemfout(errno, kModule);
    QString tekst = QString::fromLocal8Bit(gai_strerror(rc)).trimmed();
    if (!tekst.endsWith(QLatin1Char('.'))) tekst += QLatin1Char('.');
    return Fout{int(0x80070000u + 11000u + unsigned(rc < 0 ? -rc : rc)), kModule, tekst};
}

// The IPv4 address of a host in network order: a dotted address of four parts of 0 to 255 as it
// stands, anything else through the system's resolver (first IPv4 address).
in_addr_t LosOp(const QString &host)
{
    const QStringList delen = host.split(QLatin1Char('.'));
    bool gestippeld = delen.size() == 4;
    for (const QString &deel : delen) {
        bool getal = false;
        const int waarde = deel.toInt(&getal);
        if (!getal || deel.isEmpty() || waarde < 0 || waarde > 255) gestippeld = false;
    }
    if (gestippeld) return inet_addr(host.toLatin1().constData());
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *lijst = nullptr;
    const int rc = getaddrinfo(host.toLocal8Bit().constData(), nullptr, &hints, &lijst);
    if (rc != 0) throw Opzoekfout(rc);
    in_addr_t adres = 0;
    for (addrinfo *a = lijst; a; a = a->ai_next) {
        if (a->ai_family == AF_INET && a->ai_addrlen >= sizeof(sockaddr_in)) {
            adres = reinterpret_cast<const sockaddr_in *>(a->ai_addr)->sin_addr.s_addr;
            break;
        }
    }
    freeaddrinfo(lijst);
    return adres;
}

Fout MetBron(const Fout &f, const QString &bron)
{
    return Fout{f.Number, bron, f.Description};
}

int Socketfout(int socket)
{
    int fout = 0;
    socklen_t lengte = sizeof(fout);
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &fout, &lengte) != 0) return errno;
    return fout;
}

// Event handlers of the caller may fail; that never reaches the socket's own handling.
template <typename F> void Veilig(F &&raise)
{
    try {
        raise();
    } catch (...) {
    }
}
} // namespace

Winsock::Winsock(QObject *parent) : QObject(parent)
{
    m_rustKlok = new QTimer(this);
    m_rustKlok->setInterval(20);
    connect(m_rustKlok, &QTimer::timeout, this, &Winsock::kijkOfGesloten);
    Initialize();
}

Winsock::~Winsock()
{
    Terminate();
}

void Winsock::Initialize()
{
    m_protocol = sckTCPProtocol;
    m_local.sin_family = AF_INET;
}

void Winsock::Terminate()
{
    m_afbreken = true;
    sluitProcedure();
    m_wachtrij.clear();
}

void Winsock::zetState(qint32 s)
{
    m_state = s;
    m_afbreken = s == sckClosed;
}

// ---- Properties ----

void Winsock::setProtocol(qint32 waarde)
{
    if (m_state != sckClosed) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    if (waarde != sckTCPProtocol && waarde != sckUDPProtocol)
        throw Netfout::Maak(Netfout::OngeldigeWaarde, kBron);
    m_local.sin_family = AF_INET;
    m_protocol = waarde;
}

QString Winsock::RemoteHost() const
{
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
    if (m_protocol == sckTCPProtocol && m_state != sckClosed)
        throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    m_remote.sin_family = AF_INET;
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
    char naam[256] = {};
    if (gethostname(naam, sizeof(naam) - 1) != 0) return QString();
    return QString::fromLocal8Bit(naam);
}

QString Winsock::LocalIP() const
{
    in_addr adres{};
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
    return qint32(tijd.tv_sec * 1000 + tijd.tv_usec / 1000);
}

void ZetTijd(int socket, int optie, qint32 ms)
{
    if (socket < 0) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    if (ms < 0) throw Netfout::Maak(Netfout::OngeldigeWaarde, kBron);
    timeval tijd{};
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

// ---- The socket and its notifications ----

void Winsock::maakSocket()
{
    if (socketGeldig()) return;
    const int soort = m_protocol == sckUDPProtocol ? SOCK_DGRAM : SOCK_STREAM;
    const int s = ::socket(AF_INET, soort | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) throw Netfout::Systeemfout(errno, kBron, QStringLiteral("Could not create socket."));
    m_socket = s;
    m_lees = new QSocketNotifier(qintptr(s), QSocketNotifier::Read, this);
    m_schrijf = new QSocketNotifier(qintptr(s), QSocketNotifier::Write, this);
    m_lees->setEnabled(false);
    m_schrijf->setEnabled(false);
    connect(m_lees, &QSocketNotifier::activated, this, &Winsock::leesbaar);
    connect(m_schrijf, &QSocketNotifier::activated, this, &Winsock::schrijfbaar);
    m_leesRust = false;
    zetState(sckOpen);
}

void Winsock::vraagOpnieuw()
{
    if (!socketGeldig()) return;
    m_lees->setEnabled((m_masker & (FdRead | FdClose | FdAccept)) && !m_leesRust);
    if (m_leesRust && (m_masker & FdClose))
        m_rustKlok->start();
    else
        m_rustKlok->stop();
    m_schrijf->setEnabled((m_masker & FdWrite) || ((m_masker & FdConnect) && m_state == sckConnecting));
}

void Winsock::leesbaar()
{
    if (!socketGeldig()) return;
    if (m_state == sckListening) {
        verwerk(FdAccept, Socketfout(m_socket));
        return;
    }
    if (m_protocol == sckUDPProtocol) {
        verwerk(FdRead, 0);
        return;
    }
    // A connection is told of before any of its data; the read notifier may come first when the peer
    // has written before the event loop turned.
    if (m_state == sckConnecting) {
        verwerk(FdConnect, Socketfout(m_socket));
        if (!socketGeldig() || m_state != sckConnected) return;
    }
    pollfd p{m_socket, short(POLLIN | POLLRDHUP), 0};
    poll(&p, 1, 0);
    const bool einde = p.revents & (POLLRDHUP | POLLHUP | POLLERR);
    int aantal = 0;
    ioctl(m_socket, FIONREAD, &aantal);
    if (aantal > 0 && (m_masker & FdRead)) verwerk(FdRead, 0);
    if (!socketGeldig()) return;
    if (einde) {
        // Whatever is still unread goes with the connection.
        verwerk(FdClose, Socketfout(m_socket));
        return;
    }
    if (aantal == 0) {
        char c = 0;
        const ssize_t r = ::recv(m_socket, &c, 1, MSG_PEEK | MSG_DONTWAIT);
        if (r == 0)
            verwerk(FdClose, 0);
        else if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            verwerk(FdClose, errno);
        return;
    }
    int rest = 0;
    if (socketGeldig() && ioctl(m_socket, FIONREAD, &rest) == 0 && rest > 0) {
        m_leesRust = true;
        vraagOpnieuw();
    }
}

void Winsock::kijkOfGesloten()
{
    if (!socketGeldig() || !m_leesRust) {
        m_rustKlok->stop();
        return;
    }
    pollfd p{m_socket, short(POLLRDHUP), 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
        m_rustKlok->stop();
        verwerk(FdClose, Socketfout(m_socket));
    }
}

void Winsock::schrijfbaar()
{
    if (!socketGeldig()) return;
    if (m_state == sckConnecting) {
        verwerk(FdConnect, Socketfout(m_socket));
        return;
    }
    if (m_masker & FdWrite)
        verwerk(FdWrite, 0);
    else
        vraagOpnieuw();
}

void Winsock::verwerk(int melding, int foutcode)
{
    try {
        if (foutcode != 0) {
            QString tekst = Netfout::Systeemtekst(foutcode);
            switch (melding) {
            case FdAccept:
                sluitProcedure();
                tekst = QStringLiteral("Unable to accept incoming connection. ") + tekst;
                Veilig([&] { emit Error(foutcode, tekst); });
                return;
            case FdWrite:
                Veilig([&] { emit Error(foutcode, tekst); });
                return;
            case FdRead:
                Veilig([&] { emit Error(foutcode, tekst); });
                m_masker &= ~FdConnect;
                vraagOpnieuw();
                return;
            case FdConnect:
                sluitProcedure();
                Veilig([&] { emit Error(foutcode, tekst); });
                return;
            case FdClose:
                Veilig([&] { emit Error(foutcode, tekst); });
                sluitProcedure();
                Veilig([&] { emit CloseConnectionEvent(); });
                return;
            }
            return;
        }
        switch (melding) {
        case FdAccept:
            Veilig([&] { emit ConnectionRequest(m_socket); });
            return;
        case FdWrite:
            m_masker &= ~FdWrite;
            vraagOpnieuw();
            verstuurWachtrij();
            return;
        case FdRead: {
            const qint32 aantal = BytesReceived();
            if (aantal > 0) Veilig([&] { emit DataArrival(aantal); });
            m_masker &= ~FdConnect;
            vraagOpnieuw();
            return;
        }
        case FdConnect:
            zetState(sckConnected);
            vraagOpnieuw();
            Veilig([&] { emit ConnectEvent(); });
            return;
        case FdClose:
            sluitProcedure();
            Veilig([&] { emit CloseConnectionEvent(); });
            return;
        }
    } catch (const Fout &f) {
        if (socketGeldig()) Veilig([&] { emit Error(f.Number, f.Description); });
    }
}

void Winsock::verstuurWachtrij()
{
    // A send that waits lets the event loop run; a write notification meanwhile must not start a
    // second round, or later blocks would overtake the one being sent.
    if (m_wachtrijBezig) return;
    m_wachtrijBezig = true;
    try {
        while (!m_wachtrij.empty() && socketGeldig()) {
            const QByteArray blok = m_wachtrij.front();
            verstuurNu(blok);
            if (!m_wachtrij.empty()) m_wachtrij.pop_front();
        }
    } catch (...) {
        m_wachtrijBezig = false;
        throw;
    }
    m_wachtrijBezig = false;
}

bool Winsock::wachtOp(short gebeurtenis, int ms)
{
    const auto gereed = [this, gebeurtenis] {
        if (m_afbreken || !socketGeldig()) return true;
        pollfd p{m_socket, gebeurtenis, 0};
        return poll(&p, 1, 0) > 0 && (p.revents & (gebeurtenis | POLLERR | POLLHUP));
    };
    WachtTerwijlBezig(ms, gereed);
    if (m_afbreken || !socketGeldig()) return false;
    pollfd p{m_socket, gebeurtenis, 0};
    return poll(&p, 1, 0) > 0;
}

void Winsock::verstuurNu(const QByteArray &bytes)
{
    try {
        if (m_protocol == sckUDPProtocol && !m_remoteHost.isEmpty())
            m_remote.sin_addr.s_addr = LosOp(m_remoteHost);
        const qint32 totaal = qint32(bytes.size());
        qint32 verstuurd = 0;
        while (verstuurd < totaal) {
            if (!socketGeldig()) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
            const char *begin = bytes.constData() + verstuurd;
            const size_t rest = size_t(totaal - verstuurd);
            const ssize_t r = m_protocol == sckUDPProtocol
                                  ? ::sendto(m_socket, begin, rest, MSG_NOSIGNAL,
                                             reinterpret_cast<const sockaddr *>(&m_remote), sizeof(m_remote))
                                  : ::send(m_socket, begin, rest, MSG_NOSIGNAL);
            if (r < 0) {
                const int code = errno;
                if (code == EINTR) continue;
                if (code != EAGAIN && code != EWOULDBLOCK)
                    throw Netfout::Systeemfout(code, kBron, QStringLiteral("Could not send data."));
                if (!wachtOp(POLLOUT, SendTimeout())) {
                    if (m_afbreken || !socketGeldig()) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
                    throw Netfout::Systeemfout(ETIMEDOUT, kBron, QStringLiteral("Could not send data."));
                }
                continue;
            }
            verstuurd += qint32(r);
            Veilig([&] { emit SendProgress(verstuurd, totaal - verstuurd); });
        }
        Veilig([&] { emit SendComplete(); });
    } catch (const Fout &f) {
        throw MetBron(f, kBron);
    }
}

void Winsock::sluitProcedure()
{
    if (socketGeldig()) {
        int aantal = 0;
        if (ioctl(m_socket, FIONREAD, &aantal) == 0 && aantal > 0) {
            QByteArray weg(aantal, '\0');
            (void)::recv(m_socket, weg.data(), size_t(aantal), MSG_DONTWAIT);
        }
        ::shutdown(m_socket, SHUT_RDWR);
        ::close(m_socket);
        // The notifiers may be the very ones whose signal is being handled.
        for (QSocketNotifier *melder : {m_lees, m_schrijf}) {
            if (!melder) continue;
            melder->setEnabled(false);
            melder->disconnect(this);
            melder->deleteLater();
        }
        m_lees = m_schrijf = nullptr;
        m_socket = -1;
    }
    m_masker = 0;
    m_leesRust = false;
    m_rustKlok->stop();
    zetState(sckClosed);
}

// ---- Methods ----

void Winsock::Connect(const QString &RemoteHost, qint32 RemotePort, bool Synchronous)
{
    if (m_state != sckClosed) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    const QString host = RemoteHost.isEmpty() ? m_remoteHost : RemoteHost;
    const qint32 poort = RemotePort <= 0 ? this->RemotePort() : RemotePort;
    try {
        maakSocket();
        m_remote.sin_family = AF_INET;
        m_remote.sin_port = htons(quint16(poort));
        zetState(sckResolvingHost);
        m_remote.sin_addr.s_addr = LosOp(host);
        m_remoteHost = host;
        zetState(sckHostResolved);
        if (!Synchronous) m_masker = FdClose | FdConnect | FdRead;
        zetState(sckConnecting);
        vraagOpnieuw();
        if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&m_remote), sizeof(m_remote)) == 0) {
            zetState(sckConnected);
        } else if (errno != EINPROGRESS) {
            throw Netfout::Systeemfout(errno, kBron);
        } else if (Synchronous) {
            // A synchronous connect waits here with the windows alive; closing the object ends it.
            if (!wachtOp(POLLOUT, SendTimeout())) {
                if (m_afbreken || !socketGeldig()) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
                throw Netfout::Systeemfout(ETIMEDOUT, kBron);
            }
            const int fout = Socketfout(m_socket);
            if (fout != 0) throw Netfout::Systeemfout(fout, kBron);
            zetState(sckConnected);
        }
        m_wachtrij.clear();
        if (Synchronous) m_masker = FdClose | FdRead;
        vraagOpnieuw();
    } catch (const Fout &f) {
        sluitProcedure();
        throw MetBron(f, kBron);
    }
}

void Winsock::Bind(qint32 LocalPort, const QString &LocalIP)
{
    if (m_state != sckClosed) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    try {
        maakSocket();
        sockaddr_in adres = m_local;
        adres.sin_family = AF_INET;
        if (!LocalIP.isEmpty())
            adres.sin_addr.s_addr = inet_addr(LocalIP.toLatin1().constData());
        else if (qint32(ntohl(adres.sin_addr.s_addr)) <= 0)
            adres.sin_addr.s_addr = htonl(INADDR_ANY);
        if (LocalPort > 0) adres.sin_port = htons(quint16(LocalPort));
        if (::bind(m_socket, reinterpret_cast<const sockaddr *>(&adres), sizeof(adres)) != 0)
            throw Netfout::Systeemfout(errno, kBron);
        m_local = adres;
    } catch (const Fout &f) {
        throw MetBron(f, kBron);
    }
}

void Winsock::Listen()
{
    if (m_state != sckClosed && m_state != sckOpen) throw Netfout::Maak(Netfout::VerkeerdeToestand, kBron);
    try {
        if (m_state != sckOpen) Bind(0, QString());
        if (::listen(m_socket, SOMAXCONN) != 0 && errno != EINPROGRESS)
            throw Netfout::Systeemfout(errno, kBron);
        m_wachtrij.clear();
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
        sluitProcedure();
        m_socket = nieuw;
        m_lees = new QSocketNotifier(qintptr(nieuw), QSocketNotifier::Read, this);
        m_schrijf = new QSocketNotifier(qintptr(nieuw), QSocketNotifier::Write, this);
        connect(m_lees, &QSocketNotifier::activated, this, &Winsock::leesbaar);
        connect(m_schrijf, &QSocketNotifier::activated, this, &Winsock::schrijfbaar);
        m_wachtrij.clear();
        m_masker = FdClose | FdWrite | FdRead;
        zetState(sckConnected);
        vraagOpnieuw();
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
        if (b.isEmpty()) throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
        return b;
    }
    case QMetaType::QString: {
        const QString s = Data.toString();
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
    m_wachtrij.push_back(std::move(bytes));
    m_masker |= FdWrite;
    vraagOpnieuw();
}

void Winsock::SendData(const char *Data, qint32 DataLen, bool Synchronous)
{
    if (!Data || DataLen <= 0) throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
    SendData(QVariant(QByteArray(Data, DataLen)), DataLen, Synchronous);
}

QByteArray Winsock::ontvang(qint32 aantal)
{
    try {
        QByteArray buffer(aantal, '\0');
        qint32 ontvangen = 0;
        while (ontvangen < aantal) {
            if (!socketGeldig()) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
            const ssize_t r = ::recv(m_socket, buffer.data() + ontvangen, size_t(aantal - ontvangen), 0);
            if (r > 0) {
                ontvangen += qint32(r);
                if (m_protocol == sckUDPProtocol) break;
                continue;
            }
            if (r == 0) throw Netfout::Systeemfout(ECONNRESET, kBron, QStringLiteral("Could not read data."));
            const int code = errno;
            if (code == EINTR) continue;
            if (code != EAGAIN && code != EWOULDBLOCK)
                throw Netfout::Systeemfout(code, kBron, QStringLiteral("Could not read data."));
            if (!wachtOp(POLLIN, ReceiveTimeout()))
                throw Netfout::Systeemfout(ETIMEDOUT, kBron, QStringLiteral("Could not read data."));
        }
        buffer.truncate(ontvangen);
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
    if (MaxLen == 0 || MaxLen > aantal) MaxLen = aantal;
    qint32 soort = DataType;
    if (soort != vbString && soort != vbByteArray) {
        if (Data.typeId() == QMetaType::QString)
            soort = vbString;
        else if (Data.typeId() == QMetaType::QByteArray)
            soort = vbByteArray;
        else
            throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
    }
    const QByteArray bytes = MaxLen > 0 ? ontvang(MaxLen) : QByteArray();
    if (soort == vbByteArray) {
        Data = bytes;
    } else if (m_textMode == 1) {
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
    if (!Data || MaxLen <= 0 || MaxLen > aantal) throw Netfout::Maak(Netfout::OngeldigArgument, kBron);
    const QByteArray bytes = ontvang(MaxLen);
    std::copy(bytes.begin(), bytes.end(), Data);
    return qint32(bytes.size());
}

void Winsock::CloseConnection()
{
    if (m_state == sckClosed) return;
    sluitProcedure();
    Veilig([&] { emit CloseConnectionEvent(); });
}

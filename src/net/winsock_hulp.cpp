/*
 * Helpers shared by the socket files. LosOp turns a host into an IPv4 address: it parses a dotted
 * quad directly and asks getaddrinfo for anything else. Resolver failures become Fout values with
 * the source modWinsock. MetBron relabels an error's source, and Socketfout reads a socket's
 * pending error.
 */
#include "net/winsock_hulp.h"
#include "net/netfout.h"
#include <QStringList>
#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <sys/socket.h>

namespace
{
const QString kModule = QStringLiteral("modWinsock");

// A failed name lookup is numbered like the platform's host-lookup errors (11000 and up) and
// described by the resolver's own text.
Fout Opzoekfout(int rc)
{
    // With EAI_SYSTEM the real cause is in errno.
    if (rc == EAI_SYSTEM) return Netfout::Systeemfout(errno, kModule);
    QString tekst = QString::fromLocal8Bit(gai_strerror(rc)).trimmed();
    if (!tekst.endsWith(QLatin1Char('.'))) tekst += QLatin1Char('.');
    // Negative resolver codes are made positive first; for example, rc -2 gives 0x80070000 +
    // 11002.
    return Fout{int(0x80070000u + 11000u + unsigned(rc < 0 ? -rc : rc)), kModule, tekst};
}
} // namespace

namespace Winsockhulp
{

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
        // The first IPv4 entry is taken. If the list holds none, the result stays 0.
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
    // When SO_ERROR itself cannot be read, the failure of getsockopt is returned in its place.
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &fout, &lengte) != 0) return errno;
    return fout;
}

} // namespace Winsockhulp

#pragma once
// What the files of the socket object share: the source its errors carry, the address lookup and the
// shielding from the caller's event handlers.
#include "core/fout.h"
#include <QString>
#include <netinet/in.h>

namespace Winsockhulp
{
inline const QString kBron = QStringLiteral("Winsock");

// The IPv4 address of a host in network order: a dotted address of four parts of 0 to 255 as it
// stands, anything else through the system's resolver (first IPv4 address).
in_addr_t LosOp(const QString &host);

// The same error, raised from bron.
Fout MetBron(const Fout &f, const QString &bron);

// The pending error of a socket (SO_ERROR), or errno when it cannot be read.
int Socketfout(int socket);

// Event handlers of the caller may fail; that never reaches the socket's own handling.
template <typename F> void Veilig(F &&raise)
{
    try {
        raise();
    } catch (...) {
    }
}
} // namespace Winsockhulp

// The socket object's plumbing: the socket itself, the notifications that drive its events, the send
// queue and the closing procedure.
#include "net/netfout.h"
#include "net/wachten.h"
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

// Makes the socket only once, non-blocking, with both notifiers off until vraagOpnieuw enables
// them by the event mask. A failure throws before any field changes. On success the object is in
// state open.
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

// Matches the notifiers to the mask. Reading is on for read, close or accept, unless reading
// rests. Writing is on for write, or for connect while connecting, because a finished connect
// shows as writable.
void Winsock::vraagOpnieuw()
{
    if (!socketGeldig()) return;
    m_lees->setEnabled((m_masker & (FdRead | FdClose | FdAccept)) && !m_leesRust);
    // While reading rests, the read notifier is off, so only this timer can notice a close.
    if (m_leesRust && (m_masker & FdClose))
        m_rustKlok->start();
    else
        m_rustKlok->stop();
    m_schrijf->setEnabled((m_masker & FdWrite) || ((m_masker & FdConnect) && m_state == sckConnecting));
}

void Winsock::leesbaar()
{
    if (!socketGeldig()) return;
    // On a listening socket, readability means a connection is waiting.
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
        // A handler may close the object, and a failed connect closes it, so the method stops
        // unless the connection now stands.
        verwerk(FdConnect, Socketfout(m_socket));
        if (!socketGeldig() || m_state != sckConnected) return;
    }
    // The zero-timeout poll only learns whether the peer hung up; POLLRDHUP also marks a half
    // close.
    pollfd p{m_socket, short(POLLIN | POLLRDHUP), 0};
    poll(&p, 1, 0);
    const bool einde = p.revents & (POLLRDHUP | POLLHUP | POLLERR);
    int aantal = 0;
    ioctl(m_socket, FIONREAD, &aantal);
    // Data is announced first, so DataArrival can be handled before the close below discards what
    // is left.
    if (aantal > 0 && (m_masker & FdRead)) verwerk(FdRead, 0);
    // A DataArrival handler may have closed the object.
    if (!socketGeldig()) return;
    if (einde) {
        // Whatever is still unread goes with the connection.
        verwerk(FdClose, Socketfout(m_socket));
        return;
    }
    // Readable with nothing waiting: a peek of 0 bytes means an orderly close, and a real error
    // closes with its code. A would-block or interrupted peek is ignored.
    if (aantal == 0) {
        char c = 0;
        const ssize_t r = ::recv(m_socket, &c, 1, MSG_PEEK | MSG_DONTWAIT);
        if (r == 0)
            verwerk(FdClose, 0);
        else if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            verwerk(FdClose, errno);
        return;
    }
    // If data stays unread after DataArrival, the read notifier rests; otherwise it would fire
    // again on every turn of the event loop.
    int rest = 0;
    if (socketGeldig() && ioctl(m_socket, FIONREAD, &rest) == 0 && rest > 0) {
        m_leesRust = true;
        vraagOpnieuw();
    }
}

void Winsock::kijkOfGesloten()
{
    // Once reading no longer rests, the timer stops itself.
    if (!socketGeldig() || !m_leesRust) {
        m_rustKlok->stop();
        return;
    }
    pollfd p{m_socket, short(POLLRDHUP), 0};
    // Only a hang-up or an error counts; data arriving meanwhile does not end the rest.
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
        m_rustKlok->stop();
        verwerk(FdClose, Socketfout(m_socket));
    }
}

void Winsock::schrijfbaar()
{
    if (!socketGeldig()) return;
    // Writable while connecting means the connect finished; SO_ERROR tells whether it failed.
    if (m_state == sckConnecting) {
        verwerk(FdConnect, Socketfout(m_socket));
        return;
    }
    if (m_masker & FdWrite)
        verwerk(FdWrite, 0);
    else
        vraagOpnieuw();
}

// Turns a notification and its error code into events. Each emit goes through Veilig, so a handler
// that throws cannot break the socket's own handling. A Fout raised here by BytesReceived or the
// send queue becomes an Error event, but only while the socket still exists.
void Winsock::verwerk(int melding, int foutcode)
{
    try {
        if (foutcode != 0) {
            QString tekst = Netfout::Systeemtekst(foutcode);
            switch (melding) {
            case FdAccept:
                // A failed accept closes the listening socket before the error is reported.
                sluitProcedure();
                tekst = QStringLiteral("Unable to accept incoming connection. ") + tekst;
                Veilig([&] { emit Error(foutcode, tekst); });
                return;
            case FdWrite:
                Veilig([&] { emit Error(foutcode, tekst); });
                return;
            case FdRead:
                Veilig([&] { emit Error(foutcode, tekst); });
                // After a read, a connect notification is no longer wanted.
                m_masker &= ~FdConnect;
                vraagOpnieuw();
                return;
            case FdConnect:
                sluitProcedure();
                Veilig([&] { emit Error(foutcode, tekst); });
                return;
            case FdClose:
                // The order is error, then close, then the close event, so handlers of the close
                // event see the object already closed.
                Veilig([&] { emit Error(foutcode, tekst); });
                sluitProcedure();
                Veilig([&] { emit CloseConnectionEvent(); });
                return;
            }
            return;
        }
        switch (melding) {
        case FdAccept:
            // The listening socket's own handle is passed as the RequestID.
            Veilig([&] { emit ConnectionRequest(m_socket); });
            return;
        case FdWrite:
            // The write notification is used once: it is cleared and the notifier switched off
            // before the queue is sent, so a send that waits does not trigger it again.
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
            // The state changes first, so vraagOpnieuw stops the write notifier that served the
            // connect, and ConnectEvent handlers see the object connected.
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
            // A block leaves the queue only after it is fully sent. The check covers a queue
            // emptied meanwhile by Terminate from a handler.
            if (!m_wachtrij.empty()) m_wachtrij.pop_front();
        }
    } catch (...) {
        // The busy flag is cleared even when a send fails, so a later round can start; the error
        // goes on to the caller.
        m_wachtrijBezig = false;
        throw;
    }
    m_wachtrijBezig = false;
}

bool Winsock::wachtOp(short gebeurtenis, int ms)
{
    // The wait also ends at once when the object aborts or loses its socket, so a closed object
    // never blocks here.
    const auto gereed = [this, gebeurtenis] {
        if (m_afbreken || !socketGeldig()) return true;
        pollfd p{m_socket, gebeurtenis, 0};
        return poll(&p, 1, 0) > 0 && (p.revents & (gebeurtenis | POLLERR | POLLHUP));
    };
    WachtTerwijlBezig(ms, gereed);
    // True only if the socket still exists and a final poll reports the event or an error on it.
    if (m_afbreken || !socketGeldig()) return false;
    pollfd p{m_socket, gebeurtenis, 0};
    return poll(&p, 1, 0) > 0;
}

void Winsock::verstuurNu(const QByteArray &bytes)
{
    try {
        // For UDP the host name is looked up again before each block is sent.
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
                // An interrupted send is simply retried. Would-block waits up to SendTimeout for
                // room and then tries again.
                if (code == EINTR) continue;
                if (code != EAGAIN && code != EWOULDBLOCK)
                    throw Netfout::Systeemfout(code, kBron, QStringLiteral("Could not send data."));
                if (!wachtOp(POLLOUT, SendTimeout())) {
                    // Closed during the wait counts as cancelled; otherwise the wait timed out.
                    if (m_afbreken || !socketGeldig()) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
                    throw Netfout::Systeemfout(ETIMEDOUT, kBron, QStringLiteral("Could not send data."));
                }
                continue;
            }
            verstuurd += qint32(r);
            // For example, 10000 bytes sent as 6000 and then 4000 give SendProgress(6000, 4000)
            // and then (10000, 0).
            Veilig([&] { emit SendProgress(verstuurd, totaal - verstuurd); });
        }
        Veilig([&] { emit SendComplete(); });
    } catch (const Fout &f) {
        // Each error leaving here carries the source Winsock, including lookup errors that LosOp
        // raised as modWinsock.
        throw MetBron(f, kBron);
    }
}

void Winsock::sluitProcedure()
{
    // Without a socket only the fields below are reset, so the method can be called on an object
    // that is already closed.
    if (socketGeldig()) {
        int aantal = 0;
        if (ioctl(m_socket, FIONREAD, &aantal) == 0 && aantal > 0) {
            // Data still waiting is read away and dropped before the socket is shut down.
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
        // Cleared so socketGeldig turns false and every later notification or wait sees the object
        // closed.
        m_lees = m_schrijf = nullptr;
        m_socket = -1;
    }
    m_masker = 0;
    m_leesRust = false;
    m_rustKlok->stop();
    // Closing also raises the abort flag, which ends any wachtOp still running.
    zetState(sckClosed);
}

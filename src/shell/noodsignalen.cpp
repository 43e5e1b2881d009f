#include "shell/noodsignalen.h"
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The one piece of process-wide state: a signal handler can reach nothing else. Written once, before
// the handlers are installed, and reset when they are taken away.
volatile std::sig_atomic_t &schrijfkant()
{
    static volatile std::sig_atomic_t fd = -1;
    return fd;
}

void bijSignaal(int signaal)
{
    const int fd = schrijfkant();
    if (fd < 0) return;
    const unsigned char byte = static_cast<unsigned char>(signaal);
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
}

constexpr int kSignalen[] = {SIGTERM, SIGHUP, SIGINT};
} // namespace

Noodsignalen::Noodsignalen(QObject *parent) : QObject(parent)
{
    // One receiver a process: a second one (a test's second window) leaves the first in charge.
    if (schrijfkant() >= 0) return;
    int paar[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0) return;
    schrijfkant() = paar[1];
    m_lezen = paar[0];
    m_melder = new QSocketNotifier(m_lezen, QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        if (::read(m_lezen, &byte, 1) == 1) emit ontvangen(byte);
    });
    struct sigaction actie {
    };
    actie.sa_handler = bijSignaal;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = SA_RESTART;
    for (int s : kSignalen)
        ::sigaction(s, &actie, nullptr);
}

Noodsignalen::~Noodsignalen()
{
    if (m_lezen < 0) return;
    for (int s : kSignalen)
        ::signal(s, SIG_DFL);
    ::close(schrijfkant());
    schrijfkant() = -1;
    ::close(m_lezen);
}

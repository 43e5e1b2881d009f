#pragma once
// SMTP servers on a free loopback port for one test, started by the test and stopped at its end:
// - SmtpProefserver: aiosmtpd run by tests/data/smtp/smtp_server.py, which records what it received;
// - SmtpDraaiboekserver: a server written here, on its own thread, that follows a script: a reply may
//   go out in pieces with pauses between them, and the server may stop reading or stop answering;
// - OnbeantwoordePoort: a port whose connects are never answered.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class SmtpProefserver
{
  public:
    SmtpProefserver() = default;
    SmtpProefserver(const SmtpProefserver &) = delete;
    SmtpProefserver &operator=(const SmtpProefserver &) = delete;
    ~SmtpProefserver() { Stop(); }

    // extra: "--rcpt", "550" / "--data", "554" / "--stil". False when it did not come up in time.
    bool Start(const QStringList &extra = {})
    {
        if (!m_map.isValid()) return false;
        QTcpServer vrij;
        if (!vrij.listen(QHostAddress::LocalHost, 0)) return false;
        m_poort = vrij.serverPort();
        vrij.close();
        m_proces.setProcessChannelMode(QProcess::ForwardedChannels);
        m_proces.start(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(HORTELBRINK_TEST_DATA "/smtp/smtp_server.py"), m_map.path(),
                                   QString::number(m_poort)} +
                           extra);
        if (!m_proces.waitForStarted(5000)) return false;
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < 15000) {
            if (QFile::exists(m_map.filePath(QStringLiteral("gereed")))) return true;
            if (m_proces.state() == QProcess::NotRunning) return false;
            QTest::qWait(20);
        }
        return false;
    }

    void Stop()
    {
        if (m_proces.state() == QProcess::NotRunning) return;
        m_proces.kill();
        m_proces.waitForFinished(5000);
    }

    quint16 Poort() const { return m_poort; }
    QString Relay() const { return QStringLiteral("127.0.0.1:%1").arg(m_poort); }

    // The commands the server handled, one per line ("HELO x", "MAIL a", "RCPT a", "DATA", "QUIT").
    QStringList Dialoog() const
    {
        return QString::fromUtf8(Lees(QStringLiteral("dialoog.txt")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Waits (with the event loop running) until the dialogue holds the line.
    bool WachtOp(const QString &regel, int ms = 5000) const
    {
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < ms) {
            if (Dialoog().contains(regel)) return true;
            QTest::qWait(20);
        }
        return false;
    }
    QByteArray Ruw() const { return Lees(QStringLiteral("ruw.bin")); }
    QByteArray Bericht() const { return Lees(QStringLiteral("bericht.bin")); }
    QByteArray Bijlage() const { return Lees(QStringLiteral("bijlage.bin")); }
    bool HeeftBijlage() const { return QFile::exists(m_map.filePath(QStringLiteral("bijlage.bin"))); }

  private:
    QByteArray Lees(const QString &naam) const
    {
        QFile f(m_map.filePath(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_map;
    QProcess m_proces;
    quint16 m_poort = 0;
};

class SmtpDraaiboekserver
{
  public:
    struct Draaiboek {
        // The greeting, as the pieces it goes out in.
        QList<QByteArray> Groet = {"220 draaiboek gereed\r\n"};
        // Replies by command word ("HELO", "MAIL", "RCPT", "DATA", "QUIT", and "." for the end of the
        // message), each as its pieces; a command without one gets the usual good reply.
        QMap<QByteArray, QList<QByteArray>> Antwoorden;
        // Between two pieces of one reply.
        int Pauze = 150;
        // Before the reply to the end of the message.
        int PauzeNaPunt = 0;
        // MAIL FROM and RCPT TO without angle brackets get 501, as strict relays do.
        bool Strikt = false;
        // After its reply to DATA the server reads nothing more.
        bool StopLezenNaData = false;
        // The server takes the message and never answers it.
        bool ZwijgNaPunt = false;
        // After this command word the server closes the connection without a reply.
        QByteArray SluitNa;
        // Kept small, so that a server that stops reading holds the client up soon.
        int Ontvangbuffer = 4096;
    };

    SmtpDraaiboekserver() = default;
    SmtpDraaiboekserver(const SmtpDraaiboekserver &) = delete;
    SmtpDraaiboekserver &operator=(const SmtpDraaiboekserver &) = delete;
    ~SmtpDraaiboekserver() { Stop(); }

    bool Start() { return Start(Draaiboek()); }
    bool Start(const Draaiboek &draaiboek)
    {
        m_draaiboek = draaiboek;
        m_luister = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_luister < 0) return false;
        ::setsockopt(m_luister, SOL_SOCKET, SO_RCVBUF, &m_draaiboek.Ontvangbuffer, sizeof(int));
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lengte = sizeof(adres);
        if (::bind(m_luister, reinterpret_cast<sockaddr *>(&adres), sizeof(adres)) != 0 ||
            ::listen(m_luister, 4) != 0 ||
            ::getsockname(m_luister, reinterpret_cast<sockaddr *>(&adres), &lengte) != 0)
            return false;
        m_poort = ntohs(adres.sin_port);
        m_draad = std::thread([this] { draai(); });
        return true;
    }

    void Stop()
    {
        m_stop = true;
        if (m_draad.joinable()) m_draad.join();
        if (m_luister >= 0) ::close(m_luister);
        m_luister = -1;
    }

    quint16 Poort() const { return m_poort; }
    QString Relay() const { return QStringLiteral("127.0.0.1:%1").arg(m_poort); }

    // The command lines the server got, in order.
    QStringList Opdrachten() const
    {
        std::lock_guard<std::mutex> slot(m_slot);
        return m_opdrachten;
    }
    // The last message as delivered (dots undone, without the final "."), and how many were taken.
    QByteArray Bericht() const
    {
        std::lock_guard<std::mutex> slot(m_slot);
        return m_bericht;
    }
    int Berichten() const { return m_berichten; }
    int Verbindingen() const { return m_verbindingen; }
    // A command arrived while the server was still writing a reply (or its greeting).
    bool TeVroeg() const { return m_teVroeg; }

  private:
    void draai()
    {
        while (!m_stop) {
            pollfd p{m_luister, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int verbinding = ::accept4(m_luister, nullptr, nullptr, SOCK_CLOEXEC);
            if (verbinding < 0) continue;
            ++m_verbindingen;
            const int aan = 1;
            ::setsockopt(verbinding, IPPROTO_TCP, TCP_NODELAY, &aan, sizeof(aan));
            bedien(verbinding);
            ::close(verbinding);
        }
    }

    void slaap(int ms) const
    {
        for (int i = 0; i < ms / 10 && !m_stop; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    void wachtTotStop() const
    {
        while (!m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    void stuur(int verbinding, const QList<QByteArray> &stukken)
    {
        for (qsizetype i = 0; i < stukken.size(); ++i) {
            if (i > 0) {
                slaap(m_draaiboek.Pauze);
                pollfd p{verbinding, POLLIN, 0};
                if (::poll(&p, 1, 0) > 0) m_teVroeg = true;
            }
            if (!stukken[i].isEmpty())
                (void)::send(verbinding, stukken[i].constData(), stukken[i].size(), MSG_NOSIGNAL);
        }
    }

    // One line without its CR LF; false when the connection ended or the test is over.
    bool leesRegel(int verbinding, QByteArray &regel)
    {
        for (;;) {
            const qsizetype einde = m_buffer.indexOf("\r\n");
            if (einde >= 0) {
                regel = m_buffer.left(einde);
                m_buffer.remove(0, einde + 2);
                return true;
            }
            if (m_stop) return false;
            pollfd p{verbinding, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char blok[65536];
            const ssize_t n = ::recv(verbinding, blok, sizeof(blok), 0);
            if (n <= 0) return false;
            m_buffer.append(blok, n);
        }
    }

    QList<QByteArray> antwoord(const QByteArray &woord, const QByteArray &standaard) const
    {
        return m_draaiboek.Antwoorden.value(woord, {standaard});
    }

    void bedien(int verbinding)
    {
        m_buffer.clear();
        stuur(verbinding, m_draaiboek.Groet);
        QByteArray regel;
        while (leesRegel(verbinding, regel)) {
            {
                std::lock_guard<std::mutex> slot(m_slot);
                m_opdrachten << QString::fromLatin1(regel);
            }
            const QByteArray woord = regel.left(4).toUpper();
            if (woord == m_draaiboek.SluitNa) return;
            if ((woord == "MAIL" || woord == "RCPT") && m_draaiboek.Strikt && !regel.contains(":<")) {
                stuur(verbinding, {"501 5.5.4 adres tussen < en > verwacht\r\n"});
            } else if (woord == "HELO") {
                stuur(verbinding, antwoord(woord, "250 draaiboek\r\n"));
            } else if (woord == "MAIL" || woord == "RCPT") {
                stuur(verbinding, antwoord(woord, "250 goed\r\n"));
            } else if (woord == "QUIT") {
                stuur(verbinding, antwoord(woord, "221 tot ziens\r\n"));
                return;
            } else if (woord == "DATA") {
                stuur(verbinding, antwoord(woord, "354 ga je gang\r\n"));
                if (m_draaiboek.StopLezenNaData) {
                    wachtTotStop();
                    return;
                }
                if (!leesBericht(verbinding)) return;
                if (m_draaiboek.ZwijgNaPunt) {
                    wachtTotStop();
                    return;
                }
                slaap(m_draaiboek.PauzeNaPunt);
                stuur(verbinding, antwoord(".", "250 bericht aangenomen\r\n"));
            } else {
                stuur(verbinding, {"500 onbekend\r\n"});
            }
        }
    }

    bool leesBericht(int verbinding)
    {
        QByteArray bericht, regel;
        while (leesRegel(verbinding, regel)) {
            if (regel == ".") {
                std::lock_guard<std::mutex> slot(m_slot);
                m_bericht = bericht;
                ++m_berichten;
                return true;
            }
            if (regel.startsWith('.')) regel.remove(0, 1);
            bericht += regel + "\r\n";
        }
        return false;
    }

    Draaiboek m_draaiboek;
    int m_luister = -1;
    quint16 m_poort = 0;
    std::thread m_draad;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_berichten{0};
    std::atomic<int> m_verbindingen{0};
    std::atomic<bool> m_teVroeg{false};
    mutable std::mutex m_slot;
    QStringList m_opdrachten;
    QByteArray m_bericht;
    QByteArray m_buffer;
};

// A loopback port whose listener takes no connection and whose queue is full already: the platform
// drops every further connect attempt, so a connect to it is never answered.
class OnbeantwoordePoort
{
  public:
    OnbeantwoordePoort() = default;
    OnbeantwoordePoort(const OnbeantwoordePoort &) = delete;
    OnbeantwoordePoort &operator=(const OnbeantwoordePoort &) = delete;
    ~OnbeantwoordePoort()
    {
        for (int s : {m_vuller, m_luister})
            if (s >= 0) ::close(s);
    }

    bool Start()
    {
        m_luister = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lengte = sizeof(adres);
        if (m_luister < 0 || ::bind(m_luister, reinterpret_cast<sockaddr *>(&adres), sizeof(adres)) != 0 ||
            ::listen(m_luister, 0) != 0 ||
            ::getsockname(m_luister, reinterpret_cast<sockaddr *>(&adres), &lengte) != 0)
            return false;
        m_poort = ntohs(adres.sin_port);
        // The one connection the queue holds.
        m_vuller = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_vuller >= 0 && ::connect(m_vuller, reinterpret_cast<sockaddr *>(&adres), sizeof(adres)) == 0;
    }

    quint16 Poort() const { return m_poort; }
    QString Relay() const { return QStringLiteral("127.0.0.1:%1").arg(m_poort); }

  private:
    int m_luister = -1;
    int m_vuller = -1;
    quint16 m_poort = 0;
};

#include "net/send_mail.h"
#include "net/netfout.h"
#include "net/smtp_tekst.h"
#include "net/uuencode.h"
#include "net/wachten.h"
#include "net/winsock.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace
{
const QString kBron = QStringLiteral("SendMail");

QString LaatsteDeel(const QString &pad)
{
    const qsizetype scheiding =
        std::max({pad.lastIndexOf(QLatin1Char('\\')), pad.lastIndexOf(QLatin1Char('/')),
                  pad.lastIndexOf(QLatin1Char(':'))});
    return pad.mid(scheiding + 1);
}
} // namespace

SendMail::SendMail(QObject *parent) : QObject(parent) {}

SendMail::~SendMail()
{
    delete m_socket;
}

void SendMail::setImportance(qint32 waarde)
{
    if (waarde < 0 || waarde > 2) throw Netfout::Maak(Netfout::OngeldigeWaarde, kBron);
    m_importance = waarde;
}

void SendMail::SmtpConnect(const QString &RemoteHost, qint32 port)
{
    if (!m_socket) {
        m_socket = new Winsock;
        connect(m_socket, &Winsock::ConnectEvent, this, &SendMail::gebeurd);
        connect(m_socket, &Winsock::CloseConnectionEvent, this, &SendMail::gebeurd);
        connect(m_socket, &Winsock::SendComplete, this, &SendMail::gebeurd);
        connect(m_socket, &Winsock::Error, this, &SendMail::gebeurd);
        connect(m_socket, &Winsock::DataArrival, this, &SendMail::leesAntwoord);
    }
    if (m_socket->State() != Winsock::sckClosed) m_socket->CloseConnection();
    m_socket->setRemoteHost(RemoteHost);
    m_socket->setRemotePort(port);
    m_gebeurd = false;
    m_socket->Connect(QString(), 0, true);
    // The greeting normally ends this pause.
    WachtTerwijlBezig(m_antwoordtijd, [this] { return m_gebeurd || m_afgebroken; });
    if (m_afgebroken) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
    if (m_socket->State() != Winsock::sckConnected)
        throw Netfout::Maak(Netfout::OngeldigArgument, kBron,
                            QStringLiteral("Could not connect to SMTP server."));
}

void SendMail::AttachFile(const QString &path, const QString &FileName, qint32 UnixModes)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) throw Netfout::Maak(Netfout::BestandNietGevonden, kBron);
    m_bijlagen.append(
        Bijlage{path, FileName.isEmpty() ? LaatsteDeel(path) : FileName, UnixModes == -1 ? 664 : UnixModes});
}

void SendMail::leesAntwoord()
{
    m_gebeurd = true;
    m_antwoordcode = 0;
    QVariant tekst = QString();
    m_socket->GetData(tekst, Winsock::vbString);
    m_antwoordtekst = tekst.toString();
    bool getal = false;
    const int code = m_antwoordtekst.left(3).toInt(&getal);
    if (getal && m_antwoordtekst.size() >= 3) m_antwoordcode = code;
    if (m_antwoordcode >= 400) Disconnect();
}

void SendMail::Disconnect()
{
    try {
        if (m_socket && m_socket->State() == Winsock::sckConnected) {
            // Straight to the platform, so the line is on its way before the socket closes.
            m_socket->SendData(QVariant(QByteArrayLiteral("QUIT\r\n")), 0, true);
            m_socket->CloseConnection();
        }
    } catch (...) {
        if (m_socket) m_socket->CloseConnection();
    }
}

void SendMail::Afbreken()
{
    m_afgebroken = true;
    if (m_socket) m_socket->CloseConnection();
}

void SendMail::verstuur(QByteArray bytes)
{
    m_antwoordcode = 0;
    m_gebeurd = false;
    // Within the message only the final "." may begin a line with a single dot.
    if (m_inBericht) bytes = Verdubbelpunt(bytes);
    m_socket->SendData(QVariant(bytes), 0, false);
}

void SendMail::verstuurRegel(const QString &tekst)
{
    verstuur(tekst.toLocal8Bit() + "\r\n");
}

bool SendMail::bytesWachten() const
{
    try {
        return m_socket && m_socket->State() == Winsock::sckConnected && m_socket->BytesReceived() > 0;
    } catch (const Fout &) {
        return false;
    }
}

int SendMail::wachtOpAntwoord()
{
    // A closed connection will not answer any more; no reason to sit out the time-out.
    WachtTerwijlBezig(m_antwoordtijd, [this] {
        return m_antwoordcode != 0 || m_afgebroken || bytesWachten() ||
               m_socket->State() != Winsock::sckConnected;
    });
    QCoreApplication::processEvents();
    if (m_antwoordcode == 0 && bytesWachten()) leesAntwoord();
    return m_antwoordcode;
}

void SendMail::opdracht(const QString &regel, std::initializer_list<int> goed, const char *mislukt)
{
    verstuurRegel(regel);
    const int code = wachtOpAntwoord();
    if (std::find(goed.begin(), goed.end(), code) == goed.end())
        throw Netfout::Maak(Netfout::OngeldigArgument, kBron, QString::fromLatin1(mislukt));
}

void SendMail::verstuurBijlage(const Bijlage &bijlage)
{
    QFile bestand(bijlage.Pad);
    if (!bestand.exists()) throw Netfout::Maak(Netfout::BestandNietGevonden, kBron);
    if (!bestand.open(QIODevice::ReadOnly)) throw Netfout::Maak(75, kBron);
    const QByteArray inhoud = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) throw Netfout::Maak(75, kBron);
    // A data line may begin with "." (a last piece of 14 bytes); it is doubled like any other.
    for (const QByteArray &regel : UuBlok(inhoud, bijlage.Modus, LaatsteDeel(bijlage.Pad)))
        verstuur(regel);
}

void SendMail::SendMessage()
{
    if (!m_socket || m_socket->State() != Winsock::sckConnected)
        throw Netfout::Maak(Netfout::NietVerbonden, kBron, QStringLiteral("Not Connected."));
    try {
        // A line break in a command or a header line would let the text write commands or headers
        // of its own; such a message does not leave at all.
        for (const QString *veld : {&From, &SendTo, &Cc, &Bcc, &ReplyTo, &Subject})
            if (HeeftRegelbreuk(*veld))
                throw Netfout::Maak(Netfout::OngeldigArgument, kBron,
                                    QStringLiteral("An address or the subject holds a line break."));
        for (const Bijlage &b : m_bijlagen)
            if (HeeftRegelbreuk(b.Pad))
                throw Netfout::Maak(Netfout::OngeldigArgument, kBron,
                                    QStringLiteral("An attachment's name holds a line break."));

        opdracht(QStringLiteral("HELO ") + HeloDomein(From), {220, 250, 354}, "The command HELO failed.");
        opdracht(QStringLiteral("MAIL FROM: ") + AdresVoorOpdracht(From), {250},
                 "The command MAIL FROM failed.");
        for (const QString *ontvanger : {&SendTo, &Cc, &Bcc}) {
            if (ontvanger != &SendTo && ontvanger->isEmpty()) continue;
            opdracht(QStringLiteral("RCPT TO: ") + AdresVoorOpdracht(*ontvanger), {250},
                     "The command RCPT TO failed.");
        }
        opdracht(QStringLiteral("DATA"), {354}, "The command DATA failed.");

        m_inBericht = true;
        const QDateTime moment = SendDate.isValid() ? SendDate : Klok();
        verstuurRegel(QStringLiteral("Date: ") + Datumtekst(moment));
        verstuurRegel(QStringLiteral("To: ") + AdresVoorKop(SendTo));
        verstuurRegel(QStringLiteral("From: ") + AdresVoorKop(From));
        if (!Cc.isEmpty()) verstuurRegel(QStringLiteral("Cc: ") + AdresVoorKop(Cc));
        if (!Bcc.isEmpty()) verstuurRegel(QStringLiteral("Bcc: ") + AdresVoorKop(Bcc));
        verstuurRegel(QStringLiteral("Subject: ") + Subject);
        verstuurRegel(QStringLiteral("X-Mailer: Hortelbrink"));
        if (!ReplyTo.isEmpty()) verstuurRegel(QStringLiteral("Reply-To: ") + AdresVoorKop(ReplyTo));
        for (const QString &regel : Belangregels(m_importance))
            verstuurRegel(regel);

        verstuur(QByteArrayLiteral("\r\n"));
        for (const QByteArray &regel : Berichtregels(Body))
            verstuur(regel);
        for (const Bijlage &b : m_bijlagen)
            verstuurBijlage(b);

        m_inBericht = false;
        verstuur(QByteArrayLiteral("\r\n.\r\n"));
        // Only a 250 means the server took the message.
        if (wachtOpAntwoord() != 250)
            throw Netfout::Maak(Netfout::OngeldigArgument, kBron,
                                QStringLiteral("The message was not accepted by the server."));
    } catch (const Fout &f) {
        m_inBericht = false;
        if (m_afgebroken) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
        throw Fout{f.Number, kBron, f.Description};
    }
}

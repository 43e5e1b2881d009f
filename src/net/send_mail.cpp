#include "net/send_mail.h"
#include "io/ontwerpwaarde.h"
#include "net/netfout.h"
#include "net/smtp_tekst.h"
#include "net/uuencode.h"
#include "net/wachten.h"
#include "net/winsock.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>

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

// The socket reports a failed notification with the platform's own code, a failed step with the
// step's error; the caller gets either as the blocking calls raise them, the code in the form of
// every failed system call.
Fout Socketfout(const Fout &gemeld)
{
    // The platform's codes are small; the numbered errors of the socket have texts of their own.
    const bool platformcode = gemeld.Number > 0 && gemeld.Number < 1000 &&
                              Netfout::Standaardtekst(gemeld.Number) == Netfout::Standaardtekst(0);
    return platformcode ? Netfout::Systeemfout(gemeld.Number, gemeld.Source) : gemeld;
}

// The lines of a message, each with its CR LF.
QList<QByteArray> Regels(const QByteArray &bericht)
{
    QList<QByteArray> regels;
    for (qsizetype van = 0; van < bericht.size();) {
        const qsizetype eind = bericht.indexOf("\r\n", van);
        const qsizetype tot = eind < 0 ? bericht.size() : eind + 2;
        regels << bericht.mid(van, tot - van);
        van = tot;
    }
    return regels;
}

bool IsTijdslimiet(const Fout &f)
{
    return f.Number == ETIMEDOUT || f.Number == Netfout::Systeemfout(ETIMEDOUT, QString()).Number;
}
} // namespace

SendMail::SendMail(QObject *parent) : QObject(parent)
{
    m_stilte.start();
}

SendMail::~SendMail()
{
    delete m_socket;
}

void SendMail::setImportance(qint32 waarde)
{
    if (waarde < 0 || waarde > 2) throw Netfout::Maak(Netfout::OngeldigeWaarde, kBron);
    m_importance = waarde;
}

void SendMail::zetOorzaak(Oorzaak oorzaak)
{
    // The first cause found is the real one; what follows from it (a closed line) is not.
    if (m_oorzaak == Oorzaak::Geen) m_oorzaak = oorzaak;
}

void SendMail::voortgang()
{
    ++m_voortgang;
    m_stilte.restart();
}

void SendMail::socketfout(qint32 number, const QString &description)
{
    if (!m_socketfout) m_socketfout = Fout{number, QStringLiteral("Winsock"), description};
}

bool SendMail::gestopt() const
{
    return m_afgebroken || m_socketfout || !m_socket || m_socket->State() != Winsock::sckConnected;
}

bool SendMail::wacht(const std::function<bool()> &klaar)
{
    // The limit counts from the last sign of life, so a large message on a slow line is never cut
    // off while it moves.
    m_tijdOp = false;
    for (;;) {
        if (klaar()) return true;
        const qint64 rest = qint64(m_tijdslimiet) - m_stilte.elapsed();
        if (rest <= 0) {
            m_tijdOp = true;
            return false;
        }
        const quint64 teller = m_voortgang;
        WachtTerwijlBezig(int(rest), [&] { return m_voortgang != teller || klaar(); });
    }
}

void SendMail::SmtpConnect(const QString &RemoteHost, qint32 port)
{
    m_oorzaak = Oorzaak::Geen;
    if (!m_socket) {
        m_socket = new Winsock;
        connect(m_socket, &Winsock::ConnectEvent, this, &SendMail::voortgang);
        connect(m_socket, &Winsock::SendProgress, this, &SendMail::voortgang);
        connect(m_socket, &Winsock::Error, this, &SendMail::socketfout);
        connect(m_socket, &Winsock::DataArrival, this, &SendMail::leesAntwoord);
    }
    if (m_socket->State() != Winsock::sckClosed) m_socket->CloseConnection();
    m_lezer.Leeg();
    m_antwoorden.clear();
    m_antwoordcode = 0;
    m_antwoordtekst.clear();
    m_socketfout.reset();
    m_groetBinnen = m_verzonden = m_stoppenGevraagd = false;
    if (m_afgebroken) {
        zetOorzaak(Oorzaak::Afgebroken);
        throw Netfout::Maak(Netfout::Geannuleerd, kBron);
    }
    try {
        m_socket->setRemoteHost(RemoteHost);
        m_socket->setRemotePort(port);
        m_stilte.restart();
        // Not the blocking form: a connect nobody answers is given up after the time limit too.
        m_socket->Connect(QString(), 0, false);
    } catch (const Fout &) {
        zetOorzaak(Oorzaak::Geweigerd);
        throw;
    }
    wacht([this] { return m_afgebroken || m_socket->State() != Winsock::sckConnecting; });
    const auto afgebroken = [this] {
        m_socket->CloseConnection();
        zetOorzaak(Oorzaak::Afgebroken);
        return Netfout::Maak(Netfout::Geannuleerd, kBron);
    };
    const char *const geenVerbinding = "Could not connect to SMTP server.";
    if (m_afgebroken) throw afgebroken();
    if (m_socket->State() == Winsock::sckConnecting) {
        m_socket->CloseConnection();
        zetOorzaak(Oorzaak::Tijdslimiet);
        throw Netfout::Maak(Netfout::OngeldigArgument, kBron, QString::fromLatin1(geenVerbinding));
    }
    // A server may greet with a refusal and hang up before this looks.
    if (m_socket->State() != Winsock::sckConnected && m_antwoorden.empty()) {
        zetOorzaak(Oorzaak::Geweigerd);
        if (m_socketfout) throw Socketfout(*m_socketfout);
        throw Netfout::Maak(Netfout::OngeldigArgument, kBron, QString::fromLatin1(geenVerbinding));
    }
    if (m_socket->State() == Winsock::sckConnected) {
        m_socket->setSendTimeout(m_tijdslimiet);
        m_socket->setReceiveTimeout(m_tijdslimiet);
    }

    const int groet = wachtOpAntwoord();
    if (m_afgebroken) throw afgebroken();
    if (groet == 220) {
        m_groetBinnen = true;
        return;
    }
    // A server that keeps silent so far gets the rest of the limit once the message is to go.
    if (groet == 0 && !m_onleesbaar && !gestopt()) return;
    m_groetBinnen = true;
    try {
        mislukt(geenVerbinding);
    } catch (const Fout &) {
        m_socket->CloseConnection();
        throw;
    }
}

void SendMail::AttachFile(const QString &path, const QString &FileName, qint32 UnixModes)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) throw Netfout::Maak(Netfout::BestandNietGevonden, kBron);
    m_bijlagen.append(
        Bijlage{path, FileName.isEmpty() ? LaatsteDeel(path) : FileName, UnixModes == -1 ? 664 : UnixModes});
}

void SendMail::leesAntwoord()
{
    if (!m_socket || m_socket->State() != Winsock::sckConnected) return;
    QVariant data = QByteArray();
    try {
        m_socket->GetData(data, Winsock::vbByteArray);
    } catch (const Fout &f) {
        socketfout(f.Number, f.Description);
        return;
    }
    const QByteArray bytes = data.toByteArray();
    if (bytes.isEmpty()) return;
    voortgang();
    bool weigering = false;
    for (const Smtpantwoord &a : m_lezer.Voeg(bytes)) {
        weigering = weigering || a.Code >= 400;
        m_antwoorden.push_back(a);
    }
    // A refusal ends the session at once; the command that waits for it fails.
    if (weigering) Disconnect();
}

void SendMail::Disconnect()
{
    try {
        if (m_socket && m_socket->State() == Winsock::sckConnected) {
            // Straight to the platform, so the line is on its way before the socket closes; behind a
            // queue the server does not take, it would only wait.
            if (m_socket->Wachtrij() == 0)
                m_socket->SendData(QVariant(QByteArrayLiteral("QUIT\r\n")), 0, true);
            m_socket->CloseConnection();
        }
    } catch (...) {
        if (m_socket) m_socket->CloseConnection();
    }
}

bool SendMail::Afrondend() const
{
    return m_puntOnderweg && m_socket && m_socket->State() == Winsock::sckConnected &&
           m_socket->Wachtrij() == 0;
}

void SendMail::Afbreken()
{
    m_stoppenGevraagd = true;
    // Once the message has left, cutting the line would not take it back, only hide what the server
    // says about it.
    if (Afrondend()) return;
    if (!m_verzonden) m_afgebroken = true;
    if (m_socket) m_socket->CloseConnection();
}

void SendMail::verstuur(QByteArray bytes)
{
    // Each step has the whole limit from the moment it starts.
    m_stilte.restart();
    // Within the message only the final "." may begin a line with a single dot.
    if (m_inBericht) bytes = Verdubbelpunt(bytes);
    m_socket->SendData(QVariant(bytes), 0, false);
}

void SendMail::verstuurRegel(const QString &tekst)
{
    verstuur(NaarWindows1252(tekst) + "\r\n");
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
    wacht([this] {
        if (m_antwoorden.empty() && bytesWachten()) leesAntwoord();
        // A closed connection will not answer any more; no reason to sit out the limit.
        return !m_antwoorden.empty() || gestopt();
    });
    m_antwoordcode = 0;
    m_antwoordtekst.clear();
    m_onleesbaar = false;
    if (m_antwoorden.empty()) return 0;
    const Smtpantwoord antwoord = m_antwoorden.front();
    m_antwoorden.pop_front();
    m_antwoordcode = antwoord.Code;
    m_antwoordtekst = antwoord.Tekst;
    m_onleesbaar = antwoord.Code == 0;
    return antwoord.Code;
}

void SendMail::mislukt(const char *beschrijving)
{
    if (m_afgebroken) {
        zetOorzaak(Oorzaak::Afgebroken);
    } else if (m_antwoordcode >= 500) {
        zetOorzaak(Oorzaak::Blijvend);
    } else if (m_antwoordcode >= 400) {
        zetOorzaak(Oorzaak::Tijdelijk);
    } else if (m_antwoordcode != 0 || m_onleesbaar) {
        zetOorzaak(Oorzaak::Onleesbaar);
    } else if (m_socketfout) {
        zetOorzaak(IsTijdslimiet(*m_socketfout) ? Oorzaak::Tijdslimiet : Oorzaak::Verbroken);
        throw Socketfout(*m_socketfout);
    } else {
        zetOorzaak(m_tijdOp ? Oorzaak::Tijdslimiet : Oorzaak::Verbroken);
    }
    throw Netfout::Maak(Netfout::OngeldigArgument, kBron, QString::fromLatin1(beschrijving));
}

void SendMail::opdracht(const QString &regel, std::initializer_list<int> goed, const char *mislukt)
{
    verstuurRegel(regel);
    const int code = wachtOpAntwoord();
    if (std::find(goed.begin(), goed.end(), code) == goed.end()) this->mislukt(mislukt);
}

QByteArray SendMail::bijlageregels(const Bijlage &bijlage) const
{
    QFile bestand(bijlage.Pad);
    if (!bestand.exists()) throw Netfout::Maak(Netfout::BestandNietGevonden, kBron);
    if (!bestand.open(QIODevice::ReadOnly)) throw Netfout::Maak(75, kBron);
    const QByteArray inhoud = bestand.readAll();
    if (bestand.error() != QFileDevice::NoError) throw Netfout::Maak(75, kBron);
    QByteArray blok;
    for (const QByteArray &regel : UuBlok(inhoud, bijlage.Modus, LaatsteDeel(bijlage.Pad)))
        blok += regel;
    return blok;
}

QList<QByteArray> SendMail::berichtregels()
{
    // Every element is one line with its CR LF; a data line of an attachment may begin with "." (a
    // last piece of 14 bytes) and is doubled on the wire like any other.
    QList<QByteArray> regels;
    const auto regel = [&regels](const QString &tekst) { regels << NaarWindows1252(tekst) + "\r\n"; };
    const QDateTime moment = SendDate.isValid() ? SendDate : Klok();
    regel(QStringLiteral("Date: ") + Datumtekst(moment));
    regel(QStringLiteral("To: ") + AdresVoorKop(SendTo));
    regel(QStringLiteral("From: ") + AdresVoorKop(From));
    if (!Cc.isEmpty()) regel(QStringLiteral("Cc: ") + AdresVoorKop(Cc));
    if (!Bcc.isEmpty()) regel(QStringLiteral("Bcc: ") + AdresVoorKop(Bcc));
    regel(QStringLiteral("Subject: ") + Subject);
    if (!MessageID.isEmpty()) regel(QStringLiteral("Message-ID: ") + MessageID);
    regel(QStringLiteral("X-Mailer: Hortelbrink"));
    if (!ReplyTo.isEmpty()) regel(QStringLiteral("Reply-To: ") + AdresVoorKop(ReplyTo));
    for (const QString &r : Belangregels(m_importance))
        regel(r);
    // Without the label a reader guesses the text's characters, and guesses wrong.
    regel(QStringLiteral("MIME-Version: 1.0"));
    regel(QStringLiteral("Content-Type: text/plain; charset=windows-1252"));
    regel(QStringLiteral("Content-Transfer-Encoding: 8bit"));
    regels << QByteArrayLiteral("\r\n");
    for (const QByteArray &r : Berichtregels(Body))
        regels << r + "\r\n";
    for (const Bijlage &b : m_bijlagen) {
        regels << Regels(bijlageregels(b));
    }
    // The empty line before the final ".".
    regels << QByteArrayLiteral("\r\n");
    return regels;
}

QByteArray SendMail::Bericht()
{
    if (!m_kantEnKlaar.isEmpty()) return m_kantEnKlaar;
    return berichtregels().join();
}

void SendMail::Controleer()
{
    const auto weiger = [this](const QString &beschrijving) {
        m_oorzaak = Oorzaak::Onverstuurbaar;
        return Netfout::Maak(Netfout::OngeldigArgument, kBron, beschrijving);
    };
    for (const QString *veld : {&From, &SendTo, &Cc, &Bcc, &ReplyTo, &Subject}) {
        // A line break would let the text write commands or header lines of its own.
        if (HeeftRegelbreuk(*veld))
            throw weiger(QStringLiteral("An address or the subject holds a line break."));
        // Commands and header lines carry plain ASCII; the text's label does not cover them.
        if (!IsAscii(*veld))
            throw weiger(QStringLiteral("An address or the subject holds a character outside ASCII."));
    }
    for (const Bijlage &b : m_bijlagen) {
        if (HeeftRegelbreuk(b.Pad)) throw weiger(QStringLiteral("An attachment's name holds a line break."));
        if (const auto teken = OnverstuurbaarTeken(LaatsteDeel(b.Pad)))
            throw weiger(QStringLiteral("An attachment's name holds a character Windows-1252 cannot hold: ") +
                         ToonbaarTeken(*teken));
    }
    if (const auto teken = OnverstuurbaarTeken(Body))
        throw weiger(QStringLiteral("The text holds a character Windows-1252 cannot hold: ") +
                     ToonbaarTeken(*teken));
}

void SendMail::sluitNetjes()
{
    // The message is the server's now; how the goodbye goes changes nothing about that.
    if (m_stoppenGevraagd) {
        Disconnect();
        return;
    }
    try {
        verstuurRegel(QStringLiteral("QUIT"));
        wachtOpAntwoord();
    } catch (const Fout &) {
    }
    if (m_socket) m_socket->CloseConnection();
}

void SendMail::SendMessage()
{
    m_oorzaak = Oorzaak::Geen;
    if (!m_socket || m_socket->State() != Winsock::sckConnected) {
        zetOorzaak(m_afgebroken ? Oorzaak::Afgebroken : Oorzaak::Verbroken);
        throw Netfout::Maak(Netfout::NietVerbonden, kBron, QStringLiteral("Not Connected."));
    }
    Controleer();
    m_verzonden = false;
    try {
        if (!m_groetBinnen) {
            // HELO goes only after the whole greeting, which still has what is left of its limit.
            const int groet = wachtOpAntwoord();
            m_groetBinnen = true;
            if (groet != 220) mislukt("The command HELO failed.");
        }
        opdracht(QStringLiteral("HELO ") + HeloDomein(From), {250}, "The command HELO failed.");
        opdracht(QStringLiteral("MAIL FROM:<%1>").arg(AdresVoorOpdracht(From)), {250},
                 "The command MAIL FROM failed.");
        for (const QString *ontvanger : {&SendTo, &Cc, &Bcc}) {
            if (ontvanger != &SendTo && ontvanger->isEmpty()) continue;
            opdracht(QStringLiteral("RCPT TO:<%1>").arg(AdresVoorOpdracht(*ontvanger)), {250},
                     "The command RCPT TO failed.");
        }
        opdracht(QStringLiteral("DATA"), {354}, "The command DATA failed.");

        const QList<QByteArray> regels = m_kantEnKlaar.isEmpty() ? berichtregels() : Regels(m_kantEnKlaar);
        m_inBericht = true;
        for (const QByteArray &regel : regels)
            verstuur(regel);

        m_inBericht = false;
        m_puntOnderweg = true;
        verstuur(QByteArrayLiteral(".\r\n"));
        const int code = wachtOpAntwoord();
        m_puntOnderweg = false;
        // Only a 250 means the server took the message.
        if (code == 0) mislukt("The server did not answer after the message.");
        if (code != 250) mislukt("The message was not accepted by the server.");
        m_verzonden = true;
    } catch (const Fout &f) {
        m_inBericht = false;
        m_puntOnderweg = false;
        zetOorzaak(m_afgebroken ? Oorzaak::Afgebroken : Oorzaak::Verbroken);
        Disconnect();
        if (m_afgebroken) throw Netfout::Maak(Netfout::Geannuleerd, kBron);
        throw Fout{f.Number, kBron, f.Description};
    }
    sluitNetjes();
}

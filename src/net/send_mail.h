#pragma once
// `SendMail`: sends one mail message with attached files to an SMTP server over a `Winsock`: the plain
// dialogue (HELO, MAIL FROM, RCPT TO, DATA, QUIT), a fixed set of header lines, the text in
// Windows-1252, and each attachment as a uuencoded block. It waits for the replies itself with the
// windows alive, and no step waits longer than the time limit without a byte going out or coming in.
// Failures are thrown as Fout with the source "SendMail"; Mislukt() tells what kind of failure it was.
#include "core/fout.h"
#include "net/smtp_antwoord.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

class Winsock;

class SendMail : public QObject
{
    Q_OBJECT
  public:
    // How long any step (connecting, a reply, sending the message) may go without progress.
    static constexpr int StandaardTijdslimiet = 60000;

    // What made the last SmtpConnect or SendMessage fail; whether trying again later can help
    // depends on it.
    enum class Oorzaak {
        Geen,
        Geweigerd,      // no connection could be made (refused, unknown host, unreachable)
        Verbroken,      // the connection ended or failed on the way
        Tijdslimiet,    // the server or the network stood still longer than the time limit
        Tijdelijk,      // the server refused for now (a 4xx reply)
        Blijvend,       // the server refused (a 5xx reply)
        Onleesbaar,     // the server's words were no reply that fits the command
        Afgebroken,     // the user stopped it
        Onverstuurbaar, // the message cannot go as it stands; nothing was sent
    };

    explicit SendMail(QObject *parent = nullptr);
    ~SendMail() override;

    QString SendTo;
    QString From;
    QString Cc;
    QString Bcc;
    QString Subject;
    QString Body;
    QString ReplyTo;
    // The moment in the "Date: " line; an invalid one stands for the present moment.
    QDateTime SendDate;
    // Written as a "Message-ID: " line when not empty (the angle brackets included), so that a copy
    // sent once more can be recognised as the same message.
    QString MessageID;

    qint32 Importance() const { return m_importance; }
    // 0 low, 1 normal, 2 high; anything else raises 380.
    void setImportance(qint32 waarde);

    // Connects and takes the server's greeting.
    void SmtpConnect(const QString &RemoteHost, qint32 port);
    // FileName "" is the last part of path; UnixModes -1 is 664. A missing file raises 53.
    void AttachFile(const QString &path, const QString &FileName = QString(), qint32 UnixModes = -1);
    // Raises 5 when the message cannot go as it stands: a line break in an address, the subject or
    // an attachment's name, a character outside ASCII in an address or the subject, or a character
    // of the text that Windows-1252 cannot hold. SendMessage checks the same before its first command.
    void Controleer();
    // The whole dialogue; succeeds only when the server accepted the message.
    void SendMessage();
    // The message exactly as the server receives it after DATA (before any "." is doubled, without
    // the final "."): the header lines, the text and every attachment, each line ending in CR LF.
    // Raises as SendMessage does when an attachment cannot be read.
    QByteArray Bericht();
    // A message made before by Bericht() goes out as it is: SendMessage sends these bytes instead
    // of composing the header lines, the text and the attachments anew. The envelope still comes
    // from From, SendTo, Cc and Bcc.
    void setKantEnKlaar(const QByteArray &bericht) { m_kantEnKlaar = bericht; }
    // Says QUIT and closes at once, without waiting for the reply; never fails.
    void Disconnect();

    // The user's way out while a wait is running: closes the connection, so the running command ends
    // with 1004 "The operation was canceled.". Once the message has left (Afrondend), the server may
    // already hold it: then the server's reply still decides and the connection stays.
    void Afbreken();
    bool Afgebroken() const { return m_afgebroken; }
    // The final "." has left; only the server's word on the message is awaited.
    bool Afrondend() const;
    Oorzaak Mislukt() const { return m_oorzaak; }

    // The time limit of every step in milliseconds (at least 1).
    void setTijdslimiet(int ms) { m_tijdslimiet = ms < 1 ? 1 : ms; }
    int Tijdslimiet() const { return m_tijdslimiet; }
    // Test seam: the clock for "now".
    std::function<QDateTime()> Klok = [] { return QDateTime::currentDateTime(); };

    Winsock *Socket() const { return m_socket; }
    // The last reply taken: its code (0 = none) and its lines.
    qint32 Antwoordcode() const { return m_antwoordcode; }
    QString Antwoordtekst() const { return m_antwoordtekst; }

  private:
    struct Bijlage {
        QString Pad;
        QString Naam;
        qint32 Modus = 664;
    };

    void leesAntwoord();
    void socketfout(qint32 number, const QString &description);
    void voortgang();
    bool gestopt() const;
    bool wacht(const std::function<bool()> &klaar);
    void verstuur(QByteArray bytes);
    void verstuurRegel(const QString &tekst);
    int wachtOpAntwoord();
    bool bytesWachten() const;
    [[noreturn]] void mislukt(const char *beschrijving);
    void opdracht(const QString &regel, std::initializer_list<int> goed, const char *mislukt);
    QList<QByteArray> berichtregels();
    QByteArray bijlageregels(const Bijlage &bijlage) const;
    void sluitNetjes();
    void zetOorzaak(Oorzaak oorzaak);

    Winsock *m_socket = nullptr;
    int m_tijdslimiet = StandaardTijdslimiet;
    Antwoordlezer m_lezer;
    std::deque<Smtpantwoord> m_antwoorden;
    qint32 m_antwoordcode = 0;
    QString m_antwoordtekst;
    bool m_onleesbaar = false;
    // The clock of the time limit: restarted by every step and by every byte going out or coming in.
    QElapsedTimer m_stilte;
    quint64 m_voortgang = 0;
    bool m_tijdOp = false;
    std::optional<Fout> m_socketfout;
    bool m_groetBinnen = false;
    bool m_inBericht = false;
    bool m_puntOnderweg = false;
    bool m_verzonden = false;
    bool m_afgebroken = false;
    bool m_stoppenGevraagd = false;
    Oorzaak m_oorzaak = Oorzaak::Geen;
    qint32 m_importance = 1;
    QList<Bijlage> m_bijlagen;
    QByteArray m_kantEnKlaar;
};

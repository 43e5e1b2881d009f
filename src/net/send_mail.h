#pragma once
// `SendMail`: sends one mail message with attached files to an SMTP server over a `Winsock`: the plain
// dialogue (HELO, MAIL FROM, RCPT TO, DATA), a fixed set of header lines, the text, and each attachment
// as a uuencoded block. It waits for the replies itself with the windows alive. Failures are thrown as
// Fout with the source "SendMail".
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class Winsock;

class SendMail : public QObject
{
    Q_OBJECT
  public:
    // How long a reply may take before it counts as none.
    static constexpr int StandaardAntwoordtijd = 60000;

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

    qint32 Importance() const { return m_importance; }
    // 0 low, 1 normal, 2 high; anything else raises 380.
    void setImportance(qint32 waarde);

    // Connects and takes the server's greeting.
    void SmtpConnect(const QString &RemoteHost, qint32 port);
    // FileName "" is the last part of path; UnixModes -1 is 664. A missing file raises 53.
    void AttachFile(const QString &path, const QString &FileName = QString(), qint32 UnixModes = -1);
    // The whole dialogue; succeeds only when the server accepted the message.
    void SendMessage();
    // Says QUIT and closes at once, without waiting for the reply; never fails.
    void Disconnect();

    // The user's way out while a wait is running: closes the connection, so the running command ends
    // with 1004 "The operation was canceled.".
    void Afbreken();
    bool Afgebroken() const { return m_afgebroken; }

    // Test seams: the reply time-out and the clock for "now".
    void setAntwoordtijd(int ms) { m_antwoordtijd = ms; }
    std::function<QDateTime()> Klok = [] { return QDateTime::currentDateTime(); };

    Winsock *Socket() const { return m_socket; }
    qint32 Antwoordcode() const { return m_antwoordcode; }
    QString Antwoordtekst() const { return m_antwoordtekst; }

  private:
    struct Bijlage {
        QString Pad;
        QString Naam;
        qint32 Modus = 664;
    };

    void leesAntwoord();
    void gebeurd() { m_gebeurd = true; }
    void verstuur(QByteArray bytes);
    void verstuurRegel(const QString &tekst);
    int wachtOpAntwoord();
    bool bytesWachten() const;
    void opdracht(const QString &regel, std::initializer_list<int> goed, const char *mislukt);
    void verstuurBijlage(const Bijlage &bijlage);

    Winsock *m_socket = nullptr;
    int m_antwoordtijd = StandaardAntwoordtijd;
    qint32 m_antwoordcode = 0;
    QString m_antwoordtekst;
    bool m_gebeurd = false;
    bool m_inBericht = false;
    bool m_afgebroken = false;
    qint32 m_importance = 1;
    QList<Bijlage> m_bijlagen;
};

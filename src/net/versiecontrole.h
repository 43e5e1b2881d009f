#pragma once
// "Controleer op nieuwe versie": asks the maker's web server which version is current and says
// whether the running copy is up to date. Every failure to reach the server ends in silence.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

// The running program's version: major, minor and revision.
struct Programmaversie {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;

    // The version this program was built as.
    static Programmaversie Huidig();
    // "major.minor.revision".
    QString Tekst() const;
};

// The version file of a brand on the maker's host: http://<host>/hortelbrink/<postbus>/versie.txt.
QUrl Versieadres(const QString &host, const QString &postbus);

// What to tell the user about the bytes the server sent: the file holds the version followed by one
// line end, so the last byte is dropped. Empty when there is nothing to say (nothing was sent).
QString Versiebericht(const QByteArray &gelezen, const Programmaversie &programma);

class Versiecontrole : public QObject
{
    Q_OBJECT
  public:
    // The server has this long to answer in full; after it the check gives up without a word.
    static constexpr int Tijdslimiet = 10000;
    // Never more than this is read of the reply.
    static constexpr int MaximaalGelezen = 2048;

    explicit Versiecontrole(QObject *parent = nullptr);
    ~Versiecontrole() override;

    // Starts a check; one still running is dropped first. Returns at once: the answer comes by signal.
    void Start(const QUrl &adres, const Programmaversie &versie, const QString &agent);
    bool Bezig() const { return m_reply != nullptr; }

  signals:
    // The message for the user; not sent when the check failed.
    void Bericht(const QString &tekst);
    // Sent once at the end of every check, with or without a message.
    void Klaar();

  private:
    void lees();
    void afgerond();

    QNetworkAccessManager m_netwerk;
    QPointer<QNetworkReply> m_reply;
    QTimer m_klok;
    QByteArray m_gelezen;
    Programmaversie m_versie;
    bool m_opgegeven = false;
};

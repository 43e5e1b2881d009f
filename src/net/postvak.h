#pragma once
// The outbox: quote requests that could not be sent when the customer asked, kept as the complete
// message (header lines, text, attachment) with its envelope, one file per message, until the relay
// takes them. A message leaves the outbox only after the server's final 250; one program at a time
// works on a message, under a lock beside its file.
#include "net/send_mail.h"
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

class Instellingen;

struct Postvakbericht {
    // The name of its file without the extension; given when it is kept.
    QString Id;
    // "<...>", made once when the message is kept; every copy carries the same.
    QString MessageID;
    // The envelope.
    QString Van;
    QString Aan;
    QString Cc;
    QString Bcc;
    QString Ontwerpnaam;
    // When the customer asked, in universal time.
    QDateTime Aangemaakt;
    // The message as the server receives it after DATA (SendMail::Bericht()).
    QByteArray Bericht;
    // The last try from the outbox (invalid: none yet) and why it failed, in Dutch.
    QDateTime LaatstePoging;
    QString Reden;
    // Tried for longer than the outbox keeps trying; the customer has been told.
    bool Opgegeven = false;
};

class Postvak
{
  public:
    explicit Postvak(QString map);
    // <data folder>/Vorlundt/Hortelbrink/postvak-uit
    static QString StandaardMap();
    const QString &Map() const { return m_map; }

    // Writes a new message whole or not at all (Id given here when empty). "" on success, else the
    // system's reason in Dutch.
    QString Bewaar(Postvakbericht &bericht) const;
    // Writes the message's file anew (its state after a try). "" or the reason.
    QString Werkbij(const Postvakbericht &bericht) const;
    // The files of the waiting messages, oldest first.
    QStringList Paden() const;
    int Aantal() const { return int(Paden().size()); }
    QString Pad(const QString &id) const;

    // The message in the file; none when the file is missing or damaged.
    static std::optional<Postvakbericht> Lees(const QString &pad);
    // The bytes of a file as they are written.
    static QByteArray Bestandsinhoud(const Postvakbericht &bericht);
    // Renames a file aside under a name the outbox never reads again ("<name>.<soort>", a number
    // added when taken). Returns the new name, "" when it could not be renamed.
    static QString ZetApart(const QString &pad, const QString &soort);

  private:
    QString m_map;
};

// The outbox folder: the setting "Postvakmap", else Postvak::StandaardMap().
QString Postvakmap(const Instellingen &instellingen);
// Milliseconds between two rounds, from the setting "Postvakinterval" in minutes: 5 minutes unless a
// whole number of at least one is stored.
int Postvakinterval(const QString &instelling);

// "<digits.random@domain>" with the domain of the sender's address.
QString NieuwMessageID(const QString &van, const QDateTime &moment);

// Whether a failure may pass: no connection, a refused or dropped connection, a time-out, a 4xx reply.
bool IsHerkansbaar(SendMail::Oorzaak oorzaak);
// Why a try failed, in Dutch, with the server's words when it gave any.
QString Redentekst(SendMail::Oorzaak oorzaak, const QString &antwoord = QString());

// The outbox stops trying a message this long after it was kept.
inline constexpr qint64 kOpgevenNaSeconden = 7 * 24 * 3600;
bool IsVerlopen(const Postvakbericht &bericht, const QDateTime &nu);

// The question after a failure that may pass ("Later versturen" / "Niet versturen").
QString Latervraag(const QString &reden);
// The bottom panel's line: "" for an empty outbox.
QString Postvakregel(int aantal);

// One round over the outbox: every waiting message that no other program holds goes to the relay.
struct Bezorgopdracht {
    QString Map;
    QString Host;
    qint32 Poort = 25;
    int Tijdslimiet = SendMail::StandaardTijdslimiet;
    QDateTime Nu;
    // Only these messages (by Id); all when empty.
    QStringList Alleen;
    // "Nu versturen": also messages the outbox gave up on.
    bool OokOpgegeven = false;
};

struct Bezorging {
    enum class Uitkomst {
        Verzonden,    // the server took it; the file is gone
        Mislukt,      // may pass; kept with the reason
        Geweigerd,    // the server refused the message itself; set aside, not tried again
        Beschadigd,   // the file is damaged; set aside, not sent
        Opgegeven,    // tried for too long; kept, no more tries
        Overgeslagen, // held by another program, already gone, or given up before
    };
    QString Pad;
    Uitkomst Resultaat = Uitkomst::Overgeslagen;
    QString Ontwerpnaam;
    QString Reden;
    // Where a damaged or refused file went.
    QString Apart;
};

// Runs the round on the calling thread: its waits run this thread's event loop, so a program calls it
// on a thread of its own. Once stop turns true the round ends soon: the message under way is cut
// off and stays in the outbox.
QList<Bezorging> BezorgPostvak(const Bezorgopdracht &opdracht, const std::atomic<bool> *stop = nullptr);

// What a finished round means for the customer: one message for each file set aside as damaged, each
// request the server refused and each request given up after a week; none for the rest.
QStringList Postvakmeldingen(const QList<Bezorging> &uitkomsten, const QString &merkmail);

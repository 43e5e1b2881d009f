/*
 * Keeps mails that could not be sent as files in an outbox folder and tries them again later. Each
 * file holds a fixed first line, named header fields in a fixed order, a SHA-256 check over those
 * fields and the message, an empty line, and then the message bytes. Lees refuses any file that
 * does not match this layout exactly. BezorgPostvak walks the files in name order and locks each
 * one. bezorg then sends it and removes the file, marks it given up, records a failed try, or
 * renames it aside when it is damaged or refused for good. The other functions turn outcomes and
 * settings into texts and numbers for the window.
 */
#include "net/postvak.h"
#include "core/bestandschrijver.h"
#include "core/bestandslot.h"
#include "core/instellingen.h"
#include "net/smtp_tekst.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTimer>

namespace
{
// The first line of every file; Lees refuses any file that does not start with exactly these
// bytes.
const QByteArray kKop = QByteArrayLiteral("HORTELBRINK-POSTVAK 1\n");
const QString kExtensie = QStringLiteral(".bericht");

// The header fields of a file, in the order they are written.
enum Veld { MessageId, Van, Aan, Cc, Bcc, Ontwerp, Aangemaakt, LaatstePoging, Reden, Opgegeven, Lengte };
// Indexed by Veld, so this list and the enum must keep the same order and length. kVelden is their
// count, and both writing and reading loop over it.
const char *const kVeldnamen[] = {"Message-ID", "Van",       "Aan",        "Cc",
                                  "Bcc",        "Ontwerp",   "Aangemaakt", "Laatste-poging",
                                  "Reden",      "Opgegeven", "Lengte"};
constexpr int kVelden = int(std::size(kVeldnamen));
const QByteArray kControle = QByteArrayLiteral("Controle: ");

// "Jansen\r\nKast" becomes "Jansen  Kast", so Lees can split the header on '\n'.
QByteArray waarde(const QString &tekst)
{
    // A damaged setting or a design name could hold a line break; the file's lines must stay lines.
    QString schoon = tekst;
    schoon.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return schoon.toUtf8();
}

QString tijd(const QDateTime &moment)
{
    // Stored in UTC with milliseconds. An invalid moment becomes an empty field, which Lees reads
    // back as an invalid QDateTime.
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// The hash covers the first line and all header fields as well as the message, so a change to any
// of them makes Lees refuse the file.
QByteArray controle(const QByteArray &kop, const QByteArray &bericht)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(kop);
    hash.addData(bericht);
    return hash.result().toHex();
}
} // namespace

Postvak::Postvak(QString map) : m_map(std::move(map)) {}

QString Postvak::StandaardMap()
{
    return QDir(Gebruikersdatamap()).filePath(QStringLiteral("postvak-uit"));
}

QString Postvak::Pad(const QString &id) const
{
    return QDir(m_map).filePath(id + kExtensie);
}

QByteArray Postvak::Bestandsinhoud(const Postvakbericht &b)
{
    // Lengte is the message's byte count, so a file cut short fails on reading even apart from the
    // checksum.
    const QString velden[kVelden] = {b.MessageID,
                                     b.Van,
                                     b.Aan,
                                     b.Cc,
                                     b.Bcc,
                                     b.Ontwerpnaam,
                                     tijd(b.Aangemaakt),
                                     tijd(b.LaatstePoging),
                                     b.Reden,
                                     b.Opgegeven ? QStringLiteral("ja") : QStringLiteral("nee"),
                                     QString::number(b.Bericht.size())};
    QByteArray kop = kKop;
    for (int i = 0; i < kVelden; ++i)
        kop += QByteArray(kVeldnamen[i]) + ": " + waarde(velden[i]) + '\n';
    // After the Controle line come an empty line and the message unchanged. The message may
    // therefore hold any bytes, line breaks included, since nothing after the header is split.
    return kop + kControle + controle(kop, b.Bericht) + "\n\n" + b.Bericht;
}

std::optional<Postvakbericht> Postvak::Lees(const QString &pad)
{
    QFile in(pad);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray inhoud = in.readAll();
    if (in.error() != QFileDevice::NoError || !inhoud.startsWith(kKop)) return std::nullopt;
    // Reading follows the written order. Each line must begin with exactly its field name and ":
    // ", so a missing, reordered or renamed field ends the read.
    qsizetype van = kKop.size();
    QString velden[kVelden];
    for (int i = 0; i < kVelden; ++i) {
        const QByteArray naam = QByteArray(kVeldnamen[i]) + ": ";
        const qsizetype eind = inhoud.indexOf('\n', van);
        if (eind < 0 || inhoud.mid(van, naam.size()) != naam) return std::nullopt;
        velden[i] = QString::fromUtf8(inhoud.mid(van + naam.size(), eind - van - naam.size()));
        van = eind + 1;
    }
    // The first line plus all field lines: the same bytes that Bestandsinhoud hashed.
    const QByteArray kop = inhoud.left(van);
    const qsizetype eind = inhoud.indexOf('\n', van);
    if (eind < 0 || inhoud.mid(van, kControle.size()) != kControle) return std::nullopt;
    const QByteArray som = inhoud.mid(van + kControle.size(), eind - van - kControle.size());
    // The byte after the Controle line's break must be the '\n' of the empty line; the message
    // starts right after it.
    if (inhoud.mid(eind + 1, 1) != "\n") return std::nullopt;
    bool getal = false;
    const qsizetype lengte = velden[Lengte].toLongLong(&getal);
    const QByteArray bericht = inhoud.mid(eind + 2);
    // Three tests in one: Lengte parses as a number, it equals the bytes actually present, and the
    // stored sum matches the one computed again.
    if (!getal || lengte != bericht.size() || som != controle(kop, bericht)) return std::nullopt;

    Postvakbericht b;
    // The Id is not stored inside the file: it is the file name without its extension.
    // completeBaseName drops only what follows the last dot.
    b.Id = QFileInfo(pad).completeBaseName();
    b.MessageID = velden[MessageId];
    b.Van = velden[Van];
    b.Aan = velden[Aan];
    b.Cc = velden[Cc];
    b.Bcc = velden[Bcc];
    b.Ontwerpnaam = velden[Ontwerp];
    b.Aangemaakt = QDateTime::fromString(velden[Aangemaakt], Qt::ISODateWithMs);
    b.LaatstePoging = QDateTime::fromString(velden[LaatstePoging], Qt::ISODateWithMs);
    b.Reden = velden[Reden];
    // The check below lets only "ja" and "nee" pass; any other value makes the file count as
    // damaged.
    b.Opgegeven = velden[Opgegeven] == QLatin1String("ja");
    b.Bericht = bericht;
    // Nothing can be sent without these; a file that lacks them was not written by the outbox.
    if (!b.Aangemaakt.isValid() || b.Van.isEmpty() || b.Aan.isEmpty() || b.MessageID.isEmpty() ||
        b.Bericht.isEmpty() ||
        (velden[Opgegeven] != QLatin1String("ja") && velden[Opgegeven] != QLatin1String("nee")))
        return std::nullopt;
    return b;
}

QString Postvak::Bewaar(Postvakbericht &bericht) const
{
    // mkpath also succeeds when the folder already exists. An empty return means the file was
    // written; otherwise the text says what failed.
    if (!QDir().mkpath(m_map)) return QStringLiteral("de map %1 kan niet worden gemaakt").arg(m_map);
    // A message that already has an Id keeps it, so saving it again overwrites its own file.
    if (bericht.Id.isEmpty()) {
        // The moment first, so that the names sort in the order the requests were made.
        bericht.Id = QStringLiteral("%1-%2-%3")
                         .arg(bericht.Aangemaakt.toUTC().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
                         .arg(QCoreApplication::applicationPid())
                         .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    }
    return SchrijfBestand(Pad(bericht.Id), Bestandsinhoud(bericht));
}

QString Postvak::Werkbij(const Postvakbericht &bericht) const
{
    // Unlike Bewaar, it neither creates the folder nor assigns an Id, so it is meant for messages
    // that already have a file in the outbox.
    return SchrijfBestand(Pad(bericht.Id), Bestandsinhoud(bericht));
}

QStringList Postvak::Paden() const
{
    QStringList paden;
    const QDir map(m_map);
    // Sorted by name, which with Bewaar's names is the order in which the requests were made.
    // Files set aside end in something other than ".bericht" and drop out of this list.
    for (const QString &naam : map.entryList({QLatin1Char('*') + kExtensie}, QDir::Files, QDir::Name))
        paden << map.filePath(naam);
    return paden;
}

QString Postvak::ZetApart(const QString &pad, const QString &soort)
{
    // "x.bericht" becomes "x.bericht.beschadigd", or "x.bericht.beschadigd2", "...3" and so on
    // while those exist. An empty result means the rename failed and the file stays where it was.
    QString apart = pad + QLatin1Char('.') + soort;
    for (int n = 2; QFile::exists(apart); ++n)
        apart = pad + QLatin1Char('.') + soort + QString::number(n);
    return QFile::rename(pad, apart) ? apart : QString();
}

QString Postvakmap(const Instellingen &instellingen)
{
    const QString map = instellingen.Lees(QStringLiteral("Postvakmap"));
    // An empty setting falls back to the folder under the user data directory.
    return map.isEmpty() ? Postvak::StandaardMap() : map;
}

int Postvakinterval(const QString &instelling)
{
    bool getal = false;
    const int minuten = instelling.trimmed().toInt(&getal);
    // "10" gives 600000 ms. Anything that is not a whole number from 1 to 1440 minutes, such as
    // "0", "abc" or "2000", gives the default of 5 minutes, 300000 ms.
    return (getal && minuten >= 1 && minuten <= 24 * 60 ? minuten : 5) * 60 * 1000;
}

QString NieuwMessageID(const QString &van, const QDateTime &moment)
{
    QString domein = HeloDomein(van);
    // The domain HeloDomein derives from the sender is used only when it is non-empty and holds no
    // "@"; otherwise a ".invalid" domain takes its place.
    if (domein.isEmpty() || domein.contains(QLatin1Char('@'))) domein = QStringLiteral("hortelbrink.invalid");
    const quint64 willekeur = QRandomGenerator::system()->generate64();
    // The time in UTC to the millisecond and 64 random bits as 16 hex digits form the left part,
    // inside the angle brackets a Message-ID carries.
    return QStringLiteral("<%1.%2@%3>")
        .arg(moment.toUTC().toString(QStringLiteral("yyyyMMddhhmmsszzz")))
        .arg(willekeur, 16, 16, QLatin1Char('0'))
        .arg(domein);
}

// The failures a later try may get past. Afgebroken is not among them; bezorg handles it on its
// own.
bool IsHerkansbaar(SendMail::Oorzaak oorzaak)
{
    switch (oorzaak) {
    case SendMail::Oorzaak::Geweigerd:
    case SendMail::Oorzaak::Verbroken:
    case SendMail::Oorzaak::Tijdslimiet:
    case SendMail::Oorzaak::Tijdelijk:
        return true;
    default:
        return false;
    }
}

QString Redentekst(SendMail::Oorzaak oorzaak, const QString &antwoord)
{
    QString tekst;
    switch (oorzaak) {
    case SendMail::Oorzaak::Geweigerd:
        tekst = QStringLiteral("er kon geen verbinding met de mailserver worden gemaakt");
        break;
    case SendMail::Oorzaak::Verbroken:
        tekst = QStringLiteral("de verbinding met de mailserver werd verbroken");
        break;
    case SendMail::Oorzaak::Tijdslimiet:
        tekst = QStringLiteral("de mailserver antwoordde niet op tijd");
        break;
    case SendMail::Oorzaak::Tijdelijk:
        tekst = QStringLiteral("de mailserver kon de aanvraag nu niet aannemen");
        break;
    case SendMail::Oorzaak::Blijvend:
        tekst = QStringLiteral("de mailserver weigert de aanvraag");
        break;
    case SendMail::Oorzaak::Onleesbaar:
        tekst = QStringLiteral("de mailserver gaf een onverwacht antwoord");
        break;
    case SendMail::Oorzaak::Afgebroken:
        tekst = QStringLiteral("het versturen is afgebroken");
        break;
    case SendMail::Oorzaak::Onverstuurbaar:
        tekst = QStringLiteral("de aanvraag bevat tekst die niet verstuurd kan worden");
        break;
    case SendMail::Oorzaak::Geen:
        tekst = QStringLiteral("onbekende oorzaak");
        break;
    }
    QString woorden = antwoord.simplified();
    // A reply of 130 characters is cut to its first 117 plus "...", 120 in all.
    if (woorden.size() > 120) woorden = woorden.left(117) + QStringLiteral("...");
    // The server's words are added for every cause but Geweigerd.
    if (!woorden.isEmpty() && oorzaak != SendMail::Oorzaak::Geweigerd)
        tekst += QStringLiteral(" (\"%1\")").arg(woorden);
    return tekst;
}

bool IsVerlopen(const Postvakbericht &bericht, const QDateTime &nu)
{
    // Counted from creation, not from the last try. secsTo is negative when nu lies before
    // Aangemaakt, so such a message does not expire.
    return bericht.Aangemaakt.secsTo(nu) >= kOpgevenNaSeconden;
}

QString Latervraag(const QString &reden)
{
    return QStringLiteral("De prijsaanvraag kon nu niet worden verstuurd: %1.\n\n"
                          "Dat kan vanzelf overgaan. Kies \"Later versturen\" om de aanvraag te bewaren: "
                          "Hortelbrink verstuurt hem dan zodra het weer lukt, ook na een nieuwe start. "
                          "Kies \"Niet versturen\" om de aanvraag niet te bewaren.")
        .arg(reden);
}

QString Postvakregel(int aantal)
{
    // Zero or a negative count gives an empty text.
    if (aantal <= 0) return QString();
    if (aantal == 1) return QStringLiteral("1 prijsaanvraag wacht op verzending");
    return QStringLiteral("%1 prijsaanvragen wachten op verzending").arg(aantal);
}

QStringList Postvakmeldingen(const QList<Bezorging> &uitkomsten, const QString &merkmail)
{
    QStringList meldingen;
    const auto naam = [](const Bezorging &b) {
        return b.Ontwerpnaam.isEmpty() ? QStringLiteral("een naamloos ontwerp")
                                       : QStringLiteral("\"%1\"").arg(b.Ontwerpnaam);
    };
    // Only Beschadigd, Geweigerd and Opgegeven produce a message. Any other outcome, including a
    // failed try that will be retried, adds nothing.
    for (const Bezorging &b : uitkomsten) {
        switch (b.Resultaat) {
        case Bezorging::Uitkomst::Beschadigd:
            meldingen << QStringLiteral(
                             "Een bewaarde prijsaanvraag in het postvak uit is beschadigd en wordt "
                             "niet verstuurd. Het bestand is apart gezet als:\n%1\n\nVraag zo nodig "
                             "opnieuw een offerte aan.")
                             .arg(b.Apart.isEmpty() ? b.Pad : b.Apart);
            break;
        case Bezorging::Uitkomst::Geweigerd:
            meldingen << QStringLiteral(
                             "De prijsaanvraag voor %1 is door de mailserver geweigerd (%2) en wordt "
                             "niet opnieuw verstuurd. Stuur het meubel zelf per e-mail naar %3.")
                             .arg(naam(b), b.Reden, merkmail);
            break;
        case Bezorging::Uitkomst::Opgegeven:
            meldingen << QStringLiteral(
                             "De prijsaanvraag voor %1 kon een week lang niet worden verstuurd (%2). "
                             "Hortelbrink probeert het niet meer vanzelf; de aanvraag blijft in het "
                             "postvak uit, waar u hem zelf opnieuw kunt versturen. U kunt het meubel "
                             "ook zelf per e-mail naar %3 sturen.")
                             .arg(naam(b), b.Reden, merkmail);
            break;
        default:
            break;
        }
    }
    return meldingen;
}

namespace
{
// Handles one file: it locks, reads, and then gives the message up, or sends it and removes,
// updates or sets aside the file. When the lock is taken or the file is gone, it returns with only
// Pad set and Resultaat at its default.
Bezorging bezorg(const Postvak &postvak, const QString &pad, const Bezorgopdracht &opdracht,
                 const std::atomic<bool> *stop)
{
    Bezorging uit;
    uit.Pad = pad;
    // Whoever holds the lock is sending or removing it; this program leaves it alone.
    const std::unique_ptr<QLockFile> slot = NeemSlot(pad);
    if (!slot) return uit;
    // Read only now: another program may have sent it between the listing and the lock.
    if (!QFile::exists(pad)) return uit;
    std::optional<Postvakbericht> gelezen = Postvak::Lees(pad);
    if (!gelezen) {
        uit.Resultaat = Bezorging::Uitkomst::Beschadigd;
        uit.Apart = Postvak::ZetApart(pad, QStringLiteral("beschadigd"));
        return uit;
    }
    Postvakbericht &b = *gelezen;
    uit.Ontwerpnaam = b.Ontwerpnaam;
    // A message that was given up is sent only when the round asks for given-up ones too.
    if (b.Opgegeven && !opdracht.OokOpgegeven) return uit;
    // Expiry is tested only on rounds that do not ask for given-up messages, so such a round sends
    // even an expired one. The flag is written into the file, so later rounds skip the message at
    // the test above.
    if (!opdracht.OokOpgegeven && IsVerlopen(b, opdracht.Nu)) {
        b.Opgegeven = true;
        uit.Resultaat = Bezorging::Uitkomst::Opgegeven;
        // The reason shown is the one stored from the last failed try.
        uit.Reden = b.Reden;
        const QString fout = postvak.Werkbij(b);
        // Not written: it is said again next time, better than never.
        if (!fout.isEmpty()) uit.Reden = fout;
        return uit;
    }

    SendMail mail;
    mail.setTijdslimiet(opdracht.Tijdslimiet);
    mail.From = b.Van;
    mail.SendTo = b.Aan;
    mail.Cc = b.Cc;
    mail.Bcc = b.Bcc;
    // The stored message bytes go to setKantEnKlaar, and the envelope addresses come from the
    // header fields.
    mail.setKantEnKlaar(b.Bericht);
    // The waits below run this thread's event loop; this timer ends them when the program stops.
    QTimer kijker;
    kijker.setInterval(20);
    // Every 20 ms the stop flag is read. Once it is set, the sending is stopped and the connection
    // closed, so the wait in SmtpConnect or SendMessage ends and the round can finish.
    QObject::connect(&kijker, &QTimer::timeout, [&mail, stop] {
        if (stop && *stop) {
            mail.Afbreken();
            mail.Disconnect();
        }
    });
    kijker.start();
    try {
        mail.SmtpConnect(opdracht.Host, opdracht.Poort);
        mail.SendMessage();
    } catch (const Fout &) {
        const SendMail::Oorzaak oorzaak = mail.Mislukt();
        uit.Reden = Redentekst(oorzaak, mail.Antwoordtekst());
        // A retryable failure records the try and its reason in the file. A stopped one returns
        // without writing, so stopping the program does not count as a try.
        if (IsHerkansbaar(oorzaak) || oorzaak == SendMail::Oorzaak::Afgebroken) {
            uit.Resultaat = Bezorging::Uitkomst::Mislukt;
            if (oorzaak == SendMail::Oorzaak::Afgebroken) return uit;
            b.LaatstePoging = opdracht.Nu;
            b.Reden = uit.Reden;
            postvak.Werkbij(b);
        } else {
            // Refused for good: trying again would be refused again. The file is kept for whoever
            // wants to send it by hand.
            uit.Resultaat = Bezorging::Uitkomst::Geweigerd;
            // Once renamed, the file no longer ends in ".bericht", so later rounds do not list it.
            uit.Apart = Postvak::ZetApart(pad, QStringLiteral("geweigerd"));
        }
        return uit;
    }
    // The server has it. Should the program end before this, the next try sends it once more with
    // the same Message-ID.
    QFile::remove(pad);
    uit.Resultaat = Bezorging::Uitkomst::Verzonden;
    return uit;
}
} // namespace

// The stop flag is read before each file and during each send. A round stopped midway returns the
// outcomes gathered so far.
QList<Bezorging> BezorgPostvak(const Bezorgopdracht &opdracht, const std::atomic<bool> *stop)
{
    QList<Bezorging> uitkomsten;
    const Postvak postvak(opdracht.Map);
    for (const QString &pad : postvak.Paden()) {
        if (stop && *stop) break;
        // Alleen matches by Id, the file name without its extension; an empty list means every
        // file.
        if (!opdracht.Alleen.isEmpty() && !opdracht.Alleen.contains(QFileInfo(pad).completeBaseName()))
            continue;
        uitkomsten << bezorg(postvak, pad, opdracht, stop);
    }
    return uitkomsten;
}

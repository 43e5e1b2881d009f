/*
 * Checks the customer's details, builds the quote mail and sends it with the open design attached.
 * One table, kVelden, drives reading, storing, checking and writing the six details, always in the
 * same order. Verstuur writes the design into a temporary folder and fills a SendMail held in a
 * shared Zending, then connects and sends. Because the Zending is shared, the mail client outlives
 * the Offerteaanvraag if that object is destroyed during a wait. The destructor signals that case
 * through EigenaarWeg.
 */
#include "net/offerteaanvraag.h"
#include "core/instellingen.h"
#include "costing/ontwerpprijs.h"
#include "io/ontwerp_schrijver.h"
#include "net/netfout.h"
#include "net/send_mail.h"
#include "net/smtp_tekst.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QCoreApplication>
#include <QTemporaryDir>

namespace
{
// One row per detail: its enum value, the member that holds it, its settings key, the message when
// it is empty, its label in the mail text, and its name inside error messages.
struct Veldinfo {
    Gegevensveld Veld;
    QString Klantgegevens::*Lid;
    const char *Sleutel;
    const char *Leeg;
    const char *Label;
    const char *Kopje;
};
// The order of the rows is the order of the form. ControleerGegevens reports the first failing
// field by this order, and Offertetekst writes its lines in it.
const Veldinfo kVelden[] = {
    {Gegevensveld::Naam, &Klantgegevens::Naam, "Naam", "U moet eerst een naam invullen.",
     "Naam     = ", "naam"},
    {Gegevensveld::Adres, &Klantgegevens::Adres, "Adres", "U moet eerst een adres invullen.",
     "Adres    = ", "adres"},
    {Gegevensveld::Postcode, &Klantgegevens::Postcode, "Postcode", "U moet eerst een postcode invullen.",
     "Postcode = ", "postcode"},
    {Gegevensveld::Plaats, &Klantgegevens::Plaats, "Plaats", "U moet eerst een plaatsnaam invullen.",
     "Plaats   = ", "plaats"},
    {Gegevensveld::Telefoon, &Klantgegevens::Telefoon, "Telefoon",
     "U moet eerst een telefoon nummer invullen.", "Telefoon = ", "telefoon nummer"},
    {Gegevensveld::Email, &Klantgegevens::Email, "Email", "U moet eerst een e-mail adres invullen.",
     "E-mail   = ", "e-mail adres"},
};

} // namespace

Klantgegevens Klantgegevens::Lees(const Instellingen &instellingen)
{
    Klantgegevens g;
    for (const Veldinfo &v : kVelden)
        g.*v.Lid = instellingen.Lees(QLatin1String(v.Sleutel));
    return g;
}

bool Klantgegevens::Bewaar(Instellingen &instellingen) const
{
    // Every field is written even after one fails, because the store call comes before "&& alles".
    // With the operands swapped, writing would stop at the first failure.
    bool alles = true;
    for (const Veldinfo &v : kVelden)
        alles = instellingen.Schrijf(QLatin1String(v.Sleutel), this->*v.Lid) && alles;
    return alles;
}

// Each stage runs over all six fields before the next one starts: empty fields, then the e-mail's
// form, then line breaks, then unsendable characters, with the remarks last. So an empty Telefoon
// is reported before a bad character in Naam. "jan@example" fails the form test for lack of a dot.
std::optional<Afkeuring> ControleerGegevens(const Klantgegevens &g, const QString &opmerkingen)
{
    for (const Veldinfo &v : kVelden)
        if ((g.*v.Lid).isEmpty()) return Afkeuring{v.Veld, QString::fromUtf8(v.Leeg)};
    const QString &email = g.Email;
    // An address outside ASCII cannot go into the mail's commands, so the firm could not answer it.
    if (!email.contains(QLatin1Char('@')) || email.contains(QLatin1Char(' ')) ||
        !email.contains(QLatin1Char('.')) || !IsAscii(email))
        return Afkeuring{Gegevensveld::Email, QStringLiteral("U heeft een ongeldig e-mail adres ingevuld.")};
    // The details go into the mail's commands, header lines and text: a line break there could
    // write lines of its own.
    for (const Veldinfo &v : kVelden)
        if (HeeftRegelbreuk(g.*v.Lid))
            return Afkeuring{v.Veld, QStringLiteral("Het veld %1 bevat een regeleinde of een ongeldig teken. "
                                                    "Haal dat weg en probeer het opnieuw.")
                                         .arg(QString::fromUtf8(v.Kopje))};
    // The mail's text goes in Windows-1252; a character it has no place for would arrive as a
    // question mark, or not at all.
    const auto onverstuurbaar = [](Gegevensveld veld, const QString &kopje, const QString &tekst) {
        const auto teken = OnverstuurbaarTeken(tekst);
        return teken ? std::optional<Afkeuring>(Afkeuring{
                           veld, QStringLiteral("Het veld %1 bevat het teken \"%2\", dat niet per e-mail "
                                                "verstuurd kan worden. Haal dat weg en probeer het opnieuw.")
                                     .arg(kopje, ToonbaarTeken(*teken))})
                     : std::nullopt;
    };
    for (const Veldinfo &v : kVelden)
        if (auto a = onverstuurbaar(v.Veld, QString::fromUtf8(v.Kopje), g.*v.Lid)) return a;
    // Remarks may be empty and are not tested for line breaks, only for characters the mail text
    // cannot carry.
    return onverstuurbaar(Gegevensveld::Opmerkingen, QStringLiteral("opmerkingen"), opmerkingen);
}

QString Offertetekst(const Klantgegevens &g, const QString &opmerkingen, const QString &indicatieprijs)
{
    const QString crlf = QStringLiteral("\r\n");
    QString tekst = QStringLiteral("Offerteaanvraag vanuit het Hortelbrink programma van:") + crlf + crlf;
    for (const Veldinfo &v : kVelden)
        tekst += QString::fromUtf8(v.Label) + g.*v.Lid + crlf;
    // The price line is left out when no price string is given, which Verstuur does when there is
    // no indicative price.
    if (!indicatieprijs.isEmpty()) tekst += QStringLiteral("Indicatieprijs = ") + indicatieprijs + crlf;
    tekst += crlf + opmerkingen + crlf;
    return tekst;
}

Relayadres LeesRelay(const QString &waarde)
{
    Relayadres relay;
    relay.Host = waarde.trimmed();
    // The last colon counts, and only when it is not the first character.
    const qsizetype dubbelepunt = relay.Host.lastIndexOf(QLatin1Char(':'));
    if (dubbelepunt > 0) {
        bool getal = false;
        // "relay.example:2525" becomes host "relay.example" with port 2525. A suffix that is not a
        // number from 1 to 65535, as in "relay:abc" or "relay:0", leaves the whole text as host
        // and the port at 25.
        const int poort = relay.Host.mid(dubbelepunt + 1).toInt(&getal);
        if (getal && poort > 0 && poort < 65536) {
            relay.Poort = poort;
            relay.Host.truncate(dubbelepunt);
        }
    }
    return relay;
}

QString Merkmailadres(Programma &programma)
{
    return programma.Merkpostbus + QLatin1Char('@') +
           programma.instellingen().Verbinding(QLatin1String(Verbindingen::Maildomein));
}

QString Verzondenmelding(const QString &merkmail)
{
    // The lines are separated by single CR characters, with an empty line after the first.
    const QChar cr(u'\r');
    return QStringLiteral("De prijsaanvraag is verstuurd.") + cr + cr +
           QStringLiteral("U ontvangt binnen minimaal een week een reactie.") + cr +
           QStringLiteral(
               "Wanneer u dit niet krijgt, is er waarschijnlijk iets mis gegaan met het versturen.") +
           cr + QStringLiteral("In dat geval dient u zelf via een e-mail naar ") + merkmail +
           QStringLiteral(" met het meubel als bijlage een offerte aan te vragen.");
}

QString Mislukmelding(const QString &supportadres)
{
    return QStringLiteral("Het versturen van de offerte is mislukt, neem contact op met de maker van het "
                          "programma voor meer informatie via het volgende e-mail adres: ") +
           supportadres;
}

QString Afgebrokenmelding()
{
    return QStringLiteral("Het versturen is afgebroken. De offerteaanvraag is niet verstuurd.");
}

// The part of a request that a wait may come back to; both Verstuur and m_zending hold it.
// EigenaarWeg tells Verstuur that the Offerteaanvraag was destroyed in the meantime.
struct Offerteaanvraag::Zending {
    SendMail Mail;
    bool EigenaarWeg = false;
};

Offerteaanvraag::Offerteaanvraag(Programma &programma, Ontwerpblad &blad)
    : m_programma(programma), m_blad(blad)
{
}

Offerteaanvraag::~Offerteaanvraag()
{
    if (!m_zending) return;
    // Set before Afbreken, so that Verstuur, when its wait ends, writes nothing into the members
    // of this destroyed object.
    m_zending->EigenaarWeg = true;
    m_zending->Mail.Afbreken();
}

void Offerteaanvraag::Verstuur(const Klantgegevens &g, const QString &opmerkingen)
{
    // The outcome of an earlier request is cleared first, so Afgebroken and Mislukt describe only
    // this one.
    m_afgebroken = false;
    m_oorzaak = SendMail::Oorzaak::Geen;
    // The customer's design goes into a folder only this user can read, and goes with it on every
    // way out of here.
    QTemporaryDir map;
    // QTemporaryDir removes the folder and the design written into it when map goes out of scope,
    // on a normal return and on a throw alike.
    if (!map.isValid())
        throw Netfout::Maak(75, QStringLiteral("Hortelbrink"), QStringLiteral("No temporary folder."));
    const QString pad = map.filePath(QStringLiteral("meubelontwerp.meu"));
    // Recorded before writing, so the path is known even when SchrijfOntwerp throws.
    m_laatsteBijlage = pad;
    SchrijfOntwerp(m_blad, pad);

    // Every wait below lets the program run, and this object may be gone when one ends: from then on
    // only what the sending holds itself is touched.
    const auto zending = std::make_shared<Zending>();
    m_zending = zending;
    SendMail &mail = zending->Mail;
    mail.setTijdslimiet(m_tijdslimiet);
    mail.From = g.Email;
    mail.SendTo = Merkmailadres(m_programma);
    const Indicatieprijs prijs = HuidigeIndicatieprijs(m_programma, m_blad.Tafelweergave);
    // With no indicative price an empty string goes in and Offertetekst leaves out the price line.
    mail.Body = Offertetekst(g, opmerkingen, prijs.Prijs ? Mailwaarde(*prijs.Prijs) : QString());
    mail.Subject = QString::fromLatin1(kOnderwerp);
    mail.ReplyTo = g.Email;
    mail.SendDate = m_programma.Klok();
    mail.setImportance(1);
    const Relayadres relay =
        LeesRelay(m_programma.instellingen().Verbinding(QLatin1String(Verbindingen::Relay)));
    // Attaching, checking, connecting and sending can each throw Fout. Controleer comes before
    // SmtpConnect so that refused text never reaches the server.
    try {
        mail.AttachFile(pad);
        // What cannot be sent is refused before the server hears of it.
        mail.Controleer();
        mail.SmtpConnect(relay.Host, relay.Poort);
        QCoreApplication::processEvents();
        mail.SendMessage();
    } catch (const Fout &) {
        // The outcome is stored only while the object still exists. The error is rethrown either
        // way, so the caller always sees it.
        if (!zending->EigenaarWeg) {
            m_afgebroken = mail.Afgebroken();
            m_oorzaak = mail.Mislukt();
            m_zending.reset();
        }
        throw;
    }
    // On success the sending is released in the same way, and Bezig becomes false.
    if (!zending->EigenaarWeg) m_zending.reset();
}

bool Offerteaanvraag::Afrondend() const
{
    // False when no request is under way.
    return m_zending && m_zending->Mail.Afrondend();
}

void Offerteaanvraag::Afbreken()
{
    if (m_zending) m_zending->Mail.Afbreken();
}

#include "net/offerteaanvraag.h"
#include "core/instellingen.h"
#include "io/ontwerp_schrijver.h"
#include "net/netfout.h"
#include "net/send_mail.h"
#include "net/smtp_tekst.h"
#include "state/programma.h"
#include <QCoreApplication>
#include <QTemporaryDir>

namespace
{
struct Veldinfo {
    Gegevensveld Veld;
    QString Klantgegevens::*Lid;
    const char *Sleutel;
    const char *Leeg;
    const char *Label;
    const char *Kopje;
};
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
    bool alles = true;
    for (const Veldinfo &v : kVelden)
        alles = instellingen.Schrijf(QLatin1String(v.Sleutel), this->*v.Lid) && alles;
    return alles;
}

std::optional<Afkeuring> ControleerGegevens(const Klantgegevens &g)
{
    for (const Veldinfo &v : kVelden)
        if ((g.*v.Lid).isEmpty()) return Afkeuring{v.Veld, QString::fromUtf8(v.Leeg)};
    const QString &email = g.Email;
    if (!email.contains(QLatin1Char('@')) || email.contains(QLatin1Char(' ')) ||
        !email.contains(QLatin1Char('.')))
        return Afkeuring{Gegevensveld::Email, QStringLiteral("U heeft een ongeldig e-mail adres ingevuld.")};
    // The details go into the mail's commands, header lines and text: a line break there could
    // write lines of its own.
    for (const Veldinfo &v : kVelden)
        if (HeeftRegelbreuk(g.*v.Lid))
            return Afkeuring{v.Veld, QStringLiteral("Het veld %1 bevat een regeleinde of een ongeldig teken. "
                                                    "Haal dat weg en probeer het opnieuw.")
                                         .arg(QString::fromUtf8(v.Kopje))};
    return std::nullopt;
}

QString Offertetekst(const Klantgegevens &g, const QString &opmerkingen)
{
    const QString crlf = QStringLiteral("\r\n");
    QString tekst = QStringLiteral("Offerteaanvraag vanuit het Hortelbrink programma van:") + crlf + crlf;
    for (const Veldinfo &v : kVelden)
        tekst += QString::fromUtf8(v.Label) + g.*v.Lid + crlf;
    tekst += crlf + opmerkingen + crlf;
    return tekst;
}

Relayadres LeesRelay(const QString &waarde)
{
    Relayadres relay;
    relay.Host = waarde.trimmed();
    const qsizetype dubbelepunt = relay.Host.lastIndexOf(QLatin1Char(':'));
    if (dubbelepunt > 0) {
        bool getal = false;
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

Offerteaanvraag::Offerteaanvraag(Programma &programma, Ontwerpblad &blad)
    : m_programma(programma), m_blad(blad), m_antwoordtijd(SendMail::StandaardAntwoordtijd)
{
}

Offerteaanvraag::~Offerteaanvraag()
{
    delete m_mail;
}

void Offerteaanvraag::Verstuur(const Klantgegevens &g, const QString &opmerkingen)
{
    m_afgebroken = false;
    // The customer's design goes into a folder only this user can read, and goes with it on every
    // way out of here.
    QTemporaryDir map;
    if (!map.isValid())
        throw Netfout::Maak(75, QStringLiteral("Hortelbrink"), QStringLiteral("No temporary folder."));
    const QString pad = map.filePath(QStringLiteral("meubelontwerp.meu"));
    m_laatsteBijlage = pad;
    SchrijfOntwerp(m_blad, pad);

    SendMail mail;
    m_mail = &mail;
    struct Los {
        SendMail *&mail;
        ~Los() { mail = nullptr; }
    } los{m_mail};
    mail.setAntwoordtijd(m_antwoordtijd);
    const Relayadres relay =
        LeesRelay(m_programma.instellingen().Verbinding(QLatin1String(Verbindingen::Relay)));
    if (m_afgebroken) throw Netfout::Maak(Netfout::Geannuleerd, QStringLiteral("SendMail"));
    mail.SmtpConnect(relay.Host, relay.Poort);
    QCoreApplication::processEvents();
    mail.From = g.Email;
    mail.SendTo = Merkmailadres(m_programma);
    mail.Body = Offertetekst(g, opmerkingen);
    mail.Subject = QString::fromLatin1(kOnderwerp);
    mail.ReplyTo = g.Email;
    mail.SendDate = m_programma.Klok();
    mail.setImportance(1);
    mail.AttachFile(pad);
    mail.SendMessage();
}

void Offerteaanvraag::Afbreken()
{
    m_afgebroken = true;
    if (m_mail) m_mail->Afbreken();
}

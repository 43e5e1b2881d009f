#pragma once
// The quote request: the customer's details, their checks in order, the text of the mail, and sending
// the open design with it to the brand's mailbox through the maker's relay.
#include "core/fout.h"
#include "net/postvak.h"
#include "net/send_mail.h"
#include <QString>
#include <memory>
#include <optional>

class Instellingen;
class Ontwerpblad;
class Programma;

struct Klantgegevens {
    QString Naam;
    QString Adres;
    QString Postcode;
    QString Plaats;
    QString Telefoon;
    QString Email;

    // The six values of the settings store ("Naam", "Adres", "Postcode", "Plaats", "Telefoon", "Email").
    static Klantgegevens Lees(const Instellingen &instellingen);
    // All six, empty ones too; false when one could not be stored.
    bool Bewaar(Instellingen &instellingen) const;
};

enum class Gegevensveld { Naam, Adres, Postcode, Plaats, Telefoon, Email, Opmerkingen };

struct Afkeuring {
    Gegevensveld Veld;
    QString Melding;
};

// The first field that does not pass, in the order of the form (the remarks last), with its message;
// none when all pass.
std::optional<Afkeuring> ControleerGegevens(const Klantgegevens &g, const QString &opmerkingen = QString());

// The text of the mail: the heading, the six details, the indicative price when there is one, and the
// remarks, lines ending in CR LF.
QString Offertetekst(const Klantgegevens &g, const QString &opmerkingen,
                     const QString &indicatieprijs = QString());

// The relay from the settings: "host" (port 25) or "host:port".
struct Relayadres {
    QString Host;
    qint32 Poort = 25;
};
Relayadres LeesRelay(const QString &waarde);

// Merkpostbus, "@" and the maker's mail domain.
QString Merkmailadres(Programma &programma);
// The texts of the boxes that end a request.
QString Verzondenmelding(const QString &merkmail);
QString Mislukmelding(const QString &supportadres);
QString Afgebrokenmelding();
inline const char *const kVerzondenTitel = "Prijsaanvraag verstuurd";
inline const char *const kOnderwerp = "Offerteaanvraag vanuit Hortelbrink";

// One request: writes the open design into a private temporary folder, sends it and removes it again,
// whatever the outcome. Afbreken() from inside a wait (the user's "Annuleren") stops the sending.
class Offerteaanvraag
{
  public:
    Offerteaanvraag(Programma &programma, Ontwerpblad &blad);
    // Gone while Verstuur waits: the sending stops and Verstuur ends without touching it again.
    ~Offerteaanvraag();
    Offerteaanvraag(const Offerteaanvraag &) = delete;
    Offerteaanvraag &operator=(const Offerteaanvraag &) = delete;

    // Throws Fout when the design could not be written or the mail did not go. Text that cannot be
    // sent is refused before any connection is made.
    void Verstuur(const Klantgegevens &g, const QString &opmerkingen);
    // Stops the sending, unless the message has already left: then the server's reply decides.
    void Afbreken();
    // The last request ended because the user stopped it.
    bool Afgebroken() const { return m_afgebroken; }
    bool Bezig() const { return m_zending != nullptr; }
    // The message has left; only the server's word on it is awaited.
    bool Afrondend() const;
    // What made the last request fail.
    SendMail::Oorzaak Mislukt() const { return m_oorzaak; }

    // The time limit of every network step (the mail client's default otherwise).
    void setTijdslimiet(int ms) { m_tijdslimiet = ms; }
    // After a failure that may pass: the complete message as it would have gone, with a Message-ID of
    // its own, ready for the outbox. None after a success or any other failure.
    const std::optional<Postvakbericht> &Bewaarbaar() const { return m_bewaarbaar; }
    // Where the last request wrote its temporary design file (gone again once Verstuur returns).
    const QString &LaatsteBijlage() const { return m_laatsteBijlage; }

  private:
    struct Zending;
    std::optional<Postvakbericht> bewaarbaar(SendMail &mail) const;

    Programma &m_programma;
    Ontwerpblad &m_blad;
    // The mail client of the request under way; Verstuur holds it too, so it outlives this object.
    std::shared_ptr<Zending> m_zending;
    int m_tijdslimiet = SendMail::StandaardTijdslimiet;
    bool m_afgebroken = false;
    SendMail::Oorzaak m_oorzaak = SendMail::Oorzaak::Geen;
    QString m_laatsteBijlage;
    std::optional<Postvakbericht> m_bewaarbaar;
};

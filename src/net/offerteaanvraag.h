#pragma once
// The quote request: the customer's details, their checks in order, the text of the mail, and sending
// the open design with it to the brand's mailbox through the maker's relay.
#include "core/fout.h"
#include <QString>
#include <memory>
#include <optional>

class Instellingen;
class Ontwerpblad;
class Programma;
class SendMail;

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

enum class Gegevensveld { Naam, Adres, Postcode, Plaats, Telefoon, Email };

struct Afkeuring {
    Gegevensveld Veld;
    QString Melding;
};

// The first field that does not pass, in the order of the form, with its message; none when all pass.
std::optional<Afkeuring> ControleerGegevens(const Klantgegevens &g);

// The text of the mail: the heading, the six details and the remarks, lines ending in CR LF.
QString Offertetekst(const Klantgegevens &g, const QString &opmerkingen);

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
// whatever the outcome. Afbreken() from inside a wait (the user's "Annuleren") closes the connection.
class Offerteaanvraag
{
  public:
    Offerteaanvraag(Programma &programma, Ontwerpblad &blad);
    ~Offerteaanvraag();

    // Throws Fout when the design could not be written or the mail did not go.
    void Verstuur(const Klantgegevens &g, const QString &opmerkingen);
    void Afbreken();
    bool Afgebroken() const { return m_afgebroken; }
    bool Bezig() const { return m_mail != nullptr; }

    // Test seam: the reply time-out of the mail client.
    void setAntwoordtijd(int ms) { m_antwoordtijd = ms; }
    // Where the last request wrote its temporary design file (gone again once Verstuur returns).
    const QString &LaatsteBijlage() const { return m_laatsteBijlage; }

  private:
    Programma &m_programma;
    Ontwerpblad &m_blad;
    SendMail *m_mail = nullptr;
    int m_antwoordtijd;
    bool m_afgebroken = false;
    QString m_laatsteBijlage;
};

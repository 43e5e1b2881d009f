#pragma once
// The program's settings store: a handful of string values in an INI file.
// Reading never fails (a missing or unreadable value is ""); a failed write never harms the values
// already stored, and the first one of a run is reported once.
#include <QString>
#include <functional>

class Instellingen
{
  public:
    // Path from HORTELBRINK_CONFIG, else the user's config folder.
    Instellingen();
    explicit Instellingen(QString path);

    QString Lees(const QString &naam) const;
    // Returns false when the value could not be stored; the file then holds what it held.
    bool Schrijf(const QString &naam, const QString &waarde);
    // Called with the reason (Dutch) at the first failed write of this store, and only then, so a
    // window can say once that the settings are not kept.
    std::function<void(const QString &reden)> bijSchrijffout;

    // Connection and support values: one group with built-in defaults, so tests can point
    // them at loopback and a factory can change them without a new build.
    QString Verbinding(const QString &naam) const;

    const QString &path() const { return m_path; }

    static QString StandaardPad();

  private:
    bool mislukt(const QString &reden);

    QString m_path;
    bool m_gemeld = false;
};

// Names of the connection values and their defaults.
namespace Verbindingen
{
inline const char *const Merkadres = "Merkadres";       // brand web host
inline const char *const Ontwikkelaar = "Ontwikkelaar"; // maker's web host (version check)
inline const char *const Relay = "Relay";               // SMTP relay host
inline const char *const Maildomein = "Maildomein";     // brand mail domain
inline const char *const Supportadres = "Supportadres"; // address in the error boxes
QString Standaard(const QString &naam);
} // namespace Verbindingen

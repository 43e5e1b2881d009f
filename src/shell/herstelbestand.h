#pragma once
// The recovery file: the open design with unsaved changes, written now and then into the user's data
// folder, so a crash or a power cut costs at most one interval of work. It never touches the user's
// own design file. Every running program has a file of its own, held by a lock beside it; a file
// whose lock nobody holds was left by a program that ended without cleaning up.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QLockFile;

struct Herstelgegevens {
    QString Ontwerpnaam; // "" for a design never saved
    QString Ontwerppad;
    QDateTime Tijd;
    QByteArray Ontwerp;       // the design file bytes
    bool Onderhanden = false; // a cabinet still being made (not yet put in a style)
};

class Herstelbestand
{
  public:
    // The recovery file at pad.
    explicit Herstelbestand(QString pad);
    Herstelbestand(Herstelbestand &&) noexcept;
    Herstelbestand &operator=(Herstelbestand &&) noexcept;
    ~Herstelbestand();

    // A file of its own in map, under a name no other program uses; not yet written.
    static Herstelbestand Nieuw(const QString &map);
    // The user's data folder (QStandardPaths::AppDataLocation).
    static QString StandaardMap();
    // The recovery files in map that no running program holds, oldest first.
    static QStringList Achtergelaten(const QString &map);

    const QString &pad() const { return m_pad; }
    // Takes the lock beside the file; false when a running program holds it.
    bool Claim();
    bool Geclaimd() const { return m_slot != nullptr; }
    bool Bestaat() const;
    // Writes the file whole or not at all; false (with Reden()) when it could not be written.
    bool Schrijf(const Herstelgegevens &gegevens);
    const QString &Reden() const { return m_reden; }
    // The file's contents; std::nullopt when there is none or it is not a recovery file.
    std::optional<Herstelgegevens> Lees() const;
    void Verwijder();
    // A damaged file is kept for whoever wants to look at it, under a name that is never offered
    // again. Returns that name ("" when it could not be renamed).
    QString ZetApart();

  private:
    QString m_pad;
    QString m_reden;
    std::unique_ptr<QLockFile> m_slot;
};

// The question at start-up: "Herstellen" or "Verwijderen", with the design's name and time.
QString Herstelvraag(const Herstelgegevens &gegevens);

// The autosave interval in seconds from the setting "Herstelinterval": 60 unless a whole number of at
// least one second is stored.
int Herstelinterval(const QString &instelling);

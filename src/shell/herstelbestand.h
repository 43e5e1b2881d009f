#pragma once
// The recovery file: the open design with unsaved changes, written now and then into the user's data
// folder, so a crash or a power cut costs at most one interval of work. It never touches the user's
// own design file.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

struct Herstelgegevens {
    QString Ontwerpnaam; // "" for a design never saved
    QString Ontwerppad;
    QDateTime Tijd;
    QByteArray Ontwerp; // the design file bytes
};

class Herstelbestand
{
  public:
    // The recovery file in map (made when missing).
    explicit Herstelbestand(QString map);
    // The user's data folder (QStandardPaths::AppDataLocation).
    static QString StandaardMap();

    const QString &pad() const { return m_pad; }
    bool Bestaat() const;
    // Writes the file whole or not at all (QSaveFile); false when it could not be written.
    bool Schrijf(const Herstelgegevens &gegevens);
    // The file's contents; std::nullopt when there is none or it is not a recovery file.
    std::optional<Herstelgegevens> Lees() const;
    void Verwijder();

  private:
    QString m_pad;
};

// The question at start-up: "Herstellen" or "Verwijderen", with the design's name and time.
QString Herstelvraag(const Herstelgegevens &gegevens);

// The autosave interval in seconds from the setting "Herstelinterval": 60 unless a whole number of at
// least one second is stored.
int Herstelinterval(const QString &instelling);

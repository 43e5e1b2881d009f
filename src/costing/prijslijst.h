#pragma once
// The factory's price list (prijzen.ini): amounts per group and key, read from a UTF-8 INI file the
// factory edits by hand. A list with one line that cannot be read is no list at all: half a list would
// give a price that looks right and is not.
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

class Instellingen;

class Prijslijst
{
  public:
    // Where the list came from, and the date its prices hold: "Datum" of [Algemeen] when the factory
    // wrote one, else the day the file was last changed.
    QString Pad;
    QDate Datum;

    // The value of a key; groups and keys match without regard to case or surrounding blanks.
    std::optional<double> Waarde(const QString &groep, const QString &sleutel) const;
    // A missing amount costs nothing; a missing factor changes nothing.
    double Bedrag(const QString &groep, const QString &sleutel) const;
    double Factor(const QString &groep, const QString &sleutel) const;

    void Zet(const QString &groep, const QString &sleutel, double waarde);

  private:
    QHash<QString, double> m_waarden; // "groep\nsleutel", normalised
};

struct Prijslijstuitkomst {
    std::optional<Prijslijst> Lijst;
    QString Fout; // Dutch, naming the file and the line; empty when the list was read
};

// Reads the text of a list; naam is how messages name the file.
Prijslijstuitkomst LeesPrijslijsttekst(const QByteArray &inhoud, const QString &naam);
// Reads the list at pad (its modification day is the date when the list names none).
Prijslijstuitkomst LeesPrijslijst(const QString &pad);

// The list the program uses: the path in setting "Prijzen", then prijzen.ini in the user's data folder,
// then the one installed with the program (beside it in a build folder, or in share/hortelbrink). The
// first that exists; "" when there is none.
QString ZoekPrijslijst(const QString &ingesteld, const QString &datamap, const QString &programmamap);
QString ZoekPrijslijst(const Instellingen &instellingen);

// The list found for these settings, read again only when the file changed since the last call (its
// path, size or time), so a design change costs a look at the file's time and no more.
const Prijslijstuitkomst &HuidigePrijslijst(const Instellingen &instellingen);

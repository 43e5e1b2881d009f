#pragma once
// The indicative price of a design: a pure function of the design, its parts list and the factory's
// price list. Amounts are whole cents from the line on, so the lines, the subtotal, the VAT and the
// total shown always add up.
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

class ElementTable;
class Prijslijst;
struct Ontwerpstijl;
struct Prijslijstuitkomst;
struct Tafelgegevens;

// What the price reads of a design.
struct Prijsontwerp {
    const ElementTable &Tabel;
    const Ontwerpstijl &Stijl;
    const Tafelgegevens &Tafel;
    bool IsTafel = false;
    int Schaal = 30; // sheet twips per cm of the components' inner sizes
};

struct Prijsregel {
    QString Onderdeel;
    int Aantal = 1;
    qint64 Centen = 0; // the line: Aantal times the price of one
};

struct Prijsopbouw {
    QList<Prijsregel> Regels;
    qint64 Subtotaal = 0; // excluding VAT
    double BtwProcent = 0;
    qint64 Btw = 0;
    qint64 Totaal = 0;
    QString Lijstpad;
    QDate Lijstdatum;
};

Prijsopbouw BerekenPrijs(const Prijsontwerp &ontwerp, const Prijslijst &lijst);

// The price, or why there is none (no list, or one that cannot be read).
struct Indicatieprijs {
    std::optional<Prijsopbouw> Prijs;
    QString Fout;
};
Indicatieprijs BepaalIndicatieprijs(const Prijsontwerp &ontwerp, const Prijslijstuitkomst &lijst);

// Euros rounded half up to whole cents.
qint64 NaarCenten(double euro);
// "€ 1.234,50".
QString Euro(qint64 centen);
// "1234,50": a number a spreadsheet reads.
QString EuroGetal(qint64 centen);
// "1 december 2026".
QString Prijslijstdatum(const QDate &datum);

// The texts that show a price. Each says it is an indication, the factory's quote being binding.
QString Paneeltekst(const Indicatieprijs &prijs); // "Indicatieprijs: € 1.234,50  incl. btw (vrijblijvend)"
QString Printregel(const Prijsopbouw &prijs);     // "Indicatieprijs: € … incl. btw (prijslijst van …)"
QString Mailwaarde(const Prijsopbouw &prijs);     // "€ 1.234,50 incl. btw (vrijblijvend)"
extern const char *const kVrijblijvend;           // the sentence under a price in windows and print

// "Onderdeel;Aantal;Bedrag", a row per line, then "Subtotaal", "Btw" and "Totaal".
QByteArray PrijsCsv(const Prijsopbouw &prijs);

/*
 * Prices a design line by line and formats the amounts. BerekenPrijs picks tafelregels or
 * kastregels: the cabinet path takes rows from BepaalOnderdelenlijst and outer sizes from
 * BepaalBuitenmaten, the table path reads Tafelgegevens, and both look amounts up in the
 * Prijslijst and append whole-cent lines through voegToe. Subtotal, VAT and total are then summed
 * from those cents. Euro, EuroGetal and the text functions only format a Prijsopbouw already
 * computed.
 */
#include "costing/prijsberekening.h"
#include "costing/onderdelenlijst.h"
#include "costing/prijslijst.h"
#include "model/buitenmaten.h"
#include "model/element_table.h"
#include "model/kind_names.h"
#include "model/tafelgegevens.h"
#include "sheet/bladregels.h"
#include "style/design_style.h"
#include <QHash>
#include <cmath>

const char *const kVrijblijvend =
    "Deze prijs is een vrijblijvende indicatie; alleen de offerte van de fabriek is bindend.";

namespace
{
const QString kHout = QStringLiteral("Hout");
const QString kAfwerking = QStringLiteral("Afwerking");
const QString kOnderdeel = QStringLiteral("Onderdeel");
const QString kBeslag = QStringLiteral("Beslag");
const QString kKast = QStringLiteral("Kast");
const QString kTafel = QStringLiteral("Tafel");

// Sizes count as they are printed: the parts list with two decimals, the outer sizes with one.
double afgerond(double cm, int decimalen)
{
    // Rounds half away from zero and clamps below zero to 0, so 45.678 at two decimals gives 45.68
    // and -0.3 gives 0.
    const double f = std::pow(10.0, decimalen);
    return std::max(0.0, std::round(cm * f) / f);
}

// "grenen" → "Grenen", as the style and the price list name a wood.
QString houtnaam(const QString &houtsoort)
{
    // Only the first letter is raised and the rest is kept as written, so "grenen " becomes
    // "Grenen" but "GRENEN" stays in capitals.
    const QString h = houtsoort.trimmed();
    return h.isEmpty() ? h : h.left(1).toUpper() + h.mid(1);
}

QString maatregel(double hoogte, double breedte, int decimalen)
{
    const QLocale &nl = Nederlands();
    // Width comes first although hoogte is the first parameter: hoogte 60 and breedte 40 at two
    // decimals read "40,00 × 60,00 cm".
    return nl.toString(breedte, 'f', decimalen) + QStringLiteral(" \u00D7 ") +
           nl.toString(hoogte, 'f', decimalen) + QStringLiteral(" cm");
}

void voegToe(Prijsopbouw &prijs, const QString &onderdeel, int aantal, double stukprijs)
{
    // One piece is rounded to cents before it is multiplied, so 3 pieces at 10.005 give 3 × 1001 =
    // 3003 cents.
    prijs.Regels.append(Prijsregel{onderdeel, aantal, aantal * NaarCenten(stukprijs)});
}

void kastregels(Prijsopbouw &prijs, const Prijsontwerp &ontwerp, const Prijslijst &lijst)
{
    const QString hout = houtnaam(ontwerp.Stijl.Houtsoort);
    // A finish the list lacks multiplies by 1 and a wood it lacks prices at 0, since Factor and
    // Bedrag fall back to those.
    const double houtprijs = lijst.Bedrag(kHout, hout) * lijst.Factor(kAfwerking, ontwerp.Stijl.Kleurnaam);
    // Rows alike in kind, size and hardware make one line with their number.
    QHash<QString, qsizetype> regelVan;
    const Onderdelenlijst onderdelen = BepaalOnderdelenlijst(ontwerp.Tabel, ontwerp.Schaal);
    // Going through the sorted rows, the first row of a group fixes where its line stands.
    for (const Onderdeelrij &rij : onderdelen.Gesorteerd()) {
        const double h = afgerond(rij.Hoogte, 2), b = afgerond(rij.Breedte, 2);
        const QString soort = Getomschrijving(rij.Naam);
        const QString beslag = Beslagnaam(rij.Beslag);
        // cm² divided by 10000 is m², so a 40 × 60 panel at a wood price of 50 costs 0.24 × 50 =
        // 12, plus the kind's and the hardware's own amounts.
        const double stuk = h * b / 10000.0 * houtprijs + lijst.Bedrag(kOnderdeel, soort) +
                            (beslag.isEmpty() ? 0.0 : lijst.Bedrag(kBeslag, beslag));
        // This text is also the grouping key, so rows merge only when kind (or raw name when the
        // kind has no description), rounded sizes and hardware name all match.
        QString tekst = (soort.isEmpty() ? rij.Naam : soort) + QLatin1Char(' ') + maatregel(h, b, 2);
        if (!beslag.isEmpty()) tekst += QStringLiteral(", ") + beslag;
        const auto gevonden = regelVan.constFind(tekst);
        if (gevonden == regelVan.constEnd()) {
            regelVan.insert(tekst, prijs.Regels.size());
            voegToe(prijs, tekst, 1, stuk);
            continue;
        }
        // Adding the piece's own cents keeps Centen equal to Aantal times the rounded price of
        // one.
        Prijsregel &regel = prijs.Regels[*gevonden];
        ++regel.Aantal;
        regel.Centen += NaarCenten(stuk);
    }
    const Buitenmaten buiten = BepaalBuitenmaten(ontwerp.Tabel);
    const double h = afgerond(buiten.Hoogte, 1), b = afgerond(buiten.Breedte, 1);
    // A cabinet whose rounded outer sizes are not both positive gets no cabinet line rather than a
    // zero one.
    if (h > 0 && b > 0)
        voegToe(prijs, QStringLiteral("Kast %1 %2").arg(hout, maatregel(h, b, 1)), 1,
                h * b / 10000.0 * lijst.Bedrag(kKast, hout));
}

void tafelregels(Prijsopbouw &prijs, const Prijsontwerp &ontwerp, const Prijslijst &lijst)
{
    const Tafelgegevens &t = ontwerp.Tafel;
    const QString hout = houtnaam(ontwerp.Stijl.Houtsoort);
    // The table's sizes are kept at 30 twips a centimetre, as the wizard writes them.
    const double lengte = afgerond(t.Tafellengte / 30.0, 1), breedte = afgerond(t.Tafelbreedte / 30.0, 1);
    const QLocale &nl = Nederlands();
    voegToe(prijs,
            QStringLiteral("Blad %1 %2 \u00D7 %3 cm")
                .arg(hout, nl.toString(lengte, 'f', 1), nl.toString(breedte, 'f', 1)),
            1, lengte * breedte / 10000.0 * lijst.Bedrag(kTafel, QStringLiteral("Blad ") + hout));
    // Four legs are always charged; drawer counts below zero count as none.
    voegToe(prijs, QStringLiteral("Poot"), 4, lijst.Bedrag(kTafel, QStringLiteral("Poot")));
    const int lades = std::max(0, int(t.Aantallades1)) + std::max(0, int(t.Aantallades2));
    if (lades > 0)
        voegToe(prijs, QStringLiteral("Lade"), lades, lijst.Bedrag(kTafel, QStringLiteral("Lade")));
    if (t.Dikteregel > 0) {
        // The edge rule runs around the whole top: length 180 and width 90 give 2 × 270 / 100 =
        // 5.40 m; only a positive Dikteregel adds this line.
        const double meter = 2 * (lengte + breedte) / 100.0;
        voegToe(prijs, QStringLiteral("Regel %1 m").arg(nl.toString(meter, 'f', 2)), 1,
                meter * lijst.Bedrag(kTafel, QStringLiteral("Regel")));
    }
}
} // namespace

// Halves go toward plus for either sign, so -1.005 gives -100 cents.
qint64 NaarCenten(double euro)
{
    // Half a cent goes up; the small margin keeps 1.005 (stored as 1.00499...) from going down.
    return qint64(std::floor(euro * 100.0 + 0.5 + 1e-6));
}

QString Euro(qint64 centen)
{
    // Sign and amount are formatted apart, so -123456 cents reads "€ -1.234,56" and the cents
    // always take two digits.
    const qint64 absoluut = centen < 0 ? -centen : centen;
    return QStringLiteral("\u20AC %1%2,%3")
        .arg(centen < 0 ? QStringLiteral("-") : QString())
        .arg(Nederlands().toString(absoluut / 100))
        .arg(absoluut % 100, 2, 10, QLatin1Char('0'));
}

QString EuroGetal(qint64 centen)
{
    // The same split without a thousands separator, so 123456 cents gives "1234,56".
    const qint64 absoluut = centen < 0 ? -centen : centen;
    return QStringLiteral("%1%2,%3")
        .arg(centen < 0 ? QStringLiteral("-") : QString())
        .arg(absoluut / 100)
        .arg(absoluut % 100, 2, 10, QLatin1Char('0'));
}

QString Prijslijstdatum(const QDate &datum)
{
    return Nederlands().toString(datum, QStringLiteral("d MMMM yyyy"));
}

Prijsopbouw BerekenPrijs(const Prijsontwerp &ontwerp, const Prijslijst &lijst)
{
    Prijsopbouw prijs;
    // The list's path and date travel with the price, so print and mail can name the list used.
    prijs.Lijstpad = lijst.Pad;
    prijs.Lijstdatum = lijst.Datum;
    if (ontwerp.IsTafel)
        tafelregels(prijs, ontwerp, lijst);
    else
        kastregels(prijs, ontwerp, lijst);
    for (const Prijsregel &r : prijs.Regels)
        prijs.Subtotaal += r.Centen;
    // Subtotaal in cents times the percentage over 10000 gives euros of VAT: 100000 cents at 21
    // gives 210 euros, rounded to 21000 cents; a list without Algemeen/Btw charges no VAT.
    prijs.BtwProcent = lijst.Bedrag(QStringLiteral("Algemeen"), QStringLiteral("Btw"));
    prijs.Btw = NaarCenten(prijs.Subtotaal * prijs.BtwProcent / 10000.0);
    prijs.Totaal = prijs.Subtotaal + prijs.Btw;
    return prijs;
}

Indicatieprijs BepaalIndicatieprijs(const Prijsontwerp &ontwerp, const Prijslijstuitkomst &lijst)
{
    // Without a list nothing is computed and the list's error text is passed on for the caller.
    if (!lijst.Lijst) return Indicatieprijs{std::nullopt, lijst.Fout};
    return Indicatieprijs{BerekenPrijs(ontwerp, *lijst.Lijst), QString()};
}

QString Paneeltekst(const Indicatieprijs &prijs)
{
    // The panel shows "niet beschikbaar" and not Fout, which callers must show elsewhere.
    if (!prijs.Prijs) return QStringLiteral("Indicatieprijs: niet beschikbaar");
    return QStringLiteral("Indicatieprijs: %1  incl. btw (vrijblijvend)").arg(Euro(prijs.Prijs->Totaal));
}

QString Printregel(const Prijsopbouw &prijs)
{
    return QStringLiteral("Indicatieprijs: %1 incl. btw (prijslijst van %2)")
        .arg(Euro(prijs.Totaal), Prijslijstdatum(prijs.Lijstdatum));
}

QString Mailwaarde(const Prijsopbouw &prijs)
{
    return QStringLiteral("%1 incl. btw (vrijblijvend, prijslijst van %2)")
        .arg(Euro(prijs.Totaal), Prijslijstdatum(prijs.Lijstdatum));
}

QByteArray PrijsCsv(const Prijsopbouw &prijs)
{
    QString tekst = QStringLiteral("Onderdeel;Aantal;Bedrag\n");
    // Line texts go through CsvVeld since names may hold a separator or quote; counts and
    // EuroGetal amounts never need quoting.
    for (const Prijsregel &r : prijs.Regels)
        tekst +=
            QStringLiteral("%1;%2;%3\n").arg(CsvVeld(r.Onderdeel)).arg(r.Aantal).arg(EuroGetal(r.Centen));
    // The summary rows leave Aantal empty so every row keeps three fields.
    tekst += QStringLiteral("Subtotaal;;%1\n").arg(EuroGetal(prijs.Subtotaal));
    tekst += QStringLiteral("Btw;;%1\n").arg(EuroGetal(prijs.Btw));
    tekst += QStringLiteral("Totaal;;%1\n").arg(EuroGetal(prijs.Totaal));
    return tekst.toUtf8();
}

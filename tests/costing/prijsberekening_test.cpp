#include "costing/prijsberekening.h"
#include "costing/prijslijst.h"
#include "model/element_table.h"
#include "model/tafelgegevens.h"
#include "style/design_style.h"
#include <gtest/gtest.h>

namespace
{

// A small list of our own, so every amount below can be worked out by hand.
const char kLijst[] = "[Algemeen]\n"
                      "Btw = 21\n"
                      "Datum = 2026-11-01\n"
                      "[Hout]\n"
                      "Grenen = 200\n"
                      "Eiken = 300\n"
                      "[Afwerking]\n"
                      "Eiken Donker = 1,5\n"
                      "[Onderdeel]\n"
                      "deur = 50\n"
                      "lade = 40.00\n"
                      "[Beslag]\n"
                      "bronzen knop = 10\n"
                      "[Kast]\n"
                      "Eiken = 100\n"
                      "[Tafel]\n"
                      "Blad Eiken = 400\n"
                      "Poot = 25\n"
                      "Lade = 60\n"
                      "Regel = 30,5\n";

struct Record {
    const char *naam;
    qint16 onderdeel;
    qint16 left, top, hoogte, breedte; // sheet twips, 30 a centimetre
    qint16 beslag = 0;
    double hoogteCorrectie = 0;
};

struct Geval {
    const char *wat;
    const char *houtsoort;
    const char *afwerking; // the finish's name as the style shows it
    QList<Record> records;
    std::optional<Tafelgegevens> tafel;
    const char *extraLijst; // lines after the list above: later keys win
    QStringList csv;        // what --prijs prints after its header
};

Tafelgegevens tafelVan(qint16 lengteCm, qint16 breedteCm, qint16 regelCm, qint16 lades1, qint16 lades2)
{
    Tafelgegevens t;
    t.Tafellengte = qint16(lengteCm * 30);
    t.Tafelbreedte = qint16(breedteCm * 30);
    t.Dikteregel = qint16(regelCm * 30);
    t.Aantallades1 = lades1;
    t.Aantallades2 = lades2;
    return t;
}

Prijsopbouw bereken(const Geval &g)
{
    ElementTable tabel;
    for (const Record &r : g.records) {
        const int slot = tabel.AddElement(Element{.Naam = QString::fromLatin1(r.naam),
                                                  .Onderdeel = r.onderdeel,
                                                  .Hoogte = r.hoogte,
                                                  .Breedte = r.breedte,
                                                  .Diepte = 1500,
                                                  .Left = r.left,
                                                  .Top = r.top,
                                                  .Beslag = r.beslag,
                                                  .Groep = 1,
                                                  .HoogteCorrectie = r.hoogteCorrectie});
        tabel.Slots()[slot].Nummer = qint16(slot + 1);
    }
    Ontwerpstijl stijl;
    stijl.Houtsoort = QString::fromLatin1(g.houtsoort);
    stijl.Kleurnaam = QString::fromLatin1(g.afwerking);
    const Tafelgegevens tafel = g.tafel.value_or(Tafelgegevens{});
    const Prijslijstuitkomst lijst =
        LeesPrijslijsttekst(QByteArray(kLijst) + g.extraLijst, QStringLiteral("proef.ini"));
    EXPECT_TRUE(lijst.Lijst.has_value()) << lijst.Fout.toStdString();
    return BerekenPrijs(Prijsontwerp{tabel, stijl, tafel, g.tafel.has_value(), 30}, lijst.Lijst.value());
}

TEST(PrijsberekeningTest, LinesSubtotalVatAndTotalOfCabinetsAndTables)
{
    const Geval gevallen[] = {
        // 30 x 50 cm of pine: 0,15 m2 x 200 + 50 for the door. No carcass price for pine: 0.
        {"een deur",
         "grenen",
         "Geloogd Grenen",
         {{"deur1", 13, 0, 0, 1500, 900}},
         {},
         "",
         {"deur 30,00 \u00D7 50,00 cm;1;80,00", "Kast Grenen 30,0 \u00D7 50,0 cm;1;0,00", "Subtotaal;;80,00",
          "Btw;;16,80", "Totaal;;96,80"}},
        // Inner height 20 - 0,4 cm: 19,6 x 40 / 10 000 x 200 = 15,68, + 40 + 10 for the knob.
        {"een lade met beslag",
         "grenen",
         "Geloogd Grenen",
         {{"lade1", 0, 0, 0, 600, 1200, 9, 0.4}},
         {},
         "",
         {"lade 40,00 \u00D7 19,60 cm, bronzen knop;1;65,68", "Kast Grenen 40,0 \u00D7 20,0 cm;1;0,00",
          "Subtotaal;;65,68", "Btw;;13,79", "Totaal;;79,47"}},
        // Two equal doors make one line; the finish raises the oak by half: 0,15 x 300 x 1,5 + 50 =
        // 117,50 each. The plinth has no row of its own but widens and heightens the carcass to
        // 60 x 55 cm: 0,33 m2 x 100.
        {"een gestylede eiken kast met buitenmaten en afwerking",
         "eiken",
         "Eiken Donker",
         {{"deur1", 13, 0, 0, 1500, 900},
          {"deur1", 13, 900, 0, 1500, 900},
          {"plint", 62, 0, 1500, 150, 1800}},
         {},
         "",
         {"deur 30,00 \u00D7 50,00 cm;2;235,00", "Kast Eiken 60,0 \u00D7 55,0 cm;1;33,00",
          "Subtotaal;;268,00", "Btw;;56,28", "Totaal;;324,28"}},
        // A kind, a wood and hardware the list does not name cost nothing, and the design still has
        // its lines.
        {"ontbrekende sleutels tellen als nul",
         "walnoot",
         "Walnoot Olie",
         {{"klep4", 17, 0, 0, 900, 1800, 12}},
         {},
         "",
         {"2 uitzetkleppen 60,00 \u00D7 30,00 cm, moderne knop;1;0,00",
          "Kast Walnoot 60,0 \u00D7 30,0 cm;1;0,00", "Subtotaal;;0,00", "Btw;;0,00", "Totaal;;0,00"}},
        // 1,62 m2 x 400; four legs; three drawers; 2 x (180 + 90) cm = 5,40 m of rail x 30,5.
        {"een tafel met regel en laden",
         "eiken",
         "",
         {},
         tafelVan(180, 90, 10, 2, 1),
         "",
         {"Blad Eiken 180,0 \u00D7 90,0 cm;1;648,00", "Poot;4;100,00", "Lade;3;180,00",
          "Regel 5,40 m;1;164,70", "Subtotaal;;1092,70", "Btw;;229,47", "Totaal;;1322,17"}},
        // No rail, no drawers, and no top price for pine.
        {"een tafel zonder regel",
         "grenen",
         "",
         {},
         tafelVan(120, 60, 0, 0, 0),
         "",
         {"Blad Grenen 120,0 \u00D7 60,0 cm;1;0,00", "Poot;4;100,00", "Subtotaal;;100,00", "Btw;;21,00",
          "Totaal;;121,00"}},
        // 1,045 is stored as 1,04499..., yet a half cent goes up; so does the VAT's 0,105.
        {"afronding op een halve cent",
         "grenen",
         "",
         {{"deur1", 13, 0, 0, 1500, 900}},
         {},
         "[Algemeen]\nBtw = 10\n[Hout]\nGrenen = 0\n[Onderdeel]\ndeur = 1,045\n",
         {"deur 30,00 \u00D7 50,00 cm;1;1,05", "Kast Grenen 30,0 \u00D7 50,0 cm;1;0,00", "Subtotaal;;1,05",
          "Btw;;0,11", "Totaal;;1,16"}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Prijsopbouw prijs = bereken(g);
        const QStringList csv =
            QString::fromUtf8(PrijsCsv(prijs)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(csv.isEmpty());
        EXPECT_EQ(csv.first(), QStringLiteral("Onderdeel;Aantal;Bedrag"));
        EXPECT_EQ(csv.mid(1), g.csv);
        qint64 som = 0;
        for (const Prijsregel &r : prijs.Regels)
            som += r.Centen;
        EXPECT_EQ(som, prijs.Subtotaal) << "the lines add up to the subtotal";
        EXPECT_EQ(prijs.Subtotaal + prijs.Btw, prijs.Totaal);
    }
}

TEST(PrijsberekeningTest, AmountsInDutchWithEuroSignAndThousandsPoint)
{
    const std::pair<qint64, const char *> gevallen[] = {
        {0, "\u20AC 0,00"},          {5, "\u20AC 0,05"},
        {123450, "\u20AC 1.234,50"}, {100000000, "\u20AC 1.000.000,00"},
        {-1999, "\u20AC -19,99"},
    };
    for (const auto &[centen, tekst] : gevallen)
        EXPECT_EQ(Euro(centen), QString::fromUtf8(tekst)) << centen;
    EXPECT_EQ(EuroGetal(123450), QStringLiteral("1234,50")) << "a spreadsheet number has no thousands point";
    EXPECT_EQ(NaarCenten(0.125), 13);
    EXPECT_EQ(NaarCenten(2.675), 268) << "2,675 is stored just below itself";
}

TEST(PrijsberekeningTest, EveryTextThatShowsAPriceSaysItIsAnIndication)
{
    Prijsopbouw p;
    p.Totaal = 123450;
    p.Lijstdatum = QDate(2026, 11, 1);
    EXPECT_EQ(Printregel(p),
              QStringLiteral("Indicatieprijs: \u20AC 1.234,50 incl. btw (prijslijst van 1 november 2026)"));
    EXPECT_EQ(Paneeltekst(Indicatieprijs{p, {}}),
              QStringLiteral("Indicatieprijs: \u20AC 1.234,50  incl. btw (vrijblijvend)"));
    EXPECT_TRUE(Mailwaarde(p).startsWith(QStringLiteral("\u20AC 1.234,50 incl. btw (vrijblijvend")));
    EXPECT_TRUE(QString::fromUtf8(kVrijblijvend).contains(QStringLiteral("vrijblijvende indicatie")));
    // No list: no amount at all, never a price of nothing.
    const Indicatieprijs geen{std::nullopt, QStringLiteral("kapot")};
    EXPECT_FALSE(Paneeltekst(geen).contains(QStringLiteral("\u20AC")));
}

} // namespace

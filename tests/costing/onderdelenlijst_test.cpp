#include "../sheet/blad_fixture.h"
#include "costing/onderdelenlijst.h"
#include "io/bestand_opdrachten.h"
#include "model/element_table.h"

namespace
{

// The rows of a parts list as the CSV export writes them, without its header.
QStringList regels(const Onderdelenlijst &lijst)
{
    return QString::fromUtf8(OnderdelenCsv(lijst.Gesorteerd()))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .mid(1);
}

struct Record {
    const char *naam;
    qint16 onderdeel;
    qint16 nummer;
    qint16 hoogte, breedte, diepte; // sheet twips
    qint16 top;
    qint16 beslag;
    double hoogteCorrectie = 0, breedteCorrectie = 0, diepteCorrectie = 0;
};

ElementTable tabelVan(const QList<Record> &records)
{
    ElementTable t;
    for (const Record &r : records) {
        const int slot = t.AddElement(Element{.Naam = QString::fromLatin1(r.naam),
                                              .Onderdeel = r.onderdeel,
                                              .Hoogte = r.hoogte,
                                              .Breedte = r.breedte,
                                              .Diepte = r.diepte,
                                              .Top = r.top,
                                              .Beslag = r.beslag,
                                              .Groep = 1,
                                              .BreedteCorrectie = r.breedteCorrectie,
                                              .HoogteCorrectie = r.hoogteCorrectie,
                                              .DiepteCorrectie = r.diepteCorrectie});
        // The table hands a front component the next free number; the case says which it has.
        t.Slots()[slot].Nummer = r.nummer;
    }
    return t;
}

// Designs as records, straight into the function: no sheet, no page, no printer.
TEST(OnderdelenlijstTest, EachDesignGivesOneLinePerNumberedFrontSortedByNumber)
{
    struct Geval {
        const char *ontwerp;
        QList<Record> records;
        QStringList regels;
    };
    const Geval gevallen[] = {
        {"kast met deuren, laden en planken",
         {
             {"deur3", 15, 2, 2400, 2700, 1500, 0, 16, 1.5, 2, 0.25},
             {"legplank_deur3_0", 50, 0, 54, 2600, 1400, 600, 0},
             {"interieurlade_deur3_0", 55, 3, 450, 2550, 1350, 300, 9},
             // Put away behind its closed host: not drawn, so not listed.
             {"interieurlade_deur3_1", 55, 4, 450, 2550, 1350, -500, 9},
             {"lade1", 0, 1, 600, 2700, 1500, 2400, 9, 0.4},
             {"audiotv", 30, 0, 1050, 1350, 1410, 700, 0},
             {"plint", 62, 0, 105, 2760, 1530, 3000, 0},
             {"achterkant", 60, 0, 3000, 2700, 30, 0, 0},
         },
         {"1;lade;19,60;90,00;50,00;bronzen knop", "2;2 deuren;78,50;88,00;49,75;houten knop",
          "3;lade;15,00;85,00;45,00;bronzen knop"}},
        {"schuifdeuren, kleppen en werkbladen met gelijke nummers",
         {
             {"deur6", 16, 1, 2400, 4500, 1500, 0, 11},
             {"werkblad2", 19, 5, 390, 3180, 1500, 2400, 0, 0, 0, 1.8},
             {"klep4g", 17, 5, 660, 2460, 1500, 2790, 22},
             {"rolluikver", 9, 2, 3000, 1500, 1500, 0, 18},
         },
         // The three-leaf sliding doors have no row; hardware 18 has no name.
         {"2;rolluik;100,00;50,00;50,00;", "5;werkblad;13,00;106,00;48,20;",
          "5;2 uitzetkleppen met glas;22,00;82,00;50,00;moderne knop"}},
        {"leeg ontwerp", {}, {}},
        {"alleen planken en apparaten",
         {{"legplank_openvak_0", 50, 0, 54, 2600, 1400, 600, 0},
          {"audiotv", 30, 0, 1050, 1350, 1410, 700, 0}},
         {}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.ontwerp);
        const ElementTable tabel = tabelVan(g.records);
        EXPECT_EQ(regels(BepaalOnderdelenlijst(tabel, 30)), g.regels);
    }
}

// The sizes follow the scale the records are in.
TEST(OnderdelenlijstTest, InnerSizesAreTheRecordsSizesAtTheGivenScaleLessTheCorrections)
{
    const ElementTable tabel = tabelVan({{"deur1", 13, 1, 2400, 1500, 1200, 0, 0, 2, 1.5, 0.5}});
    EXPECT_EQ(regels(BepaalOnderdelenlijst(tabel, 30)), QStringList{"1;deur;78,00;48,50;39,50;"});
    EXPECT_EQ(regels(BepaalOnderdelenlijst(tabel, 60)), QStringList{"1;deur;38,00;23,50;19,50;"});
}

// Design files of the test set, opened one after another by the program's own reader.
class OnderdelenlijstBestandTest : public BladFixture
{
  protected:
    bool lees(const QString &naam)
    {
        Bestandsopdrachten opdrachten(p, blad);
        return opdrachten.LaadOntwerp(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/") + naam,
                                      QStringLiteral("proef"));
    }
};

TEST_F(OnderdelenlijstBestandTest, ReadDesignsGiveTheirLines)
{
    struct Geval {
        const char *bestand;
        bool tafel;
        QStringList regels;
    };
    // The cabinets' lines are those "--onderdelen" wrote for these files when it still composed page 2
    // to get them.
    const Geval gevallen[] = {
        {"kast_v32_klein.meu", false, {"1;deur;50,00;45,00;46,40;bronzen knop"}},
        // Two groups; the drawer is shallower than its depth correction.
        {"kast_v31_twee_groepen.meu",
         false,
         {"1;2 deuren met glas;50,00;45,00;46,40;bronzen knop", "2;lade;15,10;41,40;-3,60;"}},
        {"kast_v32_leeg.meu", false, {}},
        {"tafel_v32_eettafel.meu", true, {}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.bestand);
        ASSERT_TRUE(lees(QString::fromLatin1(g.bestand)));
        EXPECT_EQ(blad.Tafelweergave, g.tafel);
        EXPECT_EQ(regels(BepaalOnderdelenlijst(p.Tabel, p.Schaal)), g.regels);
    }
}

} // namespace

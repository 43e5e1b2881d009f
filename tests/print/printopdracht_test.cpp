#include "../sheet/blad_fixture.h"
#include "elements/element_control.h"
#include "model/kind_ranges.h"
#include "opname_printer.h"
#include "print/printopdracht.h"
#include "table/maaktafel.h"
#include "table/tafelkeuzes.h"
#include <QDir>
#include <QFileInfo>

namespace
{

constexpr int kDeur1 = 13;
constexpr int kLade1 = 0;
constexpr int kRolluikver = 9;

class PrintopdrachtTest : public BladFixture
{
  protected:
    PrintopdrachtTest() : opdracht(blad, printer)
    {
        opdracht.toonVoorbeeld = [this] {
            getoond.append(opdracht.Pagina);
            if (gebruiker) gebruiker();
        };
        opdracht.sluitVoorbeeld = [this] { ++gesloten; };
        opdracht.voorbeeldGewijzigd = [this] { ++hertekend; };
    }
    void kast()
    {
        plaats(kDeur1, 3000, 3000);
        plaats(kLade1, 3000, 4500);
    }
    // The texts of a printed job.
    static bool heeftTekst(const Printjob &job, const QString &tekst)
    {
        return job.pagina->Tekst(tekst) != nullptr;
    }

    OpnamePrinter printer;
    Printopdracht opdracht;
    QList<int> getoond;
    std::function<void()> gebruiker; // what the user does in each preview; unset: closes it
    int gesloten = 0;
    int hertekend = 0;
};

TEST_F(PrintopdrachtTest, ClosingEachPreviewShowsTheNextPageUpToThree)
{
    kast();
    QList<QSizeF> maten;
    gebruiker = [&] {
        maten.append(QSizeF(opdracht.Voorbeeldmaten().Breedte, opdracht.Voorbeeldmaten().Hoogte));
        EXPECT_FALSE(opdracht.Voorbeeldpagina().isNull());
    };
    opdracht.Print();
    EXPECT_EQ(getoond, (QList<int>{1, 2, 3}));
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(printer.dialogen, 0);
    ASSERT_EQ(maten.size(), 3);
    EXPECT_EQ(maten[0], QSizeF(11906, 16838));
    // Page 3 printed what page 2 listed: the door and the drawer.
    EXPECT_EQ(opdracht.Lijst().Rijen().size(), 2);
    EXPECT_GE(opdracht.Referentienummer, 100000);
    EXPECT_LE(opdracht.Referentienummer, 1099998);
}

TEST_F(PrintopdrachtTest, PrintAllesSendsPagesOneToThreeCopiesTimesAsSeparateJobsAndEndsTheSequence)
{
    kast();
    printer.kopieen = 2;
    gebruiker = [&] { EXPECT_TRUE(opdracht.PrintAlles()); };
    opdracht.Print();
    EXPECT_EQ(getoond, (QList<int>{1})) << "no preview follows Print alles";
    EXPECT_EQ(opdracht.Pagina, 5);
    EXPECT_EQ(gesloten, 1);
    ASSERT_EQ(printer.jobs.size(), 6) << "page 4 draws nothing and makes no job";
    const QString nummer = QString::number(opdracht.Referentienummer);
    for (int i = 0; i < 6; ++i) {
        const Printjob &job = printer.jobs[i];
        EXPECT_EQ(job.pagina->Beeindigd(), 1) << "each copy is its own document";
        EXPECT_TRUE(heeftTekst(job, nummer));
        const bool lijst = i >= 4;
        EXPECT_EQ(heeftTekst(job, "Binnenmaten Onderdelen"), lijst) << i;
        EXPECT_EQ(heeftTekst(job, "Buitenmaten kast:"), !lijst) << i;
        // Lines on paper are 6 printer pixels wide.
        for (const Opname &o : job.pagina->Opnames()) {
            if (o.soort == Opname::Soort::Lijn) {
                EXPECT_EQ(o.lijndikte, 6);
            }
        }
    }
}

TEST_F(PrintopdrachtTest, PrintPaginaPrintsTheShownPageAndMovesOn)
{
    kast();
    printer.kopieen = 3;
    gebruiker = [&] {
        if (opdracht.Pagina == 2) {
            EXPECT_TRUE(opdracht.PrintPagina());
        }
    };
    opdracht.Print();
    EXPECT_EQ(getoond, (QList<int>{1, 2, 3}));
    ASSERT_EQ(printer.jobs.size(), 3);
    for (const Printjob &job : printer.jobs) {
        EXPECT_TRUE(heeftTekst(job, "Schaal = 1:20"));
        EXPECT_EQ(job.pagina->Beeindigd(), 1);
    }
}

TEST_F(PrintopdrachtTest, CancelledDialogPrintsNothingAndKeepsThePreviewOpen)
{
    kast();
    printer.dialoogOk = false;
    gebruiker = [&] {
        if (opdracht.Pagina != 1) return;
        EXPECT_FALSE(opdracht.PrintAlles());
        EXPECT_FALSE(opdracht.PrintPagina());
    };
    opdracht.Print();
    EXPECT_EQ(printer.dialogen, 2);
    EXPECT_TRUE(printer.jobs.isEmpty());
    EXPECT_EQ(gesloten, 0);
    EXPECT_EQ(getoond, (QList<int>{1, 2, 3}));
}

TEST_F(PrintopdrachtTest, ScaleButtonsStopAtTheirLimitsWithoutRedrawing)
{
    kast();
    struct Geval {
        QString begin;
        bool kleiner;
        QString na;
        bool veranderd;
    };
    const Geval gevallen[] = {{"1:40", true, "1:40", false}, {"1:39", true, "1:40", true},
                              {"1:1", false, "1:1", false},  {"1:2", false, "1:1", true},
                              {"1:75", false, "1:74", true}, {"1:75", true, "1:75", false}};
    gebruiker = [&] {
        if (opdracht.Pagina != 1) return;
        for (const Geval &g : gevallen) {
            opdracht.ZetSchaaltekst(g.begin);
            const int voor = hertekend;
            EXPECT_EQ(g.kleiner ? opdracht.Kleiner() : opdracht.Groter(), g.veranderd) << qPrintable(g.begin);
            EXPECT_EQ(opdracht.Staat().Text1, g.na);
            EXPECT_EQ(hertekend - voor, g.veranderd ? 1 : 0) << qPrintable(g.begin);
        }
    };
    opdracht.Print();
}

TEST_F(PrintopdrachtTest, TypedScaleCountsAtTheNextRedrawAndOnPaper)
{
    kast();
    gebruiker = [&] {
        if (opdracht.Pagina != 1) return;
        opdracht.ZetSchaaltekst("1:10");
        EXPECT_EQ(hertekend, 1) << "typing redraws nothing";
        opdracht.PrintPagina();
    };
    opdracht.Print();
    ASSERT_FALSE(printer.jobs.isEmpty());
    EXPECT_TRUE(heeftTekst(printer.jobs[0], "Schaal = 1:10"));
}

TEST_F(PrintopdrachtTest, PaperAndOrientationSizeThePreviewEvenWhenThePrinterRefuses)
{
    kast();
    printer.papierWeigeren = true;
    gebruiker = [&] {
        if (opdracht.Pagina != 1) return;
        opdracht.A3();
        opdracht.Liggend();
        EXPECT_EQ(opdracht.Voorbeeldmaten().Breedte, 2 * 11906);
        EXPECT_EQ(opdracht.Voorbeeldmaten().Hoogte, 16838);
        EXPECT_EQ(opdracht.Voorbeeldpagina().width(), qRound(2 * 11906 * 96 / 1440.0));
        EXPECT_EQ(opdracht.Staat().StandCode, 2);
        opdracht.PrintPagina();
    };
    opdracht.Print();
    ASSERT_FALSE(printer.jobs.isEmpty());
    EXPECT_EQ(printer.jobs[0].stand, 2) << "the printer is turned before the page is drawn";
    EXPECT_EQ(printer.papier, Papiercode::A4) << "the refusal is ignored";
}

TEST(VoorbeeldPaginaTest, PageSizeTable)
{
    const QSizeF pagina(11906, 16838), vlak(11500, 16400);
    struct Geval {
        const char *papier, *stand;
        Paginamaten maten;
    };
    const Geval gevallen[] = {{"A4", "Staand", {11906, 16838, 11500, 16400}},
                              {"A4", "Liggend", {16838, 11906, 16400, 11500}},
                              {"A3", "Staand", {16838, 2 * 11906, 16400, 2 * 11500}},
                              {"A3", "Liggend", {2 * 11906, 16838, 2 * 11500, 16400}}};
    for (const Geval &g : gevallen) {
        const Paginamaten m = VoorbeeldPagina(g.papier, g.stand, pagina, vlak);
        EXPECT_EQ(m.Breedte, g.maten.Breedte) << g.papier << g.stand;
        EXPECT_EQ(m.Hoogte, g.maten.Hoogte) << g.papier << g.stand;
        EXPECT_EQ(m.Tekenbreedte, g.maten.Tekenbreedte) << g.papier << g.stand;
        EXPECT_EQ(m.Tekenhoogte, g.maten.Tekenhoogte) << g.papier << g.stand;
    }
}

TEST_F(PrintopdrachtTest, RollerShuttersAreClosedBeforeThePrintout)
{
    ElementControl *rolluik = plaats(kRolluikver, 3000, 3000);
    ASSERT_NE(rolluik, nullptr);
    const Element e = blad.besturingen().ElementVan(*rolluik);
    p.Tabel.SetGeopend(e.Onderdeel, e.Index, true);
    rolluik->setStatus(OpenStatus::Open);
    gebruiker = [&] {
        EXPECT_FALSE(p.Tabel.Geopend(e.Onderdeel, e.Index));
        EXPECT_EQ(rolluik->Status(), OpenStatus::Dicht);
    };
    opdracht.Print();
    EXPECT_EQ(getoond.size(), 3);
    EXPECT_EQ(blad.Geselecteerd(), rolluik);
}

TEST_F(PrintopdrachtTest, EmptyDesignShowsNoPreview)
{
    opdracht.Print();
    EXPECT_TRUE(getoond.isEmpty());
    EXPECT_TRUE(printer.jobs.isEmpty());
}

TEST_F(PrintopdrachtTest, TableModePrintsTheOneTablePageNotTheCabinet)
{
    // A cabinet left in the element table must not reach the table's page.
    kast();
    Tafelweergaven tafel(p);
    tafel.ZetAfmetingen(15000, 9000);
    Tafelkeuzes keuzes;
    keuzes.KiesType(Tafeltype::Eettafel);
    p.Tafel = keuzes.Toepassen(p.Stijl);
    tafel.Maaktafel();
    blad.Tafelweergave = true;
    opdracht.Tafels = &tafel;
    gebruiker = [&] {
        opdracht.Liggend();
        EXPECT_TRUE(opdracht.PrintAlles());
    };
    opdracht.Print();
    EXPECT_EQ(getoond, (QList<int>{1}));
    EXPECT_GE(hertekend, 2) << "the orientation redraws the table page";
    ASSERT_EQ(printer.jobs.size(), 1) << "one page, one job";
    const Printjob &job = printer.jobs[0];
    EXPECT_EQ(job.stand, 2);
    EXPECT_EQ(job.pagina->Beeindigd(), 1);
    EXPECT_TRUE(heeftTekst(job, "Maten tafel:"));
    EXPECT_TRUE(heeftTekst(job, QString::number(opdracht.Referentienummer)));
    EXPECT_FALSE(heeftTekst(job, "Buitenmaten kast:"));
    EXPECT_TRUE(meldingen.empty());

    // Saved as PDF from the preview: the one page as well.
    const QString pdf = QDir(dir.path()).filePath("tafel.pdf");
    EXPECT_EQ(opdracht.SlaOpAlsPdf(pdf), QString());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(PrintopdrachtTest, TableModeWithoutATableShowsNoPreview)
{
    Tafelweergaven tafel(p);
    blad.Tafelweergave = true;
    for (const Tafelweergaven *weergaven :
         {static_cast<const Tafelweergaven *>(nullptr), static_cast<const Tafelweergaven *>(&tafel)}) {
        opdracht.Tafels = weergaven;
        opdracht.Print();
        EXPECT_TRUE(getoond.isEmpty());
        EXPECT_TRUE(printer.jobs.isEmpty());
        EXPECT_TRUE(meldingen.empty());
    }
}

TEST(VoorbeeldstaatTest, ScaleTextThatIsNoNumberNeverGivesZero)
{
    const std::pair<const char *, int> gevallen[] = {{"1:20", 20}, {"1:0", 1},       {"1:", 1},  {"1:x", 1},
                                                     {"1:-5", 1},  {"1:5000", 1000}, {"1:7 ", 7}};
    for (const auto &[tekst, n] : gevallen) {
        Voorbeeldstaat s;
        s.Text1 = QString::fromLatin1(tekst);
        EXPECT_EQ(s.N(), n) << tekst;
    }
}

TEST(SchuifbalkenTest, BarsAppearOnlyWhenThePageDoesNotFit)
{
    // A window of 15000 x 12000 twips; the page below the 360-twip strip.
    const QSizeF venster(15000, 12000);
    const Schuifbalken a4 = BerekenSchuifbalken(venster, QSizeF(11906, 16838), 360);
    EXPECT_TRUE(a4.VZichtbaar);
    EXPECT_EQ(a4.VMaximum, 16838 - (12000 - 255) + 360);
    EXPECT_FALSE(a4.HZichtbaar);
    EXPECT_TRUE(a4.HoekZichtbaar);
    EXPECT_EQ(a4.VHoogte, 12000 - 255 - 360);
    const Schuifbalken breed = BerekenSchuifbalken(venster, QSizeF(2 * 11906, 16838), 360);
    EXPECT_TRUE(breed.HZichtbaar);
    EXPECT_EQ(breed.HMaximum, 2 * 11906 - (15000 - 255));
    const Schuifbalken klein = BerekenSchuifbalken(venster, QSizeF(5000, 5000), 360);
    EXPECT_FALSE(klein.HZichtbaar);
    EXPECT_FALSE(klein.VZichtbaar);
    EXPECT_FALSE(klein.HoekZichtbaar);
}

} // namespace

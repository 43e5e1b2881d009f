/*
 * Exercises Printopdracht, which walks a design through numbered preview pages and sends pages to
 * a printer. Here the printer is an OpnamePrinter that records each dialog, paper choice and job.
 * The fixture's callbacks log every page number shown, count closes and redraws, and run the
 * test's gebruiker hook inside each preview. Checks made in the hook therefore see the page then
 * on show, and checks after Print() see what reached the printer, since Print() runs the whole
 * sequence before it returns. Free tests cover VoorbeeldPagina's page sizes, the parsing of the
 * scale text and BerekenSchuifbalken's scrollbar layout.
 */
#include "../sheet/blad_fixture.h"
#include "elements/element_control.h"
#include "model/kind_ranges.h"
#include "opname_printer.h"
#include "print/pdf_printer.h"
#include "print/printopdracht.h"
#include "sheet/beginraster.h"
#include "sheet/bladregels.h"
#include "table/maaktafel.h"
#include "table/tafelkeuzes.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

// Element kinds handed to plaats by the tests below.
constexpr int kDeur1 = 13;
constexpr int kLade1 = 0;
constexpr int kRolluikver = 9;
constexpr int kWerkblad1 = 18;

class PrintopdrachtTest : public BladFixture
{
  protected:
    // printer is declared before opdracht, so it is built first and outlives the job bound to it,
    // as does the base class's blad.
    PrintopdrachtTest() : opdracht(blad, printer)
    {
        // Runs once for each preview shown. The page number is logged before the test's hook acts,
        // so a hook that prints or moves on still leaves the page it saw in getoond.
        opdracht.toonVoorbeeld = [this] {
            getoond.append(opdracht.Pagina);
            if (gebruiker) gebruiker();
        };
        // gesloten rises when a successful PrintAlles ends the sequence: it is 1 after one and 0
        // after cancelled dialogs. hertekend counts redraw notices.
        opdracht.sluitVoorbeeld = [this] { ++gesloten; };
        opdracht.voorbeeldGewijzigd = [this] { ++hertekend; };
    }
    // A door at (3000, 3000) and a drawer 1500 below it, the design the tests print unless they
    // build their own.
    void kast()
    {
        plaats(kDeur1, 3000, 3000);
        plaats(kLade1, 3000, 4500);
    }
    // The texts of a printed job.
    static bool heeftTekst(const Printjob &job, const QString &tekst)
    {
        // Tekst gives the recorded text op for tekst, or nullptr when the page has none.
        return job.pagina->Tekst(tekst) != nullptr;
    }

    OpnamePrinter printer;
    Printopdracht opdracht;
    QList<int> getoond;
    std::function<void()> gebruiker; // what the user does in each preview; unset: closes it
    int gesloten = 0;
    int hertekend = 0;
};

// With the hook only looking, each preview closes and the next follows: pages 1, 2 and 3, then the
// sequence stops with no dialog and no job. The first preview is 11906 x 16838 twips, A4 upright
// (210 x 297 mm at 1440 twips per inch).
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

// PrintAlles from page 1 prints pages 1 to 3 page by page, kopieen jobs each. With 2 copies, jobs
// 0-1 are page 1, jobs 2-3 page 2 and jobs 4-5 page 3, the parts list, which is why i >= 4 picks
// the list. No preview follows, and Pagina is left at 5, past page 4.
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

// PrintPagina on page 2 prints just that page, three copies as three jobs each ended once, and the
// sequence goes on to page 3.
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

// With the dialog cancelled, each call asks once (two calls, two dialogs), returns false and
// prints nothing. Nothing closes the preview, so pages 2 and 3 still follow.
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

// Kleiner raises the divisor by one up to 40, and Groter lowers it down to 1. At a limit, or past
// it in the button's direction (1:75 with Kleiner), the text stays, the call returns false and no
// redraw follows. 1:75 with Groter still steps to 1:74.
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
        // hertekend is 1 when page 1 opens and stays 1 after the text is set, yet PrintPagina
        // prints at 1:10, because the typed scale is read when the page is next drawn.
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
    // The printer refuses paper, so A3 leaves printer.papier at A4, yet the preview takes A3 as
    // two A4 widths. Landscape then gives 23812 x 16838 twips, and at 96 pixels per 1440 twips the
    // image is qRound(23812 * 96 / 1440) = qRound(1587.47) = 1587 pixels wide.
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

// A closed worktop with drawers on page 2: one bronze knob on each drawer pedestal (the sides of
// 0 to 21.1 cm from each end), drawn from the control's knobs of the small drawers.
TEST_F(PrintopdrachtTest, WorktopDrawerKnobsStandOnTheirPedestalsOpenOrClosed)
{
    ElementControl *werkblad = plaats(kWerkblad1, 3000, 3000);
    ASSERT_NE(werkblad, nullptr);
    const Element e = blad.besturingen().ElementVan(*werkblad);
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        // The worktop is opened or closed in both the element table and its control before each
        // pass, and the knobs must sit in the same places either way.
        p.Tabel.SetGeopend(e.Onderdeel, e.Index, open);
        werkblad->setStatus(open ? OpenStatus::Open : OpenStatus::Dicht);
        // Jobs from the first pass are dropped so each pass counts its own.
        printer.jobs.clear();
        gebruiker = [&] {
            if (opdracht.Pagina == 2) opdracht.PrintPagina();
        };
        opdracht.Print();
        ASSERT_EQ(printer.jobs.size(), 1);
        const double u = 566.9291338582677 / 20; // page twips per cm at 1:20
        // 400 is where the drawing begins on the page. w is the worktop's width on paper: Breedte
        // / 30 in centimetres, times u in page twips.
        const double x0 = 400, w = e.Breedte / 30.0 * u;
        QList<double> knoppen;
        for (const Opname &o : printer.jobs[0].pagina->Opnames())
            if (o.soort == Opname::Soort::Cirkel && std::abs(o.x2 - 1.5 * u) < 0.5) knoppen << o.x1;
        // Exactly two such knobs. Sorted by x, the first must fall within 21.1 cm of the left end
        // and the second within 21.1 cm of the right end.
        ASSERT_EQ(knoppen.size(), 2);
        std::sort(knoppen.begin(), knoppen.end());
        EXPECT_GT(knoppen[0], x0);
        EXPECT_LT(knoppen[0], x0 + 21.1 * u) << "on the left pedestal";
        EXPECT_GT(knoppen[1], x0 + w - 21.1 * u);
        EXPECT_LT(knoppen[1], x0 + w) << "on the right pedestal";
    }
}

// A parts list longer than a page: 120 drawers. It runs on over further sheets, each with the header,
// title, column heads and foot notes, nothing below the foot's rule, every row once and in order, and
// the remarks after the last row; the preview shows the sheets one after another.
TEST_F(PrintopdrachtTest, LongPartsListContinuesOnFurtherSheetsAboveTheFoot)
{
    // Ten drawers per row, 600 apart, in twelve rows.
    for (int i = 0; i < 120; ++i)
        ASSERT_NE(plaats(kLade1, qint16(3000 + (i % 10) * 600), qint16(3000 + (i / 10) * 600)), nullptr) << i;
    // Remarks in two lines split by CR LF; both lines must appear after the last row.
    p.Stijl.Opmerkingen = QStringLiteral("Graag in de ochtend leveren.\r\nBel vooraf.");
    gebruiker = [&] {
        if (opdracht.Pagina == 1) return;
        EXPECT_EQ(opdracht.Lijst().Rijen().size(), 120);
    };
    opdracht.Print();
    // Pages 1 and 2 come first, then one preview of page 3 for each sheet of the list. The number
    // of sheets is therefore everything after the first two entries.
    ASSERT_GE(getoond.size(), 5);
    EXPECT_EQ(getoond.mid(0, 3), (QList<int>{1, 2, 3}));
    const qsizetype bladen = getoond.size() - 2;
    EXPECT_EQ(getoond.count(3), bladen) << "each sheet of the list in a preview of its own";

    gebruiker = [&] {
        if (opdracht.Pagina == 1) EXPECT_TRUE(opdracht.PrintAlles());
    };
    // Second run, printing everything from page 1. getoond is cleared so it holds this run only.
    getoond.clear();
    opdracht.Print();
    ASSERT_EQ(printer.jobs.size(), 2 + bladen) << "pages 1 and 2, then every sheet of the list";
    // The height of one 10-point line on an A4 recording page, the room each text needs above the
    // foot rule.
    const double regel = [] {
        OpnameDoel maat(11906, 16838, 11706, 16638);
        maat.setFontSize(10);
        return maat.TextHeight();
    }();
    QList<int> nummers;
    double laatsteRij = 0;
    for (qsizetype j = 2; j < printer.jobs.size(); ++j) {
        SCOPED_TRACE(j);
        const OpnameDoel &blad = *printer.jobs[j].pagina;
        for (const char *vast : {"Binnenmaten Onderdelen", "Nummer", "Onderdeel", "Hoogte", "Breedte",
                                 "Diepte", "Beslag", "* Geringe maatafwijkingen voorbehouden."})
            EXPECT_NE(blad.Tekst(vast), nullptr) << vast;
        EXPECT_NE(blad.Tekst(QString::number(opdracht.Referentienummer)), nullptr);
        // The foot rule is drawn 100 above the foot note. Every other text, plus one line height,
        // must end above it.
        const double voetlijn = blad.Tekst("* Geringe maatafwijkingen voorbehouden.")->y1 - 100;
        const bool laatste = j + 1 == printer.jobs.size();
        EXPECT_EQ(blad.Tekst("Opmerkingen") != nullptr, laatste);
        for (const Opname &t : blad.Teksten()) {
            // Foot notes start with "* " and lie below the rule themselves.
            if (t.tekst.startsWith("* ")) continue;
            EXPECT_LE(t.y1 + regel, voetlijn) << qPrintable(t.tekst) << " runs into the foot notes";
            // Texts at x1 700 are the row numbers. Collecting them over all sheets checks that
            // each row appears once and in order.
            if (t.x1 == 700) {
                nummers << t.tekst.toInt();
                laatsteRij = t.y1;
            }
        }
        // On the last sheet the remarks heading follows the last row, and the remark's second line
        // follows the heading.
        if (laatste) {
            ASSERT_NE(blad.Tekst("Opmerkingen"), nullptr);
            EXPECT_GT(blad.Tekst("Opmerkingen")->y1, laatsteRij);
            ASSERT_NE(blad.Tekst("Bel vooraf."), nullptr);
            EXPECT_GT(blad.Tekst("Bel vooraf.")->y1, blad.Tekst("Opmerkingen")->y1);
        }
    }
    QList<int> verwacht;
    for (int n = 1; n <= 120; ++n)
        verwacht << n;
    EXPECT_EQ(nummers, verwacht);
}

TEST(VoorbeeldPaginaTest, PageSizeTable)
{
    // The printer's page as it reports it: A4 when it refused A3, A3 once it took it.
    const QSizeF a4(11906, 16838), vlakA4(11500, 16400), a3(16838, 23811), vlakA3(16400, 23400);
    struct Geval {
        const char *papier, *stand;
        bool genomen;
        QSizeF pagina, vlak;
        Paginamaten maten;
    };
    // When A3 was not taken, the page is built from two A4 pages: upright A3 becomes 16838 x 23812
    // and the drawable area doubles the same way. When the printer took A3, its own size is used,
    // swapped for landscape. A4 is only swapped.
    const Geval gevallen[] = {{"A4", "Staand", true, a4, vlakA4, {11906, 16838, 11500, 16400}},
                              {"A4", "Liggend", true, a4, vlakA4, {16838, 11906, 16400, 11500}},
                              {"A3", "Staand", false, a4, vlakA4, {16838, 2 * 11906, 16400, 2 * 11500}},
                              {"A3", "Liggend", false, a4, vlakA4, {2 * 11906, 16838, 2 * 11500, 16400}},
                              {"A3", "Staand", true, a3, vlakA3, {16838, 23811, 16400, 23400}},
                              {"A3", "Liggend", true, a3, vlakA3, {23811, 16838, 23400, 16400}}};
    for (const Geval &g : gevallen) {
        const Paginamaten m = VoorbeeldPagina(g.papier, g.stand, g.pagina, g.vlak, g.genomen);
        EXPECT_EQ(m.Breedte, g.maten.Breedte) << g.papier << g.stand << g.genomen;
        EXPECT_EQ(m.Hoogte, g.maten.Hoogte) << g.papier << g.stand << g.genomen;
        EXPECT_EQ(m.Tekenbreedte, g.maten.Tekenbreedte) << g.papier << g.stand << g.genomen;
        EXPECT_EQ(m.Tekenhoogte, g.maten.Tekenhoogte) << g.papier << g.stand << g.genomen;
    }
}

// With a printer that takes A3 (the PDF printer), the preview shows the A3 page that is written, in
// either orientation, not a page twice that size.
TEST_F(PrintopdrachtTest, A3PreviewIsThePagePrintedWhenThePrinterTakesA3)
{
    kast();
    QTemporaryDir map;
    const QString pad = map.filePath("a3.pdf");
    PdfPrinter pdf(pad);
    Printopdracht a3opdracht(blad, pdf);
    QList<QSizeF> voorbeeld;
    QSizeF a3;
    bool eerste = true;
    // The hook acts on the first preview only. It sets A3 and landscape, compares each preview
    // size with the PDF printer's page and prints it all.
    a3opdracht.toonVoorbeeld = [&] {
        if (!eerste) return;
        eerste = false;
        a3opdracht.A3();
        a3 = pdf.Pagina();
        voorbeeld << QSizeF(a3opdracht.Voorbeeldmaten().Breedte, a3opdracht.Voorbeeldmaten().Hoogte);
        a3opdracht.Liggend();
        voorbeeld << QSizeF(a3opdracht.Voorbeeldmaten().Breedte, a3opdracht.Voorbeeldmaten().Hoogte);
        EXPECT_EQ(a3opdracht.Voorbeeldpagina().width(), qRound(a3.height() * 96 / 1440.0));
        EXPECT_TRUE(a3opdracht.PrintAlles());
    };
    a3opdracht.Print();
    ASSERT_EQ(voorbeeld.size(), 2);
    // The PDF printer's A3 page in whole points, 297 x 420 mm (842 x 1191 points).
    EXPECT_EQ(a3, QSizeF(842 * 20, 1191 * 20));
    EXPECT_EQ(voorbeeld[0], a3) << "A3 upright";
    EXPECT_EQ(voorbeeld[1], a3.transposed()) << "A3 landscape";
    // Sluit finishes the file before pdfinfo reads it. Without pdfinfo, the check of the written
    // page size is skipped.
    ASSERT_TRUE(pdf.Sluit());
    QProcess info;
    info.start("pdfinfo", {pad});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) GTEST_SKIP() << "pdfinfo is not installed";
    const QString tekst = QString::fromUtf8(info.readAllStandardOutput());
    // Points are twips / 20, rounded: the written page is the previewed one.
    EXPECT_TRUE(tekst.contains(QRegularExpression("Page size:\\s+1191 x 842 pts \\(A3\\)")))
        << tekst.toStdString();
}

TEST_F(PrintopdrachtTest, RollerShuttersAreClosedBeforeThePrintout)
{
    // An open roller shutter must be closed in the table and on its control while the previews
    // run, and the same control is selected after Print returns.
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
    // With nothing placed, no page is shown and nothing is printed.
    opdracht.Print();
    EXPECT_TRUE(getoond.isEmpty());
    EXPECT_TRUE(printer.jobs.isEmpty());
}

TEST_F(PrintopdrachtTest, TableModePrintsTheOneTablePageNotTheCabinet)
{
    // A cabinet left in the element table must not reach the table's page.
    kast();
    // In table mode with Tafels set, one page is drawn. Liggend redraws it in landscape, and
    // PrintAlles sends it as one job with stand 2, without the cabinet's text or any message.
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
    // An empty string from SlaOpAlsPdf means the file was written, checked here by its non-zero
    // size.
    EXPECT_EQ(opdracht.SlaOpAlsPdf(pdf), QString());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(PrintopdrachtTest, TableModeWithoutATableShowsNoPreview)
{
    // Table mode with no views at all (nullptr) and with views that hold no table: both show
    // nothing, print nothing and raise no message.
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
    // N() reads the number after "1:". An empty, non-numeric, zero or negative number gives 1,
    // 5000 gives 1000, and a trailing space is ignored.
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
    // The page's 16838 exceeds the window's 12000 less 255, so VMaximum is 16838 - 11745 + 360 =
    // 5453 and the bar is 11385 tall. The width of 11906 fits within 15000 - 255, so there is no
    // horizontal bar, while a page 23812 wide gets one with HMaximum 23812 - 14745 = 9067. A 5000
    // x 5000 page needs neither bar nor the corner.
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

namespace
{

// Page 1 says, under the outer sizes, whether the design fits the space the customer has; without a
// grid it says nothing about it.
TEST_F(PrintopdrachtTest, PageOneTellsWhetherTheDesignFitsTheStartGrid)
{
    kast();
    // Prints everything and returns page 1's recording. jobs is cleared first, so first() belongs
    // to this run.
    const auto pagina1 = [&] {
        printer.jobs.clear();
        gebruiker = [&] { EXPECT_TRUE(opdracht.PrintAlles()); };
        opdracht.Print();
        return printer.jobs.isEmpty() ? nullptr : printer.jobs.first().pagina;
    };
    auto zonder = pagina1();
    ASSERT_NE(zonder, nullptr);
    EXPECT_EQ(zonder->Tekst(QStringLiteral("Past in het beginraster")), nullptr);
    // The door over the drawer is 45 cm wide: a grid of 40 is 5 cm short, one of 200 by 200 is room enough.
    const double breedte = p.Tabel.ExtentElements(ElementTable::Omvang::MaxX, 0, false, false, false) / 30.0 -
                           p.Tabel.ExtentElements(ElementTable::Omvang::MinX, 0, false, false, false) / 30.0;
    // A 200 x 200 grid takes the design. Then a grid whose second size is breedte - 5, written
    // with a decimal comma by Nederlands(), gives the message with 5,0 cm.
    ASSERT_TRUE(blad.raster().Maak(QStringLiteral("200"), QStringLiteral("200"), 15000, 9000));
    auto ruim = pagina1();
    ASSERT_NE(ruim, nullptr);
    EXPECT_NE(ruim->Tekst(QStringLiteral("Past in het beginraster")), nullptr);
    ASSERT_TRUE(
        blad.raster().Maak(QStringLiteral("200"), Nederlands().toString(breedte - 5, 'f', 1), 15000, 9000));
    auto krap = pagina1();
    ASSERT_NE(krap, nullptr);
    EXPECT_NE(krap->Tekst(QStringLiteral("5,0 cm te breed voor het beginraster")), nullptr);
}

// On a screen with two pixels to a point the preview is drawn with twice the pixels, at the same size.
TEST_F(PrintopdrachtTest, ThePreviewIsDrawnForTheScreensPixelRatio)
{
    kast();
    QList<QImage> paginas;
    // The same design is previewed twice, first at ratio 1 and then at 2. The hook keeps every
    // preview image, so the last one comes from the second run.
    gebruiker = [&] { paginas.append(opdracht.Voorbeeldpagina()); };
    opdracht.Print();
    opdracht.VoorbeeldPixelverhouding = 2;
    opdracht.Print();
    ASSERT_GE(paginas.size(), 2);
    const QImage &gewoon = paginas.first(), &scherp = paginas.last();
    EXPECT_EQ(gewoon.devicePixelRatio(), 1.0);
    EXPECT_EQ(scherp.devicePixelRatio(), 2.0);
    EXPECT_NEAR(scherp.width(), 2 * gewoon.width(), 1);
    EXPECT_NEAR(scherp.deviceIndependentSize().width(), gewoon.deviceIndependentSize().width(), 0.5);
    EXPECT_NEAR(scherp.deviceIndependentSize().height(), gewoon.deviceIndependentSize().height(), 0.5);
    // The same drawing: scaled down again it matches the ordinary page closely.
    const QImage terug = scherp.scaled(gewoon.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(gewoon.format());
    // scherp is scaled back down to gewoon's size and sampled at every fourth pixel each way; the
    // mean gray difference must stay under 12 of 255.
    qint64 verschil = 0;
    for (int y = 0; y < gewoon.height(); y += 4)
        for (int x = 0; x < gewoon.width(); x += 4)
            verschil += std::abs(qGray(gewoon.pixel(x, y)) - qGray(terug.pixel(x, y)));
    EXPECT_LT(double(verschil) / (gewoon.width() / 4 * gewoon.height() / 4), 12.0);
}

} // namespace

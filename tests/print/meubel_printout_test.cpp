/*
 * Tests the cabinet printout. TekenMeubelpagina draws pages 1 to 3 onto OpnameDoel recordings, and
 * the tests find texts by their content or by x and y, then check position, weight and size. The
 * fixture writes element records straight into p.Tabel with voegToe and builds each page's
 * Meubelpagina options with pagina(). Further tests drive the line wrapping of PrintOpmerkingen
 * and PrintTekst, the remarks BepaalOpmerkingen derives from fittings behind fronts, and the
 * parts-list helpers: number formats, hardware names, which elements get a row, and the CSV.
 */
#include "../sheet/blad_fixture.h"
#include "costing/onderdelenlijst.h"
#include "model/kind_names.h"
#include "print/meubel_printout.h"
#include "print/opmerkingen.h"
#include "print/opname_doel.h"
#include <QRegularExpression>

namespace
{

// A4 portrait with a 100-twip margin.
OpnameDoel a4()
{
    // Page size first, then printable size, both in twips.
    return OpnameDoel(11906, 16838, 11706, 16638);
}

class MeubelprintoutTest : public BladFixture
{
  protected:
    // A door 60 x 80 cm and a drawer under it, as records (the page reads only the table).
    void kleineKast()
    {
        // The parts list reads these at 30 units a centimetre: door number 3 is 2400 / 30 = 80 by
        // 60 cm, drawer number 1 is 600 / 30 = 20 by 60 cm, and both are 1500 / 30 = 50 cm deep.
        // Hardware 16 and 9 show as houten knop and bronzen knop.
        voegToe("deur1", 1, 3, 2400, 1800, 0, 0, 16);
        voegToe("lade1", 13, 1, 600, 1800, 0, 2400, 9);
    }
    void voegToe(const char *naam, int kind, qint16 nummer, qint16 hoogte, qint16 breedte, qint16 left,
                 qint16 top, qint16 beslag)
    {
        // AddElement returns the slot index, and the number is written into that slot afterwards.
        const int slot = p.Tabel.AddElement(Element{.Naam = QString::fromLatin1(naam),
                                                    .Onderdeel = qint16(kind),
                                                    .Hoogte = hoogte,
                                                    .Breedte = breedte,
                                                    .Diepte = 1500,
                                                    .Left = left,
                                                    .Top = top,
                                                    .Beslag = beslag,
                                                    .Groep = 1});
        p.Tabel.Slots()[slot].Nummer = nummer;
    }
    // Sizes are text with a decimal comma and are shown as given. Maten decides whether pages 1
    // and 2 carry the text block.
    Meubelpagina pagina(int nummer, bool maten = true)
    {
        Meubelpagina m;
        m.Pagina = nummer;
        m.Maten = maten;
        m.Hoogte = QStringLiteral("100,0");
        m.Breedte = QStringLiteral("60,0");
        m.Diepte = QStringLiteral("50,0");
        m.Kop.Webadres = QStringLiteral("www.tornavelde.nl");
        m.Kop.Referentienummer = 123456;
        return m;
    }
    // Pages 1, 2 and 3 in the order the command draws them.
    std::array<OpnameDoel, 3> drieBladen(bool maten = true)
    {
        // Each page gets its own fresh A4 recording, so a text from one page cannot be found on
        // another; bladen[0] is page 1.
        std::array<OpnameDoel, 3> bladen{a4(), a4(), a4()};
        for (int n = 1; n <= 3; ++n)
            TekenMeubelpagina(bladen[n - 1], p, pagina(n, maten), Tekenaars{});
        return bladen;
    }
};

const QString kVoet = QStringLiteral("* Geringe maatafwijkingen voorbehouden.");

TEST_F(MeubelprintoutTest, MatenDecideTheTextBlockOnPagesOneAndTwoButPageThreeAlwaysHasFootNotes)
{
    kleineKast();
    // The same checks run with and without sizes; page 3's footnotes do not depend on Maten.
    for (bool maten : {true, false}) {
        SCOPED_TRACE(maten);
        const auto bladen = drieBladen(maten);
        for (int n : {0, 1}) {
            EXPECT_EQ(bladen[n].Tekst(QStringLiteral("Buitenmaten kast:")) != nullptr, maten);
            EXPECT_EQ(bladen[n].Tekst(QStringLiteral("Overige gegevens:")) != nullptr, maten);
            EXPECT_EQ(bladen[n].Tekst(kVoet) != nullptr, maten);
        }
        EXPECT_NE(bladen[2].Tekst(kVoet), nullptr);
        EXPECT_EQ(bladen[2].Tekst(QStringLiteral("Buitenmaten kast:")), nullptr);
    }
}

TEST_F(MeubelprintoutTest, TextBlockSitsUnderTheCabinetWithSizesAndStyle)
{
    kleineKast();
    p.Stijl.Houtsoort = QStringLiteral("eiken");
    p.Stijl.Afwerking = QStringLiteral("e3");
    const auto bladen = drieBladen();
    const OpnameDoel &b = bladen[0];
    // The cabinet runs 100 cm down at 1:20 from y = 2500: 100 * 566.93 / 20 = 2834.6 page twips.
    const Opname *kop = b.Tekst(QStringLiteral("Buitenmaten kast:"));
    ASSERT_NE(kop, nullptr);
    // 2500 + 2834.6 + 500 = 5834.6. The left column starts at x 400, the right one at 5000, and
    // the heading is bold at 12 points.
    EXPECT_NEAR(kop->y1, 2500 + 2834.6 + 500, 0.5);
    EXPECT_EQ(kop->x1, 400);
    EXPECT_TRUE(kop->vet);
    EXPECT_EQ(kop->punten, 12);
    const Opname *overig = b.Tekst(QStringLiteral("Overige gegevens:"));
    ASSERT_NE(overig, nullptr);
    EXPECT_EQ(overig->x1, 5000);
    EXPECT_EQ(overig->y1, kop->y1);
    for (const char *regel : {"Hoogte:  100,0 cm", "Breedte:  60,0 cm", "Diepte:  50,0 cm"}) {
        const Opname *o = b.Tekst(QString::fromLatin1(regel));
        ASSERT_NE(o, nullptr) << regel;
        EXPECT_EQ(o->x1, 400);
        EXPECT_FALSE(o->vet);
    }
    // The wood name is capitalised (eiken becomes Eiken); the finish is printed as given.
    ASSERT_NE(b.Tekst(QStringLiteral("Gekozen houtsoort: Eiken")), nullptr);
    EXPECT_EQ(b.Tekst(QStringLiteral("Gekozen afwerking: e3"))->x1, 5000);
}

TEST_F(MeubelprintoutTest, HeaderCarriesScaleOnDrawingPagesOnlyAndTheReferenceNumberRightAligned)
{
    kleineKast();
    const auto bladen = drieBladen();
    EXPECT_NE(bladen[0].Tekst(QStringLiteral("Schaal = 1:20")), nullptr);
    EXPECT_NE(bladen[1].Tekst(QStringLiteral("Schaal = 1:20")), nullptr);
    // Page 3 carries the parts list, so none of its texts starts with Schaal.
    for (const Opname &t : bladen[2].Teksten())
        EXPECT_FALSE(t.tekst.startsWith(QStringLiteral("Schaal"))) << qPrintable(t.tekst);
    for (const OpnameDoel &b : bladen) {
        const Opname *nummer = b.Tekst(QStringLiteral("123456"));
        ASSERT_NE(nummer, nullptr);
        // On this A4 ScaleWidth is 11706, so the number's right edge lies at 11506, and the second
        // header line ends at the same edge.
        EXPECT_NEAR(nummer->x2, b.ScaleWidth() - 200, 0.01);
        EXPECT_EQ(nummer->y1, 100);
        EXPECT_NEAR(b.Tekst(QStringLiteral("www.tornavelde.nl"))->x2, b.ScaleWidth() - 200, 0.01);
    }
}

TEST_F(MeubelprintoutTest, PartsListIsSortedByNumberWithSizesHardwareAndColumns)
{
    kleineKast();
    // A second row with number 1 is added after the drawer: equal numbers keep the table order.
    voegToe("openvak", 6, 1, 900, 1200, 1800, 0, 18);
    // A shelf of kind 50 with number 0, which gets no row.
    voegToe("legplank_deur1_0", 50, 0, 54, 1700, 20, 600, 0);
    const auto bladen = drieBladen();
    const OpnameDoel &b = bladen[2];
    QList<Opname> nummers;
    for (const Opname &t : b.Teksten())
        if (t.x1 == 700) nummers.append(t);
    ASSERT_EQ(nummers.size(), 3) << "one row per numbered front, the shelf has none";
    EXPECT_EQ(nummers[0].tekst, "1");
    EXPECT_EQ(nummers[1].tekst, "1");
    EXPECT_EQ(nummers[2].tekst, "3");
    // Rows are one text line apart; the first one under the rule.
    const Opname *kopNummer = b.Tekst(QStringLiteral("Nummer"));
    ASSERT_NE(kopNummer, nullptr);
    EXPECT_TRUE(kopNummer->vet);
    // The first row lies 300 twips below the heading.
    EXPECT_EQ(nummers[0].y1, kopNummer->y1 + 300);
    EXPECT_GT(nummers[1].y1, nummers[0].y1);
    // Columns of a row: the drawer (first number 1) comes before the open compartment.
    const auto cel = [&](double y, double x) {
        for (const Opname &t : b.Teksten())
            if (t.y1 == y && t.x1 == x) return t.tekst;
        return QStringLiteral("<geen>");
    };
    // Columns by x: 1600 description, 3500 height, 5000 width, 6500 depth, 8000 hardware; the
    // drawer gives 20, 60 and 50 cm.
    EXPECT_EQ(cel(nummers[0].y1, 3500), "20,00 cm");
    EXPECT_EQ(cel(nummers[0].y1, 5000), "60,00 cm");
    EXPECT_EQ(cel(nummers[0].y1, 6500), "50,00 cm");
    EXPECT_EQ(cel(nummers[0].y1, 8000), "bronzen knop");
    EXPECT_EQ(cel(nummers[0].y1, 1600), Getomschrijving(QStringLiteral("lade1")));
    // Hardware 18 has no name: the cell stays empty (nothing drawn there).
    EXPECT_EQ(cel(nummers[1].y1, 8000), "<geen>");
    EXPECT_EQ(cel(nummers[2].y1, 8000), "houten knop");
    EXPECT_EQ(cel(nummers[2].y1, 3500), "80,00 cm");
}

// Page 3 lists the design as it is when page 3 is drawn: drawn first, or after the design changed
// since page 2, it shows the same rows as after a fresh page 2.
TEST_F(MeubelprintoutTest, PartsListPageListsTheDesignAsItIsWhenDrawn)
{
    // Draws only page 3 on a fresh A4 and keeps the number and hardware columns in drawing order.
    const auto rijen = [&] {
        OpnameDoel b = a4();
        TekenMeubelpagina(b, p, pagina(3), Tekenaars{});
        QStringList uit;
        for (const Opname &t : b.Teksten())
            if (t.x1 == 700 || t.x1 == 8000) uit << t.tekst;
        return uit;
    };
    kleineKast();
    // The column head "Beslag" stands at x = 8000 as well.
    EXPECT_EQ(rijen(), (QStringList{"Beslag", "1", "bronzen knop", "3", "houten knop"})) << "without page 2";
    OpnameDoel twee = a4();
    TekenMeubelpagina(twee, p, pagina(2), Tekenaars{});
    // After page 2, the door gets hardware 12 (moderne knop) and a flap numbered 2 with hardware 5
    // (komgreep) is added. Page 3 must show both.
    p.Tabel.Slots()[p.Tabel.FindSlot(QStringLiteral("deur1"), 0, false)].Beslag = 12;
    voegToe("klep1", 2, 2, 600, 1800, 0, 3000, 5);
    EXPECT_EQ(rijen(), (QStringList{"Beslag", "1", "bronzen knop", "2", "komgreep", "3", "moderne knop"}));
}

TEST_F(MeubelprintoutTest, RemarksSplitAtLineBreaksAndWrapAt7500)
{
    struct Geval {
        QString opmerkingen;
        QStringList regels; // "" is an empty line: the cursor moves on without text
    };
    // Sixty words at 10 points are too wide for one line of 7500, which ASSERT_GT checks.
    const QString lang = QStringLiteral("woord ").repeated(60).trimmed();
    // CR LF splits lines, an empty text is one empty line, and a double CR LF leaves an empty line
    // between two texts.
    const Geval gevallen[] = {
        {QStringLiteral("a\r\nb"), {"a", "b"}},
        {QString(), {""}},
        {QStringLiteral("a\r\n\r\nb"), {"a", "", "b"}},
    };
    for (const Geval &g : gevallen) {
        OpnameDoel b = a4();
        b.setFontSize(10);
        b.CurrentY = 1000;
        PrintOpmerkingen(b, g.opmerkingen);
        const QList<Opname> t = b.Teksten();
        QStringList gezien;
        double y = 1000;
        const double regel = b.TextHeight();
        // y steps by TextHeight for every expected line, empty ones included.
        for (int i = 0; i < g.regels.size(); ++i, y += regel) {
            if (g.regels[i].isEmpty()) continue;
            const Opname *o = b.Tekst(g.regels[i]);
            ASSERT_NE(o, nullptr) << qPrintable(g.regels[i]);
            EXPECT_EQ(o->x1, 500);
            EXPECT_NEAR(o->y1, y, 0.01);
        }
        // The cursor ends one line below the last: for "a\r\nb" that is 1000 + 2 * TextHeight.
        EXPECT_NEAR(b.CurrentY, 1000 + g.regels.size() * regel, 0.01) << qPrintable(g.opmerkingen);
    }
    OpnameDoel b = a4();
    b.setFontSize(10);
    PrintOpmerkingen(b, lang);
    const QList<Opname> regels = b.Teksten();
    ASSERT_GT(regels.size(), 1);
    QStringList woorden;
    for (const Opname &r : regels) {
        // Every line is narrower than 7500 and starts at x 500.
        EXPECT_LT(r.x2 - r.x1, 7500);
        EXPECT_EQ(r.x1, 500);
        woorden << r.tekst;
    }
    EXPECT_EQ(woorden.join(' '), lang) << "every word once, in order";
    // Greedy: the next line's first word would not have fitted on the line before.
    EXPECT_GE(b.TextWidth(regels[0].tekst + " woord"), 7500);
}

TEST_F(MeubelprintoutTest, PrintTekstWrapsToTheDrawableWidthAndKeepsALongWordWhole)
{
    // On a canvas 3000 wide, starting at x 1000 leaves 2000 of room, and each line but the long
    // word must stay under it.
    OpnameDoel b(3000, 3000, 3000, 3000);
    b.setFontSize(10);
    const QString woord = QStringLiteral("Onderdelenlijstkolommenbreedte");
    PrintTekst(b, 1000, 200.0,
               QStringLiteral("een twee drie vier vijf zes ") + woord + QStringLiteral(" zeven"));
    const QList<Opname> regels = b.Teksten();
    ASSERT_GE(regels.size(), 3);
    // The y given, 200, is where the first line is drawn.
    EXPECT_EQ(regels[0].y1, 200);
    bool woordGezien = false;
    for (const Opname &r : regels) {
        EXPECT_EQ(r.x1, 1000);
        if (r.tekst == woord)
            woordGezien = true;
        else
            EXPECT_LT(r.x2 - r.x1, 2000) << qPrintable(r.tekst);
    }
    EXPECT_TRUE(woordGezien) << "a word wider than the room stands alone, unbroken";
    // A text that fits is printed unchanged on one line.
    OpnameDoel c = a4();
    // A text that fits is not split again, so the double space survives.
    PrintTekst(c, 400, std::nullopt, QStringLiteral("kort  met twee spaties"));
    ASSERT_EQ(c.Teksten().size(), 1);
    EXPECT_EQ(c.Teksten()[0].tekst, "kort  met twee spaties");
}

TEST_F(MeubelprintoutTest, NothingIsDrawnWithoutElementsWithoutDepthOrOnPageFour)
{
    OpnameDoel leeg = a4();
    // With no elements, page 1 records nothing. Later, a design without a depth text and a page
    // number 4 add nothing to the same recording either.
    TekenMeubelpagina(leeg, p, pagina(1), Tekenaars{});
    EXPECT_TRUE(leeg.Opnames().isEmpty());
    kleineKast();
    Meubelpagina zonderDiepte = pagina(1);
    zonderDiepte.Diepte.clear();
    TekenMeubelpagina(leeg, p, zonderDiepte, Tekenaars{});
    TekenMeubelpagina(leeg, p, pagina(4), Tekenaars{});
    EXPECT_TRUE(leeg.Opnames().isEmpty());
}

TEST_F(MeubelprintoutTest, DrawingSeamsGetEveryElementWithTheScaleAndSideViewBase)
{
    kleineKast();
    // A 2 cm back overhang for group 1 pushes the side view further right.
    p.Stijl.Groep(1).Overstekachterkant = 2;
    QStringList voor;
    QList<double> xg;
    Tekenaars t;
    Weergave gezien = Weergave::Gesloten;
    t.TekenVooraanzicht = [&](PrintDoel &, const Element &e, Weergave w, const Tekenschaal &s) {
        voor << e.Naam;
        gezien = w;
        // k = 30 * 20 / 566.93 ≈ 1.0583; the offsets -400 and -2500 put the front's origin at x
        // 400, y 2500 on the page.
        EXPECT_NEAR(s.k, 30 * 20 / 566.9291338582677, 1e-9);
        EXPECT_NEAR(s.ox, -400, 1e-9);
        EXPECT_NEAR(s.oy, -2500, 1e-9);
    };
    t.TekenZijaanzicht = [&](PrintDoel &, const Element &, double diepte, double x, const Tekenschaal &) {
        EXPECT_EQ(diepte, 1500);
        xg << x;
    };
    OpnameDoel b = a4();
    Meubelpagina m = pagina(2);
    TekenMeubelpagina(b, p, m, t);
    EXPECT_EQ(voor, (QStringList{"deur1", "lade1"}));
    EXPECT_EQ(gezien, Weergave::Genummerd);
    ASSERT_EQ(xg.size(), 2);
    // Right edge of the front (60 cm at 1:20) plus 400, plus the 2 cm back overhang.
    EXPECT_NEAR(xg[0], 400 + 60 * 566.9291338582677 / 20 + 400 + 2 * 566.9291338582677 / 20, 1e-6);
    // With Zijaanzicht off, the side seam is never called.
    m.Zijaanzicht = false;
    xg.clear();
    TekenMeubelpagina(b, p, m, t);
    EXPECT_TRUE(xg.isEmpty());
}

TEST(OpmerkingenTest, FittingsBehindFrontsGiveTheirLinesAndTheLastWorktopGivesTheHeight)
{
    struct Fitting {
        const char *naam;
        qint16 top;
    };
    struct Geval {
        QList<Fitting> fittingen;
        QStringList regels;
    };
    const QString hoogte1 = QStringLiteral("Werkhoogte werkblad: 70,2 cm"); // (2400 - (0 + 60)) / 30 - 7.8
    const QString hoogte2 = QStringLiteral("Werkhoogte werkblad: 40,2 cm"); // (2400 - (0 + 960)) / 30 - 7.8
    // Fitting names carry their host's name after the prefix. A fitting in an open compartment and
    // a partition give no line.
    const Geval gevallen[] = {
        {{{"legplank_deur2g_0", 300}}, {"Achter de deur een of meer *verstelbare* legplanken"}},
        {{{"glasplank_deur3_0", 300}}, {"Achter de deuren een of meer *verstelbare* glasplanken"}},
        {{{"schuifplank_deur6_0", 300}}, {"Achter de schuifdeuren een of meer uitschuifplanken"}},
        {{{"legplank_rolluikver_0", 300}, {"schuifplank_deur4_0", 300}},
         {"Achter het rolluik een of meer *verstelbare* legplanken",
          "Achter de inschuifdeuren een of meer uitschuifplanken"}},
        {{{"legplank_openvak_0", 300}, {"tussenschot_deur3_0", 300}}, {}},
        {{{"uittrekla_deur3_0", 60}}, {"Achter de deuren een uitschuifbaar werkblad", hoogte1}},
        // Two worktops: the later one's height stands under each line.
        {{{"uittrekla_deur3_0", 60}, {"uittrekla_rolluikhor_0", 960}},
         {"Achter de deuren een uitschuifbaar werkblad", hoogte2,
          "Achter het rolluik een uitschuifbaar werkblad", hoogte2}},
        // Behind a single door a pull-out worktop gives no line, yet its height is still taken.
        {{{"uittrekla_deur1_0", 60}}, {}},
    };
    for (const Geval &g : gevallen) {
        // A fresh table per case holds every host, each 2400 high, plus only that case's fittings.
        ElementTable t;
        for (const char *host :
             {"deur2g", "deur3", "deur6", "rolluikver", "deur4", "openvak", "rolluikhor", "deur1"})
            t.AddElement(Element{.Naam = QString::fromLatin1(host),
                                 .Onderdeel = 1,
                                 .Hoogte = 2400,
                                 .Breedte = 1800,
                                 .Groep = 1});
        for (const Fitting &f : g.fittingen)
            t.AddElement(Element{.Naam = QString::fromLatin1(f.naam),
                                 .Onderdeel = 52,
                                 .Hoogte = 450,
                                 .Top = f.top,
                                 .Groep = 1});
        EXPECT_EQ(Opmerkingsregels(BepaalOpmerkingen(t, 30)), g.regels)
            << qPrintable(QString::fromLatin1(g.fittingen.value(0).naam));
    }
}

TEST(OnderdelenlijstTest, DutchNumbersHardwareNamesAndCsv)
{
    // Maat2 uses two decimals, a thousands dot and a decimal comma. Maat1 rounds 72.25 up to 72,3
    // and keeps the minus on -0.04.
    EXPECT_EQ(Maat2(1234.5), "1.234,50");
    EXPECT_EQ(Maat1(72.25), "72,3");
    EXPECT_EQ(Maat1(-0.04), "-0,0");
    // Codes without a name, 0 and -1 among them, give an empty string.
    for (int code : {0, 13, 14, 15, 18, 23, -1})
        EXPECT_EQ(Beslagnaam(code), "") << code;
    EXPECT_EQ(Beslagnaam(16), "houten knop");
    EXPECT_EQ(Beslagnaam(21), "rechte greep");
    Onderdelenlijst l;
    l.VoegOnderdeelToe(4, 1234.5, 60, 50.126, QStringLiteral("deur3"), 22);
    l.VoegOnderdeelToe(2, 20, 60, 50, QStringLiteral("lade1"), 0);
    // Gesorteerd puts number 2 before 4, though 2 was added later. The CSV is semicolon-separated,
    // has no thousands dot (1234,50), rounds 50.126 to 50,13 and leaves Beslag empty for code 0.
    EXPECT_EQ(QString::fromUtf8(OnderdelenCsv(l.Gesorteerd())),
              "Nummer;Onderdeel;Hoogte;Breedte;Diepte;Beslag\n"
              "2;" +
                  Getomschrijving("lade1") +
                  ";20,00;60,00;50,00;\n"
                  "4;" +
                  Getomschrijving("deur3") + ";1234,50;60,00;50,13;moderne knop\n");
}

TEST(OnderdelenlijstTest, WhichElementsGetARow)
{
    const std::pair<const char *, bool> gevallen[] = {{"deur1", true},
                                                      {"deur3g", true},
                                                      {"deur6", false},
                                                      {"openvak", true},
                                                      {"openvakboeken", true},
                                                      {"klep1", true},
                                                      {"klep3g", true},
                                                      {"klep4", true},
                                                      {"lade1", true},
                                                      {"ladedossier", true},
                                                      {"lade2", false},
                                                      {"rolluikhor", true},
                                                      {"rolluikver", true},
                                                      {"werkblad1", true},
                                                      {"werkblad2", true},
                                                      {"legplank_deur1_0", false},
                                                      {"uittrekla_deur3_0", false},
                                                      {"plint", false},
                                                      {"achterkant", false},
                                                      {"tv", false}};
    for (const auto &[naam, rij] : gevallen)
        EXPECT_EQ(KrijgtOnderdeelrij(Element{.Naam = QString::fromLatin1(naam)}), rij) << naam;
    // An inner drawer only where it is drawn: inside its host.
    EXPECT_TRUE(KrijgtOnderdeelrij(Element{.Naam = "interieurlade_deur3_0", .Top = 0}));
    EXPECT_FALSE(KrijgtOnderdeelrij(Element{.Naam = "interieurlade_deur3_0", .Top = -10}));
    // RijVan divides by 30, then subtracts the correction: 2400 / 30 - 2 = 78, 1500 / 30 - 1.5 =
    // 48.5 and 1419 / 30 - 0.3 ≈ 47.0.
    const Onderdeelrij r = RijVan(Element{.Nummer = 7,
                                          .Naam = "deur1",
                                          .Hoogte = 2400,
                                          .Breedte = 1500,
                                          .Diepte = 1419,
                                          .Beslag = 16,
                                          .BreedteCorrectie = 1.5,
                                          .HoogteCorrectie = 2,
                                          .DiepteCorrectie = 0.3},
                                  30);
    EXPECT_EQ(r.Nummer, 7);
    EXPECT_DOUBLE_EQ(r.Hoogte, 78);
    EXPECT_DOUBLE_EQ(r.Breedte, 48.5);
    EXPECT_DOUBLE_EQ(r.Diepte, 1419 / 30.0 - 0.3);
}

} // namespace

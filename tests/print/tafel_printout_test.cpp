/*
 * Checks the drawing of the table page: TekenTafelpagina puts a table's front and side views, at
 * 1:20, and a block of sizes and choices onto an OpnameDoel that records every line, rectangle,
 * circle and text. The fixture sets up a Programma in a temporary folder and picks a table type
 * through Tafelkeuzes. Its Print rebuilds the views with Maaktafel and redraws a fresh A4
 * recording. Tests then compare the recorded shapes with positions computed from the Tafelgegevens
 * values, within 1e-6. Free tests draw a top's edge or a leg alone in a given box with
 * TekenTafelblad and TekenTafelpoot, and check TafelGetal's number format.
 */
#include "elements/element_control.h"
#include "print/opname_doel.h"
#include "print/tafel_printout.h"
#include "print/tekening.h"
#include "state/programma.h"
#include "table/maaktafel.h"
#include "table/tafelkeuzes.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// 1440 twips per inch over 2.54 cm per inch.
constexpr double kTwipsPerCm = 566.9291338582677;
constexpr double kEps = 1e-6;

using Soort = Opname::Soort;

// All shape checks compare with this tolerance, since expected positions come from divisions by k.
bool Gelijk(double a, double b)
{
    return std::abs(a - b) < kEps;
}

// Whether the recording holds a line between the two points (either way round).
bool HeeftLijn(const OpnameDoel &doel, double x1, double y1, double x2, double y2)
{
    for (const Opname &o : doel.Opnames()) {
        if (o.soort != Soort::Lijn) continue;
        if (Gelijk(o.x1, x1) && Gelijk(o.y1, y1) && Gelijk(o.x2, x2) && Gelijk(o.y2, y2)) return true;
        if (Gelijk(o.x1, x2) && Gelijk(o.y1, y2) && Gelijk(o.x2, x1) && Gelijk(o.y2, y1)) return true;
    }
    return false;
}

// A rectangle matches on all four edges, so one of the right size elsewhere does not count.
bool HeeftRechthoek(const OpnameDoel &doel, const QRectF &r)
{
    for (const Opname &o : doel.Opnames())
        if (o.soort == Soort::Rechthoek && Gelijk(o.x1, r.left()) && Gelijk(o.y1, r.top()) &&
            Gelijk(o.x2, r.right()) && Gelijk(o.y2, r.bottom()))
            return true;
    return false;
}

int Aantal(const OpnameDoel &doel, Soort soort)
{
    int n = 0;
    for (const Opname &o : doel.Opnames())
        n += o.soort == soort;
    return n;
}

// Whether some text line begins with begin.
const Opname *TekstMet(const OpnameDoel &doel, const QString &begin)
{
    for (const Opname &o : doel.Opnames())
        if (o.soort == Soort::Tekst && o.tekst.startsWith(begin)) return &o;
    return nullptr;
}

OpnameDoel A4()
{
    // A4 upright in twips, 11906 x 16838; the other two sizes are each 200 less.
    return OpnameDoel(11906, 16838, 11706, 16638);
}

// A table as the wizard makes it, composed in views of a common size and printed at 1:20 on a
// recording page.
class TafelPrintoutTest : public ::testing::Test
{
  protected:
    // dir must come before p because p's settings file h.ini lives in it, and weergaven after p,
    // which it is bound to; members are built in that order.
    QTemporaryDir dir;
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("h.ini")))};
    Tafelweergaven weergaven{p};
    OpnameDoel doel = A4();
    Tekenaars tekenaars;
    // Page twips per sheet twip at 1:20.
    const double k = 30.0 * 20 / kTwipsPerCm;

    TafelPrintoutTest()
    {
        p.Plaatjesbron().bindNoPictures();
        weergaven.ZetAfmetingen(15000, 9000, 2535);
    }
    // When eiken is false, the other wood is chosen. Toepassen writes the choices into p.Tafel and
    // replaces any values a test set earlier, so tests change values after Maak.
    void Maak(Tafeltype type, bool eiken = true)
    {
        Tafelkeuzes keuzes;
        keuzes.ZetEiken(eiken);
        keuzes.KiesType(type);
        p.Tafel = keuzes.Toepassen(p.Stijl);
    }
    // Each call rebuilds the views from p.Tafel and starts a new A4 recording, so a test may
    // change values and print again. printer selects the printer's line width over the preview's.
    void Print(bool printer = false)
    {
        weergaven.Maaktafel();
        doel = A4();
        Tafelpagina pagina;
        pagina.Printer = printer;
        pagina.Kop.Referentienummer = 123456;
        TekenTafelpagina(doel, p, weergaven, pagina, tekenaars);
    }
    // The front view's rail as the table values place it: beside the left leg, under the top.
    QRectF VoorRegel() const
    {
        const Tafelgegevens &t = p.Tafel;
        // With a length of 6000, an overhang of 45 and legs of 250, the rail is 6000 - 90 - 500 =
        // 5410, starting 295 in from the top's left end. Both values are divided by k for the
        // page.
        const double rail = t.Tafellengte - 2.0 * t.Overstek - 2.0 * t.Pootbreedte;
        return QRectF(400 + (t.Overstek + t.Pootbreedte) / k, 2500 + t.Bladdikte / k, rail / k,
                      t.Dikteregel / k);
    }
    // The side view's top starts 500 below the front view's top and legs.
    double BovenZij() const { return 2500 + (p.Tafel.Bladdikte + p.Tafel.Poothoogte) / k + 500; }
    QRectF ZijRegel() const
    {
        const Tafelgegevens &t = p.Tafel;
        // The side view's rail uses the table width and Overstek1 instead.
        const double rail = t.Tafelbreedte - 2.0 * t.Overstek1 - 2.0 * t.Pootbreedte;
        return QRectF(400 + (t.Overstek1 + t.Pootbreedte) / k, BovenZij() + t.Bladdikte / k, rail / k,
                      t.Dikteregel / k);
    }
};

TEST_F(TafelPrintoutTest, BothViewsStandAtScaleWithTheTextBlockBelow)
{
    // The front view stands at (400, 2500): the top, the legs under it inset by Overstek, and the
    // rail between them; the side view below repeats this with Tafelbreedte and Overstek1. k = 600
    // / 566.93, about 1.0583, so a top 6000 long, 200 cm, is 5669 page twips, 10 cm at 1:20.
    Maak(Tafeltype::Eettafel);
    Print();
    const Tafelgegevens &t = p.Tafel;
    // Oak leg 1 is a plain rectangle; the straight top a rectangle from (400, 2500).
    EXPECT_TRUE(HeeftRechthoek(doel, QRectF(400, 2500, t.Tafellengte / k, t.Bladdikte / k)));
    EXPECT_TRUE(HeeftRechthoek(doel, QRectF(400, BovenZij(), t.Tafelbreedte / k, t.Bladdikte / k)));
    const double pootTop = 2500 + t.Bladdikte / k;
    const QRectF poten[] = {
        {400 + t.Overstek / k, pootTop, t.Pootbreedte / k, t.Poothoogte / k},
        {400 + (t.Tafellengte - t.Overstek - t.Pootbreedte) / k, pootTop, t.Pootbreedte / k,
         t.Poothoogte / k},
        {400 + t.Overstek1 / k, BovenZij() + t.Bladdikte / k, t.Pootbreedte / k, t.Poothoogte / k},
        {400 + (t.Tafelbreedte - t.Overstek1 - t.Pootbreedte) / k, BovenZij() + t.Bladdikte / k,
         t.Pootbreedte / k, t.Poothoogte / k}};
    for (const QRectF &poot : poten)
        EXPECT_TRUE(HeeftRechthoek(doel, poot)) << poot.x() << " " << poot.y();
    EXPECT_TRUE(HeeftRechthoek(doel, VoorRegel()));
    EXPECT_TRUE(HeeftRechthoek(doel, ZijRegel()));

    // The text block starts 500 below the side view's legs. Its heading is in bold 12 point, with
    // sizes at x 400 and other data at x 5000.
    const double yt = BovenZij() + (t.Bladdikte + t.Poothoogte) / k + 500;
    const Opname *kop = doel.Tekst(QStringLiteral("Maten tafel:"));
    ASSERT_NE(kop, nullptr);
    EXPECT_NEAR(kop->x1, 400, kEps);
    EXPECT_NEAR(kop->y1, yt, kEps);
    EXPECT_TRUE(kop->vet);
    EXPECT_EQ(kop->punten, 12);
    const Opname *overige = doel.Tekst(QStringLiteral("Overige gegevens:"));
    ASSERT_NE(overige, nullptr);
    EXPECT_NEAR(overige->x1, 5000, kEps);
    EXPECT_NEAR(overige->y1, yt, kEps);
    // The foot note ends the page, below both columns.
    const Opname *voet = doel.Tekst(QStringLiteral("* Geringe maatafwijkingen voorbehouden."));
    ASSERT_NE(voet, nullptr);
    EXPECT_EQ(voet->punten, 8);
    EXPECT_NEAR(voet->x1, 200, kEps);
    // The foot rule runs 100 above the 8-point foot note, from x 100 to 100 short of the page's
    // right edge, and the note lies below both columns.
    EXPECT_TRUE(HeeftLijn(doel, 100, voet->y1 - 100, doel.Width() - 100, voet->y1 - 100));
    EXPECT_GT(voet->y1, TekstMet(doel, QStringLiteral("Dikte poten: "))->y1);
    EXPECT_GT(voet->y1, TekstMet(doel, QStringLiteral("Breedte regel: "))->y1);
    EXPECT_TRUE(doel.Tekst(QStringLiteral("Schaal = 1:20")));
    EXPECT_TRUE(doel.Tekst(QStringLiteral("123456")));
    // Nothing of the cabinet page.
    EXPECT_FALSE(TekstMet(doel, QStringLiteral("Buitenmaten")));
    EXPECT_FALSE(TekstMet(doel, QStringLiteral("* De binnendiepte")));
}

TEST_F(TafelPrintoutTest, SizesAndChoicesAreWrittenInTheirShortestForm)
{
    Maak(Tafeltype::Eettafel);
    Tafelgegevens &t = p.Tafel;
    // Values chosen for their printed forms. The height is leg plus top, (2166 + 84) / 30 = 75 cm.
    // The width is 2415 / 30 = 80,5 cm and the top is 84 / 30 cm = 28 mm. The overhang is 45 / 30
    // = 1,5 cm, the rail 270 / 30 = 9 cm, and the legs 250 / 30 cm, printed to 15 digits. Texts
    // match whole, double spaces included.
    t.Poothoogte = 2166;
    t.Bladdikte = 84;
    t.Tafellengte = 6000;
    t.Tafelbreedte = 2415;
    t.Overstek = 45;
    t.Overstek1 = 0;
    t.Dikteregel = 270;
    t.Pootbreedte = 250;
    t.Bladprofiel = 2;
    p.Stijl.Afwerking = QStringLiteral("waswit");
    Print();
    for (const char *regel :
         {"Hoogte: 75 cm", "Lengte:  200 cm", "Breedte:  80,5 cm", "Dikte blad: 28 mm",
          "Overstek aan kopse kant:  1,5 cm", "Overstek aan lange kant:  0 cm", "Breedte regel: 9 cm",
          "Gekozen houtsoort: Rustiek Eiken", "Gekozen afwerking: waswit", "Gekozen bladprofiel: type 2",
          "Blad: rechte hoeken", "Type poten: 1", "Dikte poten: 8,33333333333333"})
        EXPECT_TRUE(doel.Tekst(QString::fromUtf8(regel))) << regel;
    // The sizes line up under their heading at x = 400, the choices at 5000.
    EXPECT_NEAR(doel.Tekst(QStringLiteral("Dikte blad: 28 mm"))->x1, 400, kEps);
    EXPECT_NEAR(doel.Tekst(QStringLiteral("Type poten: 1"))->x1, 5000, kEps);
    // The choices are written in 10 point.
    EXPECT_EQ(doel.Tekst(QStringLiteral("Type poten: 1"))->punten, 10);
}

TEST_F(TafelPrintoutTest, WoodTopAndGlassLinesByTheirCodes)
{
    struct Geval {
        const char *hout;
        qint16 hoeken, profiel, glaskleur;
        const char *houtregel;
        const char *bladregel; // nullptr: no "Blad: " line
        const char *profielregel;
    };
    // Corners 4 give round and 3 straight. With corners 6, only glass colours 4 to 10 name a top;
    // other colours give no "Blad: " line. Profile 0 is "recht" and 1 "type 1".
    const Geval gevallen[] = {
        {"grenen", 4, 1, 0, "Gekozen houtsoort: Geloogd Grenen", "Blad: ronde hoeken",
         "Gekozen bladprofiel: type 1"},
        {"eiken", 3, 0, 0, "Gekozen houtsoort: Rustiek Eiken", "Blad: rechte hoeken",
         "Gekozen bladprofiel: recht"},
        {"eiken", 6, 0, 4, nullptr, "Blad: zwart glas", nullptr},
        {"eiken", 6, 0, 5, nullptr, "Blad: blauw glas", nullptr},
        {"eiken", 6, 0, 6, nullptr, "Blad: wit glas", nullptr},
        {"eiken", 6, 0, 7, nullptr, "Blad: paars glas", nullptr},
        {"eiken", 6, 0, 8, nullptr, "Blad: rood glas", nullptr},
        {"eiken", 6, 0, 9, nullptr, "Blad: oranje glas", nullptr},
        {"eiken", 6, 0, 10, nullptr, "Blad: geel glas", nullptr},
        {"eiken", 6, 0, 3, nullptr, nullptr, nullptr},
        {"eiken", 6, 0, 11, nullptr, nullptr, nullptr},
        {"eiken", 6, 7, 0, nullptr, nullptr, nullptr}, // a bevelled top names no profile
    };
    for (const Geval &g : gevallen) {
        Maak(Tafeltype::Eettafel, QLatin1String(g.hout) == QLatin1String("eiken"));
        p.Tafel.Bladhoeken = g.hoeken;
        p.Tafel.Bladprofiel = g.profiel;
        // Tafelbladkleur lives in the views, not in p.Tafel, so Maak leaves it alone and each case
        // sets it.
        weergaven.Tafelbladkleur = g.glaskleur;
        Print();
        const QString geval =
            QStringLiteral("%1 %2 %3 %4").arg(g.hout).arg(g.hoeken).arg(g.profiel).arg(g.glaskleur);
        if (g.houtregel) {
            EXPECT_TRUE(doel.Tekst(QLatin1String(g.houtregel))) << qPrintable(geval);
        }
        if (g.bladregel) {
            EXPECT_TRUE(doel.Tekst(QLatin1String(g.bladregel))) << qPrintable(geval);
        } else {
            EXPECT_FALSE(TekstMet(doel, QStringLiteral("Blad: "))) << qPrintable(geval);
        }
        if (g.profielregel) {
            EXPECT_TRUE(doel.Tekst(QLatin1String(g.profielregel))) << qPrintable(geval);
        } else if (g.profiel == 7) {
            EXPECT_FALSE(TekstMet(doel, QStringLiteral("Gekozen bladprofiel: "))) << qPrintable(geval);
        }
    }
}

TEST_F(TafelPrintoutTest, WithoutRailNeitherRailNorItsLineNorDrawersArePrinted)
{
    // The coffee table has a front rail with two drawers. With Dikteregel 0, four rectangles go:
    // both rails and both drawers.
    Maak(Tafeltype::Salontafel);
    ASSERT_EQ(p.Tafel.Aantallades1, 2);
    Print();
    // The coffee table hangs its two drawers in the front rail; the side view has no drawers.
    EXPECT_TRUE(HeeftRechthoek(doel, VoorRegel()));
    EXPECT_TRUE(doel.Tekst(QStringLiteral("Breedte regel: 13 cm")));
    const int metRegel = Aantal(doel, Soort::Rechthoek);

    p.Tafel.Dikteregel = 0;
    Print();
    EXPECT_FALSE(TekstMet(doel, QStringLiteral("Breedte regel: ")));
    // The rail and the two drawers are gone, the rest is the same: top, legs, and again for the
    // side view, which lost its rail too.
    EXPECT_EQ(Aantal(doel, Soort::Rechthoek), metRegel - 4);
    for (const Opname &o : doel.Opnames())
        if (o.soort == Soort::Rechthoek) {
            // A rectangle at the rail's height that is wider than two legs could only be a rail or
            // a drawer, since a leg is one Pootbreedte wide.
            EXPECT_FALSE(Gelijk(o.y1, 2500 + p.Tafel.Bladdikte / k) &&
                         o.x2 - o.x1 > 2 * p.Tafel.Pootbreedte / k)
                << "a rail or drawer under the front top at x " << o.x1;
        }
}

TEST_F(TafelPrintoutTest, EveryDrawerGetsItsOutlineAndHandleZeroWithTheTablesHardware)
{
    Maak(Tafeltype::Salontafel);
    p.Tafel.Aantallades2 = 1;
    p.Tafel.Tafelbeslag = 9;
    struct Handvat {
        int code;
        QRectF vak;
        int i;
        QString array;
    };
    QList<Handvat> handvatten;
    // TekenBeslag is replaced by a recorder, so each handle call is seen instead of drawn, and
    // each call must carry the fixture's scale.
    tekenaars.TekenBeslag = [&](PrintDoel &, int code, const QRectF &vak, const ElementControl &c, int i,
                                const Tekenschaal &ts) {
        EXPECT_NEAR(ts.k, k, kEps);
        handvatten.append({code, vak, i, c.arrayName()});
    };
    Print();
    // Three calls: two for the front drawers of imgTafellade1, both with i 0, and one for
    // imgTafellade3, each with hardware code 9.
    ASSERT_EQ(handvatten.size(), 3);
    const QStringList arrays{handvatten[0].array, handvatten[1].array, handvatten[2].array};
    EXPECT_EQ(arrays, (QStringList{"imgTafellade1", "imgTafellade1", "imgTafellade3"}));
    const Tafelgegevens &t = p.Tafel;
    // Here the rail is measured from the top's own left end, with a leg at both ends, and each
    // drawer's width comes from Tafelladebreedte over two drawers.
    const double rail = t.Tafellengte - 2.0 * t.Pootbreedte;
    const double breedte = Tafelladebreedte(rail, t.Ladebreedte, 2);
    for (int i = 0; i < 2; ++i) {
        const Handvat &h = handvatten[i];
        EXPECT_EQ(h.code, 9);
        EXPECT_EQ(h.i, 0);
        // Each drawer centred in its half of the rail, 30 below the top's underside; the handle's
        // element box is its position rounded down to whole page twips.
        const double left = t.Pootbreedte + i * rail / 2 + (rail / 2 - breedte) / 2;
        const ElementControl *blad = weergaven.Member(QStringLiteral("imgTafelblad1"), 0);
        const ElementControl *lade = weergaven.Member(QStringLiteral("imgTafellade1"), i);
        // ox maps sheet positions to the page, so that the top's left over k lands at x 400.
        const double ox = blad->Left() / k - 400;
        EXPECT_NEAR(lade->Left() - blad->Left(), left, kEps);
        // The handle box starts at the drawer's left over k, truncated, then shifted by ox. Its
        // width is not truncated.
        EXPECT_NEAR(h.vak.left(), std::trunc(lade->Left() / k) - ox, kEps);
        EXPECT_NEAR(h.vak.width(), breedte / k, kEps);
        // The drawer outline on the page starts 30 below the top's underside and is 60 less tall
        // than the rail.
        EXPECT_TRUE(HeeftRechthoek(doel, QRectF(400 + left / k, 2500 + (t.Bladdikte + 30) / k, breedte / k,
                                                (t.Dikteregel - 60.0) / k)));
    }
}

// The drawing the program uses: the cabinet drawing's knob, once on every drawer's front.
TEST_F(TafelPrintoutTest, TheCabinetDrawingsHandlesStandOnTheTablesDrawers)
{
    struct GeenBlad : Besturingsbron {
        // Every Beslag answer is an empty set of sizes and every Hostpositie answer is none, and
        // MaakTekenaars builds its drawers on this source.
        Beslagmaten Beslag(const Element &) const override { return {}; }
        std::optional<QPointF> Hostpositie(const QString &, int) const override { return std::nullopt; }
    } bron;
    tekenaars = MaakTekenaars(p, bron);
    Maak(Tafeltype::Salontafel);
    p.Tafel.Aantallades2 = 1;
    p.Tafel.Tafelbeslag = 6;
    Print();
    // The drawers' outlines are among the rectangles lower than the rail.
    QList<QRectF> lades;
    // Drawer outlines are the rectangles lower than the rail by more than one page twip. Knobs are
    // the filled circles, placed by x1 and y1.
    for (const Opname &o : doel.Opnames())
        if (o.soort == Soort::Rechthoek && o.y2 - o.y1 < p.Tafel.Dikteregel / k - 1)
            lades.append(QRectF(QPointF(o.x1, o.y1), QPointF(o.x2, o.y2)));
    QList<QPointF> knoppen;
    for (const Opname &o : doel.Opnames())
        if (o.soort == Soort::Cirkel && o.gevuld) knoppen.append(QPointF(o.x1, o.y1));
    // Two drawers in front, one at the side.
    ASSERT_EQ(knoppen.size(), 3);
    QList<QRectF> gebruikt;
    // Each knob must lie in some drawer, and no drawer may hold two.
    for (const QPointF &knop : knoppen) {
        auto lade =
            std::find_if(lades.begin(), lades.end(), [&](const QRectF &l) { return l.contains(knop); });
        ASSERT_NE(lade, lades.end()) << knop.x() << "," << knop.y();
        EXPECT_FALSE(gebruikt.contains(*lade)) << "two knobs on one drawer";
        gebruikt.append(*lade);
    }
}

TEST_F(TafelPrintoutTest, PreviewDrawsThinLinesAndThePrinterThickOnes)
{
    // The same table, with every rectangle at line width 1 in the preview and 6 on paper.
    Maak(Tafeltype::Eettafel);
    Print(false);
    ASSERT_GT(Aantal(doel, Soort::Rechthoek), 0);
    for (const Opname &o : doel.Opnames())
        if (o.soort == Soort::Rechthoek) {
            EXPECT_EQ(o.lijndikte, 1);
        }
    Print(true);
    for (const Opname &o : doel.Opnames())
        if (o.soort == Soort::Rechthoek) {
            EXPECT_EQ(o.lijndikte, 6);
        }
}

TEST_F(TafelPrintoutTest, ViewsWithoutATableDrawNothing)
{
    Maak(Tafeltype::Eettafel);
    weergaven.Maaktafel();
    // Leeg after Maaktafel empties the views: the page records nothing and TafelpaginaBestaat
    // reports false.
    weergaven.Leeg();
    doel = A4();
    TekenTafelpagina(doel, p, weergaven, Tafelpagina{}, tekenaars);
    EXPECT_TRUE(doel.Opnames().isEmpty());
    EXPECT_FALSE(TafelpaginaBestaat(weergaven));
}

// ---- The top's edge and the legs, each in a box of its own ----

TEST(TafelbladTest, ProfilesRunFromTheLowerCornersUpAndJoinAlongTheTop)
{
    const QRectF vak(1000, 2000, 3000, 100); // T = 100
    struct Geval {
        int profiel;
        double inspring; // where the upper edge begins, as part of T
        QPointF tweede;  // the profile's second point (x, y) as part of T
    };
    // Profiles 1 and 2 draw the edge as lines, never a rectangle. The upper edge is inset 0.6 T or
    // 0.75 T at each end, 60 or 75 in this box. The lower edge spans the box, and each end rises
    // from its lower corner to the second point.
    for (const Geval &g : {Geval{1, 0.6, {0, 0.6}}, Geval{2, 0.75, {0, 0.7}}}) {
        OpnameDoel doel = A4();
        TekenTafelblad(doel, g.profiel, vak);
        EXPECT_EQ(Aantal(doel, Soort::Rechthoek), 0);
        EXPECT_TRUE(HeeftLijn(doel, 1000 + g.inspring * 100, 2000, 4000 - g.inspring * 100, 2000))
            << g.profiel;
        EXPECT_TRUE(HeeftLijn(doel, 1000, 2100, 4000, 2100)) << g.profiel;
        // The lowest piece of each end, and the mirror at the right.
        EXPECT_TRUE(HeeftLijn(doel, 1000, 2100, 1000 + g.tweede.x() * 100, 2000 + g.tweede.y() * 100));
        EXPECT_TRUE(HeeftLijn(doel, 4000, 2100, 4000 - g.tweede.x() * 100, 2000 + g.tweede.y() * 100));
    }
    // Type 1 reaches (0.45, 0.05) on its way; the right end mirrors it.
    OpnameDoel type1 = A4();
    TekenTafelblad(type1, 1, vak);
    // Type 1's piece from (0.3, 0.1) to (0.45, 0.05) of T is 1030,2010 to 1045,2005 in this box.
    EXPECT_TRUE(HeeftLijn(type1, 1030, 2010, 1045, 2005));
    EXPECT_TRUE(HeeftLijn(type1, 3970, 2010, 3955, 2005));

    OpnameDoel schuin = A4();
    // Profile 7 is four lines, with the ends bevelled one T inward towards the bottom.
    TekenTafelblad(schuin, 7, vak);
    EXPECT_EQ(schuin.Opnames().size(), 4);
    EXPECT_TRUE(HeeftLijn(schuin, 1000, 2000, 1100, 2100));
    EXPECT_TRUE(HeeftLijn(schuin, 4000, 2000, 3900, 2100));
    EXPECT_TRUE(HeeftLijn(schuin, 1000, 2000, 4000, 2000));
    EXPECT_TRUE(HeeftLijn(schuin, 1100, 2100, 3900, 2100));

    // Codes 0 and 5 draw the plain box.
    for (int recht : {0, 5}) {
        OpnameDoel doel = A4();
        TekenTafelblad(doel, recht, vak);
        EXPECT_EQ(doel.Opnames().size(), 1) << recht;
        EXPECT_TRUE(HeeftRechthoek(doel, vak)) << recht;
    }
}

// The shapes a leg drawing is sorted into by Herken.
enum class Vorm { Niets, Rechthoek, Draai, Taps, BinnenTaps };

Vorm Herken(const OpnameDoel &doel, const QRectF &v)
{
    // Checks run in order. Nothing drawn gives Niets; one rectangle filling the box gives
    // Rechthoek. Four lines tapering from the top corners to 0.2 of the width in gives Taps, six
    // lines with one full-height straight outer side gives BinnenTaps, and more than six lines
    // with the top edge across gives Draai. Anything else is Niets too.
    if (doel.Opnames().isEmpty()) return Vorm::Niets;
    if (doel.Opnames().size() == 1 && HeeftRechthoek(doel, v)) return Vorm::Rechthoek;
    const double l = v.left(), r = v.right(), t = v.top(), b = v.bottom(), w = v.width();
    if (doel.Opnames().size() == 4 && HeeftLijn(doel, l, t, l + 0.2 * w, b) &&
        HeeftLijn(doel, r, t, r - 0.2 * w, b))
        return Vorm::Taps;
    // Straight on the outer side, full height: the left leg's left edge, the right leg's right edge.
    if (doel.Opnames().size() == 6 && (HeeftLijn(doel, l, t, l, b) || HeeftLijn(doel, r, t, r, b)))
        return Vorm::BinnenTaps;
    if (doel.Opnames().size() > 6 && HeeftLijn(doel, l, t, r, t)) return Vorm::Draai;
    return Vorm::Niets;
}

TEST(TafelpootTest, EachWoodAndNumberHasItsDrawing)
{
    const QRectF vak(1000, 3000, 200, 1500);
    const double u = 20.0 / 1.0; // page twips per centimetre
    struct Geval {
        const char *hout;
        std::initializer_list<int> nummers;
        Vorm vorm;
    };
    const Geval gevallen[] = {
        {"grenen", {2, 3}, Vorm::Draai},
        {"grenen", {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, Vorm::Rechthoek},
        {"grenen", {1, 5}, Vorm::BinnenTaps},
        {"grenen", {16, 17}, Vorm::Taps},
        {"grenen", {0, 18, 40}, Vorm::Niets},
        {"eiken", {3, 4, 7, 9}, Vorm::Draai},
        {"eiken", {1, 2, 5, 6, 8, 10, 11, 12, 13, 14}, Vorm::Rechthoek},
        {"eiken", {15, 16}, Vorm::Taps},
        {"eiken", {0, 17, 40}, Vorm::Niets},
    };
    // Every leg number of each wood is drawn at both indexes. Numbers outside the list, such as 0
    // and 40, must draw nothing.
    for (const Geval &g : gevallen)
        for (int nummer : g.nummers)
            for (int index : {0, 1}) {
                OpnameDoel doel = A4();
                TekenTafelpoot(doel, QLatin1String(g.hout), nummer, index, vak, u);
                EXPECT_EQ(Herken(doel, vak), g.vorm) << g.hout << " " << nummer << " " << index;
            }
}

TEST(TafelpootTest, LegsTaperedOnTheInsideAreMirroredOnTheRightAndBreakAtTheirHeight)
{
    const QRectF vak(1000, 3000, 200, 1000);
    struct Geval {
        int nummer;
        double breuk, voet;
    };
    // For grenen leg 1, b = 3000 + 0.35 * 1000 = 3350 and the foot is 0.5 * 200 = 100 wide, from
    // 1000 to 1100 on the left leg. The right leg, index 1, mirrors it with its foot from 1100 to
    // 1200. A line across at b marks the break; leg 5 has its foot from 1000 to 1140 on the left.
    for (const Geval &g : {Geval{1, 0.35, 0.5}, Geval{5, 0.5, 0.7}}) {
        const double b = 3000 + g.breuk * 1000;
        OpnameDoel links = A4();
        TekenTafelpoot(links, QStringLiteral("grenen"), g.nummer, 0, vak, 20);
        EXPECT_TRUE(HeeftLijn(links, 1000, 3000, 1000, 4000)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(links, 1000, 4000, 1000 + g.voet * 200, 4000)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(links, 1000 + g.voet * 200, 4000, 1200, b)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(links, 1200, b, 1200, 3000)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(links, 1000, 3000, 1200, 3000)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(links, 1000, b, 1200, b)) << g.nummer;

        OpnameDoel rechts = A4();
        TekenTafelpoot(rechts, QStringLiteral("grenen"), g.nummer, 1, vak, 20);
        EXPECT_TRUE(HeeftLijn(rechts, 1000, 3000, 1000, b)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(rechts, 1000, b, 1000 + (1 - g.voet) * 200, 4000)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(rechts, 1000 + (1 - g.voet) * 200, 4000, 1200, 4000)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(rechts, 1200, 4000, 1200, 3000)) << g.nummer;
        EXPECT_TRUE(HeeftLijn(rechts, 1000, b, 1200, b)) << g.nummer;
    }
}

TEST(TafelpootTest, TurnedLegsFollowTheirPointsInUnitsOfAFewMillimetres)
{
    // At 20 page twips per cm a unit is 3.75 page twips: 400 units are 75 cm = 1500 page twips.
    const double u = 20, s = 0.1875 * u;
    const QRectF vak(1000, 3000, 300, 1500);
    OpnameDoel doel = A4();
    TekenTafelpoot(doel, QStringLiteral("grenen"), 2, 0, vak, u);
    // The upper edge first.
    ASSERT_FALSE(doel.Opnames().isEmpty());
    // The first op is the top edge, level with the box's top.
    const Opname &eerste = doel.Opnames().first();
    EXPECT_NEAR(eerste.y1, 3000, kEps);
    EXPECT_NEAR(eerste.y2, 3000, kEps);
    // The outline from (0, 116) to (3, 128) on both sides, the ring at (3, 128) across, the bottom
    // line between the two last points (15, 400).
    EXPECT_TRUE(HeeftLijn(doel, 1000, 3000 + 116 * s, 1000 + 3 * s, 3000 + 128 * s));
    EXPECT_TRUE(HeeftLijn(doel, 1300, 3000 + 116 * s, 1300 - 3 * s, 3000 + 128 * s));
    EXPECT_TRUE(HeeftLijn(doel, 1000 + 3 * s, 3000 + 128 * s, 1300 - 3 * s, 3000 + 128 * s));
    EXPECT_TRUE(HeeftLijn(doel, 1000 + 15 * s, 3000 + 1500, 1300 - 15 * s, 3000 + 1500));
    // 30 pieces each side, 6 rings, the top and the bottom.
    EXPECT_EQ(doel.Opnames().size(), 1 + 2 * 30 + 6 + 1);

    // The oak leg 7 is shorter than its box: it ends at 262 units.
    OpnameDoel eiken = A4();
    TekenTafelpoot(eiken, QStringLiteral("eiken"), 7, 1, vak, u);
    // It ends at 262 units, 262 * 3.75 = 982.5 page twips down, short of the 1500-high box.
    EXPECT_TRUE(HeeftLijn(eiken, 1000 + 7 * s, 3000 + 262 * s, 1300 - 7 * s, 3000 + 262 * s));
    EXPECT_TRUE(HeeftLijn(eiken, 1000 + 2 * s, 3000 + 91 * s, 1300 - 2 * s, 3000 + 91 * s));
}

TEST(TafelGetalTest, ShortestFormWithADecimalComma)
{
    // A comma for the decimal point, no grouping, and no trailing zeros. 2166 / 30 shows as 72,2
    // and 250 / 30 as 8,33333333333333, fifteen significant digits.
    const std::pair<double, const char *> gevallen[] = {
        {28, "28"},         {1.5, "1,5"}, {2166.0 / 30, "72,2"}, {250.0 / 30, "8,33333333333333"},
        {1234.5, "1234,5"}, {0, "0"}};
    for (const auto &[waarde, tekst] : gevallen)
        EXPECT_EQ(TafelGetal(waarde), QLatin1String(tekst)) << waarde;
}

} // namespace

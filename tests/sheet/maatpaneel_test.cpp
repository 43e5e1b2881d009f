// The dimensions panel: key filter, numbers, "-"/"+", and the change handler's limits, proportions,
// depth, turntable rule and what it shows afterwards.
#include "blad_fixture.h"
#include "sheet/maatpaneel.h"
#include "sheet/onderdeel_opdrachten.h"

namespace
{

// Gives each test the sheet fixture plus the panel, its box texts by number (0 height, 1 width, 2
// depth), a click that selects a control and fills the panel, and a writable record looked up by
// name and index.
class MaatpaneelTest : public BladFixture
{
  protected:
    Maatpaneel &paneel() { return blad.maatpaneel(); }
    const QString &box(int k) { return blad.Paneel().Maten[k]; }
    // Selects a control as a click does, which fills the panel.
    void kies(ElementControl &c)
    {
        blad.slepen().ElementMouseDown(c, Qt::LeftButton, false, 10, 10);
        blad.slepen().ElementMouseUp(c, Qt::LeftButton, false, 10, 10);
    }
    // Returns a reference into the table, so a test can set limits such as MaxBreedte or MinDiepte
    // before the panel reads them.
    Element &record(const QString &naam, int index = 0)
    {
        return p.Tabel.Slots()[p.Tabel.FindSlot(naam, index, false)];
    }
};

TEST(MaatpaneelGetallen, KeyFilterTurnsAFullStopIntoACommaAndKeepsTheTextANumber)
{
    struct Geval {
        const char *tekst;
        char toets;
        char wordt; // 0: dropped
    };
    const Geval gevallen[] = {
        {"45", '.', ','}, {"45", ',', ','}, {"45,0", ',', 0}, {"45,0", '.', 0},
        {"", ',', 0},     {",", '5', '5'},  {"", '7', '7'},   {"45,0", '5', '5'},
        {"45", 'a', 0},   {"45", '-', 0},   {"45", ' ', 0},   {"45", '\b', '\b'},
        {"", '\b', '\b'}, {"abc", '5', 0},  {"45", 'e', 0},   {"1.044", ',', ','},
    };
    // Toetsfilter returns the character to insert, or a null QChar to drop the key. A full stop
    // becomes a comma only while the text has none, so "45,0" drops both; a comma on an empty text
    // is dropped; digits pass unless the text is already no number, as with "abc"; letters, minus,
    // space and 'e' are dropped; backspace always passes. The full stop in "1.044" is a thousands
    // point, so a comma is still allowed there.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(std::string("\"") + g.tekst + "\" + '" + g.toets + "'");
        const QChar wordt = Maatpaneel::Toetsfilter(QString::fromLatin1(g.tekst), QLatin1Char(g.toets));
        EXPECT_EQ(wordt, g.wordt ? QChar(QLatin1Char(g.wordt)) : QChar());
    }
}

TEST(MaatpaneelGetallen, BoxTextsReadWithADecimalCommaAndShowOneDecimal)
{
    struct Lezen {
        const char *tekst;
        bool getal;
        double waarde;
    };
    const Lezen lezen[] = {
        {"44,5", true, 44.5}, {"44,", true, 44},   {",5", true, 0.5}, {"1.044,5", true, 1044.5},
        {"-5", true, -5},     {" 7 ", true, 7},    {"", false, 0},    {",", false, 0},
        {"4a", false, 0},     {"44,5,", false, 0}, {"-", false, 0},   {".5", false, 0},
    };
    // Waarde reads a decimal comma, thousands points, a leading minus and surrounding spaces; it
    // refuses an empty text, a lone comma or minus, letters, a second comma and a leading full
    // stop.
    for (const Lezen &l : lezen) {
        SCOPED_TRACE(l.tekst);
        double v = -1;
        EXPECT_EQ(Maatpaneel::Waarde(QString::fromLatin1(l.tekst), v), l.getal);
        if (l.getal) {
            EXPECT_DOUBLE_EQ(v, l.waarde);
        }
    }
    struct Tonen {
        double cm;
        const char *tekst;
    };
    const Tonen tonen[] = {
        {45.25, "45,3"}, {45.05, "45,1"}, {45.04, "45,0"}, {1234.5, "1.234,5"}, {0, "0,0"},
        {-0.04, "0,0"},  {-2.25, "-2,3"}, {72.6, "72,6"},  {29, "29,0"},
    };
    // Formaat rounds to one decimal with halves away from zero (45.25 to 45,3, -2.25 to -2,3),
    // writes thousands points, and shows -0.04 as 0,0 without a sign.
    for (const Tonen &t : tonen)
        EXPECT_EQ(Maatpaneel::Formaat(t.cm), QString::fromLatin1(t.tekst)) << t.cm;
}

// One typed text in one box of a freshly placed and selected component.
TEST_F(MaatpaneelTest, TypedSizesKeepToLimitsAndProportions)
{
    struct Geval {
        const char *wat;
        int k;       // kind
        qint16 h, b; // placed size, twips
        int box;     // 0 height, 1 width
        const char *getypt;
        const char *tekst; // box afterwards
        qint16 hNa, bNa;   // control afterwards
    };
    const Geval gevallen[] = {
        {"plain width", 15, 1500, 2700, 1, "80", "80", 1500, 2400},
        {"two decimals rounded", 15, 1500, 2700, 1, "80,26", "80,3", 1500, 2409},
        {"a half rounds up", 15, 1500, 2700, 1, "80,25", "80,3", 1500, 2409},
        {"negative becomes 1", 15, 1500, 2700, 1, "-5", "1", 1500, 30},
        {"below 1 becomes 1", 15, 1500, 2700, 1, "0,5", "1", 1500, 30},
        {"above 1000 ignored", 15, 1500, 2700, 1, "1200", "1200", 1500, 2700},
        {"not a number ignored", 15, 1500, 2700, 1, "8a", "8a", 1500, 2700},
        // Single door: width at most 1.5 x height, height at least width / 1.5.
        {"single door 50 high, 80 wide", 13, 1500, 1350, 1, "80", "75,0", 1500, 2250},
        {"single door 50 high, 75 wide", 13, 1500, 1350, 1, "75", "75", 1500, 2250},
        {"single door 60 wide, 20 high", 13, 1500, 1800, 0, "20", "40,0", 1200, 1800},
        {"left door likewise", 14, 1500, 1800, 0, "20", "40,0", 1200, 1800},
        // Sliding-in double door: MinHoogte 29; width correction 18 counts toward 3 x height.
        {"deur4 40 wide, 20 high", 16, 1500, 1200, 0, "20", "29,0", 870, 1200},
        {"deur4 90 wide, 20 high", 16, 1500, 2700, 0, "20", "30,0", 900, 2700},
        {"deur4 50 high, 140 wide", 16, 1500, 2700, 1, "140", "132,0", 1500, 4500},
        {"deur4 50 high, 130 wide", 16, 1500, 2700, 1, "130", "130", 1500, 4440},
        {"double door 50 high, 160 wide", 15, 1500, 2700, 1, "160", "150,0", 1500, 4500},
        {"deur6 50 high, 300 wide", 21, 1500, 3600, 1, "300", "225,0", 1500, 6750},
        {"deur6 150 wide, 20 high", 21, 1500, 4500, 0, "20", "33,3", 1000, 4500},
        // Vertical roller shutter: height plus width at most 200 cm once either passes 75.
        {"shutter 90 high, 120 wide", 9, 2700, 1200, 1, "120", "110,0", 2700, 3300},
        {"shutter 70 high, 150 wide", 9, 2100, 1200, 1, "150", "150", 2100, 4500},
        {"shutter 80 wide, 130 high", 9, 2100, 2400, 0, "130", "120,0", 3600, 2400},
        // No proportion rule.
        {"open compartment", 5, 1500, 2178, 1, "200", "200", 1500, 6000},
        {"drawer width correction", 0, 504, 504, 1, "40", "40", 504, 1308},
    };
    // Each case empties the table and places the component, which leaves it selected. Sizes are 30
    // twips per cm, so 80 becomes 2400. An accepted value leaves the typed text in the box while a
    // clamped one is rewritten with one decimal, "75" against "75,0"; values under 1 become 1 (30
    // twips), and values over 1000 or texts that are no number change nothing.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        p.Tabel.Reset();
        ElementControl *c = plaats(g.k, 3000, 1000, g.h, g.b);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(blad.Geselecteerd(), c);
        // Kind 16's width box leaves out an 18 cm correction: typing 130 gives (130+18)*30 = 4440,
        // and 140 is cut to 132 so the outer 150 stays within 3 x 50; the drawer's 40 likewise
        // becomes (40+3.6)*30 = 1308.
        paneel().ZetTekst(g.box, QString::fromLatin1(g.getypt));
        EXPECT_EQ(box(g.box), QString::fromLatin1(g.tekst));
        EXPECT_EQ(c->Height(), g.hNa);
        EXPECT_EQ(c->Width(), g.bNa);
        // The record follows the control.
        const Element e = p.Tabel.FindElement(Getnaam(*c), c->index(), false);
        EXPECT_EQ(e.Hoogte, g.hNa);
        EXPECT_EQ(e.Breedte, g.bNa);
    }
}

// Appliances stand at their real size and rows of file folders, CDs or DVDs are as high as their
// spines: neither a typed size nor a handle changes that, or the design would come back from its file
// with other sizes than it was saved with. A row of books takes any height.
TEST_F(MaatpaneelTest, AttributesAtTheirRealSizeKeepItAgainstTypingAndHandles)
{
    struct Geval {
        const char *wat;
        int k;
        qint16 soort;
        int box; // 0 height, 1 width
        const char *getypt;
        bool vast;
    };
    const Geval gevallen[] = {
        {"file folders, height", 38, 2, 0, "100", true}, {"CDs, height", 38, 3, 0, "100", true},
        {"DVDs, height", 38, 4, 0, "5", true},           {"books, height", 38, 1, 0, "40", false},
        {"file folders, width", 38, 2, 1, "40", false},  {"television, height", 30, 1, 0, "90", true},
        {"television, width", 30, 4, 1, "20", true},     {"computer, height", 34, 4, 0, "30", true},
    };
    // An open compartment 150 cm square is placed first, and the attribute is placed inside it at
    // size 0,0 with the case's Soort.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        p.Tabel.Reset();
        ASSERT_NE(plaats(5, 3000, 1000, 4500, 4500), nullptr);
        ElementControl *c = plaats(g.k, 3300, 1300, 0, 0, g.soort);
        ASSERT_NE(c, nullptr);
        kies(*c);
        ASSERT_EQ(blad.Geselecteerd(), c);
        const QRectF voor = c->rect();
        const double maatVoor = g.box == 1 ? voor.width() : voor.height();
        paneel().ZetTekst(g.box, QString::fromLatin1(g.getypt));
        const double maat = g.box == 1 ? c->Width() : c->Height();
        const Element e = p.Tabel.FindElement(Getnaam(*c), c->index(), false);
        // A fixed size leaves the control as it was and rewrites the box with that size in cm; a
        // free one takes the typed cm times 30, with no correction.
        if (g.vast) {
            EXPECT_EQ(maat, maatVoor);
            EXPECT_EQ(box(g.box), Maatpaneel::Formaat(maatVoor / 30));
        } else {
            EXPECT_EQ(maat, QString::fromLatin1(g.getypt).toDouble() * 30);
        }
        EXPECT_EQ(g.box == 1 ? e.Breedte : e.Hoogte, maat);

        // The handle on the far edge of that size, dragged outward and then back past the start.
        if (!g.vast) continue;
        const QRectF na = c->rect();
        // Handle 5 is used for width and 3 for height; dragging 600 out and then 300 back past the
        // start must leave both the control's rect and its record unchanged.
        const int handle = g.box == 1 ? 5 : 3;
        const QPointF greep = blad.handles().Rect(handle).center();
        blad.handles().MouseDown(handle, greep.x(), greep.y());
        blad.handles().MouseMove(handle, greep.x() + 600, greep.y() + 600);
        blad.handles().MouseMove(handle, greep.x() - 300, greep.y() - 300);
        blad.handles().MouseUp(handle, greep.x() - 300, greep.y() - 300);
        EXPECT_EQ(c->rect(), na);
        const Element daarna = p.Tabel.FindElement(Getnaam(*c), c->index(), false);
        EXPECT_EQ(QRectF(daarna.Left, daarna.Top, daarna.Breedte, daarna.Hoogte), na);
    }
}

TEST_F(MaatpaneelTest, APartitionKeepsItsWidthAndTheBoxShowsIt)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    ElementControl *schot =
        voegInterieurToe(QStringLiteral("tussenschot_deur3_0"), 54, 0, 1000, 84, 54, 1000);
    ASSERT_NE(schot, nullptr);
    ASSERT_EQ(schot->container(), deur);
    // Both limits at 1.8 cm pin the width at 54 twips; any typed width, larger or smaller, is
    // answered by rewriting the box to 1,8.
    record(QStringLiteral("tussenschot_deur3_0")).MaxBreedte = 1.8;
    record(QStringLiteral("tussenschot_deur3_0")).MinBreedte = 1.8;
    kies(*schot);
    ASSERT_EQ(box(1), QStringLiteral("1,8"));
    for (const char *getypt : {"5", "1", "0,3", "17,5"}) {
        SCOPED_TRACE(getypt);
        paneel().ZetTekst(1, QString::fromLatin1(getypt));
        EXPECT_EQ(box(1), QStringLiteral("1,8"));
        EXPECT_EQ(schot->Width(), 54);
        EXPECT_EQ(record(QStringLiteral("tussenschot_deur3_0")).Breedte, 54);
    }
}

TEST_F(MaatpaneelTest, ADepthChangeReachesTheShelvesAndPartitionsInside)
{
    plaats(15, 3000, 1000, 1500, 2700);
    voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54);
    voegInterieurToe(QStringLiteral("glasplank_deur3_0"), 56, 0, 84, 300, 2532, 24);
    voegInterieurToe(QStringLiteral("tussenschot_deur3_0"), 54, 0, 1000, 84, 54, 1000);
    voegInterieurToe(QStringLiteral("interieurlade_deur3_0"), 55, 0, 1000, 1000, 450, 450);
    // A shelf of another door stays.
    ElementControl *ander = plaats(15, 7000, 1000, 1500, 2700);
    ASSERT_EQ(ander->index(), 1);
    voegInterieurToe(QStringLiteral("legplank_deur3_1"), 50, 1, 84, 700, 2532, 54);
    kies(*member("imgDeur3", 0));
    // The depth box shows 3.6 cm less than the record: 46,4 for a 50 cm depth.
    ASSERT_EQ(box(2), QStringLiteral("46,4"));

    paneel().ZetTekst(2, QStringLiteral("40"));
    // Typing 40 stores (40+3.6)*30 = 1308 twips.
    const qint16 diepte = qint16(std::lround((40 + 3.6) * 30));
    EXPECT_EQ(record(QStringLiteral("deur3")).Diepte, diepte);
    EXPECT_EQ(record(QStringLiteral("legplank_deur3_0")).Diepte, diepte);
    EXPECT_EQ(record(QStringLiteral("glasplank_deur3_0")).Diepte, diepte);
    EXPECT_EQ(record(QStringLiteral("tussenschot_deur3_0")).Diepte, diepte);
    // The inner drawer (kind 55) keeps its 1000 depth, as does the shelf of the door with index 1;
    // only the shelves, glass shelves and partitions of deur3_0 follow.
    EXPECT_EQ(record(QStringLiteral("interieurlade_deur3_0")).Diepte, 1000);
    EXPECT_EQ(record(QStringLiteral("legplank_deur3_1"), 1).Diepte, 1000);
    // OnderdeelDiepte shows the new 43,6 outer depth, MeubelDiepte the 50,0 of the other door.
    EXPECT_EQ(blad.Paneel().OnderdeelDiepte, QStringLiteral("43,6"));
    EXPECT_EQ(blad.Paneel().MeubelDiepte, QStringLiteral("50,0")); // the other door is deeper
}

TEST_F(MaatpaneelTest, ADepthChangeReachesTheShelvesOfAFlapWithGlassAndWood)
{
    // "Glas en hout" names the flap's record "klep3h" while its control, and so its shelves, keep "klep3".
    ElementControl *klep = plaats(8, 3000, 1000);
    ASSERT_NE(klep, nullptr);
    kies(*klep);
    // PaneelInDeur(3) gives the flap the record name klep3h, checked before the shelf is added.
    blad.opdrachten().PaneelInDeur(3);
    ASSERT_NE(p.Tabel.FindSlot(QStringLiteral("klep3h"), 0, false), -1);
    voegInterieurToe(QStringLiteral("legplank_klep3_0"), 50, 0, 84, 300, 1000, 54);
    kies(*klep);

    paneel().ZetTekst(2, QStringLiteral("40"));
    EXPECT_EQ(record(QStringLiteral("klep3h")).Diepte, qint16(std::lround((40 + 3.6) * 30)));
    // The shelf follows although its name carries klep3 and the host record is klep3h.
    EXPECT_EQ(record(QStringLiteral("legplank_klep3_0")).Diepte, record(QStringLiteral("klep3h")).Diepte);
}

TEST_F(MaatpaneelTest, AMinimumDepthIsKept)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    record(QStringLiteral("deur3")).MinDiepte = 30;
    kies(*deur);
    // Typing 20 means 23.6 cm outer, under the 30 cm minimum, so the record stays at 30*30 = 900
    // and the box is rewritten.
    paneel().ZetTekst(2, QStringLiteral("20"));
    EXPECT_EQ(box(2), QStringLiteral("26,4")); // 30 - 3.6
    EXPECT_EQ(record(QStringLiteral("deur3")).Diepte, 900);
}

TEST_F(MaatpaneelTest, ACompartmentWithATurntableSpringsBackBelow65CentimetresBetweenItsSides)
{
    struct Geval {
        const char *getypt;
        const char *tekst;
        qint16 breedte;
    };
    const Geval gevallen[] = {
        {"60", "72,6", 2178},   // springs back to the stored width
        {"64,9", "72,6", 2178}, // 1947 twips
        {"65", "65", 1950},     // exactly 65 is enough
        {"80", "80", 2400},
    };
    // The turntable is 1950 twips (65 cm) wide. A narrower width springs back to the stored 2178
    // and the box shows 72,6; 64,9 is 1947 twips and springs back, while 65 is exactly 1950 and
    // holds.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.getypt);
        p.Tabel.Reset();
        ElementControl *vak = plaats(5, 3000, 1000, 1500, 2178);
        ASSERT_NE(vak, nullptr);
        voegInterieurToe(QStringLiteral("draaiplateau_openvak_0"), 51, 0, 114, 1000, 1950, 180);
        kies(*vak);
        paneel().ZetTekst(1, QString::fromLatin1(g.getypt));
        EXPECT_EQ(box(1), QString::fromLatin1(g.tekst));
        EXPECT_EQ(vak->Width(), g.breedte);
        EXPECT_EQ(record(QStringLiteral("openvak")).Breedte, g.breedte);
        // Frees kind 51 index 0 so the next case can add its turntable under index 0 again.
        p.Tabel.SetBezet(51, 0, false);
    }
    // The rule looks at the compartment the turntable names, not at every compartment.
    p.Tabel.Reset();
    ElementControl *vak = plaats(5, 3000, 1000, 1500, 2178);
    ElementControl *ander = plaats(5, 3000, 4000, 1500, 2178);
    ASSERT_EQ(ander->index(), 1);
    voegInterieurToe(QStringLiteral("draaiplateau_openvak_0"), 51, 0, 114, 1000, 1950, 180);
    kies(*ander);
    // The turntable names openvak_0, so narrowing the compartment with index 1 to 60 cm (1800) is
    // accepted and the other compartment is untouched.
    paneel().ZetTekst(1, QStringLiteral("60"));
    EXPECT_EQ(ander->Width(), 1800);
    EXPECT_EQ(vak->Width(), 2178);
}

TEST_F(MaatpaneelTest, TheFittingsHearOfTheWidthChangeTheHostReallyMade)
{
    struct Geval {
        const char *wat;
        const char *getypt;
        qint16 plank; // shelf width afterwards
    };
    const Geval gevallen[] = {
        {"3 cm narrower", "87", 2532 - 90},
        {"3 cm wider", "93", 2532 + 90},
        {"clamped by the proportion rule to 150", "170", 2532 + 1800},
        {"unchanged", "90", 2532},
    };
    // The shelf starts 2532 wide and must move by the width the door really took: 87 cm is 2610
    // (-90), 93 is 2790 (+90), 170 is clamped to 150 cm or 4500 twips (+1800), and 90 changes
    // nothing.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        p.Tabel.Reset();
        ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
        ElementControl *plank =
            voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54);
        kies(*deur);
        paneel().ZetTekst(1, QString::fromLatin1(g.getypt));
        EXPECT_EQ(plank->Width(), g.plank);
        EXPECT_EQ(record(QStringLiteral("legplank_deur3_0")).Breedte, g.plank);
        p.Tabel.SetBezet(50, 0, false);
    }
    // A compartment that springs back leaves its shelf as it was.
    p.Tabel.Reset();
    ElementControl *vak = plaats(5, 3000, 1000, 1500, 2178);
    ElementControl *plank = voegInterieurToe(QStringLiteral("legplank_openvak_0"), 50, 0, 0, 700, 2178, 54);
    voegInterieurToe(QStringLiteral("draaiplateau_openvak_0"), 51, 0, 114, 1000, 1950, 180);
    kies(*vak);
    // 50 cm springs back because of the turntable, so the shelf gets no change and stays 2178.
    paneel().ZetTekst(1, QStringLiteral("50"));
    EXPECT_EQ(vak->Width(), 2178);
    EXPECT_EQ(plank->Width(), 2178);
}

TEST_F(MaatpaneelTest, MinusAndPlusStepATenthAndWriteBack)
{
    ElementControl *deur = plaats(13, 3000, 1000, 1500, 1350);
    ASSERT_EQ(box(1), QStringLiteral("45,0"));
    // Each step moves the box by a tenth of a cm: 45,0 to 45,1, width 45.1*30 = 1353.
    paneel().Stap(1, +1);
    EXPECT_EQ(box(1), QStringLiteral("45,1"));
    EXPECT_EQ(deur->Width(), 1353);
    paneel().Stap(1, -1);
    EXPECT_EQ(box(1), QStringLiteral("45")); // written back as the number, not formatted
    EXPECT_EQ(deur->Width(), 1350);
    paneel().Stap(1, -1);
    EXPECT_EQ(box(1), QStringLiteral("44,9"));
    EXPECT_EQ(deur->Width(), 1347);
    paneel().Stap(0, -1);
    EXPECT_EQ(box(0), QStringLiteral("49,9"));
    EXPECT_EQ(deur->Height(), 1497);
    // The proportion rule answers a step as it answers typing: 67.4 is the widest at 44.9 high.
    paneel().ZetTekst(0, QStringLiteral("44,9"));
    paneel().ZetTekst(1, QStringLiteral("67,3"));
    // At 44,9 high a single door may be at most 1.5*44.9 = 67.35 wide, so each step past 67,3 ends
    // at that limit, shown with one decimal as 67,4.
    paneel().Stap(1, +1);
    paneel().Stap(1, +1);
    EXPECT_EQ(box(1), QStringLiteral("67,4"));
    // An empty box stays empty.
    paneel().ZetTekst(2, QString());
    paneel().Stap(2, +1);
    EXPECT_EQ(box(2), QString());
}

// A single door 60 wide may not be lower than 40: "8" on the way to "80" would meet that rule.
TEST_F(MaatpaneelTest, ATypedValueWaitsUntilTheUserIsDoneWithIt)
{
    ElementControl *deur = plaats(13, 3000, 1000, 1500, 1800);
    ElementControl *ander = plaats(13, 6000, 1000, 1500, 1800);
    kies(*deur);
    p.Wijzigingen().MarkeerOngewijzigd();
    // Typ only stores the text: neither "8" nor "80" reaches the door or marks the design changed
    // before Bevestig.
    paneel().Typ(0, QStringLiteral("8"));
    paneel().Typ(0, QStringLiteral("80"));
    EXPECT_EQ(box(0), QStringLiteral("80"));
    EXPECT_EQ(deur->Height(), 1500);
    EXPECT_FALSE(p.Gewijzigd());
    // Bevestig applies the pending 80: 80*30 = 2400.
    paneel().Bevestig(0);
    EXPECT_EQ(box(0), QStringLiteral("80"));
    EXPECT_EQ(deur->Height(), 2400);
    EXPECT_EQ(record("deur1").Hoogte, 2400);

    // Done twice is applied once; "+" finishes a typed value and steps from it.
    p.Wijzigingen().MarkeerOngewijzigd();
    paneel().Bevestig(0);
    EXPECT_FALSE(p.Gewijzigd());
    paneel().Typ(0, QStringLiteral("70"));
    // The step first applies the pending 70 and then moves to 70,1, 70.1*30 = 2103.
    paneel().Stap(0, +1);
    EXPECT_EQ(box(0), QStringLiteral("70,1"));
    EXPECT_EQ(deur->Height(), 2103);

    // What was typed for one component is not applied to the next one selected.
    paneel().Typ(1, QStringLiteral("30"));
    // Selecting another component drops the pending 30, so the later Bevestig changes neither door
    // and the box shows the new selection's 60,0.
    kies(*ander);
    paneel().Bevestig(1);
    EXPECT_EQ(ander->Width(), 1800);
    EXPECT_EQ(deur->Width(), 1800);
    EXPECT_EQ(box(1), QStringLiteral("60,0"));
}

TEST_F(MaatpaneelTest, AChangeShowsTheOuterSizesAndSetsTheToolTip)
{
    ElementControl *links = plaats(13, 3000, 1000, 1500, 1350);
    // The double door starts at 3000+1350 = 4350, right beside the 1350 wide single door.
    ElementControl *deur = plaats(15, 4350, 1000, 1500, 2700);
    p.Wijzigingen().MarkeerOngewijzigd();
    EXPECT_EQ(blad.maatpaneel().Tooltip(*deur), QString());
    const int voor = wijzigingen;
    // The new height goes to the double door, the last one placed and so the selection; the
    // furniture width 135,0 is 45+90.
    paneel().ZetTekst(0, QStringLiteral("60"));
    const Paneelwaarden &w = blad.Paneel();
    EXPECT_EQ(w.OnderdeelHoogte, QStringLiteral("60,0"));
    EXPECT_EQ(w.OnderdeelBreedte, QStringLiteral("90,0"));
    EXPECT_EQ(w.OnderdeelDiepte, QStringLiteral("50,0"));
    EXPECT_EQ(w.MeubelHoogte, QStringLiteral("60,0"));
    EXPECT_EQ(w.MeubelBreedte, QStringLiteral("135,0"));
    EXPECT_EQ(blad.maatpaneel().Tooltip(*deur),
              QStringLiteral("Buitenmaten onderdeel: 60,0 h. x 90,0 b. x 50,0 d."));
    // Only the changed component gets the tooltip.
    EXPECT_EQ(blad.maatpaneel().Tooltip(*links), QString());
    EXPECT_TRUE(p.Gewijzigd());
    EXPECT_GT(wijzigingen, voor);
    // A new depth sets nothing up again, yet the window must still hear of it.
    const int daarna = wijzigingen;
    paneel().ZetTekst(2, QStringLiteral("40"));
    EXPECT_GT(wijzigingen, daarna);
    // The tooltip's depth is the outer 40+3.6 = 43,6.
    EXPECT_EQ(blad.maatpaneel().Tooltip(*deur),
              QStringLiteral("Buitenmaten onderdeel: 60,0 h. x 90,0 b. x 43,6 d."));
}

TEST_F(MaatpaneelTest, NothingChangesWhileFillingLockedOrWithoutSelection)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    // Filling the panel resizes nothing.
    blad.PaneelVullen = true;
    paneel().ZetTekst(1, QStringLiteral("60"));
    blad.PaneelVullen = false;
    EXPECT_EQ(deur->Width(), 2700);
    // A locked component (after the frame construction).
    blad.ZetGestyled(true);
    kies(*deur);
    // With ZetGestyled(true) the clicked component's sizes are reported as not editable, and
    // typing then changes nothing.
    ASSERT_FALSE(blad.Paneel().MatenBewerkbaar);
    paneel().ZetTekst(1, QStringLiteral("60"));
    EXPECT_EQ(deur->Width(), 2700);
    blad.ZetGestyled(false);
    // The sheet selected.
    blad.slepen().SheetMouseDown(Qt::LeftButton, 100, 100);
    blad.slepen().SheetMouseUp(Qt::LeftButton, 100, 100);
    p.Wijzigingen().MarkeerOngewijzigd();
    // With the sheet selected, no box, depth included, changes the door or the design's changed
    // state.
    for (int k = 0; k < 3; ++k)
        paneel().ZetTekst(k, QStringLiteral("12"));
    EXPECT_EQ(deur->Width(), 2700);
    EXPECT_FALSE(p.Gewijzigd());
}

TEST_F(MaatpaneelTest, ClickingFillsTheBoxesWithTheInnerSizes)
{
    struct Geval {
        int k;
        qint16 h, b;
        const char *hoogte, *breedte, *diepte;
    };
    const Geval gevallen[] = {
        {16, 1500, 2700, "50,0", "72,0", "46,4"}, // width correction 18
        {9, 1560, 1200, "43,0", "40,0", "46,4"},  // height correction 9
        {0, 504, 504, "15,1", "13,2", "34,2"},
    };
    // Box values are inner sizes: kind 16's width of 90 less 18 is 72,0, kind 9's height of 52
    // less 9 is 43,0, and a 50 cm depth less 3.6 is 46,4. The 504 twip drawer, 16,8 cm, shows 15,1
    // high and 13,2 wide.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.k);
        p.Tabel.Reset();
        ElementControl *c = plaats(g.k, 3000, 1000, g.h, g.b);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(box(0), QString::fromLatin1(g.hoogte));
        EXPECT_EQ(box(1), QString::fromLatin1(g.breedte));
        EXPECT_EQ(box(2), QString::fromLatin1(g.diepte));
    }
}

} // namespace

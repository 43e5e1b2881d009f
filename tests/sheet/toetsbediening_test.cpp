/*
 * Tests the sheet's keyboard control: Toetsbediening wraps the fixture's sheet, moves the selected
 * part with arrow keys, cycles the selection with Tab and clears it with Escape. Key moves must
 * keep the rules of a mouse drop and end as exactly one undo step each, which the fixture counts
 * through the stapKlaar callback.
 */
#include "blad_fixture.h"
#include "sheet/bladregels.h"
#include "sheet/interieur.h"
#include "sheet/toetsbediening.h"

namespace
{

class ToetsbedieningTest : public BladFixture
{
  protected:
    ToetsbedieningTest()
    {
        // Each finished undo step appends its name, so a test can count the steps one key made.
        p.Wijzigingen().stapKlaar = [this](const QString &naam) { stappen << naam; };
    }
    Toetsbediening toetsen{blad};
    QStringList stappen;
};

TEST_F(ToetsbedieningTest, ArrowsMoveTheSelectedPartAMillimetreOrACentimetreAsOneStepEach)
{
    ElementControl *deur = plaats(13, 6000, 3000);
    ASSERT_NE(deur, nullptr);
    struct Geval {
        int dx, dy;
        bool groot;
        double links, boven; // twips from where it began
    };
    // Rows build on each other: a small step is 3 twips (1 mm) and a large one 30 (1 cm). After
    // +3, -3 and 3 down, a large step up leaves the top at 3 - 30 = -27.
    const Geval gevallen[] = {
        {1, 0, false, 3, 0},   {-1, 0, false, 0, 0},  {0, 1, false, 0, 3},
        {0, -1, true, 0, -27}, {1, 0, true, 30, -27},
    };
    const double links = deur->Left(), boven = deur->Top();
    for (const Geval &g : gevallen) {
        stappen.clear();
        ASSERT_TRUE(toetsen.Verschuif(g.dx, g.dy, g.groot));
        EXPECT_EQ(deur->Left(), links + g.links);
        EXPECT_EQ(deur->Top(), boven + g.boven);
        // The record follows, as after a drop.
        EXPECT_EQ(p.Tabel.FindElement(QStringLiteral("deur1"), deur->index(), false).Left, deur->Left());
        EXPECT_EQ(stappen, QStringList{QStringLiteral("verplaatsen")}) << "one undo step a key";
    }
}

TEST_F(ToetsbedieningTest, AKeyMoveKeepsTheRulesOfADrag)
{
    // At the sheet's left edge the drop pulls the part back onto the usable sheet.
    ElementControl *lade = plaats(0, 0, 3000);
    ASSERT_NE(lade, nullptr);
    ASSERT_EQ(lade->Left(), 0);
    // A large step left from 0 is pulled back onto the usable sheet, so Left stays 0.
    toetsen.Verschuif(-1, 0, true);
    EXPECT_EQ(lade->Left(), 0);
    // A shelf stays inside its open compartment.
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    blad.interieur().VoegToe(0);
    const Element *e = slot(QStringLiteral("legplank_openvak_0"), 0);
    ASSERT_NE(e, nullptr);
    ElementControl *plank = member("imgLegplank", e->Index);
    ASSERT_NE(plank, nullptr);
    ASSERT_EQ(plank->container(), vak);
    // A drag of nothing selects the shelf, so the keys act on it.
    sleep(*plank, 0, 0);
    ASSERT_EQ(blad.Geselecteerd(), plank);
    const double onder = plank->Top();
    // 200 large steps would carry the shelf far below; it moves down but stops inside the
    // compartment.
    for (int i = 0; i < 200; ++i)
        toetsen.Verschuif(0, 1, true);
    EXPECT_GT(plank->Top(), onder);
    EXPECT_LE(plank->Top() + plank->Height(), vak->Height()) << "never below its host";
    // Once styled, a front keeps its place, for the keys as for the mouse.
    blad.ZetGestyled(true);
    toetsen.Volgende(false);
    ElementControl *gekozen = blad.Geselecteerd();
    ASSERT_NE(gekozen, nullptr);
    const double links = gekozen->Left();
    toetsen.Verschuif(1, 0, true);
    EXPECT_EQ(gekozen->Left(), links);
}

TEST_F(ToetsbedieningTest, TabGoesThroughThePartsInReadingOrderAndEscapeLetsGo)
{
    ElementControl *rechtsBoven = plaats(13, 9000, 1000);
    ElementControl *onder = plaats(0, 3000, 6000);
    ElementControl *linksBoven = plaats(13, 3000, 1000);
    ASSERT_TRUE(rechtsBoven && onder && linksBoven);
    // Reading order sorts by top first, then by left, whatever order the parts were placed in.
    EXPECT_EQ(toetsen.Volgorde(), (QList<ElementControl *>{linksBoven, rechtsBoven, onder}));
    toetsen.WisSelectie();
    EXPECT_EQ(blad.Geselecteerd(), nullptr);
    const ElementControl *verwacht[] = {linksBoven, rechtsBoven, onder, linksBoven};
    for (const ElementControl *c : verwacht) {
        ASSERT_TRUE(toetsen.Volgende(false));
        EXPECT_EQ(blad.Geselecteerd(), c);
        EXPECT_TRUE(blad.HandlesZichtbaar());
    }
    // Shift+Tab from the first part wraps back to the last one, the drawer.
    ASSERT_TRUE(toetsen.Volgende(true));
    EXPECT_EQ(blad.Geselecteerd(), onder) << "Shift+Tab goes back round";
    EXPECT_EQ(blad.Onderdeellabel(), QStringLiteral("Onderdeel: lade"));
    toetsen.WisSelectie();
    EXPECT_EQ(blad.Geselecteerd(), nullptr);
    EXPECT_FALSE(blad.HandlesZichtbaar());
    EXPECT_EQ(blad.Onderdeellabel(), QString());
    EXPECT_FALSE(toetsen.Verschuif(1, 0, false)) << "nothing selected, nothing moves";
}

} // namespace

/*
 * Tests how building a frame moves the fronts. It covers closing the gap between doors to one
 * front stile (SF), snapping a front near the bottom line onto it, and putting a rail (RF) between
 * stacked fronts depending on style, Ruimtelades and part kind. Each test places fronts with
 * plaats, reads their records with van, runs bouw and compares the results against maten(). The
 * controls must end up where their records say.
 */
#include "frame_fixture.h"

namespace
{
class VoorkantenTest : public FrameFixture
{
};

TEST_F(VoorkantenTest, DoorsWithAGapEndOneFrontStileApartAgainstTheRightEdge)
{
    ElementControl *a = plaats(13, 3000, 1000, 1500, 1350);
    // The second door starts at 4650, 300 to the right of the first door's right edge at 4350. Its
    // right edge at 6000 must stay fixed while the gap becomes exactly SF.
    ElementControl *b = plaats(13, 3000 + 1350 + 300, 1000, 1500, 1350);
    const Element voorA = *van(a), voorB = *van(b);
    ASSERT_EQ(voorB.Left - (voorA.Left + voorA.Breedte), 300);
    const int maxx = voorB.Left + voorB.Breedte;

    bouw();

    const Element naA = *van(a), naB = *van(b);
    EXPECT_EQ(naB.Left + naB.Breedte, maxx);
    EXPECT_EQ(naB.Left - (naA.Left + naA.Breedte), maten().SF);
    EXPECT_EQ(naA.Top, naB.Top);
    // The controls follow their records.
    EXPECT_EQ(a->Left(), naA.Left);
}

TEST_F(VoorkantenTest, AFrontJustAboveTheBottomLineSnapsOntoIt)
{
    // The low connection piece beside it keeps the packing from pulling the drawer down: only the snap
    // brings it onto the line.
    ElementControl *deur = plaats(13, 3000, 1000, 1500, 1350);
    // The drawer stands at 4512 with top 1906 and bottom 2410, which is 90 above the door's bottom
    // at 2500.
    ElementControl *lade = plaats(0, 3000 + 1350 + 162, 1000 + 1500 - 90 - 504, 504, 1350);
    // The connection piece spans 2260 to 2500, reaching the bottom line. The assert below checks
    // that its top plus RF is at or below the drawer's bottom, so packing alone would not move the
    // drawer.
    ElementControl *verbinding = plaats(12, 3000 + 2 * (1350 + 162), 1000 + 1500 - 240, 240, 1350);
    ASSERT_TRUE(deur && lade && verbinding);
    const int bodem = van(deur)->Top + van(deur)->Hoogte;
    ASSERT_EQ(bodem - (van(lade)->Top + van(lade)->Hoogte), 90);
    ASSERT_EQ(van(verbinding)->Top + van(verbinding)->Hoogte, bodem);
    ASSERT_GE(van(verbinding)->Top + maten().RF, van(lade)->Top + van(lade)->Hoogte);

    bouw();

    EXPECT_EQ(van(lade)->Top + van(lade)->Hoogte, bodem);
    EXPECT_EQ(van(deur)->Top + van(deur)->Hoogte, bodem);
    EXPECT_EQ(lade->Top() + lade->Height(), bodem);
}

TEST_F(VoorkantenTest, StackedEqualDrawersGetARailUnlessModernWithoutDrawerRoom)
{
    struct Geval {
        const char *stijl;
        qint16 ruimtelades;
        bool regel;
    };
    // Rustiek with no drawer room gets a rail, modern with Ruimtelades 1 gets one, and modern with
    // 0 gets none.
    for (const Geval &g : {Geval{"rustiek", 0, true}, Geval{"modern", 1, true}, Geval{"modern", 0, false}}) {
        SCOPED_TRACE(std::string(g.stijl) + " Ruimtelades " + std::to_string(g.ruimtelades));
        // Each case resets the design, the controls and the style so placements from the previous
        // case do not carry over.
        p.NieuwOntwerp();
        blad.besturingen().WisBesturingen();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        p.Stijl.Stijl = QString::fromLatin1(g.stijl);
        p.Stijl.Groep(1).Ruimtelades = g.ruimtelades;
        ElementControl *onder = plaats(0, 3000, 2000, 504, 1350);
        // The upper drawer spans 1496 to 2000, touching the lower drawer's top at 2000.
        ElementControl *boven = plaats(0, 3000, 2000 - 504, 504, 1350);
        ASSERT_TRUE(onder && boven);
        ASSERT_EQ(van(boven)->Top + van(boven)->Hoogte, van(onder)->Top);
        const int bodem = van(onder)->Top + van(onder)->Hoogte;

        bouw();

        EXPECT_EQ(van(onder)->Top + van(onder)->Hoogte, bodem);
        // The lower drawer's bottom at 2504 stays put, so any rail opens the gap by moving the
        // upper drawer up.
        EXPECT_EQ(van(onder)->Top - (van(boven)->Top + van(boven)->Hoogte), g.regel ? maten().RF : 0);
        EXPECT_EQ(boven->Top(), van(boven)->Top);
    }
}

TEST_F(VoorkantenTest, ARailLiftsWhatStandsOnTheRaisedFront)
{
    // Drawers at 2600 to 3104 and 2096 to 2600 with a door at 596 to 2096 above them. Two rails
    // mean the door must rise by 2 * RF, not just one.
    ElementControl *onder = plaats(0, 3000, 2600, 504, 1350);
    ElementControl *midden = plaats(0, 3000, 2600 - 504, 504, 1350);
    ElementControl *boven = plaats(13, 3000, 2600 - 504 - 1500, 1500, 1350);
    ASSERT_TRUE(onder && midden && boven);

    bouw();

    const int rf = maten().RF;
    EXPECT_EQ(van(onder)->Top - (van(midden)->Top + van(midden)->Hoogte), rf);
    EXPECT_EQ(van(midden)->Top - (van(boven)->Top + van(boven)->Hoogte), rf);
}
} // namespace

namespace
{
TEST_F(VoorkantenTest, AConnectionPieceStandsOnTheFrontUnderItWithoutARail)
{
    struct Geval {
        int onderdeel;
        qint16 hoogte;
        bool regel;
    };
    // A connection piece (part 12, height 240) on a door gets no rail, while a drawer (part 0,
    // height 504) in the same place does.
    for (const Geval &g : {Geval{12, 240, false}, Geval{0, 504, true}}) {
        SCOPED_TRACE(g.onderdeel);
        p.NieuwOntwerp();
        blad.besturingen().WisBesturingen();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        ElementControl *deur = plaats(13, 3000, 1000, 1500, 1350);
        // The top is 1000 minus the height (760 or 496), so the piece rests exactly on the door's
        // top at 1000.
        ElementControl *boven = plaats(g.onderdeel, 3000, qint16(1000 - g.hoogte), g.hoogte, 1350);
        ASSERT_TRUE(deur && boven);
        ASSERT_EQ(van(boven)->Top + van(boven)->Hoogte, van(deur)->Top);

        bouw();

        EXPECT_EQ(van(deur)->Top - (van(boven)->Top + van(boven)->Hoogte), g.regel ? maten().RF : 0);
    }
}
} // namespace

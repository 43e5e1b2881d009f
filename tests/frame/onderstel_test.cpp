/*
 * Checks the base under a carcass: how many middle feet Middenpoten spreads over a width, where
 * end and extra feet stand for each Onderstel code, how feet are numbered across groups, and how a
 * plinth that stands out or is set back is sized and placed. Fixture tests make a carcass of a
 * chosen width around one door, build the frame and compare pootje, plint and achterkant records.
 */
#include "elements/element_control.h"
#include "frame/frame_onderstel.h"
#include "frame_fixture.h"

namespace
{
class OnderstelTest : public FrameFixture
{
  protected:
    // One door; the side stiles make the carcass breedte twips wide.
    void kastVan(int breedte)
    {
        const int deur = 1350;
        Groepsstijl &g = p.Stijl.Groep(1);
        // Both side stiles take half of what the 1350 door leaves, at 30 twips per unit; for 9600
        // that is (9600 − 1350) / 2 / 30 = 137.5 each, and the carcass comes out 9600 wide.
        g.Breedtestijlzijkantlinks = g.Breedtestijlzijkantrechts = (breedte - deur) / 2 / 30.0;
        plaats(13, 3000, 1000, 1500, qint16(deur));
    }
    // Sorted so the expectations do not depend on the order the feet were created.
    QList<int> pootLefts()
    {
        QList<int> lefts;
        for (const Element &e : constructie(QStringLiteral("pootje")))
            lefts.append(e.Left);
        std::sort(lefts.begin(), lefts.end());
        return lefts;
    }
};

TEST(Middenpoten, OneTwoOrThreeEvenlySpacedByCarcassWidth)
{
    struct Geval {
        int breedte;
        QList<int> lefts;
    };
    // 4500 gets no middle foot; 4530 and 9000 get one at the half, 9600 two at the thirds (3200,
    // 6400), 13530 three at the quarters (3382.5 rounded to 3383, then 6765 and 10148).
    const Geval gevallen[] = {{4500, {}},
                              {4530, {100 + 2265 - 120}},
                              {9000, {100 + 4500 - 120}},
                              {9600, {100 + 3200 - 120, 100 + 6400 - 120}},
                              {13530, {100 + 3383 - 120, 100 + 6765 - 120, 100 + 10148 - 120}}};
    // Each expected left is the division point from the start at 100, minus half the foot width
    // 240, so the foot is centred on it.
    for (const Geval &g : gevallen)
        EXPECT_EQ(Middenpoten(100, g.breedte, 240), g.lefts) << g.breedte;
}

TEST_F(OnderstelTest, ExtraFeetUnderAWideCarcassStandAtBothEndsAndAtEachThird)
{
    Groepsstijl &g = p.Stijl.Groep(1);
    g.Onderstel = QStringLiteral("blokpoten");
    g.Breedtepoten = 240;
    g.Extrapoten = 1;
    kastVan(9600);
    bouw();

    const auto kast = deel(QStringLiteral("achterkant"), 0);
    ASSERT_TRUE(kast);
    ASSERT_EQ(kast->Breedte, 9600);
    const int x = kast->Left;
    // The end feet sit flush with the carcass ends (the right one at x + 9600 − 240), the middle
    // ones centred on the thirds.
    EXPECT_EQ(pootLefts(), (QList<int>{x, x + 3200 - 120, x + 6400 - 120, x + 9600 - 240}));
    for (const Element &e : constructie(QStringLiteral("pootje"))) {
        EXPECT_EQ(e.Top, kast->Top + kast->Hoogte);
        EXPECT_EQ(e.Soort, 2);
        // Each foot also needs a control in group 1, not only a record.
        EXPECT_NE(blad.besturingen().Getbesturing(e.Naam, e.Index, 1), nullptr);
    }
    // No plinth under block feet.
    EXPECT_TRUE(constructie(QStringLiteral("plint")).isEmpty());
}

TEST_F(OnderstelTest, SideFeetFollowTheFlagsForBlockFeetButBallFeetAlwaysStandAtTheEnds)
{
    struct Geval {
        const char *onderstel;
        qint16 links, rechts;
        int aantal;
        int soortLinks;
    };
    // blokken with only the right flag set gets one foot; tapsepoten with both gets two; ball feet
    // get two though both flags are 0.
    for (const Geval &c : {Geval{"blokken", 0, 1, 1, 3}, Geval{"tapsepoten", 1, 1, 2, 6},
                           Geval{"bolpoten", 0, 0, 2, 1}, Geval{"bolpotenklein", 0, 0, 2, 0}}) {
        SCOPED_TRACE(c.onderstel);
        p.NieuwOntwerp();
        blad.besturingen().WisBesturingen();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        Groepsstijl &g = p.Stijl.Groep(1);
        g.Onderstel = QString::fromLatin1(c.onderstel);
        g.Pootzijkantlinks = c.links;
        g.Pootzijkantrechts = c.rechts;
        g.Extrapoten = 0;
        kastVan(3000);
        bouw();
        const QList<Element> poten = constructie(QStringLiteral("pootje"));
        ASSERT_EQ(poten.size(), c.aantal);
        const auto kast = deel(QStringLiteral("achterkant"), 0);
        const bool bol = BeginsWith(g.Onderstel, QStringLiteral("bol"));
        // Ball feet stand 84 twips below the carcass bottom, and only they come with a plint
        // record.
        const int top = kast->Top + kast->Hoogte + (bol ? 84 : 0);
        for (const Element &e : poten) {
            EXPECT_EQ(e.Top, top);
            if (e.Left == kast->Left) {
                EXPECT_EQ(e.Soort, c.soortLinks);
            }
        }
        // With no left foot the single foot's right edge must meet the carcass's right edge.
        if (c.links == 0 && !bol) {
            EXPECT_EQ(poten[0].Left + poten[0].Breedte, kast->Left + kast->Breedte);
        }
        EXPECT_EQ(constructie(QStringLiteral("plint")).size(), bol ? 1 : 0);
    }
}

TEST_F(OnderstelTest, FeetAreNumberedOnOverAllGroupsEachInTheFamilyOfItsBase)
{
    p.Stijl.Groep(1).Onderstel = QStringLiteral("bolpoten");
    plaats(13, 3000, 1000, 1500, 1350);
    blad.groepen().NieuweGroep();
    p.Stijl.Groep(2).Onderstel = QStringLiteral("rvspoten");
    p.Stijl.Groep(2).Extrapoten = 0;
    plaats(13, 9000, 1000, 1500, 1350);
    ASSERT_EQ(p.Stijl.AantalGroepen, 2);
    bouw();

    struct Verwacht {
        int index, groep;
        const char *familie;
    };
    // Foot indices run on over groups: group 1 gets 0 and 1, group 2 gets 2 and 3, and each must
    // be visible in the picture family of its own base.
    for (const Verwacht &v : {Verwacht{0, 1, "imgPootje2"}, Verwacht{1, 1, "imgPootje2"},
                              Verwacht{2, 2, "imgPootje4"}, Verwacht{3, 2, "imgPootje4"}}) {
        SCOPED_TRACE(v.index);
        const auto poot = deel(QStringLiteral("pootje"), v.index);
        ASSERT_TRUE(poot);
        EXPECT_EQ(poot->Groep, v.groep);
        ASSERT_NE(member(v.familie, v.index), nullptr);
        EXPECT_TRUE(member(v.familie, v.index)->Visible());
    }
    // No fifth foot, and the second carcass is achterkant 1 in group 2.
    EXPECT_FALSE(deel(QStringLiteral("pootje"), 4));
    const auto kast2 = deel(QStringLiteral("achterkant"), 1);
    ASSERT_TRUE(kast2);
    EXPECT_EQ(kast2->Groep, 2);
}

TEST_F(OnderstelTest, ThePlinthStandsOutExceptAtASideWithoutPlinth)
{
    struct Geval {
        qint16 zonderLinks, zonderRechts;
        int soort, inzet, korter;
    };
    // Each case gives the two without-plinth flags, then the expected Soort, left inset and width
    // loss; the plinth stands out 54 on each side, and a side without plinth gives those 54 back,
    // so both sides: width carcass + 108 − 108.
    for (const Geval &c :
         {Geval{0, 0, 0, 0, 0}, Geval{1, 1, 3, 54, 108}, Geval{0, 1, 4, 0, 54}, Geval{1, 0, 5, 54, 54}}) {
        SCOPED_TRACE(std::to_string(c.zonderLinks) + std::to_string(c.zonderRechts));
        p.NieuwOntwerp();
        blad.besturingen().WisBesturingen();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        Groepsstijl &g = p.Stijl.Groep(1);
        g.Onderstel = QStringLiteral("hogeplint");
        g.Hoogteplint = 0;
        g.Zonderplintlinks = c.zonderLinks;
        g.Zonderplintrechts = c.zonderRechts;
        kastVan(3000);
        bouw();
        const auto kast = deel(QStringLiteral("achterkant"), 0);
        const auto plint = deel(QStringLiteral("plint"), 0);
        ASSERT_TRUE(kast && plint);
        EXPECT_EQ(plint->Soort, c.soort);
        EXPECT_EQ(plint->Hoogte, 330);
        // With Hoogteplint 0 the plinth is 330 high and overlaps the carcass bottom by 21 twips.
        EXPECT_EQ(plint->Top, kast->Top + kast->Hoogte - 21);
        EXPECT_EQ(plint->Left, kast->Left - 54 + c.inzet);
        EXPECT_EQ(plint->Breedte, kast->Breedte + 108 - c.korter);
        EXPECT_TRUE(constructie(QStringLiteral("pootje")).isEmpty());
    }
}

TEST_F(OnderstelTest, ASetBackPlinthStandsUnderTheCarcassInsetAtBothSides)
{
    Groepsstijl &g = p.Stijl.Groep(1);
    g.Onderstel = QStringLiteral("invallendeplint");
    g.Hoogteplint = 0;
    // Insets of 2 and 3 come back as 60 and 90 twips: 60 off each side, so the width shrinks by
    // 120, and 90 off the depth.
    g.InvallenPlintzijkant = 2;
    g.InvallenPlintvoorkant = 3;
    kastVan(3000);
    bouw();
    const auto kast = deel(QStringLiteral("achterkant"), 0);
    const auto plint = deel(QStringLiteral("plint"), 0);
    ASSERT_TRUE(kast && plint);
    EXPECT_EQ(plint->Soort, 2);
    EXPECT_EQ(plint->Hoogte, 105);
    EXPECT_EQ(plint->Top, kast->Top + kast->Hoogte);
    EXPECT_EQ(plint->Left, kast->Left + 60);
    EXPECT_EQ(plint->Breedte, kast->Breedte - 120);
    EXPECT_EQ(plint->Diepte, kast->Diepte - 90);
}
} // namespace

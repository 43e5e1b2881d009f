/*
 * Tests removing a built frame, rebuilding it, and the busy signal sent while a frame is built.
 * The VerwijderFrameTest fixture places two fronts in group 1 and one front in a second group that
 * has its own base and top, then builds. It checks that construction parts and controls exist at
 * member index 1, and marks the sheet styled and unchanged. The tests check that VerwijderFrame
 * leaves only the fronts where they were, cuts each construction array back to a hidden member 0,
 * and returns the design to making mode marked as changed. BezigTest follows the fixture's bezig
 * vector, which records each busy value in order.
 */
#include "elements/control_array.h"
#include "elements/element_control.h"
#include "frame/frame_removal.h"
#include "frame_fixture.h"

namespace
{
// Each construction control array must still exist after removal: the test asserts a non-null
// lookup for every name and expects only a hidden member 0 in each.
const char *const kConstructieArrays[] = {
    "imgKop",    "imgKop1",    "imgKop2",    "imgSierlijst", "imgAchterkant", "imgPlint",   "imgOrnament",
    "imgPootje", "imgPootje1", "imgPootje2", "imgPootje3",   "imgPootje4",    "imgPootje5", "imgPootje6"};

// Two styled groups: a crown, ball feet and a plinth in the first, block feet in the second, so
// construction controls above member 0 exist.
class VerwijderFrameTest : public FrameFixture
{
  protected:
    void SetUp() override
    {
        // Group 1 gets the Tijdloos flag and a "bolpoten" base before its two fronts are placed.
        Groepsstijl &g1 = p.Stijl.Groep(1);
        g1.Tijdloos = QStringLiteral("1");
        g1.Onderstel = QStringLiteral("bolpoten");
        deur = plaats(13, 3000, 1000, 1500, 1350);
        lade = plaats(0, 3000, 2662, 504, 1350);
        // The second group is created before Groep(2) is styled, and the door placed after this
        // goes into that group, which the assert on AantalGroepen confirms.
        blad.groepen().NieuweGroep();
        p.Stijl.Groep(2).Onderstel = QStringLiteral("blokpoten");
        p.Stijl.Groep(2).Blad = QStringLiteral("koplijst");
        tweede = plaats(14, 9000, 1000, 1500, 2700);
        ASSERT_EQ(p.Stijl.AantalGroepen, 2);
        bouw();
        // Index 1 parts and members only exist because the second group was built, so the removal
        // test has controls above member 0 to delete.
        ASSERT_TRUE(deel(QStringLiteral("achterkant"), 1));
        ASSERT_TRUE(deel(QStringLiteral("plint"), 0));
        ASSERT_TRUE(member("imgAchterkant", 1));
        ASSERT_TRUE(member("imgPootje2", 1));
        // Starting styled and unchanged lets the removal test see the mode drop back to Maken and
        // the changed flag turn on.
        blad.ZetGestyled(true);
        p.Wijzigingen().MarkeerOngewijzigd();
    }
    ElementControl *deur = nullptr, *lade = nullptr, *tweede = nullptr;
};

TEST_F(VerwijderFrameTest, RemovesEveryConstructionPartAndItsControlAndLeavesTheFronts)
{
    // The three fronts (deur, lade, tweede) are recorded before removal so their positions can be
    // compared afterwards.
    QList<Element> voorkanten;
    for (const Element &e : p.Tabel.Slots())
        if (!e.isFree() && IsVoorkant(e.Onderdeel)) voorkanten.append(e);
    ASSERT_EQ(voorkanten.size(), 3);

    VerwijderFrame(blad);

    EXPECT_TRUE(constructie().isEmpty());
    for (const char *naam : kConstructieArrays) {
        SCOPED_TRACE(naam);
        ControlArray *a = p.Besturingen().array(QString::fromLatin1(naam));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->indexes(), std::vector<int>{0});
        EXPECT_FALSE(a->member(0)->Visible());
    }
    // Every occupancy flag from kind 60 up to kBezetSoorten - 1 must be cleared over the whole
    // index range.
    for (int kind = 60; kind < ElementTable::kBezetSoorten; ++kind)
        for (int i = 0; i <= p.Tabel.BezetUpperBound(); ++i)
            EXPECT_FALSE(p.Tabel.Bezet(kind, i)) << kind << " " << i;
    for (const Element &v : voorkanten) {
        const auto na = deel(v.Naam, v.Index);
        ASSERT_TRUE(na) << v.Naam.toStdString();
        EXPECT_EQ(na->Left, v.Left);
        EXPECT_EQ(na->Top, v.Top);
    }
    EXPECT_TRUE(deur->Visible() && lade->Visible() && tweede->Visible());
    EXPECT_EQ(p.Modus(), Ontwerpmodus::Maken);
    EXPECT_TRUE(p.Gewijzigd());
    EXPECT_FALSE(blad.HandlesZichtbaar());
}

TEST_F(VerwijderFrameTest, BuildingAgainGivesTheSameFrame)
{
    // This is the frame SetUp already built; building again over it must give the same parts. Both
    // lists are sorted by name and index because table order may differ.
    const QList<Element> eerst = constructie();
    bouw();
    QList<Element> daarna = constructie();
    const auto opNaam = [](const Element &a, const Element &b) {
        return std::tie(a.Naam, a.Index) < std::tie(b.Naam, b.Index);
    };
    QList<Element> a = eerst;
    std::sort(a.begin(), a.end(), opNaam);
    std::sort(daarna.begin(), daarna.end(), opNaam);
    ASSERT_EQ(a.size(), daarna.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Naam, daarna[i].Naam);
        EXPECT_EQ(a[i].Index, daarna[i].Index);
        EXPECT_EQ(a[i].Left, daarna[i].Left);
        EXPECT_EQ(a[i].Top, daarna[i].Top);
        EXPECT_EQ(a[i].Breedte, daarna[i].Breedte);
        EXPECT_EQ(a[i].Hoogte, daarna[i].Hoogte);
    }
}

class BezigTest : public FrameFixture
{
};

// Group 1 holds nothing while group 2 gets a fresh style and a door, so construction stops early,
// but busy must still go true and then false exactly once.
TEST_F(BezigTest, AnEmptyGroupEndsTheConstructionAndLeavesTheBusyState)
{
    // Group 1 empty, group 2 with a door: nothing is built at all.
    p.Stijl.ZetAantalGroepen(2);
    p.Stijl.Groep(2) = Ontwerpstijl::NieuweGroepsstijl();
    p.Stijl.HuidigeGroep = 2;
    plaats(13, 3000, 1000, 1500, 1350);

    bouw();

    EXPECT_EQ(bezig, (std::vector<bool>{true, false}));
    EXPECT_TRUE(constructie().isEmpty());
}

TEST_F(BezigTest, AFullConstructionIsBusyUntilItEnds)
{
    plaats(13, 3000, 1000, 1500, 1350);
    bool bezigTijdensBouw = false;
    // The changed callback samples the latest busy value during the build, which proves busy was
    // still true while parts were being added.
    blad.changed = [&] {
        if (!bezig.empty()) bezigTijdensBouw = bezig.back();
    };
    bouw();
    EXPECT_TRUE(bezigTijdensBouw);
    EXPECT_EQ(bezig, (std::vector<bool>{true, false}));
    EXPECT_TRUE(deel(QStringLiteral("achterkant"), 0));
}
} // namespace

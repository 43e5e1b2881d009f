/*
 * Checks ElementTable, a list of Element slots kept together with three parallel tables: Bezet,
 * addressed by kind and index, the Nummers pool, and Geopend lists per openable kind. Two helpers
 * build records and render the slot order, so most cases state what they expect as a list of names
 * with "-" for free slots. The cases cover adding into free slots and growing, handing out
 * numbers, finding and storing by name, removing, counting, measuring extents, sorting with a
 * secondary key that stays in force, and the bounds and reset of the parallel tables. Each case
 * builds its own table, in its body or through a fixture.
 */
#include "core/fout.h"
#include "model/element_table.h"
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace
{

// Builds a record with only the fields the cases vary: name, Index, kind in Onderdeel, Top, Left,
// Hoogte and Groep. Breedte is fixed at 600, so in the extent cases a record's right edge is Left
// + 600. Every value is narrowed to qint16, so arguments outside its range would wrap. All other
// fields keep the Element defaults.
Element Maak(const QString &naam, int index, int kind, int top = 0, int left = 0, int hoogte = 300,
             int groep = 1)
{
    Element e;
    e.Naam = naam;
    e.Index = qint16(index);
    e.Onderdeel = qint16(kind);
    e.Top = qint16(top);
    e.Left = qint16(left);
    e.Hoogte = qint16(hoogte);
    e.Breedte = 600;
    e.Groep = qint16(groep);
    return e;
}

// Renders the whole slot list in order, free slots included, with "-" for an empty name, so one
// comparison checks both the order and where the free slots ended up.
QStringList Namen(const ElementTable &t)
{
    QStringList namen;
    for (const Element &e : t.Slots())
        namen.append(e.Naam.isEmpty() ? QStringLiteral("-") : e.Naam);
    return namen;
}

// A fresh table has UpperBound 1, that is slots 0 and 1, both free. Bezet and Nummers start at
// upper bound 2 and Geopend at 1. LastElement is 0 even though no slot is in use.
TEST(ElementTableTest, NewTableHasTwoFreeSlotsAndMatchingParallelTables)
{
    ElementTable t;
    EXPECT_EQ(t.UpperBound(), 1);
    EXPECT_TRUE(t.Slots()[0].isFree());
    EXPECT_TRUE(t.Slots()[1].isFree());
    EXPECT_EQ(t.BezetUpperBound(), 2);
    EXPECT_EQ(t.NummersUpperBound(), 2);
    EXPECT_EQ(t.GeopendUpperBound(), 1);
    EXPECT_EQ(t.LastElement(), 0);
}

// The first two records go into the two free slots without growing the table. Only the third grows
// it, by one slot to UpperBound 2, and each parallel table grows by one with it: Bezet and Nummers
// to 3, Geopend to 2.
TEST(ElementTableTest, AddFillsFreeSlotsFirstAndGrowsByExactlyOne)
{
    ElementTable t;
    EXPECT_EQ(t.AddElement(Maak("deur1", 0, 13)), 0);
    EXPECT_EQ(t.AddElement(Maak("lade1", 0, 0)), 1);
    EXPECT_EQ(t.UpperBound(), 1);
    EXPECT_EQ(t.AddElement(Maak("lade1", 1, 0)), 2);
    EXPECT_EQ(t.UpperBound(), 2);
    EXPECT_EQ(t.BezetUpperBound(), 3);
    EXPECT_EQ(t.NummersUpperBound(), 3);
    EXPECT_EQ(t.GeopendUpperBound(), 2);
    EXPECT_EQ(t.AddElement(Maak("lade1", 2, 0)), 3);
    EXPECT_EQ(t.UpperBound(), 3);
}

TEST(ElementTableTest, RemovedFirstSlotIsReusedBeforeGrowing)
{
    ElementTable t;
    // Equal tops, so the sort after the removal leaves the free slot where it is.
    t.AddElement(Maak("deur1", 0, 13));
    t.AddElement(Maak("lade1", 0, 0));
    t.AddElement(Maak("lade1", 1, 0));
    // Removal clears slot 0 by exact name and index. The next add takes that slot, so UpperBound
    // stays at 2.
    ASSERT_TRUE(t.RemoveElement(Maak("deur1", 0, 13)));
    ASSERT_EQ(Namen(t), QStringList({"-", "lade1", "lade1"}));
    EXPECT_EQ(t.AddElement(Maak("klep1", 0, 6)), 0);
    EXPECT_EQ(t.UpperBound(), 2);
}

// Every field of the added record is copied into the slot except three. Nummer comes from the
// pool, here the first free number 1. Ouder and Besturing end up empty, even though slot 0 held a
// host before the add. OuderIndex is not kept from the slot either; it takes the record's default.
TEST(ElementTableTest, AddCopiesTheRecordButNumberHostAndControlName)
{
    ElementTable t;
    t.Slots()[0].Ouder = QStringLiteral("deur1");
    t.Slots()[0].OuderIndex = 4;
    Element nieuw;
    nieuw.Index = 3;
    nieuw.Nummer = 9;         // drawn from the pool instead
    nieuw.Ouder = "deur2";    // a new element has no host
    nieuw.Besturing = "imgX"; // the slot's own
    nieuw.Naam = QStringLiteral("lade1");
    nieuw.Onderdeel = 0;
    nieuw.Hoogte = 504;
    nieuw.Breedte = 1008;
    nieuw.Diepte = 1134;
    nieuw.Left = 120;
    nieuw.Top = 240;
    nieuw.Beslag = 9;
    nieuw.Scharnieren = 2;
    nieuw.MaxBreedte = 80.5;
    nieuw.MaxHoogte = 60.25;
    nieuw.MinBreedte = 10.5;
    nieuw.MinHoogte = 12.5;
    nieuw.MinDiepte = 30.5;
    nieuw.MargeLinks = 54;
    nieuw.MargeRechts = 84;
    nieuw.MargeBoven = 114;
    nieuw.MargeOnder = 192;
    nieuw.Apparaatnummer = 7;
    nieuw.BreedteCorrectie = 3.6;
    nieuw.HoogteCorrectie = 1.7;
    nieuw.DiepteCorrectie = 5.4;
    nieuw.Soort = 4;
    nieuw.Groep = 2;
    const int slot = t.AddElement(nieuw);
    ASSERT_EQ(slot, 0);
    Element expected = nieuw;
    expected.Nummer = 1;
    expected.Ouder.clear();
    expected.Besturing.clear();
    EXPECT_EQ(t.Slots()[0], expected);
}

// Only kinds 13, 0 and 17 here take a number, and they take 1, 2 and 3 in turn. Kinds 30 and 50
// get 0 and use up no pool entry.
TEST(ElementTableTest, NumbersGoToFrontComponentsOnlyAndAreNeverHandedOutTwice)
{
    ElementTable t;
    const int a = t.AddElement(Maak("deur1", 0, 13));
    const int tv = t.AddElement(Maak("audiotv", 0, 30));
    const int b = t.AddElement(Maak("lade1", 0, 0));
    const int plank = t.AddElement(Maak("legplank_deur1_0", 0, 50));
    const int c = t.AddElement(Maak("klep4", 0, 17));
    EXPECT_EQ(t.Slots()[a].Nummer, 1);
    EXPECT_EQ(t.Slots()[tv].Nummer, 0);
    EXPECT_EQ(t.Slots()[b].Nummer, 2);
    EXPECT_EQ(t.Slots()[plank].Nummer, 0);
    EXPECT_EQ(t.Slots()[c].Nummer, 3);

    // Removing gives nothing back to the pool; the deleting command does that.
    ASSERT_TRUE(t.RemoveElement(Maak("lade1", 0, 0)));
    // Number 2 is still marked taken after the removal, so the new drawer gets 4, the next free
    // one.
    const int d = t.AddElement(Maak("lade1", 1, 0));
    EXPECT_EQ(t.Slots()[d].Nummer, 4);
    // Releasing 2 by hand makes it the lowest free number again, and the next numbered add takes
    // it ahead of 5.
    t.SetNummers(2, false);
    const int e = t.AddElement(Maak("lade1", 2, 0));
    EXPECT_EQ(t.Slots()[e].Nummer, 2);
}

// With UpperBound 1 the pool runs from 0 to 2, but 0 is never handed out. The first two calls
// return 1 and 2. The third returns 0 for "none left" and does not mark 0 as taken. GrowTables(2)
// extends the pool to 3, which is then handed out.
TEST(ElementTableTest, NextNummerStopsAtTheEndOfThePool)
{
    ElementTable t; // pool 0..2
    EXPECT_EQ(t.NextNummer(), 1);
    EXPECT_EQ(t.NextNummer(), 2);
    EXPECT_EQ(t.NextNummer(), 0);
    EXPECT_FALSE(t.Nummers(0));
    t.GrowTables(2);
    EXPECT_EQ(t.NextNummer(), 3);
}

// The reused slot already carries number 9. An add of kind 38 leaves that 9 in place rather than
// writing 0.
TEST(ElementTableTest, AttributeInAReusedSlotKeepsTheSlotsOldNumber)
{
    ElementTable t;
    t.Slots()[0].Nummer = 9; // left by a command that cleared the name only
    const int slot = t.AddElement(Maak("boek", 0, 38));
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(t.Slots()[0].Nummer, 9);
}

// Five records fill slots 0 to 4 in the listed order: openvak1, deur1 at index 0, deur1g at index
// 2, openvak at index 1, and a shelf of kind 50.
class FindStoreTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Equal tops keep the slot order of this list.
        t.AddElement(Maak("openvak1", 0, 3));
        t.AddElement(Maak("deur1", 0, 13));
        t.AddElement(Maak("deur1g", 2, 13));
        t.AddElement(Maak("openvak", 1, 5));
        t.AddElement(Maak("legplank_deur1_0", 0, 50));
    }
    ElementTable t;
};

// A stored name matches when it starts with the searched name. The index must also match, unless
// anyIndex is set; then the first slot in order wins. So "deur1" at index 2 finds "deur1g" in slot
// 2, while "deur1g" at index 0 fails on the index. The searched "openvak" does not match the
// stored "openvak1". FindElement returns a copy of the found slot, or a default Element on a miss.
TEST_F(FindStoreTest, FindMatchesByPrefixExceptOpenCompartments)
{
    struct Case {
        const char *naam;
        int index;
        bool anyIndex;
        int slot; // -1: not found
    };
    const Case cases[] = {
        {"deur1", 2, false, 2},    // a glass door is found under its base name
        {"deur1", 0, false, 1},    //
        {"deur1g", 0, false, -1},  // the index must match
        {"deur1", 7, true, 1},     // any index: first in slot order
        {"openvak", 0, false, -1}, // "openvak1" is not an "openvak"
        {"openvak", 1, false, 3},  //
        {"openvak", 9, true, 3},   //
        {"openvak1", 0, false, 0}, //
        {"legplank", 0, false, 4}, //
        {"lade1", 0, true, -1},    //
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " " + std::to_string(c.index));
        EXPECT_EQ(t.FindSlot(QString::fromLatin1(c.naam), c.index, c.anyIndex), c.slot);
        const Element found = t.FindElement(QString::fromLatin1(c.naam), c.index, c.anyIndex);
        if (c.slot < 0)
            EXPECT_EQ(found, Element());
        else
            EXPECT_EQ(found, t.Slots()[c.slot]);
    }
}

// StoreElement overwrites the matched slot with the given record and returns the slot number, or
// -1 on a miss. It uses the prefix and index match of FindSlot but without the open-compartment
// exception.
TEST_F(FindStoreTest, StoreHasNoExactCaseForOpenCompartments)
{
    Element nieuw = Maak("openvak1", 0, 3, 999);
    // Finding "openvak" at index 0 fails, but storing under it hits the "openvak1" in slot 0.
    EXPECT_EQ(t.StoreElement(nieuw, QStringLiteral("openvak"), 0, false), 0);
    EXPECT_EQ(t.Slots()[0].Top, 999);

    Element deur = t.Slots()[2];
    deur.Left = 777;
    EXPECT_EQ(t.StoreElement(deur, QStringLiteral("deur1"), 2, false), 2);
    EXPECT_EQ(t.Slots()[2].Left, 777);

    // Neither miss changes any slot. One fails because no stored name starts with "deur2"; the
    // other finds "deur1g" only at index 2, not 0.
    const QList<Element> voor = t.Slots();
    EXPECT_EQ(t.StoreElement(deur, QStringLiteral("deur2"), 2, false), -1);
    EXPECT_EQ(t.StoreElement(deur, QStringLiteral("deur1g"), 0, false), -1);
    EXPECT_EQ(t.Slots(), voor);
}

// Only an exact name and index remove a record. "deur" is a prefix of both doors and still removes
// nothing.
TEST(ElementTableTest, RemoveNeedsTheExactNameAndKeepsTheConstructionFlags)
{
    ElementTable t;
    t.AddElement(Maak("deur1g", 0, 13, 100));
    t.AddElement(Maak("deur1", 0, 13, 50));
    t.AddElement(Maak("lade1", 0, 0, 400));
    t.Slots()[1].ZijVrij = 1;
    t.Slots()[1].BovenVrij = 1;
    t.Slots()[1].Besturing = QStringLiteral("imgDeur1");

    // No match: nothing changes, not even the order (which a sort would change here).
    EXPECT_FALSE(t.RemoveElement(Maak("deur1", 5, 13)));
    EXPECT_FALSE(t.RemoveElement(Maak("deur", 0, 13)));
    EXPECT_EQ(Namen(t), QStringList({"deur1g", "deur1", "lade1"}));

    ASSERT_TRUE(t.RemoveElement(Maak("deur1", 0, 13)));
    // Sorted "top" descending afterwards; the cleared slot sorts with top 0.
    EXPECT_EQ(Namen(t), QStringList({"lade1", "deur1g", "-"}));
    // The cleared slot keeps its construction flags ZijVrij and BovenVrij and its Besturing. Every
    // other field goes back to its default.
    Element expected;
    expected.ZijVrij = 1;
    expected.BovenVrij = 1;
    expected.Besturing = QStringLiteral("imgDeur1");
    EXPECT_EQ(t.Slots()[2], expected);
}

// GrowTables(5) adds only free slots, and LastElement stays 0 while no slot has a name. Naming
// slot 3 makes it 3, even though slots 0 to 2 are unused.
TEST(ElementTableTest, LastElementIsTheHighestUsedSlot)
{
    ElementTable t;
    t.GrowTables(5);
    EXPECT_EQ(t.LastElement(), 0);
    t.Slots()[3].Naam = QStringLiteral("deur1");
    EXPECT_EQ(t.LastElement(), 3);
}

// There are four used slots: deur1 in group 1, deur1g in group 2, and a drawer and a shelf, both
// in group 1.
TEST(ElementTableTest, CountElementsCountsEachMatchingPair)
{
    ElementTable t;
    t.AddElement(Maak("deur1", 0, 13, 0, 0, 300, 1));
    t.AddElement(Maak("deur1g", 1, 13, 0, 0, 300, 2));
    t.AddElement(Maak("lade1", 0, 0, 0, 0, 300, 1));
    t.AddElement(Maak("legplank_deur1_0", 0, 50, 0, 0, 300, 1));
    // These extra free slots must leave every count unchanged.
    t.GrowTables(6); // free slots are never counted as used

    struct Case {
        const char *c1, *t1, *c2, *t2, *c3, *t3;
        int group;
        int expected;
    };
    // Each criterion pair counts on its own and the counts add up. Group 0 or -1 takes every
    // group. A "type" pair matches by name prefix, so "deur" finds both doors. An empty first pair
    // counts all four used slots, while empty later pairs add nothing. So empty, then "deur",
    // gives 4 + 2 = 6. The pairs "deur", "deur1" and "deur1g" give 2 + 2 + 1 = 5, because "deur1g"
    // also starts with "deur1".
    const Case cases[] = {
        {"", "", "", "", "", "", 0, 4},
        {"", "", "", "", "", "", -1, 4},
        {"", "", "", "", "", "", 1, 3},
        {"", "", "", "", "", "", 2, 1},
        {"type", "deur", "", "", "", "", 0, 2},
        {"type", "deur", "", "", "", "", 2, 1},
        {"", "", "type", "deur", "", "", 0, 6}, // used slots plus the doors again
        {"type", "deur", "type", "deur1", "type", "deur1g", 0, 5},
        {"type", "lade", "type", "legplank", "", "", 1, 2},
        {"soort", "deur", "", "", "", "", 0, 0}, // unknown criterion: nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.c1) + c.t1 + "/" + c.c2 + c.t2 + "/" + c.c3 + c.t3 + " g" +
                     std::to_string(c.group));
        EXPECT_EQ(t.CountElements(QString::fromLatin1(c.c1), QString::fromLatin1(c.t1),
                                  QString::fromLatin1(c.c2), QString::fromLatin1(c.t2),
                                  QString::fromLatin1(c.c3), QString::fromLatin1(c.t3), c.group),
                  c.expected);
    }
}

// ExtentIncludes decides, record by record, which kinds a measurement uses. With all set, kinds 60
// and up drop out. Pick adds kinds 30 and 45, but only when they have no host. Kinds 50 and 59
// never count. Backs changes the result only when all and pick are both clear, and then leaves
// kind 60 alone.
TEST(ElementTableTest, ExtentFlagsChooseTheKinds)
{
    struct Soort {
        int kind;
        bool metOuder;
    };
    const Soort soorten[] = {{0, false},  {29, false}, {30, false}, {30, true},  {45, false},
                             {50, false}, {59, false}, {60, false}, {61, false}, {70, false}};
    struct Case {
        bool all, pick, backs;
        std::vector<bool> included; // per entry of soorten
    };
    const Case cases[] = {
        {true, true, false, {true, true, true, false, true, false, false, false, false, false}},
        {true, true, true, {true, true, true, false, true, false, false, false, false, false}},
        {true, false, false, {true, true, false, false, false, false, false, false, false, false}},
        {true, false, true, {true, true, false, false, false, false, false, false, false, false}},
        {false, true, false, {true, true, true, false, true, false, false, true, true, true}},
        {false, true, true, {true, true, true, false, true, false, false, true, true, true}},
        {false, false, true, {false, false, false, false, false, false, false, true, false, false}},
        {false, false, false, {true, true, false, false, false, false, false, true, true, true}},
    };
    for (const Case &c : cases) {
        for (size_t i = 0; i < std::size(soorten); ++i) {
            SCOPED_TRACE(testing::Message()
                         << "all " << c.all << " pick " << c.pick << " backs " << c.backs << " kind "
                         << soorten[i].kind << " ouder " << soorten[i].metOuder);
            Element e = Maak("x", 0, soorten[i].kind);
            if (soorten[i].metOuder) e.Ouder = QStringLiteral("deur1");
            EXPECT_EQ(ElementTable::ExtentIncludes(e, c.all, c.pick, c.backs), c.included[i]);
        }
    }
}

// Breedte is 600 for every record, so the right edges are 750, 690 and 2600, and each bottom is
// Top + Hoogte. Group 0 spans all groups.
TEST(ElementTableTest, ExtentMeasuresOverTheChosenElements)
{
    ElementTable t;
    Element deur = Maak("deur1", 0, 13, 300, 150, 1500, 1); // right 750, bottom 1800
    deur.Diepte = 1500;
    Element plank = Maak("legplank_deur1_0", 0, 50, -90, -60, 54, 1); // fittings never count here
    plank.Diepte = 3000;
    Element plint = Maak("plint", 0, 62, 1800, 90, 105, 1); // right 690, bottom 1905
    Element tweede = Maak("lade1", 0, 0, 30, 2000, 504, 2); // right 2600
    for (const Element &e : {deur, plank, plint, tweede})
        t.AddElement(e);

    struct Case {
        ElementTable::Omvang measure;
        int group;
        bool all, pick, backs;
        int expected;
    };
    // MinX over everything without all is the plinth's 90. With all set, the plinth, kind 62,
    // drops out, and group 1 gives the door's 150. MaxY in group 1 is the plinth's 1905 without
    // all and the door's 1800 with it. MaxZ takes the door's Diepte of 1500 and never counts the
    // shelf's 3000. A measure with nothing chosen, such as no back panel or the empty group 3,
    // returns 0.
    const Case cases[] = {
        {ElementTable::Omvang::MinX, 0, false, false, false, 90},
        {ElementTable::Omvang::MinX, 1, true, false, false, 150},
        {ElementTable::Omvang::MinY, 0, true, false, false, 30},
        {ElementTable::Omvang::MinY, 1, true, false, false, 300},
        {ElementTable::Omvang::MaxX, 0, true, false, false, 2600},
        {ElementTable::Omvang::MaxX, 1, false, false, false, 750},
        {ElementTable::Omvang::MaxY, 1, false, false, false, 1905},
        {ElementTable::Omvang::MaxY, 1, true, false, false, 1800},
        {ElementTable::Omvang::MaxZ, 0, false, false, false, 1500},
        {ElementTable::Omvang::MinX, 0, false, false, true, 0}, // no back panel: 0, not 100000
        {ElementTable::Omvang::MinY, 3, true, true, false, 0},
        {ElementTable::Omvang::MaxX, 3, true, true, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.measure) << " g" << c.group << " " << c.all << c.pick << c.backs);
        EXPECT_EQ(t.ExtentElements(c.measure, c.group, c.all, c.pick, c.backs), c.expected);
    }
}

class SortTest : public ::testing::Test
{
  protected:
    // Adds a kind-50 record under the given name, varying only top, left and height.
    void Voeg(const char *naam, int top, int left, int hoogte = 300)
    {
        t.AddElement(Maak(QString::fromLatin1(naam), 0, 50, top, left, hoogte));
    }
    ElementTable t;
};

// Equal tops keep their current relative order in both directions: b and d at 200 stay b before d,
// and a and c at 100 stay a before c.
TEST_F(SortTest, EqualKeysKeepTheirOrderWithoutSecondaryKey)
{
    Voeg("a", 100, 10);
    Voeg("b", 200, 30);
    Voeg("c", 100, 50);
    Voeg("d", 200, 20);
    t.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Aflopend);
    EXPECT_EQ(Namen(t), QStringList({"b", "d", "a", "c"}));
    t.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Oplopend);
    EXPECT_EQ(Namen(t), QStringList({"a", "c", "b", "d"}));
}

// Once Left is the secondary key, a later sort on top alone still breaks ties on Left, in that
// sort's own direction. So a and c, both at top 100, come out c, a when descending and a, c when
// ascending.
TEST_F(SortTest, SecondaryKeyStaysInForceForLaterSorts)
{
    Voeg("a", 100, 10, 200);
    Voeg("b", 200, 30, 100);
    Voeg("c", 100, 50, 200);
    Voeg("d", 0, 20, 50);
    t.SortElements(ElementTable::Sleutel::TopPlusHoogte, ElementTable::Sleutel::Left,
                   ElementTable::Richting::Aflopend);
    // Keys 300 (a, b, c) and 50 (d); ties broken on Left descending.
    EXPECT_EQ(Namen(t), QStringList({"c", "b", "a", "d"}));
    EXPECT_EQ(t.SecondaryKey(), ElementTable::Sleutel::Left);

    t.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Aflopend);
    EXPECT_EQ(Namen(t), QStringList({"b", "c", "a", "d"}));
    t.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Oplopend);
    EXPECT_EQ(Namen(t), QStringList({"d", "a", "c", "b"}));

    // A secondary key without values ends the tie-breaking.
    t.SortElements(ElementTable::Sleutel::Left, ElementTable::Sleutel::Top, ElementTable::Richting::Oplopend);
    t.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Aflopend);
    EXPECT_EQ(Namen(t), QStringList({"b", "a", "c", "d"}));
}

// After growing there are slots 0 to 5, and slot 1 is cleared between a and c. The sort covers
// slots up to the last used one, 2 at first: keys 100, 0 and 300 descending give c, a, then the
// free slot. Naming slot 3, whose top is 0, widens the range to slot 3. Ascending then puts the
// free slot and z, both at 0, in their earlier order ahead of a and c.
TEST_F(SortTest, FreeSlotsInsideTheUsedRangeSortWithZeroKeys)
{
    Voeg("a", 100, 0);
    Voeg("b", -50, 0);
    Voeg("c", 300, 0);
    t.GrowTables(5); // free slots after the last used one stay out of the sort
    t.Slots()[1] = Element();
    t.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Aflopend);
    EXPECT_EQ(Namen(t), QStringList({"c", "a", "-", "-", "-", "-"}));
    t.Slots()[3].Naam = QStringLiteral("z");
    t.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Oplopend);
    EXPECT_EQ(Namen(t), QStringList({"-", "z", "a", "c", "-", "-"}));
}

// Geen as the primary key leaves the order as it is, whatever the direction.
TEST_F(SortTest, NoKeyLeavesTheOrder)
{
    Voeg("a", 100, 10);
    Voeg("b", 300, 30);
    Voeg("c", 200, 50);
    t.SortElements(ElementTable::Sleutel::Geen, ElementTable::Richting::Aflopend);
    EXPECT_EQ(Namen(t), QStringList({"a", "b", "c"}));
}

TEST_F(SortTest, MatchesAStableSortOnManyTies)
{
    // The fixed seed keeps the data the same on every run. The sixty adds fill exactly sixty
    // slots, so no free slot sits outside the sort range.
    QRandomGenerator rng(7);
    for (int i = 0; i < 60; ++i)
        t.AddElement(
            Maak(QString::number(i), 0, 50, rng.bounded(5) * 100, rng.bounded(4) * 10, rng.bounded(3) * 100));
    using S = ElementTable::Sleutel;
    using R = ElementTable::Richting;
    struct Case {
        S primair;
        std::optional<S> secundair; // none: the one in force stays
        R richting;
    };
    const Case cases[] = {{S::Top, std::nullopt, R::Aflopend},
                          {S::TopPlusHoogte, S::Left, R::Aflopend},
                          {S::Top, std::nullopt, R::Oplopend},
                          {S::Left, S::Geen, R::Aflopend},
                          {S::TopPlusHoogte, std::nullopt, R::Oplopend}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.primair) << " " << (c.secundair ? int(*c.secundair) : -1)
                                        << " " << int(c.richting));
        // The model is a stable sort of the current order, so each case starts from the previous
        // case's result, just as the table does.
        QList<Element> expected = t.Slots();
        // In the model only Left breaks ties. With any other secondary key, or with none given
        // while the key in force is not Left, ties keep their order.
        const bool secondary = (c.secundair ? *c.secundair : t.SecondaryKey()) == S::Left;
        auto k = [&](const Element &e) {
            return c.primair == S::Top ? e.Top : c.primair == S::Left ? e.Left : e.Top + e.Hoogte;
        };
        const bool desc = c.richting == R::Aflopend;
        std::stable_sort(expected.begin(), expected.end(), [&](const Element &a, const Element &b) {
            if (k(a) != k(b)) return desc ? k(a) > k(b) : k(a) < k(b);
            return secondary && (desc ? a.Left > b.Left : a.Left < b.Left);
        });
        if (c.secundair)
            t.SortElements(c.primair, *c.secundair, c.richting);
        else
            t.SortElements(c.primair, c.richting);
        // The expected list goes into a fresh table only so that Namen can render it.
        EXPECT_EQ(Namen(t), [&] {
            ElementTable copy;
            copy.Slots() = expected;
            return Namen(copy);
        }());
    }
}

TEST_F(SortTest, AnOrderSortedFromAnIntermediateOrderEqualsTwoSorts)
{
    // Many ties, so the result depends on the order the second sort starts from.
    QRandomGenerator rng(11);
    for (int i = 0; i < 40; ++i)
        t.AddElement(
            Maak(QString::number(i), 0, 50, rng.bounded(4) * 100, rng.bounded(3) * 10, rng.bounded(3) * 100));
    using S = ElementTable::Sleutel;
    using R = ElementTable::Richting;
    // t starts sorted on TopPlusHoogte with Left as the secondary key. tweeKeer is a copy of it
    // sorted twice more: on Top ascending, then on TopPlusHoogte with no secondary key.
    t.SortElements(S::TopPlusHoogte, S::Left, R::Aflopend);
    ElementTable tweeKeer = t;
    tweeKeer.SortElements(S::Top, R::Oplopend);
    tweeKeer.SortElements(S::TopPlusHoogte, S::Geen, R::Aflopend);

    // Volgorde returns an order of slot numbers and moves no record.
    const std::vector<int> opTop = t.Volgorde(S::Top, R::Oplopend);
    // Looking at an order leaves the records where they are.
    EXPECT_EQ(Namen(t), [&] {
        ElementTable kopie = t;
        kopie.SortElements(S::TopPlusHoogte, S::Left, R::Aflopend);
        return Namen(kopie);
    }());
    // Using the Top order as the starting point and applying the result with ZetVolgorde must give
    // the same slot order as the two real sorts. It must also leave Geen in force as the secondary
    // key.
    t.ZetVolgorde(t.Volgorde(S::TopPlusHoogte, S::Geen, R::Aflopend, opTop));
    EXPECT_EQ(Namen(t), Namen(tweeKeer));
    EXPECT_EQ(t.SecondaryKey(), S::Geen);
}

// Bezet is addressed by kind and index, Nummers by number, and Geopend by list and index.
// SetGeopend takes a name and Geopend takes a kind; "rolluikhor" and 10 reach the same list.
// GrowTables(4) keeps every entry already set and brings the bounds to 5, 5 and 4.
TEST(ElementTableTest, GrowKeepsTheParallelTables)
{
    ElementTable t;
    t.SetBezet(65, 2, true);
    t.SetBezet(13, 0, true);
    t.SetNummers(2, true);
    t.SetGeopend(QStringLiteral("rolluikhor"), 1, true);
    t.GrowTables(4);
    EXPECT_TRUE(t.Bezet(65, 2));
    EXPECT_TRUE(t.Bezet(13, 0));
    EXPECT_FALSE(t.Bezet(13, 1));
    EXPECT_TRUE(t.Nummers(2));
    EXPECT_TRUE(t.Geopend(10, 1));
    EXPECT_EQ(t.BezetUpperBound(), 5);
    EXPECT_EQ(t.NummersUpperBound(), 5);
    EXPECT_EQ(t.GeopendUpperBound(), 4);
    t.SetBezet(0, 5, true);
    EXPECT_TRUE(t.Bezet(0, 5));
    EXPECT_FALSE(t.Bezet(1, 0)); // rows do not bleed into each other
}

// Reads outside the tables return false: kind 66 or index 3 in Bezet, and index 2 or a kind
// without a list in Geopend. Each matching write raises Fout with Number 9 and writes nothing.
TEST(ElementTableTest, ParallelTablesOutsideTheirShapeReadFalseAndRefuseWrites)
{
    ElementTable t;
    EXPECT_FALSE(t.Bezet(66, 0));
    EXPECT_FALSE(t.Bezet(0, 3));
    EXPECT_FALSE(t.Geopend(QStringLiteral("lade1"), 0));
    EXPECT_FALSE(t.Geopend(QStringLiteral("deur1"), 2));
    struct Case {
        const char *what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"bezet kind", [&] { t.SetBezet(66, 0, true); }},
        {"bezet index", [&] { t.SetBezet(0, 3, true); }},
        {"nummer", [&] { t.SetNummers(3, true); }},
        {"geopend index", [&] { t.SetGeopend(QStringLiteral("deur1"), 2, true); }},
        {"geopend kind", [&] { t.SetGeopend(QStringLiteral("lade1"), 0, true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A write that returns normally counts as a failure. Only Fout is caught, so any other
        // exception also fails the case.
        try {
            c.write();
            ADD_FAILURE() << "no error raised";
        } catch (const Fout &f) {
            EXPECT_EQ(f.Number, 9);
        }
    }
}

// Each of the fourteen openable kinds has its own Geopend list, reached by name and by kind alike,
// and no two kinds share a list. A flag set at index 1 shows only for that kind at that index.
TEST(ElementTableTest, GeopendListsByKindNameAndNumber)
{
    struct Case {
        const char *naam;
        int kind;
    };
    const Case cases[] = {{"deur1", 13},     {"deur2", 14},     {"deur3", 15},     {"deur4", 16},
                          {"deur5", 20},     {"deur6", 21},     {"klep1", 6},      {"klep2", 7},
                          {"klep3", 8},      {"klep4", 17},     {"werkblad1", 18}, {"werkblad2", 19},
                          {"rolluikver", 9}, {"rolluikhor", 10}};
    QList<int> lijsten;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.naam);
        const int lijst = ElementTable::GeopendLijst(QString::fromLatin1(c.naam));
        EXPECT_GE(lijst, 0);
        EXPECT_EQ(ElementTable::GeopendLijst(c.kind), lijst);
        EXPECT_FALSE(lijsten.contains(lijst));
        lijsten.append(lijst);

        ElementTable t;
        t.SetGeopend(QString::fromLatin1(c.naam), 1, true);
        EXPECT_TRUE(t.Geopend(c.kind, 1));
        EXPECT_FALSE(t.Geopend(c.kind, 0));
        for (const Case &ander : cases) {
            if (ander.kind != c.kind) {
                EXPECT_FALSE(t.Geopend(ander.kind, 1)) << ander.naam;
            }
        }
    }
    // Names are matched whole: "deur1g" gets no list even though "deur1" has one. Other kinds and
    // the empty name give -1.
    for (const char *naam : {"deur1g", "lade1", "openvak", "bovenstuk", ""})
        EXPECT_EQ(ElementTable::GeopendLijst(QString::fromLatin1(naam)), -1) << naam;
    for (int kind : {0, 5, 11, 12, 22, 30, 60})
        EXPECT_EQ(ElementTable::GeopendLijst(kind), -1) << kind;
}

// After Reset the table looks new again: two default free slots, the starting bounds, Bezet
// cleared for every kind, and numbering back at 1. Growing the table afterwards shows that the old
// flags at Bezet index 4 and Geopend index 3 did not come back.
TEST(ElementTableTest, ResetStartsANewDesign)
{
    ElementTable t;
    for (int i = 0; i < 5; ++i)
        t.AddElement(Maak("lade1", i, 0));
    t.SetBezet(0, 4, true);
    t.SetGeopend(13, 3, true);
    t.Reset();
    EXPECT_EQ(t.UpperBound(), 1);
    EXPECT_EQ(t.Slots(), QList<Element>(2));
    EXPECT_EQ(t.BezetUpperBound(), 2);
    EXPECT_EQ(t.GeopendUpperBound(), 1);
    EXPECT_EQ(t.NummersUpperBound(), 2);
    for (int kind = 0; kind < ElementTable::kBezetSoorten; ++kind)
        for (int i = 0; i <= 2; ++i)
            EXPECT_FALSE(t.Bezet(kind, i));
    t.GrowTables(4);
    EXPECT_FALSE(t.Bezet(0, 4));
    EXPECT_FALSE(t.Geopend(13, 3));
    EXPECT_EQ(t.NextNummer(), 1);
}

} // namespace

/*
 * Tests the two-way mapping between element names and the members that show them. Getbesturing
 * goes from a name, an index and the blad and onderstel choices to a loaded member. Getnaam goes
 * from a member back to a name, adding a suffix taken from its Glas value. The fixture loads
 * members 1 and 2 in ten arrays so lookups have targets, while index 3 stays unloaded. The last
 * test round-trips every named catalogue row through both functions at index 5.
 */
#include "elements/control_names.h"
#include "model/onderdelencatalogus.h"
#include <gtest/gtest.h>

namespace
{

class ControlNamesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Members 1 and 2 are loaded in each listed array; member 0 exists from construction.
        for (const char *naam : {"imgDeur3", "imgOpenvak", "imgOpenvak1", "imgKop", "imgKop1", "imgKop2",
                                 "imgPootje", "imgPootje4", "imgLegplank", "imgKlep2"})
            for (int i : {1, 2})
                arrays.array(QString::fromLatin1(naam))->Load(i);
    }
    // Gives nullptr for an unloaded index, but the array name must exist because the array pointer
    // is used without a check.
    ElementControl *member(const char *array, int index)
    {
        return arrays.array(QString::fromLatin1(array))->member(index);
    }
    ControlArrays arrays;
};

TEST_F(ControlNamesTest, GetbesturingFindsTheMemberShowingAnElement)
{
    struct Case {
        const char *naam;
        int index;
        const char *blad, *onderstel;
        const char *array; // nullptr: no control
    };
    // A suffix such as h or g still leads to imgDeur3. For kop the blad choice picks the array:
    // profiel gives imgKop1, romantisch gives imgKop2 and geenblad gives none. For pootje the
    // onderstel choice does the same: rvspoten gives imgPootje4 and plint gives none.
    const Case cases[] = {
        {"deur3h", 2, "rechtblad", "blokpoten", "imgDeur3"},
        {"deur3", 0, "rechtblad", "blokpoten", "imgDeur3"},
        {"deur3g", 3, "rechtblad", "blokpoten", nullptr}, // member 3 is not loaded
        {"openvak1", 0, "rechtblad", "blokpoten", "imgOpenvak1"},
        {"openvak1", 2, "rechtblad", "blokpoten", "imgOpenvak1"},
        {"openvak", 1, "rechtblad", "blokpoten", "imgOpenvak"},
        {"legplank_deur3_2", 1, "rechtblad", "blokpoten", "imgLegplank"},
        {"klep3g", 2, "rechtblad", "blokpoten", "imgKlep2"},
        {"kop", 1, "rechtblad", "blokpoten", "imgKop"},
        {"kop", 1, "profiel", "blokpoten", "imgKop1"},
        {"kop", 2, "romantisch", "blokpoten", "imgKop2"},
        {"kop", 0, "geenblad", "blokpoten", nullptr},
        {"pootje", 2, "rechtblad", "blokpoten", "imgPootje"},
        {"pootje", 1, "rechtblad", "rvspoten", "imgPootje4"},
        {"pootje", 0, "rechtblad", "plint", nullptr},
        {"tafel", 0, "rechtblad", "blokpoten", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " " + std::to_string(c.index) + " " + c.blad + " " + c.onderstel);
        ElementControl *got = Getbesturing(arrays, QString::fromLatin1(c.naam), c.index,
                                           QString::fromLatin1(c.blad), QString::fromLatin1(c.onderstel));
        // A null array marks a case expected to find nothing; continue skips the member
        // comparison.
        if (!c.array) {
            EXPECT_EQ(got, nullptr);
            continue;
        }
        ASSERT_NE(got, nullptr);
        // The result must be the very member at that index, not just some member of the right
        // array.
        EXPECT_EQ(got, member(c.array, c.index));
    }
}

TEST_F(ControlNamesTest, GetnaamAddsTheGlassSuffix)
{
    struct Case {
        const char *array;
        int index, glas;
        const char *naam;
    };
    // For imgDeur3 a Glas of 3, 1, 2 or 4 adds h, g, r or d, and 0 adds nothing. imgKlep2 with
    // Glas 3 gives klep3 without a suffix. imgKop1, imgKop2 and imgPootje4 give an empty name.
    const Case cases[] = {
        {"imgDeur3", 2, 3, "deur3h"},
        {"imgDeur3", 1, 1, "deur3g"},
        {"imgDeur3", 0, 0, "deur3"},
        {"imgDeur3", 1, 2, "deur3r"},
        {"imgDeur3", 2, 4, "deur3d"},
        {"imgKlep2", 1, 1, "klep3g"},
        {"imgKlep2", 2, 3, "klep3"},
        {"imgLegplank", 1, 1, "legplank"},
        {"imgOpenvak1", 2, 0, "openvak1"},
        {"imgKop", 1, 0, "kop"},
        {"imgKop1", 1, 0, ""},
        {"imgKop2", 2, 0, ""},
        {"imgPootje", 1, 0, "pootje"},
        {"imgPootje4", 1, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.index));
        ElementControl *m = member(c.array, c.index);
        ASSERT_NE(m, nullptr);
        // Glas is set first because Getnaam reads the suffix from it.
        m->setGlas(qint16(c.glas));
        EXPECT_EQ(Getnaam(*m), QString::fromLatin1(c.naam));
    }
    // The sheet has no element name.
    EXPECT_EQ(Getnaam(arrays.Picture1()), QString());
}

TEST_F(ControlNamesTest, EveryCatalogueKindFindsItsOwnMemberBack)
{
    Onderdelencatalogus cat;
    cat.FillCatalogue();
    for (const Element &e : cat.Rijen()) {
        // Rows without a name are skipped, since they have nothing to round-trip.
        if (e.Naam.isEmpty()) continue;
        SCOPED_TRACE(e.Naam.toStdString());
        ControlArray *a = arrays.array(e.Besturing);
        ASSERT_NE(a, nullptr);
        // Several rows can share an array, and loading index 5 a second time would throw 360; so
        // it is loaded only if it is not loaded yet.
        ElementControl *c = a->isLoaded(5) ? a->member(5) : &a->Load(5);
        // Getnaam then Getbesturing with rechtblad and blokpoten must lead back to the same
        // member.
        EXPECT_EQ(
            Getbesturing(arrays, Getnaam(*c), 5, QStringLiteral("rechtblad"), QStringLiteral("blokpoten")),
            c);
    }
}

} // namespace

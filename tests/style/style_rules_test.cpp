// Style rules over the element table: profile renumbering, hardware, hinges and their read-back.
#include "model/element_table.h"
#include "style/style_catalogue.h"
#include "style/style_rules.h"
#include <gtest/gtest.h>

namespace
{

// Builds an element with the name and the fields the style rules read or write. The defaults put
// it in group 1 with every value at zero.
Element Maak(const char *naam, qint16 groep = 1, qint16 soort = 0, qint16 beslag = 0, qint16 scharnieren = 0)
{
    Element e;
    e.Naam = QString::fromUtf8(naam);
    e.Groep = groep;
    e.Soort = soort;
    e.Beslag = beslag;
    e.Scharnieren = scharnieren;
    return e;
}

// A design table: the element table keeps free slots among the used ones.
struct StyleRulesTest : ::testing::Test {
    ElementTable tabel;
    // The style starts as a fresh design. Tests that use two groups must call ZetAantalGroepen
    // before they touch group 2.
    Ontwerpstijl stijl = Ontwerpstijl::NieuwOntwerp();

    // Appends to the element table and returns the slot index, so a test can read the element back
    // after a rule rewrites it in place.
    int Voeg(const Element &e)
    {
        tabel.Slots().append(e);
        return int(tabel.Slots().size()) - 1;
    }
    const Element &Slot(int i) const { return tabel.Slots()[i]; }
};

} // namespace

TEST_F(StyleRulesTest, ProfileMovesDoorsAndBlockFlapsIntoItsBlock)
{
    struct Case {
        const char *naam;
        qint16 soort;
        const char *profiel;
        qint16 verwacht;
    };
    // Doors and flaps get a new Soort for each profile, for example deur3 at 14 gives 2, 8 or 20
    // for contra, pen or vlak. klep1, klep2, lade1, rolluikhor and legplank elements keep their
    // Soort.
    const Case cases[] = {
        {"deur3", 14, "contra", 2},  {"deur3", 14, "pen", 8},
        {"deur3", 14, "vlak", 20},   {"deur1g", 5, "bossing", 17},
        {"deur6", 23, "contra", 5},  {"klep4", 16, "contra", 1},
        {"klep4", 16, "pen", 6},     {"klep4", 16, "bossing", 11},
        {"klep3g", 3, "vlak", 18},   {"klep1", 1, "vlak", 1},
        {"klep2", 1, "pen", 1},      {"lade1", 2, "vlak", 2},
        {"rolluikhor", 1, "pen", 1}, {"legplank_deur3_0", 0, "vlak", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " " + c.profiel);
        QList<Element> elementen{Maak(c.naam, 1, c.soort)};
        ZetProfiel(stijl, elementen, 1, c.profiel);
        EXPECT_EQ(elementen[0].Soort, c.verwacht);
        // The group's stored profile is updated even when the element's Soort stays the same.
        EXPECT_EQ(stijl.Groep(1).Deurprofiel, QString::fromUtf8(c.profiel));
    }
}

TEST_F(StyleRulesTest, ProfileTouchesOnlyTheGivenGroupAndReportsEachRenumberedElement)
{
    stijl.ZetAantalGroepen(2);
    stijl.Groep(1).Deurprofiel = "pen";
    stijl.Groep(2).Deurprofiel = "pen";
    const int deur1 = Voeg(Maak("deur3", 1, 8));
    const int deur2 = Voeg(Maak("deur3", 2, 8));
    const int klep = Voeg(Maak("klep3", 2, 7));
    const int lade = Voeg(Maak("lade1", 2, 1));

    QList<int> gemeld;
    // The callback receives the slot and the element after the new Soort has been written to the
    // table. This test's EXPECT_EQ checks that the two agree.
    ZetProfiel(stijl, tabel, 2, "bossing", [&](int slot, const Element &e) {
        gemeld.append(slot);
        EXPECT_EQ(e.Soort, Slot(slot).Soort);
    });
    // The group 1 door is untouched because only group 2 was named.
    EXPECT_EQ(Slot(deur1).Soort, 8);
    EXPECT_EQ(Slot(deur2).Soort, 14);
    EXPECT_EQ(Slot(klep).Soort, 12);
    // The drawer keeps Soort 1 and so is not reported. Reports come in slot order, which is why
    // the expected list is deur2 then klep.
    EXPECT_EQ(Slot(lade).Soort, 1);
    EXPECT_EQ(gemeld, (QList<int>{deur2, klep}));
    EXPECT_EQ(stijl.Groep(1).Deurprofiel, "pen");
    EXPECT_EQ(stijl.Groep(2).Deurprofiel, "bossing");
}

TEST(StyleRulesHardwareTest, HardwareCodePerKind)
{
    struct Case {
        const char *naam;
        int positie;
        std::optional<qint16> verwacht;
    };
    // A nullopt result means the element's current value is kept. Doors and horizontal shutters
    // use the door column (position plus 14). Drawers, flaps, vertical shutters and worktops use
    // the drawer column (position plus 4). Any other name, or a position outside 0..8, gives
    // nullopt.
    const Case cases[] = {
        {"deur3", 1, std::nullopt}, // "Komgreep" leaves doors
        {"lade1", 1, 5},
        {"deur1g", 0, 0}, // "Geen beslag"
        {"lade1", 0, 0},
        {"deur2", 4, std::nullopt}, // "Etiketgreep" leaves doors
        {"ladedossier", 4, 8},
        {"deur5", 2, 16},
        {"rolluikhor", 2, 16}, // horizontal shutters go with the doors
        {"rolluikhor", 1, std::nullopt},
        {"rolluikver", 2, 6}, // vertical shutters go with the drawers
        {"rolluikver", 1, 5},
        {"werkblad1", 8, 12}, // worktops go with the drawers
        {"werkblad2", 3, 7},
        {"klep4g", 5, 9},
        {"deur6", 8, 22},
        {"openvak1", 2, std::nullopt},
        {"bovenstuk", 0, std::nullopt},
        {"interieurlade_deur3_0", 2, std::nullopt},
        {"achterkant", 0, std::nullopt},
        {"lade1", 9, std::nullopt}, // beyond the list
        {"lade1", -1, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " " + std::to_string(c.positie));
        EXPECT_EQ(Beslagcode(c.naam, c.positie), c.verwacht);
    }
}

TEST_F(StyleRulesTest, ApplyingHardwareRewritesEveryGroupAndSkipsKeptElements)
{
    const int deur = Voeg(Maak("deur3", 1, 0, 19));
    const int lade = Voeg(Maak("lade1", 2, 0, 9));
    const int klep = Voeg(Maak("klep1", 1, 0, 9));
    const int open = Voeg(Maak("openvak", 1, 1, 3));

    QList<int> gemeld;
    // PasBeslagToe rewrites elements in every group. The door keeps 19 because "Komgreep" has no
    // door code. The open compartment keeps 3 because it is not a hardware kind. Only the two
    // changed slots are reported.
    PasBeslagToe(tabel, BeslagPositie("Komgreep"), [&](int slot, const Element &) { gemeld.append(slot); });
    EXPECT_EQ(Slot(deur).Beslag, 19);
    EXPECT_EQ(Slot(lade).Beslag, 5);
    EXPECT_EQ(Slot(klep).Beslag, 5);
    EXPECT_EQ(Slot(open).Beslag, 3);
    EXPECT_EQ(gemeld, (QList<int>{lade, klep}));

    // The callback is optional. "Geen beslag" has code 0 in both columns, so the door is cleared
    // as well.
    PasBeslagToe(tabel, BeslagPositie("Geen beslag"));
    EXPECT_EQ(Slot(deur).Beslag, 0);
    EXPECT_EQ(Slot(lade).Beslag, 0);
    EXPECT_EQ(Slot(open).Beslag, 3);
}

TEST_F(StyleRulesTest, KitchenHingesLeaveFlapsAtZero)
{
    const int deur = Voeg(Maak("deur4", 1, 0, 0, 0));
    const int klep = Voeg(Maak("klep2", 2, 0, 0, 1));
    const int lade = Voeg(Maak("lade1", 1, 0, 0, 1));

    // Kitchen hinges give doors 2 and set flaps to 0. The drawer is not a door or flap, so it
    // keeps 1.
    PasScharnierenToe(tabel, ScharnierPositie("Keuken scharnieren"));
    EXPECT_EQ(Slot(deur).Scharnieren, 2);
    EXPECT_EQ(Slot(klep).Scharnieren, 0);
    EXPECT_EQ(Slot(lade).Scharnieren, 1);

    QList<int> gemeld;
    // Hinge value equals list position, so the "RvS scharnieren" value written here is the 1 seen
    // on the door and the flap. The drawer already holds 1 and is not a hinge kind, so only the
    // door and the flap are reported.
    PasScharnierenToe(tabel, ScharnierPositie("RvS scharnieren"),
                      [&](int slot, const Element &) { gemeld.append(slot); });
    EXPECT_EQ(Slot(deur).Scharnieren, 1);
    EXPECT_EQ(Slot(klep).Scharnieren, 1);
    EXPECT_EQ(Slot(lade).Scharnieren, 1);
    EXPECT_EQ(gemeld, (QList<int>{deur, klep}));
}

TEST(StyleRulesReadBackTest, CurrentHardwarePoolsBothColumnsAndTheLaterEntryWinsTies)
{
    struct Case {
        const char *wat;
        QList<qint16> beslag; // one element per value, doors and drawers mixed
        int verwacht;
    };
    // Door and drawer codes are mapped back to a position and counted together, while 0 and codes
    // that match no position are skipped. Example: 16 (door, position 2), 6 (drawer, position 2)
    // and 9 (drawer, position 5) give position 2. With nothing counted, the result is 8.
    const Case cases[] = {
        {"empty design", {}, 8},
        {"only no hardware and door-only codes", {0, 0, 14, 15}, 8},
        {"door and drawer knobs pool", {16, 6, 9}, 2},
        {"tie between knobs and bronze", {16, 6, 19, 9}, 5},
        {"recessed grip alone", {5}, 1},
        {"recessed beats one of each", {5, 5, 17, 22}, 1},
        {"tie keeps the later entry", {5, 8}, 4},
        {"strak groot across columns", {11, 21, 12}, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wat);
        // The default element stands for a free slot and must not affect the count.
        QList<Element> elementen{Element()}; // a free slot
        bool deur = true;
        for (qint16 b : c.beslag) {
            // Names alternate between door and drawer. The codes are pooled whichever column they
            // come from, so 5 on a door still counts as position 1.
            elementen.append(Maak(deur ? "deur1" : "lade1", 1, 0, b));
            deur = !deur;
        }
        EXPECT_EQ(HuidigBeslag(elementen), c.verwacht);
    }
    // An empty list falls back to position 8.
    EXPECT_EQ(Beslagen()[HuidigBeslag(QList<Element>())].Caption, "RvS greep strak klein");
}

TEST(StyleRulesReadBackTest, CurrentHingesCountDoorsAndFlapsOnly)
{
    struct Case {
        const char *wat;
        QList<std::pair<const char *, qint16>> elementen;
        int verwacht;
    };
    // Only doors and flaps are counted. Hinge values that are not a list position, such as 7, are
    // ignored. A tie goes to the later entry, and with nothing counted the result is 2.
    const Case cases[] = {
        {"no doors or flaps", {{"lade1", 0}, {"lade1", 0}}, 2},
        {"bronze majority", {{"deur1", 0}, {"deur3", 0}, {"klep1", 1}}, 0},
        {"tie goes to the later", {{"deur1", 0}, {"klep4", 1}}, 1},
        {"kitchen doors with flaps at 0", {{"deur1", 2}, {"deur2", 2}, {"klep1", 0}}, 2},
        {"drawers do not count", {{"deur1", 1}, {"lade1", 0}, {"lade1", 0}}, 1},
        {"unknown values do not count", {{"deur1", 7}, {"deur1", 7}, {"klep2", 0}}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wat);
        QList<Element> elementen;
        for (const auto &[naam, s] : c.elementen)
            elementen.append(Maak(naam, 1, 0, 0, s));
        EXPECT_EQ(HuidigScharnier(elementen), c.verwacht);
    }
}

TEST(StyleRulesBaseTest, BaseBringsItsFootAndPlinthSizes)
{
    struct Case {
        const char *code;
        qint16 hoogtepoten;
        qint16 breedtepoten;
        qint16 hoogteplint;
    };
    // The group starts with feet 100 x 100 and plinth 200; typed are 7 cm high and 4.5 cm wide.
    const Case cases[] = {
        {"geenplint", 100, 100, 200},     {"blokpoten", 255, 195, 200}, {"blokken", 210, 135, 200},
        {"rvspotenklein", 210, 135, 200}, {"bolpoten", 270, 255, 105},  {"bolpotenklein", 150, 180, 105},
        {"tapsepoten", 210, 135, 200},    {"hogeplint", 100, 100, 210}, {"invallendeplint", 100, 100, 210},
        {"onbekend", 100, 100, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Groepsstijl g;
        g.Hoogtepoten = 100;
        g.Breedtepoten = 100;
        g.Hoogteplint = 200;
        ZetOnderstel(g, c.code, 7.0, 4.5);
        EXPECT_EQ(g.Onderstel, QString::fromUtf8(c.code));
        EXPECT_EQ(g.Hoogtepoten, c.hoogtepoten);
        EXPECT_EQ(g.Breedtepoten, c.breedtepoten);
        EXPECT_EQ(g.Hoogteplint, c.hoogteplint);
    }
}

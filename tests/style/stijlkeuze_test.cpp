// The style dialog's rules without widgets: preselection, which rows apply, the steppers and what
// "Toepassen" stores.
#include "model/element.h"
#include "style/stijlkeuze.h"
#include <gtest/gtest.h>

namespace
{
// Converts a UTF-8 literal for comparison with the dialog's texts.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A styled design whose group 1 has the given top and base; the caller changes what it needs.
struct Ontwerp {
    Ontwerpstijl stijl = Ontwerpstijl::NieuwOntwerp();
    QList<Element> elementen;

    Groepsstijl &g() { return stijl.Groep(1); }
    // Opens the dialog state on page stap as for a design with a built frame; const, so each call
    // starts from the same design.
    Stijlkeuze open(int stap) const { return Stijlkeuze::VanOntwerp(stijl, elementen, true, stap); }
};

// A thickness of 0 is left as it is; the top page then shows the top's own value.
Ontwerp MetBlad(const char *code, qint16 hoogteblad = 0)
{
    Ontwerp o;
    o.g().Blad = QString::fromLatin1(code);
    o.g().Hoogteblad = hoogteblad;
    return o;
}

Ontwerp MetOnderstel(const char *code)
{
    Ontwerp o;
    o.g().Onderstel = QString::fromLatin1(code);
    return o;
}

TEST(Stijlkeuze, PreselectsTheCaptionsSizesAndFlagsOfTheCurrentGroup)
{
    Ontwerp o;
    o.stijl.Houtsoort = QStringLiteral("grenen");
    o.stijl.Kleurnaam = S("Creme Wit");
    o.stijl.ZetAantalGroepen(2);
    o.stijl.HuidigeGroep = 2;
    Groepsstijl &g = o.stijl.Groep(2);
    // Group 2 starts from NieuweGroepsstijl before its fields are set.
    g = Ontwerpstijl::NieuweGroepsstijl();
    g.Deurprofiel = QStringLiteral("bossing");
    g.Blad = QStringLiteral("koplijst");
    g.Tijdloos = QStringLiteral("1");
    g.Onderstel = QStringLiteral("tapsepoten");
    g.Hoogtepoten = 255;
    g.Breedtepoten = 180;
    g.Hoogteplint = 330;
    g.Hoogteblad = 165;
    g.Breedtestijlfront = 6.7;
    g.Overstekvoorkant = 5.5;
    g.Pootzijkantlinks = 0;
    g.Pootzijkantrechts = 1;
    // Two drawers with wooden knobs outweigh one door with a ring; doors and flaps have RvS hinges.
    o.elementen = {Element{.Naam = QStringLiteral("lade1"), .Beslag = 6},
                   Element{.Naam = QStringLiteral("lade2"), .Beslag = 16},
                   Element{.Naam = QStringLiteral("deur1"), .Beslag = 17, .Scharnieren = 1}};

    // Whole-number sizes appear divided by 30 with a decimal comma: Hoogteblad 165 gives "5,5",
    // Hoogtepoten 255 "8,5", Breedtepoten 180 "6,0"; doubles such as 6.7 show as they are. "Creme
    // Wit" stands at position 1 of the pine finishes.
    const Stijlwaarden w = Stijlkeuze::VanOntwerp(o.stijl, o.elementen, true, 4).Waarden();
    EXPECT_EQ(w.Houtsoort, S("Grenen"));
    EXPECT_EQ(w.Afwerking, S("Creme Wit"));
    EXPECT_EQ(w.Afwerkingpositie, 1);
    EXPECT_EQ(w.Deurprofiel, S("Geprofileerd raamwerk met kussen paneel"));
    EXPECT_EQ(w.Blad, S("Kaplijst"));
    EXPECT_TRUE(w.Tijdloos);
    EXPECT_EQ(w.Onderstel, S("Tapse poot"));
    EXPECT_EQ(w.Beslag, S("Houten Knop"));
    EXPECT_EQ(w.Scharnier, S("RvS scharnieren"));
    EXPECT_EQ(w.Bladdikte, S("5,5"));
    EXPECT_EQ(w.Poothoogte, S("8,5"));
    EXPECT_EQ(w.Pootbreedte, S("6,0"));
    EXPECT_EQ(w.Breedtestijlfront, S("6,7"));
    EXPECT_EQ(w.OverstekVoor, S("5,5"));

    // Page 4's "Hoogte:" is the foot height for feet, the plinth height for a plinth; the side boxes
    // show the foot flags for feet and where a plinth runs for "Plintlijst".
    Stijlkeuze poten = Stijlkeuze::VanOntwerp(o.stijl, o.elementen, true, 4);
    // With feet the side boxes show the foot flags: left 0 unticked, right 1 ticked.
    EXPECT_EQ(poten.Tekst(Maatveld::Onderstelhoogte), S("8,5"));
    EXPECT_FALSE(poten.Zijkant(true));
    EXPECT_TRUE(poten.Zijkant(false));
    EXPECT_EQ(poten.ZijkantCaption(true), S("Poot aan de zijkant links:"));
    g.Onderstel = QStringLiteral("hogeplint");
    g.Zonderplintlinks = 1;
    g.Zonderplintrechts = 0;
    Stijlkeuze plint = Stijlkeuze::VanOntwerp(o.stijl, o.elementen, true, 4);
    // With a plinth the height shows Hoogteplint 330 as "11,0", and a box is ticked where a plinth
    // runs, so Zonderplintlinks 1 clears the left box.
    EXPECT_EQ(plint.Tekst(Maatveld::Onderstelhoogte), S("11,0"));
    EXPECT_FALSE(plint.Zijkant(true));
    EXPECT_TRUE(plint.Zijkant(false));
    EXPECT_EQ(plint.ZijkantCaption(false), S("Plint aan de zijkant rechts:"));
}

TEST(Stijlkeuze, WithoutABuiltFrameTheListsStartOnTheirFirstEntriesButTheSizesAreTheGroups)
{
    Ontwerp o = MetBlad("koplijst", 165);
    o.g().Breedtestijlfront = 1.8;
    // Without a built frame the lists start at their first entries, while the sizes still come
    // from the group: 1.8, and 165 as "5,5".
    const Stijlwaarden w = Stijlkeuze::VanOntwerp(o.stijl, o.elementen, false, 6).Waarden();
    EXPECT_EQ(w.Houtsoort, S("Eiken"));
    EXPECT_EQ(w.Deurprofiel, S("Geprofileerd raamwerk met vlak paneel"));
    EXPECT_EQ(w.Onderstel, S("Blokpoot schuin afgevlakt"));
    EXPECT_EQ(w.Beslag, S("Bronzen Knop"));
    EXPECT_EQ(w.Scharnier, S("Bronzen scharnieren"));
    EXPECT_EQ(w.Breedtestijlfront, S("1,8"));
    EXPECT_EQ(w.Bladdikte, S("5,5"));
}

TEST(Stijlkeuze, OverhangRowsFollowTheTopTheGroupHadWhenTheDialogOpened)
{
    // Row states: A steppers only, N not applicable, V hidden.
    const Rijstand A = Rijstand::AlleenStappen, N = Rijstand::NietVanToepassing, V = Rijstand::Verborgen;
    struct Geval {
        const char *blad;
        Rijstand links, rechts, voor, achter;
    };
    // The top at opening decides: koplijst has no front or back overhang, sierlijst and inkeping
    // hide all four, geenblad makes all four not applicable.
    for (const Geval &c :
         {Geval{"rechtblad", A, A, A, A}, Geval{"profiel", A, A, A, A}, Geval{"kopschuin", A, A, A, A},
          Geval{"koplijst", A, A, N, N}, Geval{"sierlijst", V, V, V, V}, Geval{"inkeping", V, V, V, V},
          Geval{"geenblad", N, N, N, N}}) {
        SCOPED_TRACE(c.blad);
        Stijlkeuze k = MetBlad(c.blad).open(3);
        EXPECT_EQ(k.Stand(Maatveld::OverstekLinks), c.links);
        EXPECT_EQ(k.Stand(Maatveld::OverstekRechts), c.rechts);
        EXPECT_EQ(k.Stand(Maatveld::OverstekVoor), c.voor);
        EXPECT_EQ(k.Stand(Maatveld::OverstekAchter), c.achter);
        // Choosing another top does not change which rows the page shows.
        k.KiesBlad(S("Blad strak"));
        EXPECT_EQ(k.Stand(Maatveld::OverstekVoor), c.voor);
    }
}

TEST(Stijlkeuze, ATopSetsItsThicknessAndFixedThicknessesDisableTheRow)
{
    struct Geval {
        const char *caption;
        const char *vooraf; // thickness typed before the choice
        const char *dikte;
        Rijstand stand;
    };
    // Choosing a top may replace the typed thickness: Blad strak keeps 3,5 but turns 4,5 into 2,8,
    // Kaplijst turns 2,8 into 5,5 but keeps 7,0, and Sierlijst, Terugvallende strook and Geen blad
    // set their own and switch the row off.
    for (const Geval &c : {Geval{"Blad strak", "3,5", "3,5", Rijstand::Bewerkbaar},
                           Geval{"Blad strak", "4,5", "2,8", Rijstand::Bewerkbaar},
                           Geval{"Blad met schuine hoek", "0,5", "2,8", Rijstand::Bewerkbaar},
                           Geval{"Kaplijst", "2,8", "5,5", Rijstand::Bewerkbaar},
                           Geval{"Kaplijst", "7,0", "7,0", Rijstand::Bewerkbaar},
                           Geval{"Sierlijst", "2,8", "1,2", Rijstand::Uit},
                           Geval{"Terugvallende strook", "2,8", "1,2", Rijstand::Uit},
                           Geval{"Geen blad", "2,8", "0,0", Rijstand::Uit}}) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.vooraf);
        Stijlkeuze k = MetBlad("profiel").open(3);
        k.Typ(Maatveld::Bladdikte, S(c.vooraf));
        k.KiesBlad(S(c.caption));
        EXPECT_EQ(k.Tekst(Maatveld::Bladdikte), S(c.dikte));
        EXPECT_EQ(k.Stand(Maatveld::Bladdikte), c.stand);
    }
}

TEST(Stijlkeuze, OpeningTheTopPageRunsItsHandlerOnce)
{
    // A thickness the construction left at its default (0) shows the top's own value.
    EXPECT_EQ(MetBlad("rechtblad", 0).open(3).Tekst(Maatveld::Bladdikte), S("2,8"));
    // On page 6 the top page's handler has not run, so the stored 0 shows as "0,0".
    EXPECT_EQ(MetBlad("rechtblad", 0).open(6).Tekst(Maatveld::Bladdikte), S("0,0"));
}

TEST(Stijlkeuze, StraightTopOverhangStepsFromZeroToTheThicknessAndBack)
{
    // Hoogteblad 84 gives the thickness 2,8: from 0 a step up jumps to the thickness, and from the
    // thickness a step down drops to "0", written without a decimal.
    Stijlkeuze k = MetBlad("rechtblad", 84).open(3);
    k.Typ(Maatveld::OverstekLinks, S("0"));
    k.Stap(Maatveld::OverstekLinks, +1);
    EXPECT_EQ(k.Tekst(Maatveld::OverstekLinks), S("2,8"));
    k.Stap(Maatveld::OverstekLinks, -1);
    EXPECT_EQ(k.Tekst(Maatveld::OverstekLinks), S("0"));
}

// One stepper press: the top of the working copy, its thickness, the row, its text, the direction.
struct Overstekstap {
    const char *blad;
    const char *dikte;
    Maatveld veld;
    const char *voor;
    int richting;
    const char *na;
};

TEST(Stijlkeuze, OverhangStepsDependOnTheTopOfTheWorkingCopy)
{
    const Maatveld L = Maatveld::OverstekLinks, V = Maatveld::OverstekVoor, A = Maatveld::OverstekAchter;
    // Kaplijst jumps between 0 and its thickness 5,5, steps by 0,5 above it, caps the front at
    // 10,0 while the left passes it, and lets the back be only 0 or the thickness (7,0 down gives
    // 0). Blad met schuine hoek makes the same jump with 0,1 steps and caps front and back at
    // 10,0. Blad met profilering steps by 0,5 from 0 within -20,0 and 20,0; Blad strak steps by
    // 0,5 down to -20,0.
    const Overstekstap gevallen[] = {
        {"Kaplijst", "5,5", L, "0,0", +1, "5,5"},
        {"Kaplijst", "5,5", L, "5,5", +1, "6,0"},
        {"Kaplijst", "5,5", L, "6,0", -1, "5,5"},
        {"Kaplijst", "5,5", L, "5,5", -1, "0"},
        {"Kaplijst", "5,5", V, "10,0", +1, "10,0"},
        {"Kaplijst", "5,5", L, "10,0", +1, "10,5"},
        {"Kaplijst", "5,5", A, "0", +1, "5,5"},
        {"Kaplijst", "5,5", A, "5,5", +1, "5,5"},
        {"Kaplijst", "5,5", A, "7,0", -1, "0"},
        {"Blad met schuine hoek", "2,8", L, "0", +1, "2,8"},
        {"Blad met schuine hoek", "2,8", L, "2,8", +1, "2,9"},
        {"Blad met schuine hoek", "2,8", L, "2,9", -1, "2,8"},
        {"Blad met schuine hoek", "2,8", L, "2,8", -1, "0"},
        {"Blad met schuine hoek", "2,8", V, "10,0", +1, "10,0"},
        {"Blad met schuine hoek", "2,8", A, "10,0", +1, "10,0"},
        {"Blad met schuine hoek", "2,8", A, "9,9", +1, "10,0"},
        {"Blad met profilering", "2,8", L, "0", +1, "0,5"},
        {"Blad met profilering", "2,8", L, "19,5", +1, "20,0"},
        {"Blad met profilering", "2,8", L, "20,0", +1, "20,0"},
        {"Blad met profilering", "2,8", A, "-20,0", -1, "-20,0"},
        {"Blad met profilering", "2,8", A, "0", -1, "-0,5"},
        {"Blad strak", "2,8", V, "3,3", -1, "2,8"},
        {"Blad strak", "2,8", V, "-19,5", -1, "-20,0"},
    };
    for (const Overstekstap &c : gevallen) {
        SCOPED_TRACE(std::string(c.blad) + " " + c.voor + (c.richting > 0 ? " +" : " -"));
        // Opened on a top with all four rows, so only the working copy's top decides the step.
        Stijlkeuze k = MetBlad("profiel").open(3);
        k.KiesBlad(S(c.blad));
        k.Typ(Maatveld::Bladdikte, S(c.dikte));
        k.Typ(c.veld, S(c.voor));
        k.Stap(c.veld, c.richting);
        EXPECT_EQ(k.Tekst(c.veld), S(c.na));
    }
}

TEST(Stijlkeuze, PlinthMouldingOverhangsAreEitherNothingOrOnePointEight)
{
    // "Plintlijst" only comes from the top's context menu; the dialog keeps it in its working copy.
    Stijlkeuze k = MetBlad("kopplint", 330).open(3);
    ASSERT_EQ(k.Waarden().Blad, S("Plintlijst"));
    for (const Maatveld veld : {Maatveld::OverstekLinks, Maatveld::OverstekAchter}) {
        k.Typ(veld, QString());
        k.Stap(veld, +1);
        EXPECT_EQ(k.Tekst(veld), S("1,8"));
        k.Stap(veld, +1);
        EXPECT_EQ(k.Tekst(veld), S("1,8"));
        k.Stap(veld, -1);
        EXPECT_EQ(k.Tekst(veld), S("0"));
    }
}

TEST(Stijlkeuze, StepperLimitsOfEveryRow)
{
    struct Geval {
        Maatveld veld;
        const char *onderstel; // the base decides whether the base rows apply
        const char *voor;
        int richting;
        const char *na;
    };
    const Maatveld F = Maatveld::Breedtestijlfront, D = Maatveld::Breedtestijldeur,
                   H = Maatveld::Onderstelhoogte, B = Maatveld::Pootbreedte, I = Maatveld::InvallenZijkant;
    // Limits and steps per row: front stile 0,0 to 30,0 by 0,5, door stile 3,0 to 10,0 by 0,1,
    // base height 1,8 to 50,0 by 0,5, foot width 3,5 to 50,0 by 0,5, side set-back -20,0 to 20,0
    // by 0,5. An empty box counts as 0, so it steps up to 0,5 or 3,1 and down to "0".
    const Geval gevallen[] = {
        {F, "blokken", "5,4", +1, "5,9"},
        {F, "blokken", "5,4", -1, "4,9"},
        {F, "blokken", "0,5", -1, "0,0"},
        {F, "blokken", "0,0", -1, "0,0"},
        {F, "blokken", "30,0", +1, "30,0"},
        {F, "blokken", "29,5", +1, "30,0"},
        {F, "blokken", "", +1, "0,5"},
        {Maatveld::Hoogteonderregel, "blokken", "", -1, "0"},
        {D, "blokken", "5,4", +1, "5,5"},
        {D, "blokken", "3,0", -1, "3,0"},
        {D, "blokken", "3,1", -1, "3,0"},
        {D, "blokken", "10,0", +1, "10,0"},
        {D, "blokken", "", +1, "3,1"},
        {H, "blokken", "8,0", +1, "8,5"},
        {H, "blokken", "1,8", -1, "1,8"},
        {H, "blokken", "2,3", -1, "1,8"},
        {H, "blokken", "50,0", +1, "50,0"},
        {H, "hogeplint", "11,0", +1, "11,5"},
        {B, "blokken", "3,5", -1, "3,5"},
        {B, "blokken", "4,0", -1, "3,5"},
        {B, "blokken", "50,0", +1, "50,0"},
        {I, "invallendeplint", "2,5", +1, "3,0"},
        {I, "invallendeplint", "-20,0", -1, "-20,0"},
        {I, "invallendeplint", "20,0", +1, "20,0"},
        {I, "invallendeplint", "0,0", -1, "-0,5"},
    };
    for (const Geval &c : gevallen) {
        SCOPED_TRACE(std::string(c.onderstel) + " " + c.voor + (c.richting > 0 ? " +" : " -"));
        Stijlkeuze k = MetOnderstel(c.onderstel).open(4);
        k.Typ(c.veld, S(c.voor));
        k.Stap(c.veld, c.richting);
        EXPECT_EQ(k.Tekst(c.veld), S(c.na));
    }
}

TEST(Stijlkeuze, TopThicknessLimitsDependOnTheTop)
{
    struct Geval {
        const char *blad;
        const char *voor;
        int richting;
        const char *na;
    };
    // Top thickness: Blad strak 1,8 to 10,0 by 0,1, Blad met profilering up to 10,0, Kaplijst 3,0
    // to 9,0 by 0,5 with 8,8 capped at 9,0, Plintlijst 1,8 to 15,0.
    const Geval gevallen[] = {
        {"Blad strak", "2,8", +1, "2,9"},
        {"Blad strak", "1,8", -1, "1,8"},
        {"Blad strak", "1,9", -1, "1,8"},
        {"Blad strak", "10,0", +1, "10,0"},
        {"Blad met profilering", "9,9", +1, "10,0"},
        {"Kaplijst", "5,5", +1, "6,0"},
        {"Kaplijst", "3,0", -1, "3,0"},
        {"Kaplijst", "9,0", +1, "9,0"},
        {"Kaplijst", "8,8", +1, "9,0"},
        {"Plintlijst", "14,9", +1, "15,0"},
        {"Plintlijst", "15,0", +1, "15,0"},
        {"Plintlijst", "1,8", -1, "1,8"},
    };
    for (const Geval &c : gevallen) {
        SCOPED_TRACE(std::string(c.blad) + " " + c.voor + (c.richting > 0 ? " +" : " -"));
        Stijlkeuze k = MetBlad("profiel").open(3);
        k.KiesBlad(S(c.blad));
        k.Typ(Maatveld::Bladdikte, S(c.voor));
        k.Stap(Maatveld::Bladdikte, c.richting);
        EXPECT_EQ(k.Tekst(Maatveld::Bladdikte), S(c.na));
    }
    // Tops of a fixed thickness keep it: their row is off and its steppers do nothing.
    Stijlkeuze sier = MetBlad("profiel").open(3);
    // Sierlijst sets 1,2 and switches its row off, so a step up changes nothing.
    sier.KiesBlad(S("Sierlijst"));
    sier.Stap(Maatveld::Bladdikte, +1);
    EXPECT_EQ(sier.Tekst(Maatveld::Bladdikte), S("1,2"));
}

TEST(Stijlkeuze, BaseDecidesWhichRowsAndBoxesOfPageFourApply)
{
    // E editable, A steppers only, U off, N not applicable, V hidden.
    const Rijstand E = Rijstand::Bewerkbaar, A = Rijstand::AlleenStappen, U = Rijstand::Uit,
                   N = Rijstand::NietVanToepassing, V = Rijstand::Verborgen;
    struct Geval {
        const char *caption;
        Rijstand zijkant, extrapoten, invallen, hoogte;
    };
    // Only "Plintlijst terugvallend" makes the set-back rows steppable, and it hides the
    // extra-feet box; the height is off for Blokpoot schuin afgevlakt, both Bolpoot and Geen
    // onderstel, and Pootbreedte is hidden for each base listed.
    for (const Geval &c : {Geval{"Blokpoot schuin afgevlakt", E, E, N, U}, Geval{"Blokpoot", E, E, N, E},
                           Geval{"RvS poot groot", E, E, N, E}, Geval{"RvS poot klein", E, E, N, E},
                           Geval{"Bolpoot groot", E, E, N, U}, Geval{"Bolpoot klein", E, E, N, U},
                           Geval{"Tapse poot", E, E, N, E}, Geval{"Geen onderstel", N, E, N, U},
                           Geval{"Plintlijst", E, N, N, E}, Geval{"Plintlijst terugvallend", N, V, A, E}}) {
        SCOPED_TRACE(c.caption);
        // Each case starts from blokken, so KiesOnderstel alone sets the states.
        Stijlkeuze k = MetOnderstel("blokken").open(4);
        k.KiesOnderstel(S(c.caption));
        EXPECT_EQ(k.ZijkantStand(), c.zijkant);
        EXPECT_EQ(k.ExtrapotenStand(), c.extrapoten);
        EXPECT_EQ(k.Stand(Maatveld::InvallenZijkant), c.invallen);
        EXPECT_EQ(k.Stand(Maatveld::InvallenVoorkant), c.invallen);
        EXPECT_EQ(k.Stand(Maatveld::Onderstelhoogte), c.hoogte);
        EXPECT_EQ(k.Stand(Maatveld::Pootbreedte), V);
    }
}

TEST(Stijlkeuze, ChangingTheWoodKeepsTheFinishPosition)
{
    Ontwerp o;
    o.stijl.Houtsoort = QStringLiteral("grenen");
    o.stijl.Kleurindex = 2;
    o.stijl.Kleurnaam = S("Grenen Rood");
    Stijlkeuze k = o.open(1);
    ASSERT_EQ(k.Waarden().Afwerkingpositie, 2);
    // The finish keeps its position across the wood change: Grenen Rood at 2 becomes Eiken Donker,
    // and Toepassen(1) stores that.
    k.KiesHoutsoort(S("Eiken"));
    EXPECT_EQ(k.Afwerkingen(), (QStringList{S("Eiken Naturel"), S("Eiken Wit"), S("Eiken Donker")}));
    EXPECT_EQ(k.Waarden().Afwerkingpositie, 2);
    EXPECT_EQ(k.Waarden().Afwerking, S("Eiken Donker"));
    const Stijlwaarden w = k.Toepassen(1);
    EXPECT_EQ(w.Houtsoort, S("Eiken"));
    EXPECT_EQ(w.Afwerking, S("Eiken Donker"));
    EXPECT_EQ(w.Afwerkingpositie, 2);
}

// The overhangs after "Toepassen" on page 3: the group's top, its overhangs, the new top.
struct Bladwissel {
    const char *oud;
    qint16 oudeDikte;
    double links, rechts, voor, achter;
    const char *nieuw;
    const char *dikte; // "" keeps what choosing the top gives
    const char *na[4];
};

TEST(Stijlkeuze, ApplyingAnotherTopAdjustsTheOverhangs)
{
    // A straight top after a moulding puts each non-zero side or front overhang at 2,5 and the
    // back at 0; Kaplijst puts them at its thickness 5,5 with the back 0; Sierlijst and
    // Terugvallende strook put each non-zero one, back included, at 1,8 or -1,0; Blad met schuine
    // hoek at its thickness 2,8. Zero side and front overhangs stay "0,0".
    const Bladwissel gevallen[] = {
        {"koplijst", 165, 5.5, 0, 5.5, 0, "Blad strak", "", {"2,5", "0,0", "2,5", "0"}},
        {"koplijst", 165, 5.5, 5.5, 5.5, 3, "Blad strak", "", {"2,5", "2,5", "2,5", "0"}},
        {"koplijst", 165, 5.5, 5.5, 0, 0, "Blad met profilering", "", {"2,5", "2,5", "0,0", "0"}},
        {"rechtblad", 84, 2.5, 0, 2.5, 1, "Kaplijst", "", {"5,5", "0,0", "5,5", "0"}},
        {"rechtblad", 84, 2.5, 2.5, 0, 1, "Sierlijst", "", {"1,8", "1,8", "0,0", "1,8"}},
        {"rechtblad", 84, 2.5, 2.5, 0, 1, "Terugvallende strook", "", {"-1,0", "-1,0", "0,0", "-1,0"}},
        {"rechtblad", 84, 2.5, 0, 2.5, 1, "Blad met schuine hoek", "", {"2,8", "0,0", "2,8", "2,8"}},
        // A straight top after a straight one keeps its overhangs, also with another thickness.
        {"rechtblad", 84, 3, 2, 1, 1, "Blad met profilering", "", {"3,0", "2,0", "1,0", "1,0"}},
        {"rechtblad", 84, 3, 2, 1, 1, "Blad strak", "3,5", {"3,0", "2,0", "1,0", "1,0"}},
        // A moulding with another thickness sets its overhangs again.
        {"koplijst", 165, 5.5, 5.5, 5.5, 0, "Kaplijst", "7,0", {"7,0", "7,0", "7,0", "0"}},
        // The set-back strip marks its overhangs with -1; a plain top takes the usual ones again.
        {"inkeping", 36, -1, -1, -1, 0, "Blad strak", "", {"2,5", "2,5", "2,5", "0"}},
    };
    for (const Bladwissel &c : gevallen) {
        SCOPED_TRACE(std::string(c.oud) + " -> " + c.nieuw);
        Ontwerp o = MetBlad(c.oud, c.oudeDikte);
        o.g().Overstekzijkantlinks = c.links;
        o.g().Overstekzijkantrechts = c.rechts;
        o.g().Overstekvoorkant = c.voor;
        o.g().Overstekachterkant = c.achter;
        Stijlkeuze k = o.open(3);
        k.KiesBlad(S(c.nieuw));
        // An empty dikte skips typing and keeps the thickness that choosing the top gave.
        if (*c.dikte) k.Typ(Maatveld::Bladdikte, S(c.dikte));
        const Stijlwaarden w = k.Toepassen(3);
        EXPECT_EQ(w.Blad, S(c.nieuw));
        EXPECT_EQ(w.OverstekLinks, S(c.na[0]));
        EXPECT_EQ(w.OverstekRechts, S(c.na[1]));
        EXPECT_EQ(w.OverstekVoor, S(c.na[2]));
        EXPECT_EQ(w.OverstekAchter, S(c.na[3]));
    }
}

TEST(Stijlkeuze, ApplyingStoresOnlyTheVisiblePage)
{
    Ontwerp o;
    // A point typed as decimal separator shows as a comma; Toepassen(6) stores only page 6's
    // fields, so the fitting chosen meanwhile stays as Begin had it.
    Stijlkeuze k = o.open(6);
    k.Typ(Maatveld::Breedtestijlfront, S("7.5"));
    k.KiesBeslag(S("Ring")); // not on page 6
    EXPECT_EQ(k.Tekst(Maatveld::Breedtestijlfront), S("7,5"));
    const Stijlwaarden w = k.Toepassen(6);
    EXPECT_EQ(w.Breedtestijlfront, S("7,5"));
    EXPECT_EQ(w.Beslag, k.Begin().Beslag);
}

TEST(Stijlkeuze, SideBoxesAndTheSetBackPlinthOnApplying)
{
    // A plinth: a cleared box means no plinth along that side.
    Ontwerp plint = MetOnderstel("hogeplint");
    Stijlkeuze k = plint.open(4);
    // ZetZijkant takes the side (true for left) and whether the box is ticked; for a plinth a
    // cleared box is stored inverted, as Zonderplint 1.
    k.ZetZijkant(true, false);
    Stijlwaarden w = k.Toepassen(4);
    EXPECT_EQ(w.Zonderplintlinks, 1);
    EXPECT_EQ(w.Zonderplintrechts, 0);

    // Feet: a ticked box puts feet at that side.
    Ontwerp poten = MetOnderstel("blokken");
    // Both foot flags start at 0, so the ticked right box alone gives Pootzijkantrechts 1.
    poten.g().Pootzijkantlinks = poten.g().Pootzijkantrechts = 0;
    k = poten.open(4);
    k.ZetZijkant(false, true);
    w = k.Toepassen(4);
    EXPECT_EQ(w.Pootzijkantlinks, 0);
    EXPECT_EQ(w.Pootzijkantrechts, 1);

    // Switching from a plinth to feet shows and stores the feet's flags, not the plinth's.
    k = plint.open(4);
    // The plinth design keeps the new-design foot flags (left 1), so after switching to feet the
    // left box shows ticked; clearing it stores Pootzijkantlinks 0 and leaves Zonderplintlinks 0.
    k.KiesOnderstel(S("Blokpoot"));
    EXPECT_EQ(k.ZijkantCaption(true), S("Poot aan de zijkant links:"));
    EXPECT_TRUE(k.Zijkant(true));
    k.ZetZijkant(true, false);
    w = k.Toepassen(4);
    EXPECT_EQ(w.Pootzijkantlinks, 0);
    EXPECT_EQ(w.Zonderplintlinks, 0);

    // The set-back plinth chosen anew starts at 2,5 set-backs without side plinths; its steps count.
    k = MetOnderstel("blokken").open(4);
    // Chosen anew, the set-back plinth starts with both set-backs at 2,5 and no side plinths; one
    // step up on the front gives 3,0.
    k.KiesOnderstel(S("Plintlijst terugvallend"));
    EXPECT_EQ(k.Tekst(Maatveld::InvallenZijkant), S("2,5"));
    k.Stap(Maatveld::InvallenVoorkant, +1);
    w = k.Toepassen(4);
    EXPECT_EQ(w.Zonderplintlinks, 1);
    EXPECT_EQ(w.Zonderplintrechts, 1);
    EXPECT_EQ(w.InvallenZijkant, S("2,5"));
    EXPECT_EQ(w.InvallenVoorkant, S("3,0"));
}

TEST(Stijlkeuze, TypedSizesThatCannotBeAppliedAreNamed)
{
    Stijlkeuze k = Ontwerp().open(6);
    // Controleer gives nothing when each typed size on the page can be applied, and otherwise a
    // message naming the row's caption in quotes; "5,4," cannot be read, and "900" is past the
    // limit, which the message gives as 30,0.
    EXPECT_FALSE(k.Controleer(6));
    k.Typ(Maatveld::Hoogteregelfront, S("5,4,"));
    const std::optional<QString> fout = k.Controleer(6);
    ASSERT_TRUE(fout);
    EXPECT_TRUE(fout->contains(S("\"Hoogte middenregels:\""))) << fout->toStdString();
    k.Typ(Maatveld::Hoogteregelfront, S("900"));
    ASSERT_TRUE(k.Controleer(6));
    EXPECT_TRUE(k.Controleer(6)->contains(S("30,0"))) << k.Controleer(6)->toStdString();
    // An empty box counts as 0, as for the steppers.
    k.Typ(Maatveld::Hoogteregelfront, QString());
    EXPECT_FALSE(k.Controleer(6));
}

// A typed size may go as far as the row's steppers go and no further: 500 cm of side stile gave the
// back a width that wrapped round the 16-bit record.
TEST(Stijlkeuze, ATypedSizeIsBoundToWhatItsSteppersReach)
{
    // A design, the page, the row, the typed text and whether it may be applied: front stile 30
    // passes while 30,5 and 500 fail, rails go no lower than 0, a straight top takes 0 to 10,
    // Kaplijst refuses 9,5, and a plinth takes 50 but not 51.
    struct Geval {
        Ontwerp ontwerp;
        int stap;
        Maatveld veld;
        const char *tekst;
        bool goed;
    };
    const Geval gevallen[] = {
        {Ontwerp(), 6, Maatveld::Breedtestijlzijkantlinks, "500", false},
        {Ontwerp(), 6, Maatveld::Breedtestijlzijkantrechts, "30,5", false},
        {Ontwerp(), 6, Maatveld::Breedtestijlfront, "30", true},
        {Ontwerp(), 6, Maatveld::Hoogteregelfront, "0", true},
        {Ontwerp(), 6, Maatveld::Hoogteonderregel, "-0,5", false},
        {MetBlad("rechtblad", 84), 3, Maatveld::Bladdikte, "10", true},
        {MetBlad("rechtblad", 84), 3, Maatveld::Bladdikte, "10,1", false},
        {MetBlad("rechtblad", 84), 3, Maatveld::Bladdikte, "-0,5", false},
        {MetBlad("rechtblad", 84), 3, Maatveld::Bladdikte, "0", true},
        {MetBlad("koplijst", 165), 3, Maatveld::Bladdikte, "9,5", false},
        {MetBlad("koplijst", 165), 3, Maatveld::Bladdikte, "3", true},
        {MetOnderstel("hogeplint"), 4, Maatveld::Onderstelhoogte, "50", true},
        {MetOnderstel("hogeplint"), 4, Maatveld::Onderstelhoogte, "51", false},
        {MetOnderstel("blokken"), 4, Maatveld::Onderstelhoogte, "-1", false},
        {MetOnderstel("blokken"), 4, Maatveld::Onderstelhoogte, "1,5", true},
    };
    for (const Geval &g : gevallen) {
        Stijlkeuze k = g.ontwerp.open(g.stap);
        // The row must be editable on that page, or typing into it would test nothing.
        ASSERT_EQ(k.Stand(g.veld), Rijstand::Bewerkbaar) << g.tekst;
        k.Typ(g.veld, S(g.tekst));
        const std::optional<QString> fout = k.Controleer(g.stap);
        EXPECT_EQ(!fout, g.goed) << g.tekst << " " << (fout ? fout->toStdString() : std::string());
        // A refused size is named by the row's caption as Stijlkeuze::Caption gives it.
        if (fout) EXPECT_TRUE(fout->contains(Stijlkeuze::Caption(g.veld))) << fout->toStdString();
    }
}
} // namespace

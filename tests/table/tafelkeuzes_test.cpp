/*
 * Tests the wizard's choice model Tafelkeuzes. KiesType fills the fields for a type, Toepassen
 * turns the fields into a Tafelgegevens and writes wood, colour and finish into an Ontwerpstijl,
 * and Van reads a table and style back into fields. Fields hold text in whole centimetres at 30
 * twips each. ZetVeld caps typed text, and Stap moves a field within its limits. The free
 * functions for steel legs and mirrored pine legs, which the composition uses, are checked as
 * well.
 */
#include "andere_tafel.h"
#include "style/design_style.h"
#include "table/tafelkeuzes.h"
#include <gtest/gtest.h>

namespace
{

// Fields both types share are fixed here, and only those that differ between the types are
// parameters.
Tafelgegevens Verwacht(qint16 lengte, qint16 breedte, const char *poot, qint16 hoogte, qint16 regel,
                       qint16 lades)
{
    Tafelgegevens t;
    t.Tafellengte = lengte;
    t.Tafelbreedte = breedte;
    t.Bladhoeken = 3;
    t.Tafelpoot = QString::fromLatin1(poot);
    t.Poothoogte = hoogte;
    t.Pootbreedte = 300;
    t.Bladdikte = 84;
    t.Overstek = 0;
    t.Overstek1 = 0;
    t.Dikteregel = regel;
    t.Bladprofiel = 0;
    t.Tafelbeslag = 9; // "Bronzen Knop"
    t.Ladebreedte = 1050;
    t.Aantallades1 = lades;
    t.Aantallades2 = 0;
    return t;
}

TEST(Tafelkeuzes, EachTypeGivesItsCompleteDefaultTableInOakWhateverTheControlsHeld)
{
    struct Geval {
        Tafeltype type;
        Tafelgegevens tafel;
    };
    const Geval gevallen[] = {{Tafeltype::Eettafel, Verwacht(6000, 3000, "1", 2250, 270, 0)},
                              {Tafeltype::Salontafel, Verwacht(3900, 2100, "10", 1290, 390, 2)}};
    for (const Geval &g : gevallen) {
        // A new table: the window's own defaults, no wood yet.
        Ontwerpstijl stijl;
        Tafelkeuzes nieuw;
        nieuw.KiesType(g.type);
        EXPECT_EQ(nieuw.Toepassen(stijl), g.tafel) << int(g.type);
        EXPECT_EQ(stijl.Houtsoort, "eiken");
        EXPECT_EQ(stijl.Kleurindex, 0);
        EXPECT_EQ(stijl.Afwerking, "wasnaturel");
    }
}

TEST(Tafelkeuzes, LoadingATableAndApplyingUnchangedGivesItBack)
{
    Ontwerpstijl stijl;
    stijl.Houtsoort = QStringLiteral("grenen");
    stijl.Kleurindex = 1;
    const Tafelgegevens tafel = AndereTafel();
    // Van reads twips as centimetres: 4500 / 30 = "150", overhangs 150 and 90 give "5" and "3".
    // The wood in the style picks PootGrenen from Tafelpoot "5".
    const Tafelkeuzes k = Tafelkeuzes::Van(tafel, stijl);
    EXPECT_FALSE(k.Eiken);
    EXPECT_EQ(k.PootGrenen, 5);
    EXPECT_EQ(k.Velden[Tafelveld::Lengte], "150");
    EXPECT_EQ(k.Velden[Tafelveld::OverstekKop], "5");
    EXPECT_EQ(k.Velden[Tafelveld::OverstekLang], "3");
    EXPECT_EQ(k.Beslag, 1);
    Ontwerpstijl uit;
    // The round trip must give every field back, and finish "creme" follows from pine with colour
    // index 1.
    EXPECT_EQ(k.Toepassen(uit), tafel);
    EXPECT_EQ(uit.Houtsoort, "grenen");
    EXPECT_EQ(uit.Kleurindex, 1);
    EXPECT_EQ(uit.Afwerking, "creme");
}

TEST(Tafelkeuzes, TypedValuesAreCappedAndARailOfZeroBecomesNine)
{
    struct Geval {
        int veld;
        const char *getypt, *wordt;
    };
    // Length is capped at 245 and width at 160, an empty field stays empty, and a rail of 0 is
    // replaced by 9.
    const Geval gevallen[] = {
        {Tafelveld::Lengte, "300", "245"},  {Tafelveld::Lengte, "245", "245"}, {Tafelveld::Lengte, "", ""},
        {Tafelveld::Breedte, "161", "160"}, {Tafelveld::Breedte, "95", "95"},  {Tafelveld::Regel, "0", "9"},
        {Tafelveld::Regel, "12", "12"},
    };
    for (const Geval &g : gevallen) {
        Tafelkeuzes k;
        k.ZetVeld(g.veld, QString::fromLatin1(g.getypt));
        EXPECT_EQ(k.Velden[g.veld], QString::fromLatin1(g.wordt)) << g.veld << " " << g.getypt;
    }
    // Of the characters tried, only the digit is allowed, so no sign, separator or space can be
    // typed.
    EXPECT_TRUE(Tafelkeuzes::ToetsToegestaan(QLatin1Char('7')));
    for (char c : {'a', ',', '.', '-', ' '})
        EXPECT_FALSE(Tafelkeuzes::ToetsToegestaan(QLatin1Char(c))) << c;
}

TEST(Tafelkeuzes, SteppersStayWithinTheirLimits)
{
    struct Geval {
        int veld;
        double max, min;
    };
    const Geval gevallen[] = {{Tafelveld::Lengte, 245, 0},    {Tafelveld::Breedte, 160, 0},
                              {Tafelveld::Regel, 30, 5},      {Tafelveld::LadesLang, 10, 0},
                              {Tafelveld::LadesKort, 10, 0},  {Tafelveld::OverstekLang, 10, 0},
                              {Tafelveld::OverstekKop, 25, 0}};
    for (const Geval &g : gevallen) {
        Tafelkeuzes k;
        // 300 steps pass every range, so the field must stop at its limit: a rail stays within 5
        // to 30, the short-end overhang within 0 to 25.
        for (int i = 0; i < 300; ++i)
            k.Stap(g.veld, true);
        EXPECT_EQ(k.Waarde(g.veld), g.max) << g.veld;
        for (int i = 0; i < 300; ++i)
            k.Stap(g.veld, false);
        EXPECT_EQ(k.Waarde(g.veld), g.min) << g.veld;
    }
}

TEST(Tafelkeuzes, AnEmptyFieldFirstTakesTheStartValueOfItsStepper)
{
    Tafelkeuzes k;
    k.Velden[Tafelveld::Regel].clear();
    // An empty field steps from its stepper's start: 6 up and 4 down for the rail fit a start of
    // 5, and the long-side drawers step up from 0 to 1.
    k.Stap(Tafelveld::Regel, true);
    EXPECT_EQ(k.Velden[Tafelveld::Regel], "6");
    k.Velden[Tafelveld::Regel].clear();
    k.Stap(Tafelveld::Regel, false);
    EXPECT_EQ(k.Velden[Tafelveld::Regel], "4");
    k.Velden[Tafelveld::LadesLang].clear();
    k.Stap(Tafelveld::LadesLang, true);
    EXPECT_EQ(k.Velden[Tafelveld::LadesLang], "1");
}

TEST(Tafelkeuzes, SwitchingTheWoodKeepsTheColourPosition)
{
    Tafelkeuzes k;
    k.ZetEiken(false);
    k.Kleur = 1;
    // The colour is kept by position, so index 1 names a different colour in each wood.
    EXPECT_EQ(Tafelkleuren(k.Eiken)[k.Kleur].Caption, "Creme Wit");
    k.ZetEiken(true);
    EXPECT_EQ(Tafelkleuren(k.Eiken)[k.Kleur].Caption, "Eiken Wit");
    k.Kleur = 7;
    // Index 7, set while oak, does not survive the switch to pine, and the colour falls back to 0.
    k.ZetEiken(false);
    EXPECT_EQ(k.Kleur, 0);
}

TEST(Tafelkeuzes, StainlessRailsAndMirroredLegsFollowTheWood)
{
    for (int n = 1; n <= 12; ++n) {
        const QString poot = QString::number(n);
        // Pine legs 9 and up are steel, and in oak only 2, 5, 8 and 12; Pootmaat must agree for
        // both woods.
        EXPECT_EQ(IsStalenPoot("grenen", poot), n >= 9) << n;
        EXPECT_EQ(IsStalenPoot("eiken", poot), n == 2 || n == 5 || n == 8 || n == 12) << n;
        EXPECT_EQ(Pootmaat(false, n).Staal, IsStalenPoot("grenen", poot)) << n;
        EXPECT_EQ(Pootmaat(true, n).Staal, IsStalenPoot("eiken", poot)) << n;
        const bool spiegel = n == 1 || n == 2 || n == 5;
        EXPECT_EQ(GespiegeldePoot("grenen", poot), spiegel ? poot + "a" : poot) << n;
        EXPECT_EQ(GespiegeldePoot("eiken", poot), poot) << n;
    }
    EXPECT_EQ(GewonePoot("5a"), "5");
    EXPECT_EQ(GewonePoot("1a"), "1");
}

} // namespace

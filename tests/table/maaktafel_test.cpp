/*
 * Checks how the wizard's table data becomes positioned controls in the three views and the
 * enlarged detail. The fixture builds a Programma on a settings file in a temporary folder and
 * gives its views a size of W by H. Maak applies wizard defaults for a type and wood into p.Tafel
 * and composes it. The tests then change fields of p.Tafel and call Maaktafel again, because
 * controls only show the data as it was at the last composition. Controls are reached by array
 * name and index through M, and Zichtbaar counts the ones still visible.
 */
#include "state/programma.h"
#include "table/maaktafel.h"
#include "table/tafelkeuzes.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Member order matters: members are built in declaration order, so dir must exist before p builds
// its Instellingen from dir's path, and p must exist before weergaven takes it.
class MaaktafelTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("h.ini")))};
    Tafelweergaven weergaven{p};
    static constexpr double W = 15000, H = 9000;

    MaaktafelTest()
    {
        p.Plaatjesbron().bindNoPictures();
        // The third value is the left edge w of the views' region, 2535 in
        // TheViewsLieInTheirRegions; front and top views lie between it and x1, the side view and
        // the detail between x1 and W.
        weergaven.ZetAfmetingen(W, H, 2535);
    }

    // A table of the given type as the wizard makes it, in the given wood, composed.
    void Maak(Tafeltype type, bool eiken = true)
    {
        // Toepassen also writes the wood into p.Stijl, so the wood must be set before the type is
        // applied.
        Tafelkeuzes k;
        k.ZetEiken(eiken);
        k.KiesType(type);
        p.Tafel = k.Toepassen(p.Stijl);
        weergaven.Maaktafel();
    }
    ElementControl &M(const char *array, int index = 0)
    {
        // Failure messages name the array and index, so a missing control can be told apart from a
        // wrong value.
        ElementControl *c = weergaven.Member(QLatin1String(array), index);
        EXPECT_NE(c, nullptr) << array << " " << index;
        return *c;
    }
    int Zichtbaar(const char *array)
    {
        // Indices 0 to 19 are scanned, well past the four drawers any test asks for; a dropped
        // control returns nullptr and counts as not visible.
        int n = 0;
        for (int i = 0; i < 20; ++i)
            if (ElementControl *c = weergaven.Member(QLatin1String(array), i); c && c->Visible()) ++n;
        return n;
    }
};

// Drawers keep their width while n drawers and n - 1 gaps of 90 fit the rail; otherwise each gets
// (rail - (n + 1) × 90) / n. For 3300 and four drawers: 4 × 1050 + 270 = 4470 > 3300, so (3300 -
// 450) / 4 = 712.5.
TEST(Tafelladebreedte, KeepsTheStandardWidthWhileTheDrawersFitElseSharesTheRail)
{
    // 200 cm with 10 cm overhang and 10 cm legs: 4800 holds three drawers of 1050 and their gaps.
    EXPECT_EQ(Tafelladebreedte(4800, 1050, 3), 1050);
    // 130 cm, no overhang: 3300 < 4200 + 270.
    EXPECT_EQ(Tafelladebreedte(3300, 1050, 4), 712.5);
    // Exactly fitting is still fitting.
    EXPECT_EQ(Tafelladebreedte(1050 * 2 + 90, 1050, 2), 1050);
    // One twip short: 2189 < 2190, so both drawers share 2189 - 3 × 90 = 1919, each 959.5.
    EXPECT_EQ(Tafelladebreedte(1050 * 2 + 89, 1050, 2), (2189.0 - 270) / 2);
}

// Rail = length 6000 less two overhangs of 300 and two legs of 300 = 4800. Three slots of 1600
// each, and a 1050 drawer centred in one is (1600 - 1050) / 2 = 275 from its slot's edge. It
// stands 30 below the rail's top and 60 shorter than the rail.
TEST_F(MaaktafelTest, ThreeDrawersKeepTheirWidthCentredInSlotsOfTheRail)
{
    Maak(Tafeltype::Eettafel);
    p.Tafel.Overstek = 300;
    p.Tafel.Aantallades1 = 3;
    p.Tafel.Pootbreedte = 300;
    weergaven.Maaktafel();
    const ElementControl &regel = M("imgTafelstijl1");
    EXPECT_EQ(regel.Width(), 4800);
    EXPECT_EQ(Zichtbaar("imgTafellade1"), 3);
    for (int i = 0; i < 3; ++i) {
        const ElementControl &lade = M("imgTafellade1", i);
        EXPECT_EQ(lade.Width(), 1050) << i;
        EXPECT_EQ(lade.Left(), regel.Left() + i * 1600 + 275) << i;
        EXPECT_EQ(lade.Top(), regel.Top() + 30) << i;
        EXPECT_EQ(lade.Height(), 270 - 60) << i;
        EXPECT_EQ(lade.Beslag(), 9) << i;
    }
}

// The coffee table's rail is 3900 - 2 × 300 = 3300, too short for four 1050 drawers, so they share
// it. When the count falls to one, Maaktafel removes the spare controls instead of only hiding
// them.
TEST_F(MaaktafelTest, FourDrawersOnACoffeeTableShareTheRail)
{
    Maak(Tafeltype::Salontafel);
    p.Tafel.Aantallades1 = 4;
    weergaven.Maaktafel();
    EXPECT_EQ(M("imgTafelstijl1").Width(), 3300);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(M("imgTafellade1", i).Width(), 712.5) << i;
    // Fewer drawers again: the extra controls go.
    p.Tafel.Aantallades1 = 1;
    weergaven.Maaktafel();
    EXPECT_EQ(weergaven.Member("imgTafellade1", 1), nullptr);
    EXPECT_EQ(Zichtbaar("imgTafellade1"), 1);
}

// Side drawers use rail 3 and array imgTafellade3. Width 3000 less two 150 overhangs and two 300
// legs leaves 2100, so two drawers get (2100 - 270) / 2 = 915. The dining table's default has no
// drawers on the long side.
TEST_F(MaaktafelTest, DrawersOnTheSideFollowTheWidthAndItsOverhang)
{
    Maak(Tafeltype::Eettafel);
    p.Tafel.Aantallades2 = 2;
    p.Tafel.Overstek1 = 150;
    weergaven.Maaktafel();
    // 3000 - 300 - 600 = 2100 < 2 * 1050 + 90.
    EXPECT_EQ(M("imgTafelstijl3").Width(), 2100);
    EXPECT_EQ(M("imgTafellade3", 1).Width(), (2100.0 - 270) / 2);
    EXPECT_EQ(Zichtbaar("imgTafellade1"), 0);
}

// A drawer is the rail's height less 60, so a 150 rail gives 90. A rail height of 0 hides the long
// and short rails and all drawers.
TEST_F(MaaktafelTest, TheNarrowestRailGivesNinetyTwipDrawersAndNoRailNoDrawers)
{
    Maak(Tafeltype::Salontafel);
    p.Tafel.Dikteregel = 150;
    weergaven.Maaktafel();
    EXPECT_EQ(M("imgTafellade1", 0).Height(), 90);
    EXPECT_EQ(M("imgTafellade1", 1).Height(), 90);
    p.Tafel.Dikteregel = 0;
    weergaven.Maaktafel();
    EXPECT_FALSE(M("imgTafelstijl1").Visible());
    EXPECT_FALSE(M("imgTafelstijl4").Visible());
    EXPECT_EQ(Zichtbaar("imgTafellade1"), 0);
}

TEST_F(MaaktafelTest, TheViewsLieInTheirRegions)
{
    Maak(Tafeltype::Eettafel);
    // x1 splits the area right of w at seven twelfths: 2535 + 12465 × 7 / 12 = 9806.25.
    const double w = 2535, x1 = w + (W - w) * 7 / 12;
    // The container is the views' size: its controls are drawn clipped to it.
    EXPECT_EQ(weergaven.Picture3().rect(), QRectF(0, 0, W, H));
    const ElementControl &voor = M("imgTafelblad1");
    // The 6000 front is centred between w and x1: 2535 + (7271.25 - 6000) / 2 = 3170.625. Its top
    // centres top plus legs, 84 + 2250, in the upper third: (3000 - 2334) / 2 = 333.
    EXPECT_EQ(voor.Left(), w + (x1 - w - 6000) / 2);
    EXPECT_EQ(voor.Top(), (H / 3 - 84 - 2250) / 2);
    EXPECT_EQ(voor.Width(), 6000);
    EXPECT_EQ(voor.Height(), 84);
    EXPECT_EQ(voor.Soort(), 0);
    const ElementControl &boven = M("imgTafelblad2");
    // The top view is centred in the lower two thirds: 3000 + (6000 - 3000) / 2 = 4500.
    EXPECT_EQ(boven.rect(), QRectF(voor.Left(), H / 3 + (2 * H / 3 - 3000) / 2, 6000, 3000));
    EXPECT_EQ(boven.Soort(), 3);
    const ElementControl &zij = M("imgTafelblad3");
    EXPECT_EQ(zij.rect(), QRectF(x1 + (W - x1 - 3000) / 2, voor.Top(), 3000, 84));
    const ElementControl &links = M("imgTafelpoot1", 0), &rechts = M("imgTafelpoot1", 1);
    EXPECT_EQ(links.rect(), QRectF(voor.Left(), voor.Top() + 84, 300, 2250));
    EXPECT_EQ(rechts.rect(), QRectF(voor.Left() + 6000 - 300, voor.Top() + 84, 300, 2250));
    EXPECT_EQ(M("imgTafelstijl1").rect(), QRectF(voor.Left() + 300, voor.Top() + 84, 5400, 270));
    EXPECT_EQ(M("imgTafelstijl1").Soort(), 3);
    const ElementControl &detail = M("imgTafelblad4");
    // The detail's top is three times the 84 blade, 252, inset 1000 on each side of the side
    // region.
    EXPECT_EQ(detail.rect(), QRectF(x1 + 1000, H / 3 + 1000, W - x1 - 2000, 252));
    EXPECT_EQ(detail.Detail(), 1);
    // Every composed control sits in the views, none on the design sheet.
    for (const char *a :
         {"imgTafelblad1", "imgTafelblad2", "imgTafelblad3", "imgTafelblad4", "imgTafelpoot4"})
        EXPECT_EQ(M(a).container(), &weergaven.Picture3()) << a;
    // Composition never adds visible controls to the design sheet's container.
    EXPECT_TRUE(p.Besturingen().Picture1().children().empty() ||
                std::none_of(p.Besturingen().Picture1().children().begin(),
                             p.Besturingen().Picture1().children().end(),
                             [](const ElementControl *c) { return c->Visible(); }));
}

// With Bladhoeken 4, the top view takes the corner code 4, while front and detail take the profile
// code 2. With Bladhoeken 6, all four top views take 6 and the colour set in Tafelbladkleur, and
// the legs keep colour 0.
TEST_F(MaaktafelTest, RoundCornersShowFromAboveAndAGlassTopTakesItsOwnColour)
{
    Maak(Tafeltype::Eettafel);
    p.Tafel.Bladhoeken = 4;
    p.Tafel.Bladprofiel = 2;
    weergaven.Maaktafel();
    EXPECT_EQ(M("imgTafelblad2").Soort(), 4);
    EXPECT_EQ(M("imgTafelblad1").Soort(), 2);
    EXPECT_EQ(M("imgTafelblad4").Soort(), 2);
    p.Tafel.Bladhoeken = 6;
    weergaven.Tafelbladkleur = 5;
    weergaven.Maaktafel();
    for (const char *a : {"imgTafelblad1", "imgTafelblad2", "imgTafelblad3", "imgTafelblad4"}) {
        EXPECT_EQ(M(a).Soort(), 6) << a;
        EXPECT_EQ(M(a).Kleur(), 5) << a;
    }
    EXPECT_EQ(M("imgTafelpoot1").Kleur(), 0);
}

// In pine, legs 2 and 5 show the picture with "a" for the right leg of front and side and for the
// detail leg. p.Tafel.Tafelpoot keeps the plain number, so the mirroring is only in the controls.
TEST_F(MaaktafelTest, PineLegsTwoAndFiveAreMirroredOnTheRightAndTheValueKeepsThePlainNumber)
{
    Maak(Tafeltype::Eettafel, false);
    p.Stijl.Houtsoort = QStringLiteral("grenen");
    for (const char *poot : {"2", "5"}) {
        p.Tafel.Tafelpoot = QLatin1String(poot);
        weergaven.Maaktafel();
        for (const char *a : {"imgTafelpoot1", "imgTafelpoot3"}) {
            EXPECT_EQ(M(a, 0).SoortTekst(), poot) << a;
            EXPECT_EQ(M(a, 1).SoortTekst(), QLatin1String(poot) + "a") << a;
        }
        EXPECT_EQ(M("imgTafelpoot4").SoortTekst(), QLatin1String(poot) + "a");
        EXPECT_EQ(p.Tafel.Tafelpoot, poot);
    }
    // In oak no leg has a mirrored picture.
    p.Stijl.Houtsoort = QStringLiteral("eiken");
    p.Tafel.Tafelpoot = QStringLiteral("2");
    weergaven.Maaktafel();
    EXPECT_EQ(M("imgTafelpoot1", 1).SoortTekst(), "2");
}

// Every case starts over with Maak, so no rail code carries over between cases. The rails take 5
// exactly where IsStalenPoot holds in tafelkeuzes_test (oak 2 and 8, pine 9), and 3 elsewhere.
TEST_F(MaaktafelTest, SteelLegsCarryAStainlessRail)
{
    struct Geval {
        const char *hout, *poot;
        qint16 soort;
    };
    const Geval gevallen[] = {
        {"eiken", "2", 5}, {"eiken", "8", 5}, {"eiken", "10", 3}, {"grenen", "9", 5}, {"grenen", "5", 3}};
    for (const Geval &g : gevallen) {
        Maak(Tafeltype::Eettafel);
        p.Stijl.Houtsoort = QLatin1String(g.hout);
        p.Tafel.Tafelpoot = QLatin1String(g.poot);
        weergaven.Maaktafel();
        for (const char *a : {"imgTafelstijl1", "imgTafelstijl3", "imgTafelstijl4"})
            EXPECT_EQ(M(a).Soort(), g.soort) << g.hout << g.poot << a;
    }
}

// The detail leg starts under the enlarged top. Its height is capped at 2 × 9000 / 3 - 2000 - 252
// = 3748, its width is 3 × 300 = 900, and it is flush with the detail's right edge.
TEST_F(MaaktafelTest, TheDetailLegIsCutOffAtTwoThirdsLessTwoThousand)
{
    for (Tafeltype type : {Tafeltype::Salontafel, Tafeltype::Eettafel}) {
        Maak(type);
        const ElementControl &blad = M("imgTafelblad4");
        const ElementControl &poot = M("imgTafelpoot4");
        EXPECT_EQ(poot.Detail(), 1);
        EXPECT_EQ(poot.Top(), blad.Top() + blad.Height());
        EXPECT_EQ(poot.Height(), 2 * H / 3 - 2000 - 252);
        EXPECT_EQ(poot.Width(), 900);
        EXPECT_EQ(poot.Left(), blad.Left() + blad.Width() - 900);
        // The picture keeps the whole enlarged leg and is cut by the control.
        EXPECT_EQ(poot.part("imgPoot").rect.height(), 3.0 * p.Tafel.Poothoogte);
    }
    // A view tall enough shows the whole leg.
    weergaven.ZetAfmetingen(W, 40000, 2535);
    EXPECT_EQ(M("imgTafelpoot4").Detail(), 0);
    EXPECT_EQ(M("imgTafelpoot4").Height(), 3.0 * 2250);
}

TEST_F(MaaktafelTest, TheInformationBarNamesHeightsSizeWoodAndColour)
{
    Maak(Tafeltype::Salontafel);
    const Tafelinformatie &i = weergaven.Informatie();
    // At 30 twips per cm: the leg's 1290 plus the 84 top is 1374 / 30 = 45.8. The height under the
    // rail is (1290 - 390) / 30 = 30.0, and the top's size is 2100 and 3900 / 30, given with a
    // decimal comma.
    EXPECT_EQ(i.Hoogte, "Hoogte: 45,8 cm");
    EXPECT_EQ(i.HoogteOnderRegel, "Hoogte onder regel: 30,0 cm");
    EXPECT_EQ(i.Afmetingen, "Afmetingen blad: 70,0 cm, 130,0 cm lang");
    EXPECT_EQ(i.Houtsoort, "Houtsoort: Rustiek Eiken");
    EXPECT_EQ(i.Kleur, "Kleur: Eiken Naturel");

    struct Geval {
        const char *hout, *afwerking, *houttekst, *kleurtekst;
    };
    const Geval gevallen[] = {{"grenen", "oudblauw", "Houtsoort: Geloogd Grenen", "Kleur: Grenen Blauw"},
                              {"grenen", "beitswas", "Houtsoort: Geloogd Grenen", "Kleur: Geloogd Grenen"},
                              {"eiken", "waslichtbruin", "Houtsoort: Rustiek Eiken", "Kleur: Eiken Licht"},
                              {"eiken", "onbekend", "Houtsoort: Rustiek Eiken", "Kleur: Eiken Licht"}};
    // The cases run in order: the unknown finish in the last case keeps the colour label "Eiken
    // Licht" from the case before it.
    for (const Geval &g : gevallen) {
        p.Stijl.Houtsoort = QLatin1String(g.hout);
        p.Stijl.Afwerking = QLatin1String(g.afwerking);
        weergaven.Maaktafel();
        EXPECT_EQ(weergaven.Informatie().Houtsoort, g.houttekst) << g.afwerking;
        // An unknown code leaves the label as it was.
        EXPECT_EQ(weergaven.Informatie().Kleur, g.kleurtekst) << g.afwerking;
    }
}

TEST_F(MaaktafelTest, ANewTableHidesEveryViewAndDropsTheSecondLegsAndExtraDrawers)
{
    Maak(Tafeltype::Salontafel);
    ASSERT_NE(weergaven.Member("imgTafelpoot1", 1), nullptr);
    ASSERT_NE(weergaven.Member("imgTafellade1", 1), nullptr);
    // Leeg drops index 1 of every leg array and the extra drawers, hides all the rest, and resets
    // the information to bare labels.
    weergaven.Leeg();
    EXPECT_FALSE(weergaven.Samengesteld());
    EXPECT_EQ(weergaven.Member("imgTafelpoot1", 1), nullptr);
    EXPECT_EQ(weergaven.Member("imgTafelpoot3", 1), nullptr);
    EXPECT_EQ(weergaven.Member("imgTafellade1", 1), nullptr);
    for (const char *a : {"imgTafelblad1", "imgTafelblad2", "imgTafelblad3", "imgTafelblad4", "imgTafelpoot1",
                          "imgTafelpoot3", "imgTafelpoot4", "imgTafelstijl1", "imgTafelstijl3",
                          "imgTafelstijl4", "imgTafellade1", "imgTafellade3"})
        EXPECT_EQ(Zichtbaar(a), 0) << a;
    EXPECT_EQ(weergaven.Informatie().Hoogte, "Hoogte:");
}

} // namespace

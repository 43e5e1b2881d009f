/*
 * Checks the wizard's previews, which turn the choices into named picture rectangles in a fixed
 * preview area. Verhoudingsvoorbeeld shows the top's proportions as one picture, or nine with
 * round corners. Diktevoorbeeld sets the chosen thickness against an 18 mm reference.
 * Overstekvoorbeeld and Regelvoorbeeld also place legs, scaled 5/3 from twips, and cut legs too
 * tall for the view.
 */
#include "table/wizardvoorbeeld.h"
#include <gtest/gtest.h>

namespace
{

TEST(Verhoudingsvoorbeeld, FillsTheAreaByLengthOrWidthAndCentresTheTop)
{
    // 200 x 50: the length fills the 7000 width.
    QList<Voorbeeldplaatje> recht = Verhoudingsvoorbeeld(200, 50, false, true);
    ASSERT_EQ(recht.size(), 1);
    EXPECT_EQ(recht[0].naam, "eikentafelblad5");
    EXPECT_EQ(recht[0].rect, QRectF(4080, 1800 + (3000 - 1750) / 2.0, 7000, 1750));
    // 100 x 100: the width fills the 3000 height.
    recht = Verhoudingsvoorbeeld(100, 100, false, false);
    EXPECT_EQ(recht[0].naam, "tafelblad5");
    EXPECT_EQ(recht[0].rect, QRectF(4080 + 2000, 1800, 3000, 3000));
    EXPECT_TRUE(Verhoudingsvoorbeeld(0, 80, true, true).isEmpty());
}

TEST(Verhoudingsvoorbeeld, RoundCornersAreANinePieceMosaicOnWholePixels)
{
    // 200 x 100 cm: scale 30, so 6000 x 3000 at (4580, 1800).
    const QList<Voorbeeldplaatje> stukken = Verhoudingsvoorbeeld(200, 100, true, false);
    ASSERT_EQ(stukken.size(), 9);
    // The right column and the bottom row start on the pixel below 4580 + 6000 - 210 and 1800 + 3000 - 210.
    const double rechts = 10365, onder = 4590;
    const QRectF verwacht[9] = {{4580, 1800, 210, 210},  {4790, 1800, 5580, 210},  {rechts, 1800, 210, 210},
                                {4580, 2010, 210, 2580}, {4790, 2010, 5580, 2580}, {rechts, 2010, 210, 2580},
                                {4580, onder, 210, 210}, {4790, onder, 5580, 210}, {rechts, onder, 210, 210}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(stukken[i].naam, QStringLiteral("tafelblad%1").arg(i + 1)) << i;
        EXPECT_EQ(stukken[i].rect, verwacht[i]) << i;
    }
}

TEST(Diktevoorbeeld, StripsAreRightAlignedWithAnEndOneAndAHalfTimesTheirHeight)
{
    Tafelkeuzes k;
    // A height of 38 mm is 570 high and the 18 mm reference is 270, 15 per mm. Each end piece is
    // 1.5 times its strip's height (855 and 405), and both are right-aligned at 11205. The run
    // overlaps its end by 30.
    k.Dikte = 38;
    k.Profiel = 1;
    const Wizardvoorbeeld v = Diktevoorbeeld(k);
    ASSERT_EQ(v.platen.size(), 4);
    // The 18 mm reference, then the chosen 38 mm: run and right end each.
    EXPECT_EQ(v.platen[1].rect, QRectF(11205 - 405, Voorbeeldmaat::Dikte18Top, 405, 270));
    EXPECT_EQ(v.platen[2].naam, "eikentafelbladkop2");
    EXPECT_EQ(v.platen[2].rect, QRectF(11205 - 3285, Voorbeeldmaat::GekozenTop, 3285 - 855 + 30, 570));
    EXPECT_EQ(v.platen[3].naam, "eikentafelbladkop13");
    EXPECT_EQ(v.platen[3].rect, QRectF(11205 - 855, Voorbeeldmaat::GekozenTop, 855, 570));
}

TEST(Overstekvoorbeeld, TallLegsAreCutAtTheViewWithDetailOne)
{
    Tafelkeuzes k; // oak leg 1: 300 x 2250 twips, 500 x 3750 in the preview
    k.ZetVeld(Tafelveld::OverstekKop, QStringLiteral("4"));
    const Wizardvoorbeeld v = Overstekvoorbeeld(k);
    ASSERT_EQ(v.poten.size(), 2);
    // A leg's right edge is at 6720. Its 3750 height is cut to 2895 with Detail 1, while
    // pootHoogte keeps the whole leg.
    EXPECT_EQ(v.poten[0].rect, QRectF(6720 - 500, 1815, 500, 2895));
    EXPECT_EQ(v.poten[0].detail, 1);
    EXPECT_EQ(v.poten[0].pootHoogte, 3750);
    EXPECT_EQ(v.poten[1].rect.right(), 10080);
    // The short-end top reaches 4 cm (200 twips) past its leg; 28 mm gives a strip 140 high.
    EXPECT_EQ(v.platen[1].rect, QRectF(6720 + 200 - 210, 1815 - 140, 210, 140));

    // Leg 10 is 1290 twips, × 5/3 = 2150, which fits, so it is whole with Detail 0.
    k.PootEiken = 10; // 43 cm: 2150 high, whole
    const Wizardvoorbeeld laag = Overstekvoorbeeld(k);
    EXPECT_EQ(laag.poten[0].detail, 0);
    EXPECT_EQ(laag.poten[0].rect.height(), 2150);
}

TEST(Regelvoorbeeld, RailBetweenTheLegsInWoodOrSteelAndPineMirrorsThreeOfFourLegs)
{
    Tafelkeuzes k;
    k.ZetEiken(false);
    k.PootGrenen = 2; // 270 wide: 450 in the preview
    k.ZetVeld(Tafelveld::Regel, QStringLiteral("10"));
    const Wizardvoorbeeld regel = Regelvoorbeeld(k);
    ASSERT_EQ(regel.poten.size(), 2);
    EXPECT_EQ(regel.poten[0].soort, "2");
    EXPECT_EQ(regel.poten[1].soort, "2a");
    // The rail strip runs between the two 450-wide legs and is 10 cm × 50 = 500 high.
    EXPECT_EQ(regel.poten[0].rect.left(), 5070);
    EXPECT_EQ(regel.poten[1].rect.right(), 5070 + 5370);
    const Voorbeeldplaatje &strook = regel.platen.last();
    EXPECT_EQ(strook.naam, "tafelblad5");
    EXPECT_EQ(strook.rect, QRectF(5070 + 450, 1695, 5370 - 900, 500));
    // The overhang preview shows both legs mirrored, so of the four legs across both previews only
    // one keeps the plain picture.
    const Wizardvoorbeeld overstek = Overstekvoorbeeld(k);
    EXPECT_EQ(overstek.poten[0].soort, "2a");
    EXPECT_EQ(overstek.poten[1].soort, "2a");

    // A steel leg has the stainless strip and is not mirrored.
    k.PootGrenen = 9; // steel
    EXPECT_EQ(Regelvoorbeeld(k).platen.last().naam, "rvshor");
    EXPECT_EQ(Regelvoorbeeld(k).poten[1].soort, "9");
}

} // namespace

/*
 * Checks how cntKoplijst splits its width into a left end (imgKoplijst1), a run (imgKoplijst2) and
 * a right end (imgKoplijst3) for each soort. In the table, soort modulo 4 picks the ends: 0 both,
 * 1 left only, 2 right only, 3 none. Soorts below 8 use square ends as tall as the control, and 8
 * to 11 use ends 90 wide. The run starts after a shown left end and loses one end width for each
 * shown end.
 */
#include "elements/cnt_koplijst.h"
#include <gtest/gtest.h>

namespace
{

struct KopCase {
    qint16 soort;
    bool links, rechts;
    QRectF loop;
    double rechtsX; // left of the right end when shown
};

// The kind is set before Move, and the tests read the parts right after maak without any further
// layout call.
std::unique_ptr<cntKoplijst> maak(const ControlPictureSource &source, qint16 soort, double w, double h)
{
    auto c = std::make_unique<cntKoplijst>(QStringLiteral("imgKop2"), 0);
    c->setPictureSource(&source);
    c->setSoort(soort);
    c->Move(0, 0, w, h);
    return c;
}

TEST(CntKoplijstTest, EveryRowOfTheFrameConstruction)
{
    // W = 3000; moulding and bevel ends are H × H (165), plinth-profile ends 90 wide.
    const double W = 3000, H = 165;
    // Row 0 traced: the left end is 165 wide at x 0, the run starts at 165 with width 3000 − 2 ×
    // 165 = 2670, and the right end sits at 165 + 2670 = 2835. Row 8 gives 3000 − 2 × 90 = 2820
    // and 2910.
    const KopCase cases[] = {
        {0, true, true, {165, 0, 2670, H}, 2835}, {1, true, false, {165, 0, 2835, H}, 0},
        {2, false, true, {0, 0, 2835, H}, 2835},  {3, false, false, {0, 0, 3000, H}, 0},
        {4, true, true, {165, 0, 2670, H}, 2835}, {5, true, false, {165, 0, 2835, H}, 0},
        {6, false, true, {0, 0, 2835, H}, 2835},  {7, false, false, {0, 0, 3000, H}, 0},
        {8, true, true, {90, 0, 2820, H}, 2910},  {9, true, false, {90, 0, 2910, H}, 0},
        {10, false, true, {0, 0, 2910, H}, 2910}, {11, false, false, {0, 0, 3000, H}, 0},
    };
    ControlPictureSource source;
    for (const KopCase &k : cases) {
        SCOPED_TRACE(k.soort);
        auto c = maak(source, k.soort, W, H);
        const double e = k.soort < 8 ? H : 90;
        EXPECT_EQ(c->part("imgKoplijst1").visible, k.links);
        EXPECT_EQ(c->part("imgKoplijst3").visible, k.rechts);
        EXPECT_EQ(c->part("imgKoplijst2").rect, k.loop);
        if (k.links) {
            EXPECT_EQ(c->part("imgKoplijst1").rect, QRectF(0, 0, e, H));
        }
        if (k.rechts) {
            EXPECT_EQ(c->part("imgKoplijst3").rect, QRectF(k.rechtsX, 0, e, H));
        }
    }
}

TEST(CntKoplijstTest, MouldingWithLeftEndHasASquareEnd)
{
    ControlPictureSource source;
    auto c = maak(source, 1, 2400, 165);
    EXPECT_EQ(c->part("imgKoplijst1").rect, QRectF(0, 0, 165, 165));
    EXPECT_EQ(c->part("imgKoplijst2").rect, QRectF(165, 0, 2235, 165));
    EXPECT_FALSE(c->part("imgKoplijst3").visible);
}

TEST(CntKoplijstTest, TooNarrowMouldingKeepsItsRunButPlacesTheEnds)
{
    ControlPictureSource source;
    auto c = maak(source, 0, 3000, 165);
    // Below two end widths the run keeps its previous 2670 width, and the ends are still placed
    // around it.
    c->setWidth(300); // narrower than 2 × 165
    EXPECT_EQ(c->part("imgKoplijst2").rect, QRectF(165, 0, 2670, 165));
    EXPECT_EQ(c->part("imgKoplijst1").rect, QRectF(0, 0, 165, 165));
    EXPECT_EQ(c->part("imgKoplijst3").rect, QRectF(165 + 2670, 0, 165, 165));
    // A taller moulding gets taller square ends even when the run cannot follow.
    c->setHeight(200);
    EXPECT_EQ(c->part("imgKoplijst1").rect, QRectF(0, 0, 200, 200));
    EXPECT_EQ(c->part("imgKoplijst2").rect, QRectF(200, 0, 2670, 200));
}

} // namespace

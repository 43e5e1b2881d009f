/*
 * Checks how cntPlint lays out its three picture parts for each Soort: imgPlint1 is the left end,
 * imgPlint2 the run and imgPlint3 the right end. Each case builds a fresh control through maak,
 * which sets Soort before the size, so the layout is checked with both in place. Expected
 * rectangles are in the control's own coordinates. The last two tests check a Soort change and
 * widths too narrow for both ends.
 */
#include "elements/cnt_plint.h"
#include <gtest/gtest.h>

namespace
{

// Expected visibility and rectangle of one of the three parts.
struct Stuk {
    bool zichtbaar;
    QRectF rect;
};

// One table row: Soort, control size, and the expected left end, run and right end.
struct PlintCase {
    const char *wat;
    qint16 soort;
    double w, h;
    Stuk links, loop, rechts;
};

// The source is passed by address, so the caller keeps it alive for the control's whole life;
// Soort is set before Move so the final layout sees both.
std::unique_ptr<cntPlint> maak(const ControlPictureSource &source, qint16 soort, double w, double h)
{
    auto c = std::make_unique<cntPlint>(QStringLiteral("imgPlint"), 0);
    c->setPictureSource(&source);
    c->setSoort(soort);
    c->Move(0, 0, w, h);
    return c;
}

TEST(CntPlintTest, EndPiecesAndRunBySoort)
{
    // Ends are 90 wide, so at width 3000 the run spans 90 to 2910 (3000 - 180). Soort 1 and 2 draw
    // 300 high whatever the control height. From height 105 up, Soort 1 hides its ends and widens
    // the run to 2892, starting at 54. Soort 3 gives the run the full width, while 4 and 5 drop
    // one end, leaving a run of 2910.
    const PlintCase cases[] = {
        {"plinth, both ends",
         0,
         3000,
         570,
         {true, {0, 0, 90, 570}},
         {true, {90, 0, 2820, 570}},
         {true, {2910, 0, 90, 570}}},
        {"profiled top below 105 keeps its ends, 300 high",
         1,
         3000,
         100,
         {true, {0, 0, 90, 300}},
         {true, {90, 0, 2820, 300}},
         {true, {2910, 0, 90, 300}}},
        {"profiled top of 105 shows the run alone",
         1,
         3000,
         105,
         {false, {0, 0, 90, 300}},
         {true, {54, 0, 2892, 300}},
         {false, {2910, 0, 90, 300}}},
        {"profiled top of 120",
         1,
         3000,
         120,
         {false, {0, 0, 90, 300}},
         {true, {54, 0, 2892, 300}},
         {false, {2910, 0, 90, 300}}},
        {"set-back plinth",
         2,
         3000,
         450,
         {true, {0, 0, 90, 300}},
         {true, {90, 0, 2820, 300}},
         {true, {2910, 0, 90, 300}}},
        {"no end piece",
         3,
         3000,
         570,
         {false, {0, 0, 90, 570}},
         {true, {0, 0, 3000, 570}},
         {false, {2910, 0, 90, 570}}},
        {"left end only",
         4,
         3000,
         570,
         {true, {0, 0, 90, 570}},
         {true, {90, 0, 2910, 570}},
         {false, {2910, 0, 90, 570}}},
        {"right end only",
         5,
         3000,
         570,
         {false, {0, 0, 90, 570}},
         {true, {0, 0, 2910, 570}},
         {true, {2910, 0, 90, 570}}},
    };
    ControlPictureSource source;
    for (const PlintCase &k : cases) {
        SCOPED_TRACE(k.wat);
        // A new control per case, so no case inherits a previous layout.
        auto c = maak(source, k.soort, k.w, k.h);
        const Stuk verwacht[3] = {k.links, k.loop, k.rechts};
        const char *namen[3] = {"imgPlint1", "imgPlint2", "imgPlint3"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(namen[i]);
            EXPECT_EQ(c->part(namen[i]).visible, verwacht[i].zichtbaar);
            EXPECT_EQ(c->part(namen[i]).rect, verwacht[i].rect);
        }
    }
}

TEST(CntPlintTest, ChangingSoortOnlyLaysOutAgain)
{
    ControlPictureSource source;
    // Starts from the Soort 1 layout with hidden ends; switching to 4 must undo it and use the
    // control's own height of 120 instead of 300.
    auto c = maak(source, 1, 3000, 120);
    EXPECT_FALSE(c->part("imgPlint1").visible);
    c->setSoort(4);
    EXPECT_TRUE(c->part("imgPlint1").visible);
    EXPECT_EQ(c->part("imgPlint2").rect, QRectF(90, 0, 2910, 120));
    EXPECT_FALSE(c->part("imgPlint3").visible);
}

TEST(CntPlintTest, PlinthNarrowerThanItsEndsKeepsTheRunWidth)
{
    ControlPictureSource source;
    // This first layout gives the run 2820, which the too-narrow widths below leave in place.
    auto c = maak(source, 0, 3000, 570);
    c->setWidth(150);
    // 150 - 180 is negative: the run keeps 2820 and the right end follows it.
    EXPECT_EQ(c->part("imgPlint2").rect, QRectF(90, 0, 2820, 570));
    EXPECT_EQ(c->part("imgPlint3").rect, QRectF(2910, 0, 90, 570));
    c->setWidth(180);
    EXPECT_EQ(c->part("imgPlint2").rect.width(), 2820); // zero is not positive either
}

} // namespace

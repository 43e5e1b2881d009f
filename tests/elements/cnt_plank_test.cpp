/*
 * Checks cntPlank: a board picture (imgPlank), with runner shapes at its ends, support blocks
 * below it and a glass picture shown per kind. The fixture hands the control two callbacks that
 * read the left and right overhang from fixture fields. A test therefore sets those fields before
 * maak, and the values are read when the control lays out. soort decides which extra parts show
 * and how high and wide the board is.
 */
#include "elements/cnt_plank.h"
#include <gtest/gtest.h>

namespace
{

struct PlankFixture : ::testing::Test {
    ControlPictureSource source;
    // Overhangs default to 2.5 on both sides, which puts the blocks of a glass top 105 in from
    // each end.
    double overstekLinks = 2.5, overstekRechts = 2.5;

    std::unique_ptr<cntPlank> maak(qint16 soort, double w, double h)
    {
        auto c = std::make_unique<cntPlank>(QStringLiteral("imgLegplank"), 0);
        c->setPictureSource(&source);
        c->setOverstekken([this] { return overstekLinks; }, [this] { return overstekRechts; });
        c->Move(0, 0, w, h);
        c->setSoort(soort);
        return c;
    }
};

struct PlankCase {
    const char *wat;
    qint16 soort;
    double w, h;
    QRectF plank;
    bool geleiders, steunen;
};

TEST_F(PlankFixture, BoardRunnersAndBlocksBySoort)
{
    // Glass tops (soort 4 to 10) keep the board 30 high and show the blocks. The pull-out shelf
    // (11) sets the board between two 60-wide runners: 1800 − 2 × 60 = 1680.
    const PlankCase cases[] = {
        {"shelf", 0, 1800, 54, {0, 0, 1800, 54}, false, false},
        {"top", 1, 2400, 90, {0, 0, 2400, 90}, false, false},
        {"partition", 3, 54, 1200, {0, 0, 54, 1200}, false, false},
        {"glass top, lowest colour", 4, 1800, 45, {0, 0, 1800, 30}, false, true},
        {"glass top, highest colour", 10, 1800, 45, {0, 0, 1800, 30}, false, true},
        {"pull-out shelf", 11, 1800, 60, {60, 0, 1680, 60}, true, false},
        {"glass shelf", 12, 1800, 30, {0, 0, 1800, 30}, false, false},
        {"decorative strip", 13, 1800, 120, {0, 0, 1800, 120}, false, false},
    };
    for (const PlankCase &k : cases) {
        SCOPED_TRACE(k.wat);
        auto c = maak(k.soort, k.w, k.h);
        EXPECT_EQ(c->part("imgPlank").rect, k.plank);
        EXPECT_EQ(c->part("shpGeleider1").visible, k.geleiders);
        EXPECT_EQ(c->part("shpGeleider2").visible, k.geleiders);
        EXPECT_EQ(c->part("shpSteun1").visible, k.steunen);
        EXPECT_EQ(c->part("shpSteun2").visible, k.steunen);
        // imgGlas stays hidden for every kind; the glass shelf only borrows its picture.
        EXPECT_FALSE(c->part("imgGlas").visible);
    }
}

TEST_F(PlankFixture, GlassTopRestsOnBlocksOneCentimetreInsideTheSides)
{
    struct Case {
        double links, rechts;
        double steun1, steun2;
    };
    // The left block starts at 30 × (overhang + 1), so 2.5 gives 105. The right block ends that
    // far from the right edge, so its left is 1800 − 30 × (4 + 1) − 135 = 1515 for overhang 4.
    const Case cases[] = {
        {2.5, 2.5, 105, 1560}, // 75 + 30 from the left; 1800 - 105 - 135 from the right
        {0, 0, 30, 1635},
        {1, 4, 60, 1800 - 150 - 135},
    };
    for (const Case &k : cases) {
        overstekLinks = k.links;
        overstekRechts = k.rechts;
        auto c = maak(6, 1800, 45);
        EXPECT_EQ(c->part("imgPlank").rect, QRectF(0, 0, 1800, 30));
        // The blocks are 135 by 15 under the board and fill the height the 30-high board leaves:
        // 45 − 30 = 15.
        EXPECT_EQ(c->part("shpSteun1").rect, QRectF(k.steun1, 30, 135, 15));
        EXPECT_EQ(c->part("shpSteun2").rect, QRectF(k.steun2, 30, 135, 15));
        // The glass colour is the colour index the picture is asked under.
        EXPECT_EQ(c->Kleur(), 6);
    }
}

TEST_F(PlankFixture, PullOutShelfRunnersAreAsHighAsTheBoard)
{
    auto c = maak(11, 1800, 60);
    EXPECT_EQ(c->part("imgPlank").rect, QRectF(60, 0, 1680, 60));
    EXPECT_EQ(c->part("shpGeleider1").rect, QRectF(0, 0, 60, 60));
    EXPECT_EQ(c->part("shpGeleider2").rect, QRectF(1740, 0, 60, 60));
    // Runners are filled light grey shapes, not pictures.
    EXPECT_EQ(c->part("shpGeleider1").fillColor, QColor(0xC0, 0xC0, 0xC0));

    // Resizing keeps the runners at both ends.
    c->setWidth(900);
    // The right runner sits at 900 − 60 = 840, and the board between the runners is 900 − 120 =
    // 780 wide.
    EXPECT_EQ(c->part("shpGeleider2").rect, QRectF(840, 0, 60, 60));
    EXPECT_EQ(c->part("imgPlank").rect, QRectF(60, 0, 780, 60));

    // Turned into a plain shelf it loses the runners and fills the control again.
    c->setSoort(0);
    EXPECT_FALSE(c->part("shpGeleider1").visible);
    EXPECT_EQ(c->part("imgPlank").rect, QRectF(0, 0, 900, 60));
}

TEST_F(PlankFixture, GlassShelfShowsTheControlsOwnGlassPicture)
{
    auto c = maak(12, 1800, 30);
    const Picture glas = c->part("imgGlas").picture;
    ASSERT_FALSE(glas.isEmpty());
    EXPECT_TRUE(c->part("imgPlank").picture.sameAs(glas));
    // A shelf again: the board no longer shows the glass.
    c->setSoort(0);
    EXPECT_FALSE(c->part("imgPlank").picture.sameAs(glas));
}

TEST_F(PlankFixture, LayoutIsFrozenWhileTheInformationWindowIsActive)
{
    bool form5 = false;
    // The flag starts false so that the first layout in maak runs.
    source.form5Active = [&] { return form5; };
    auto c = maak(11, 1800, 60);
    form5 = true;
    c->setWidth(900);
    // The right runner stays where the 1800 layout put it, at 1800 − 60 = 1740. The first resize
    // after the flag clears lays out again: 901 − 60 = 841.
    EXPECT_EQ(c->part("shpGeleider2").rect, QRectF(1740, 0, 60, 60));
    form5 = false;
    c->setWidth(901);
    EXPECT_EQ(c->part("shpGeleider2").rect, QRectF(841, 0, 60, 60));
}

} // namespace

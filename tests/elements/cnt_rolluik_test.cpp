/*
 * Checks cntRolluik, which draws a shutter from slat parts repeated by index, end strips, handles,
 * cover strips, guides and interior strips. Soort 0 is vertical, 1 horizontal and 2 a vertical top
 * section; Status 0 is closed and any other value is open. Layout creates or removes slat copies
 * to fit the size. The order of parts() is the stacking order, later ones in front, and zOf reads
 * it. The fixture binds three picture libraries to one source and lets each test pick the style
 * through a captured string.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/cnt_rolluik.h"
#include "elements/control_picture_source.h"
#include "pictures/hardware_pictures.h"
#include <gtest/gtest.h>
#include <memory>

namespace
{

class RolluikTest : public ::testing::Test
{
  protected:
    // stijl is captured through this and read on every call, so a test may change it before
    // calling make.
    RolluikTest()
    {
        source.bindLibraries(elementen, afwerking, beslag);
        source.stijl = [this] { return stijl; };
    }

    // Size first, then Soort, Beslag and Status, each setter laying out again as it needs; code 9
    // is the hardware used unless a test names another.
    std::unique_ptr<cntRolluik> make(qint16 soort, double w, double h, qint16 status = 0, qint16 code = 9)
    {
        auto c = std::make_unique<cntRolluik>(QStringLiteral("imgRolluikVerticaal"), 0);
        c->setPictureSource(&source);
        c->Move(0, 0, w, h);
        c->setSoort(soort);
        c->setBeslag(code);
        c->setStatus(status);
        return c;
    }

    clsElementen elementen{PictureOverrides(QStringList())};
    clsAfwerking afwerking{PictureOverrides(QStringList())};
    Beslagplaatjes beslag{PictureOverrides(QStringList())};
    ControlPictureSource source;
    QString stijl = QStringLiteral("modern");
};

// Counts indices 0, 1, 2 and so on up to the first missing one, so it relies on slats being
// numbered without gaps.
int slatCount(const cntRolluik &c, const QString &name)
{
    int n = 0;
    while (c.hasPart(name, n))
        ++n;
    return n;
}

// Tests hasPart first, so a missing part counts as not shown instead of being requested from
// part().
bool shown(const cntRolluik &c, const QString &name, int i = 0)
{
    return c.hasPart(name, i) && c.part(name, i).visible;
}

// Position of the part in parts(), its stacking rank, or -1 when it is absent.
qsizetype zOf(const cntRolluik &c, const QString &name, int i = 0)
{
    for (qsizetype k = 0; k < c.parts().size(); ++k)
        if (c.parts()[k].name == name && c.parts()[k].index == i) return k;
    return -1;
}

TEST_F(RolluikTest, VerticalSlatsClosedAndOpen)
{
    struct Case {
        const char *what;
        qint16 soort, status;
        int slats;
        double firstTop, stripTop;
    };
    // Slat i lies 90 above slat i - 1, the lowest directly on the 165-high end strip; an open
    // shutter keeps only two slats.
    const QList<Case> cases = {
        // 2835 / 90 = 31.5: slats 0 to 31, the lowest at 2745.
        {"vertical closed", 0, 0, 32, 2745, 2835},
        {"vertical open", 0, 1, 2, -15, 75},
        // The top section sits 200 (closed) and 105 (open) from its edge.
        {"top section closed", 2, 0, 32, 2710, 2800},
        {"top section open", 2, 1, 2, 15, 105},
        {"any other status is open", 0, 3, 2, -15, 75},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        auto c = make(k.soort, 1500, 3000, k.status);
        EXPECT_EQ(slatCount(*c, "imgVerticaallat"), k.slats);
        for (int i = 0; i < k.slats; ++i) {
            const ControlPart &s = c->part("imgVerticaallat", i);
            EXPECT_TRUE(s.visible) << i;
            EXPECT_EQ(s.rect, QRectF(0, k.firstTop - i * 90, 1500, 90)) << i;
        }
        EXPECT_EQ(c->part("imgVerticaalafsluit").rect, QRectF(0, k.stripTop, 1500, 165));
        EXPECT_TRUE(shown(*c, "imgVerticaalafsluit"));
        // Two handles on a shutter wider than 1200, on the end strip.
        EXPECT_TRUE(shown(*c, "bslVerticaal1"));
        EXPECT_TRUE(shown(*c, "bslVerticaal2"));
        // Each handle is 330 by 165, placed 184.5 in from its side, the second mirrored from the
        // right edge.
        EXPECT_EQ(c->part("bslVerticaal1").rect, QRectF(184.5, k.stripTop, 330, 165));
        EXPECT_EQ(c->part("bslVerticaal2").rect, QRectF(1500 - 184.5 - 330, k.stripTop, 330, 165));
        EXPECT_FALSE(shown(*c, "imgHorizontaallat"));
        EXPECT_FALSE(shown(*c, "bslHorizontaal1"));
    }
}

TEST_F(RolluikTest, ClosingAgainCreatesSlatsAsCopiesAndShrinkingRemovesThem)
{
    // Made open with two slats; closing must add the missing copies and a smaller height must drop
    // the extra ones.
    auto c = make(0, 1500, 3000, 1);
    ASSERT_EQ(slatCount(*c, "imgVerticaallat"), 2);
    c->setStatus(0);
    EXPECT_EQ(slatCount(*c, "imgVerticaallat"), 32);
    c->Move(0, 0, 1500, 1000); // 835 / 90: slats 0 to 9
    EXPECT_EQ(slatCount(*c, "imgVerticaallat"), 10);
    // The lowest slat is at 835 - 90 and slat 9 is 9 * 90 higher still, so it starts above the
    // control's top edge.
    EXPECT_DOUBLE_EQ(c->part("imgVerticaallat", 9).rect.top(), 835 - 900);
}

TEST_F(RolluikTest, NarrowVerticalShutterHasOneCentredHandle)
{
    // Width 1200 is not wider than 1200, so only the first handle shows.
    auto c = make(0, 1200, 2000);
    EXPECT_EQ(c->part("bslVerticaal1").rect, QRectF(465, 1835, 330, 165));
    EXPECT_FALSE(shown(*c, "bslVerticaal2"));
    // Beslagleft and Beslagtop report the placed handle; top 1835 is 2000 - 165, on the end strip.
    EXPECT_EQ(c->Beslagleft(0), 465);
    EXPECT_EQ(c->Beslagtop(), 1835);
}

TEST_F(RolluikTest, HorizontalShutterClosed)
{
    // With code 19 the handles come out 165 wide and 330 high, as checked below.
    auto c = make(1, 2400, 2000, 0, 19);
    // The two meeting strips sit either side of the centre at 1200, each 165 wide.
    EXPECT_EQ(c->part("imgHorizontaalafsluit", 0).rect, QRectF(1035, 0, 165, 2000));
    EXPECT_EQ(c->part("imgHorizontaalafsluit", 1).rect, QRectF(1200, 0, 165, 2000));
    // Left half: slats 0 to 13 going left; right half: (1000 / 90 = 11) slats 14 to 25 going right.
    ASSERT_EQ(slatCount(*c, "imgHorizontaallat"), 26);
    for (int i = 0; i <= 13; ++i)
        EXPECT_EQ(c->part("imgHorizontaallat", i).rect, QRectF(1035 - 90 * (i + 1), 0, 90, 2000)) << i;
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(c->part("imgHorizontaallat", 14 + i).rect, QRectF(1365 + 90 * i, 0, 90, 2000)) << i;
    // Handles either side of the meeting strips, centred in height.
    EXPECT_EQ(c->part("bslHorizontaal1").rect, QRectF(1200 - 198, 835, 165, 330));
    EXPECT_EQ(c->part("bslHorizontaal2").rect, QRectF(1230, 835, 165, 330));
    // 1002 is 33 left of the left strip's edge at 1035, and 1230 is 30 right of the centre; height
    // 330 gives a top of (2000 - 330) / 2 = 835.
    EXPECT_EQ(c->Beslagleft(0), 1002);
    EXPECT_EQ(c->Beslagleft(1), 1230);
    EXPECT_EQ(c->Beslagheight(), 330);
    EXPECT_FALSE(shown(*c, "imgVerticaallat"));
    EXPECT_FALSE(shown(*c, "imgVerticaalafsluit"));
    EXPECT_FALSE(shown(*c, "bslVerticaal1"));
    // The vertical pair was never given hardware.
    EXPECT_TRUE(c->part("bslVerticaal1").picture.isEmpty());
    EXPECT_FALSE(c->part("bslHorizontaal1").picture.isEmpty());
    // Slats, end strips and handles are in front of the interior; handles in front of the slats.
    EXPECT_GT(zOf(*c, "imgHorizontaallat", 25), zOf(*c, "imgOpenvak"));
    EXPECT_GT(zOf(*c, "bslHorizontaal1"), zOf(*c, "imgHorizontaallat", 25));
}

TEST_F(RolluikTest, HorizontalShutterOpened)
{
    // Closed first with 26 slats, so opening must delete the surplus copies down to four.
    auto c = make(1, 2400, 2000);
    ASSERT_EQ(slatCount(*c, "imgHorizontaallat"), 26);
    c->setStatus(1);
    EXPECT_EQ(slatCount(*c, "imgHorizontaallat"), 4);
    EXPECT_DOUBLE_EQ(c->part("imgHorizontaalafsluit", 0).rect.left(), 105);
    // Opened, the strips move out to 105 from the left edge and 2400 - 300 = 2100 from the right,
    // with two slats outside each.
    EXPECT_DOUBLE_EQ(c->part("imgHorizontaalafsluit", 1).rect.left(), 2100);
    // Slats 0 and 1 lie 90 and 180 left of the strip at 105; slats 2 and 3 are 90 apart on the
    // right.
    const QList<double> lefts = {15, -75, 2295, 2385};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(c->part("imgHorizontaallat", i).rect.left(), lefts[i]) << i;
    EXPECT_DOUBLE_EQ(c->part("bslHorizontaal1").rect.left(), 120);
    EXPECT_DOUBLE_EQ(c->part("bslHorizontaal2").rect.left(), 2100);
}

TEST_F(RolluikTest, SoortChangeRemovesTheOtherOrientationsSlats)
{
    // Vertical with many slats; switching orientation deletes every copy of the old slats but
    // keeps index 0, hidden.
    auto c = make(0, 2400, 2000);
    ASSERT_GT(slatCount(*c, "imgVerticaallat"), 2);
    c->setSoort(1);
    EXPECT_EQ(slatCount(*c, "imgVerticaallat"), 1);
    EXPECT_FALSE(shown(*c, "imgVerticaallat"));
    EXPECT_FALSE(shown(*c, "imgVerticaalafsluit"));
    EXPECT_EQ(slatCount(*c, "imgHorizontaallat"), 26);

    c->setSoort(2);
    EXPECT_EQ(slatCount(*c, "imgHorizontaallat"), 1);
    EXPECT_FALSE(shown(*c, "imgHorizontaallat"));
    EXPECT_FALSE(shown(*c, "imgHorizontaalafsluit", 0));
    EXPECT_FALSE(shown(*c, "imgHorizontaalafsluit", 1));
    EXPECT_TRUE(shown(*c, "imgVerticaallat"));
}

TEST_F(RolluikTest, CoverStripsAndGuidesOnlyInTheModernStyle)
{
    const QStringList vertical = {"imgVerticaalafdeklat", "imgVerticaalgeleiding1", "imgVerticaalgeleiding2"};
    const QStringList horizontal = {"imgHorizontaalafdeklat1", "imgHorizontaalafdeklat2",
                                    "imgHorizontaalgeleiding1", "imgHorizontaalgeleiding2"};
    struct Case {
        const char *style;
        qint16 soort;
        bool verticalShown, horizontalShown;
    };
    // Only the modern style shows these, and only for Soort 0 (the vertical set) or 1 (the
    // horizontal set); Soort 2, the other styles and an empty style show neither, open or closed.
    const QList<Case> cases = {
        {"modern", 0, true, false},      {"modern", 1, false, true},   {"modern", 2, false, false},
        {"rustiek", 0, false, false},    {"rustiek", 1, false, false}, {"romantisch", 0, false, false},
        {"romantisch", 1, false, false}, {"", 1, false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.style).arg(k.soort).toStdString());
        stijl = k.style;
        for (qint16 status : {0, 1}) {
            auto c = make(k.soort, 1800, 2400, status);
            for (const QString &n : vertical)
                EXPECT_EQ(shown(*c, n), k.verticalShown) << n.toStdString();
            for (const QString &n : horizontal)
                EXPECT_EQ(shown(*c, n), k.horizontalShown) << n.toStdString();
        }
    }
}

TEST_F(RolluikTest, CoverStripAndGuidePositions)
{
    // Vertical at 1800 by 2400: a cover strip 120 high across the top and guides 45 wide at both
    // sides, starting below it.
    auto v = make(0, 1800, 2400);
    EXPECT_EQ(v->part("imgVerticaalafdeklat").rect, QRectF(0, 0, 1800, 120));
    EXPECT_EQ(v->part("imgVerticaalgeleiding1").rect, QRectF(0, 120, 45, 2265));
    EXPECT_EQ(v->part("imgVerticaalgeleiding2").rect, QRectF(1755, 120, 45, 2265));
    // Guides and cover strips lie over the slat ends.
    EXPECT_GT(zOf(*v, "imgVerticaalgeleiding1"), zOf(*v, "imgVerticaallat", 5));

    auto h = make(1, 1800, 2400);
    // Horizontal: cover strips 120 wide down both sides at 0 and 1650, with guides 45 high at top
    // and bottom between them, from 120 to 1650.
    EXPECT_EQ(h->part("imgHorizontaalafdeklat1").rect, QRectF(0, 0, 120, 2400));
    EXPECT_EQ(h->part("imgHorizontaalafdeklat2").rect, QRectF(1650, 0, 120, 2400));
    EXPECT_EQ(h->part("imgHorizontaalgeleiding1").rect, QRectF(120, 0, 1530, 45));
    EXPECT_EQ(h->part("imgHorizontaalgeleiding2").rect, QRectF(120, 2355, 1530, 45));
}

TEST_F(RolluikTest, RomanticInteriorStripsBehindTheSlats)
{
    stijl = "romantisch";
    // Interior strips are 420 wide from the left edge: three cover width 1000, the last ending at
    // 1260, so no fourth is made.
    auto c = make(0, 1000, 1500);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(shown(*c, "imgOpenvak", i));
        EXPECT_EQ(c->part("imgOpenvak", i).rect, QRectF(420 * i, 0, 420, 1500));
        EXPECT_LT(zOf(*c, "imgOpenvak", i), zOf(*c, "imgVerticaallat", 0));
    }
    EXPECT_FALSE(c->hasPart("imgOpenvak", 3));
}

TEST_F(RolluikTest, SlatsAndStripsTakeTheBoardPictures)
{
    for (const char *wood : {"grenen", "eiken"}) {
        SCOPED_TRACE(wood);
        // Pine picture names have no prefix; oak names start with eiken.
        const QString prefix = QString(wood) == "eiken" ? "eiken" : "";
        const Picture plank = elementen.Getelement(2, prefix + "plank");
        const Picture plank1 = elementen.Getelement(2, prefix + "plank1");
        ASSERT_FALSE(plank.isEmpty());
        ASSERT_FALSE(plank1.isEmpty());

        // Wood and colour are set before the first Move, so the pictures exist before the layout
        // copies slats.
        auto v = std::make_unique<cntRolluik>(QStringLiteral("imgRolluikVerticaal"), 0);
        v->setPictureSource(&source);
        v->sethoutsoort(wood);
        v->setKleur(2);
        v->Move(0, 0, 1500, 3000); // slats made after the pictures are copies of the first
        EXPECT_TRUE(v->part("imgVerticaallat", 20).picture.sameAs(plank));
        EXPECT_TRUE(v->part("imgVerticaalafsluit").picture.sameAs(plank));
        EXPECT_TRUE(v->part("imgVerticaalafdeklat").picture.sameAs(plank));
        EXPECT_TRUE(v->part("imgVerticaalgeleiding1").picture.sameAs(plank1));

        // Horizontal swaps the two boards: slats, strips and cover strips take plank1, and guides
        // take plank.
        v->setSoort(1);
        EXPECT_TRUE(v->part("imgHorizontaallat", 15).picture.sameAs(plank1));
        EXPECT_TRUE(v->part("imgHorizontaalafsluit", 1).picture.sameAs(plank1));
        EXPECT_TRUE(v->part("imgHorizontaalafdeklat2").picture.sameAs(plank1));
        EXPECT_TRUE(v->part("imgHorizontaalgeleiding2").picture.sameAs(plank));
        EXPECT_TRUE(v->part("imgOpenvak").picture.sameAs(elementen.Getelement(2, prefix + "openvak")));
    }
}

TEST_F(RolluikTest, GroupLabelIsBroughtToTheFront)
{
    auto c = make(0, 1500, 3000);
    c->Showgroep(2);
    c->setStatus(1); // the layout brings slats and handles forward
    // The second call must put the label back at the end of parts(), in front of the parts the
    // relayout moved forward.
    c->Showgroep(2);
    EXPECT_EQ(c->parts().back().name, "lblGroep");
    EXPECT_EQ(c->part("lblGroep").rect, QRectF(0, 0, 1500, 3000));
    c->Hidegroep();
    EXPECT_FALSE(c->part("lblGroep").visible);
}

} // namespace

/*
 * Tests how a flap control (cntKlep) lays out its parts. It covers drawer-like fronts (soorts 0
 * and 1), framed flaps in the contra, pen, vlak and bossing sets, and the opened worktop kinds 4
 * and 5 with their small drawers or finger grips. The checks include knob and hinge placement,
 * pictures by wood and colour, and the interior strips. KlepTest builds its own libraries for each
 * test and binds them into a ControlPictureSource whose group settings read fixture fields. make()
 * sets the size first and the properties after, and the tests read the resulting parts through the
 * shown, nineShown and nineHidden helpers.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/cnt_klep.h"
#include "elements/control_picture_source.h"
#include "pictures/hardware_pictures.h"
#include <gtest/gtest.h>
#include <memory>

namespace
{

// The program's real picture libraries; group settings of 5.4 cm (S = R = 165).
class KlepTest : public ::testing::Test
{
  protected:
    KlepTest()
    {
        source.bindLibraries(elementen, afwerking, beslag);
        // Each call reads the current field, so a test can change railCm before make() and the new
        // flap will use it.
        source.breedteStijlDeur = [this] { return stileCm; };
        source.hoogteRegelDeur = [this] { return railCm; };
        source.stijl = [this] { return stijl; };
    }

    // Set up the way the sheet does: size first, then the properties.
    std::unique_ptr<cntKlep> make(qint16 soort, double w, double h, qint16 status = 0, qint16 code = 9)
    {
        // The source is attached after construction, unlike cntDeur, which takes it in its
        // constructor.
        auto c = std::make_unique<cntKlep>(QStringLiteral("imgKlep2"), 0);
        c->setPictureSource(&source);
        // Size first, then soort, hardware, hinges and status. Each later setter works with the
        // size already in place.
        c->Move(0, 0, w, h);
        c->setSoort(soort);
        // Code 9 gives a 330 x 165 knob picture. Code 19, used below, gives an upright 165 x 330
        // one.
        c->setBeslag(code);
        // Hinge code 0 selects the bronze hinge pictures.
        c->setScharnieren(0);
        c->setStatus(status);
        return c;
    }

    // The libraries are members, so unlike the door tests, each test builds a fresh set.
    clsElementen elementen{PictureOverrides(QStringList())};
    clsAfwerking afwerking{PictureOverrides(QStringList())};
    Beslagplaatjes beslag{PictureOverrides(QStringList())};
    ControlPictureSource source;
    // Both 5.4 cm settings give a 165 member.
    double stileCm = 5.4, railCm = 5.4;
    QString stijl = QStringLiteral("rustiek");
};

bool shown(const cntKlep &c, const QString &name, int i = 0)
{
    return c.hasPart(name, i) && c.part(name, i).visible;
}

bool nineShown(const cntKlep &c, const QString &base, int i, bool exceptFive = false)
{
    for (int n = 1; n <= 9; ++n) {
        if (exceptFive && n == 5) continue;
        if (!shown(c, base + QString::number(n), i)) return false;
    }
    return true;
}

// A part that was never created counts as hidden.
bool nineHidden(const cntKlep &c, const QString &base, int i)
{
    for (int n = 1; n <= 9; ++n)
        if (shown(c, base + QString::number(n), i)) return false;
    return true;
}

TEST_F(KlepTest, ContraFlapWorkedExample)
{
    // "klep3" in contra, 1200 x 600, settings 5.4 cm.
    auto c = make(2, 1200, 600);
    // The flap is 1200 x 600 with a 165 frame. The panel is 1200 - 330 = 870 by 600 - 330 = 270.
    EXPECT_EQ(c->part("imgKlep1", 0).rect, QRectF(0, 0, 165, 165));
    EXPECT_EQ(c->part("imgKlep5", 0).rect, QRectF(165, 165, 870, 270));
    EXPECT_EQ(c->part("imgKlep9", 0).rect, QRectF(1035, 435, 165, 165));

    // One hinge, centred at the top edge.
    EXPECT_TRUE(shown(*c, "imgScharnier1", 0));
    // The hinge is centred: (1200 - 210) / 2 = 495.
    EXPECT_EQ(c->part("imgScharnier1", 0).rect, QRectF(495, 0, 210, 30));
    EXPECT_FALSE(shown(*c, "imgScharnier2", 0));
    EXPECT_FALSE(shown(*c, "imgScharnier1", 1));

    // One knob centred, top H - S + 30 with the 165-high knob picture.
    EXPECT_TRUE(shown(*c, "bslKlep1", 0));
    // The knob is centred at (1200 - 330) / 2 = 435, with top 600 - 165 + 30 = 465.
    EXPECT_EQ(c->part("bslKlep1", 0).rect, QRectF(435, 465, 330, 165));
    EXPECT_FALSE(shown(*c, "bslKlep2", 0));
    EXPECT_FALSE(shown(*c, "bslKlep1", 1));
}

TEST_F(KlepTest, WideFlapHasTwoKnobsAndTwoHinges)
{
    auto c = make(2, 1800, 600);
    // At 1800 wide there are two knobs at 0.123 x 1800 = 221.4 from either side. The right one
    // starts at 1800 - 221.4 - 330 = 1248.6. The hinges use the same inset, so the second is at
    // 1800 - 221.4 - 210 = 1368.6.
    EXPECT_DOUBLE_EQ(c->part("bslKlep1", 0).rect.left(), 221.4);
    EXPECT_DOUBLE_EQ(c->part("bslKlep2", 0).rect.left(), 1800 - 221.4 - 330);
    EXPECT_TRUE(shown(*c, "bslKlep2", 0));
    EXPECT_DOUBLE_EQ(c->part("imgScharnier1", 0).rect.left(), 221.4);
    EXPECT_DOUBLE_EQ(c->part("imgScharnier2", 0).rect.left(), 1368.6);
    EXPECT_TRUE(shown(*c, "imgScharnier2", 0));

    // The read-only geometry in whole twips, in the order knob 0 of both kinds, then knob 1.
    EXPECT_EQ(c->Beslagleft(0), 221);
    // 1248.6 rounds to 1249. Index 5 is beyond the knobs, and the getter answers 0.
    EXPECT_EQ(c->Beslagleft(1), 1249);
    EXPECT_EQ(c->Beslagleft(5), 0);
    EXPECT_EQ(c->Beslagtop(), 465);
    EXPECT_EQ(c->Beslagwidth(), 330);
    EXPECT_EQ(c->Beslagheight(), 165);
}

TEST_F(KlepTest, HardwarePlacementPerKind)
{
    struct Case {
        const char *what;
        qint16 soort;
        double w, h;
        qint16 code;
        double top;          // of every placed knob
        QList<double> lefts; // bslKlep1(0), bslKlep2(0), bslKlep1(1), bslKlep2(1); <0: hidden
    };
    // Both knobs of a wide front, and of each flap, sit at 0.123 of that width from its edges.
    const double q = 0.123;
    // Drawer-like fronts put the knob 0.242 x 600 = 145.2 down. The narrow one centres it: (1500 -
    // 330) / 2 = 585. Soort 8 makes 1500-wide flaps with two knobs each. On a 400-high flap, knob
    // code 9 sits at top 0, while the upright handle is centred on the 165 rail: (165 - 330) / 2 =
    // -82.5, left (1200 - 165) / 2 = 517.5.
    const QList<Case> cases = {
        {"drawer-like narrow", 1, 1500, 600, 9, 0.242 * 600, {585, -1, -1, -1}},
        {"drawer-like wide", 0, 2000, 600, 9, 0.242 * 600, {q * 2000, 2000 - q * 2000 - 330, -1, -1}},
        {"upright handle", 1, 1400, 600, 19, 0.242 * 600, {(1400 - 165) / 2.0, -1, -1, -1}},
        {"two flaps, one knob each",
         3,
         2400,
         600,
         9,
         465,
         {(1200 - 330) / 2.0, -1, 1200 + (1200 - 330) / 2.0, -1}},
        {"two flaps, four knobs",
         8,
         3000,
         700,
         9,
         700 - 165 + 30,
         {1500 * q, 1500 - 1500 * q - 330, 1500 + 1500 * q, 3000 - 1500 * q - 330}},
        {"low flap, knob in the top rail", 6, 1200, 400, 9, 0, {435, -1, -1, -1}},
        {"low flap, upright handle", 9, 1200, 400, 19, (165 - 330) / 2.0, {517.5, -1, -1, -1}},
        {"vlak keeps the group stile for the knob", 17, 1200, 600, 9, 465, {435, -1, -1, -1}},
    };
    // The order of entries in lefts, which matches Beslagleft's index order.
    const QList<QPair<QString, int>> knobs = {
        {"bslKlep1", 0}, {"bslKlep2", 0}, {"bslKlep1", 1}, {"bslKlep2", 1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        auto c = make(k.soort, k.w, k.h, 0, k.code);
        for (int i = 0; i < 4; ++i) {
            const ControlPart &p = c->part(knobs[i].first, knobs[i].second);
            if (k.lefts[i] < 0) {
                EXPECT_FALSE(p.visible) << i;
                continue;
            }
            EXPECT_TRUE(p.visible) << i;
            EXPECT_DOUBLE_EQ(p.rect.left(), k.lefts[i]) << i;
            EXPECT_DOUBLE_EQ(p.rect.top(), k.top) << i;
        }
    }
}

TEST_F(KlepTest, HingesPerKind)
{
    struct Case {
        qint16 soort;
        double w;
        double top;
        QList<double>
            lefts; // imgScharnier1(0), imgScharnier2(0), imgScharnier1(1), imgScharnier2(1); <0 hidden
    };
    // Soort 0 hangs its hinge on the bottom edge, 600 - 30 = 570. Soort 3 centres one hinge per
    // 1200 flap: 495 and 1200 + 495. Soort 13 makes 1500 flaps with two hinges each, at 0.123 x
    // 1500 = 184.5 and 1500 - 184.5 - 210. Soorts 1, 4, 5, 10, 11, 17 and 18 show none.
    const QList<Case> cases = {
        {0, 1200, 600 - 30, {495, -1, -1, -1}}, // bottom edge
        {1, 1200, 0, {-1, -1, -1, -1}},
        {4, 1800, 0, {-1, -1, -1, -1}},
        {5, 1800, 0, {-1, -1, -1, -1}},
        {7, 1800, 0, {221.4, 1368.6, -1, -1}},
        {12, 1200, 0, {495, -1, -1, -1}},
        {6, 1200, 0, {495, -1, -1, -1}},
        {9, 1200, 0, {495, -1, -1, -1}},
        {10, 1200, 0, {-1, -1, -1, -1}},
        {11, 1200, 0, {-1, -1, -1, -1}},
        {17, 1200, 0, {-1, -1, -1, -1}},
        {18, 2400, 0, {-1, -1, -1, -1}},
        {3, 2400, 0, {495, -1, 1695, -1}},
        {13, 3000, 0, {184.5, 1500 - 184.5 - 210, 1684.5, 3000 - 184.5 - 210}},
    };
    const QList<QPair<QString, int>> hinges = {
        {"imgScharnier1", 0}, {"imgScharnier2", 0}, {"imgScharnier1", 1}, {"imgScharnier2", 1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.soort);
        auto c = make(k.soort, k.w, 600);
        for (int i = 0; i < 4; ++i) {
            const ControlPart &p = c->part(hinges[i].first, hinges[i].second);
            EXPECT_EQ(p.visible, k.lefts[i] >= 0) << i;
            if (k.lefts[i] >= 0) {
                EXPECT_EQ(p.rect, QRectF(k.lefts[i], k.top, 210, 30)) << i;
            }
        }
        // Opened, no hinge shows.
        c->setStatus(1);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(c->part(hinges[i].first, hinges[i].second).visible) << i;
    }
}

TEST_F(KlepTest, DrawerLikeBorderShrinksOnSmallFronts)
{
    struct Case {
        double w, h, border_w, border_h;
    };
    // The border is 150 on each axis, but shrinks on the smallest sizes. At 250 it is 0.09 x 250 =
    // 22.5, kept as 22, and at 200 it is 18. A 300 side keeps 150. The two axes are independent,
    // so 250 x 600 gives 22 x 150.
    const QList<Case> cases = {
        {1200, 250, 150, 22}, // 0.09 x 250 = 22.5, whole part 22
        {1200, 300, 150, 150},
        {250, 600, 22, 150},
        {200, 200, 18, 18},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(k.w).arg(k.h).toStdString());
        auto c = make(0, k.w, k.h);
        EXPECT_EQ(c->part("imgLade1").rect, QRectF(0, 0, k.border_w, k.border_h));
        EXPECT_EQ(c->part("imgLade5").rect,
                  QRectF(k.border_w, k.border_h, k.w - 2 * k.border_w, k.h - 2 * k.border_h));
        EXPECT_EQ(c->part("imgLade9").rect,
                  QRectF(k.w - k.border_w, k.h - k.border_h, k.border_w, k.border_h));
        EXPECT_TRUE(nineShown(*c, "imgLade", 0));
    }
}

TEST_F(KlepTest, FramedFlapsWhichPiecesShowClosed)
{
    struct Case {
        qint16 soort;
        const char *frame; // the set that shows
        int flaps;
        bool bossing;
    };
    // Soorts 2, 3, 6, 10, 17 and 18 show the imgKlep set, and 7, 8, 9 and 11 show the imgDeurpen
    // set. The bossing soorts 12 and 13 show imgKlep without piece 5, plus all nine raised pieces.
    // Soorts 3, 8, 13 and 18 have two flaps.
    const QList<Case> cases = {
        {2, "imgKlep", 1, false},     {3, "imgKlep", 2, false},    {17, "imgKlep", 1, false},
        {18, "imgKlep", 2, false},    {6, "imgKlep", 1, false},    {10, "imgKlep", 1, false},
        {7, "imgDeurpen", 1, false},  {8, "imgDeurpen", 2, false}, {9, "imgDeurpen", 1, false},
        {11, "imgDeurpen", 1, false}, {12, "imgKlep", 1, true},    {13, "imgKlep", 2, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.soort);
        auto c = make(k.soort, 2400, 700);
        // The other frame set must stay hidden in both slots.
        const QString other = QString(k.frame) == "imgKlep" ? "imgDeurpen" : "imgKlep";
        EXPECT_TRUE(nineHidden(*c, "imgLade", 0));
        for (int slot = 0; slot < 2; ++slot) {
            const bool used = slot < k.flaps;
            EXPECT_TRUE(nineHidden(*c, other, slot));
            if (!used) {
                EXPECT_TRUE(nineHidden(*c, k.frame, slot));
                EXPECT_TRUE(nineHidden(*c, "imgDeurbossing", slot));
                continue;
            }
            EXPECT_TRUE(nineShown(*c, k.frame, slot, k.bossing));
            EXPECT_EQ(shown(*c, QString(k.frame) + "5", slot), !k.bossing);
            if (k.bossing)
                EXPECT_TRUE(nineShown(*c, "imgDeurbossing", slot));
            else
                EXPECT_TRUE(nineHidden(*c, "imgDeurbossing", slot));
        }
        // A knob at index 1 shows only when there is a second flap.
        EXPECT_EQ(shown(*c, "bslKlep1", 1), k.flaps == 2);
        EXPECT_FALSE(shown(*c, "imgZijkant"));
    }
}

TEST_F(KlepTest, TwoFlapsSplitAtHalfWidthAndVlakUsesNarrowFrame)
{
    auto two = make(3, 2400, 700);
    // The second flap starts at half of 2400. Each flap's panel is 1200 - 330 = 870 wide and 700 -
    // 330 = 370 high.
    EXPECT_EQ(two->part("imgKlep1", 1).rect, QRectF(1200, 0, 165, 165));
    EXPECT_EQ(two->part("imgKlep5", 0).rect, QRectF(165, 165, 870, 370));
    EXPECT_EQ(two->part("imgKlep3", 0).rect, QRectF(1035, 0, 165, 165));

    auto vlak = make(17, 1200, 600);
    // Vlak uses a fixed 150 frame: 1200 - 300 = 900 by 600 - 300 = 300.
    EXPECT_EQ(vlak->part("imgKlep5", 0).rect, QRectF(150, 150, 900, 300));

    // Rail and stile settings swap roles on a flap: left and right members are R wide.
    railCm = 6.7; // 201 -> 195 + 15 = 210
    auto pen = make(7, 1200, 600);
    // The left and right members take the 210 rail setting, so the panel is 1200 - 420 = 780 wide.
    // The top stays at the 165 stile.
    EXPECT_EQ(pen->part("imgDeurpen5", 0).rect, QRectF(210, 165, 780, 270));
}

TEST_F(KlepTest, RaisedPanelSitsInsideTheFrameWithBorder120)
{
    auto c = make(12, 1200, 800);
    // The raised set starts 120 inside the frame, at 285. Its centre is 870 - 240 = 630 by 800 -
    // 330 - 240 = 230.
    EXPECT_EQ(c->part("imgDeurbossing1", 0).rect, QRectF(165, 165, 120, 120));
    EXPECT_EQ(c->part("imgDeurbossing5", 0).rect, QRectF(285, 285, 630, 230));
    EXPECT_EQ(c->part("imgDeurbossing9", 0).rect, QRectF(915, 515, 120, 120));
}

TEST_F(KlepTest, TooSmallFlapKeepsItsPreviousMemberSizes)
{
    auto c = make(2, 1200, 600);
    // 300 is not wider than 2 x 165, so the member sizes stay as they were.
    c->Move(0, 0, 300, 600); // not wider than 2R
    EXPECT_EQ(c->part("imgKlep5", 0).rect, QRectF(165, 165, 870, 270));
    // The right corner still follows the new width: 300 - 165 = 135.
    EXPECT_DOUBLE_EQ(c->part("imgKlep3", 0).rect.left(), 135);
}

TEST_F(KlepTest, OpenedStatesShowTheInside)
{
    {
        SCOPED_TRACE("framed flap");
        auto c = make(2, 1200, 600, 1);
        EXPECT_TRUE(shown(*c, "imgZijkant"));
        // An opened framed flap shows an edge strip 90 high, 15 from the top, across the full
        // width.
        EXPECT_EQ(c->part("imgZijkant").rect, QRectF(0, 15, 1200, 90));
        EXPECT_TRUE(nineHidden(*c, "imgKlep", 0));
        EXPECT_FALSE(shown(*c, "bslKlep1", 0));
        EXPECT_FALSE(shown(*c, "imgSchot1"));
    }
    {
        SCOPED_TRACE("drawer-like flap");
        auto c = make(0, 1200, 600, 1);
        // A drawer-like front puts its strip near the bottom instead: 600 - 95 = 505.
        EXPECT_EQ(c->part("imgZijkant").rect, QRectF(0, 505, 1200, 90));
        EXPECT_TRUE(nineHidden(*c, "imgLade", 0));
        EXPECT_FALSE(shown(*c, "imgBovenplank"));
    }
    {
        SCOPED_TRACE("worktop with drawers");
        auto c = make(4, 2400, 600, 1);
        EXPECT_TRUE(nineHidden(*c, "imgLade", 0));
        EXPECT_TRUE(shown(*c, "imgSchot1"));
        // The partitions are 45 wide at 105 and at 2400 - 135 = 2265, and 510 high. The top shelf
        // spans between them, from 150 to 2265.
        EXPECT_EQ(c->part("imgSchot1").rect, QRectF(105, 0, 45, 510));
        EXPECT_EQ(c->part("imgSchot2").rect, QRectF(2265, 0, 45, 510));
        EXPECT_EQ(c->part("imgBovenplank").rect, QRectF(150, 15, 2115, 45));
        EXPECT_FALSE(shown(*c, "shpGreep1"));
        // Both small drawers, 525 wide, at 156 and W - 666; heights 0.09 x (H - 132) at the edges.
        const double edge = 0.09 * 468;
        for (int set = 0; set < 2; ++set) {
            const double x = set == 0 ? 156 : 2400 - 666;
            EXPECT_TRUE(nineShown(*c, "imgKleplade", set)) << set;
            EXPECT_EQ(c->part("imgKleplade1", set).rect, QRectF(x, 60, 150, edge));
            // The centre is 525 - 2 x 150 = 225 wide.
            EXPECT_EQ(c->part("imgKleplade5", set).rect, QRectF(x + 150, 60 + edge, 225, 468 - 2 * edge));
            EXPECT_EQ(c->part("imgKleplade9", set).rect.right(), x + 525);
        }
        EXPECT_TRUE(shown(*c, "bslKlep1", 1));
        EXPECT_TRUE(shown(*c, "bslKlep2", 1));
        // The knob is centred on the small drawer: (525 - 330) / 2 = 97.5.
        EXPECT_EQ(c->part("bslKlep1", 1).rect, QRectF(156 + 97.5, 187.5, 330, 165));
        EXPECT_EQ(c->part("bslKlep2", 1).rect, QRectF(2400 - 666 + 97.5, 187.5, 330, 165));
        EXPECT_FALSE(shown(*c, "bslKlep1", 0));
        EXPECT_FALSE(shown(*c, "bslKlep2", 0));

        // Closing again brings the front back and puts the small drawers away; they stay created.
        c->setStatus(0);
        EXPECT_TRUE(nineShown(*c, "imgLade", 0));
        EXPECT_TRUE(nineHidden(*c, "imgKleplade", 0));
        EXPECT_TRUE(nineHidden(*c, "imgKleplade", 1));
        // Closing hides the small drawers but keeps their parts.
        EXPECT_TRUE(c->hasPart("imgKleplade5", 1));
        EXPECT_FALSE(shown(*c, "bslKlep1", 1));
        EXPECT_FALSE(shown(*c, "imgSchot1"));
    }
    {
        SCOPED_TRACE("worktop with finger grips");
        auto c = make(5, 2000, 600, 1);
        EXPECT_TRUE(shown(*c, "shpGreep1"));
        EXPECT_TRUE(shown(*c, "shpGreep2"));
        EXPECT_EQ(c->part("shpGreep1").kind, PartKind::Ellipse);
        // Each grip is a 495 ellipse starting 246 from its side and 380 above the top, so it
        // reaches 115 into the front.
        EXPECT_EQ(c->part("shpGreep1").rect, QRectF(246, -380, 495, 495));
        EXPECT_EQ(c->part("shpGreep2").rect, QRectF(2000 - 246 - 495, -380, 495, 495));
        // With grips, the top shelf is 30 lower than the partitions.
        EXPECT_EQ(c->part("imgBovenplank").rect.height(), 510 - 30);
        // Kind 5 never creates a second small drawer.
        EXPECT_FALSE(c->hasPart("imgKleplade1", 1));
        EXPECT_TRUE(nineHidden(*c, "imgKleplade", 0));
        EXPECT_FALSE(shown(*c, "bslKlep1", 1));
    }
}

TEST_F(KlepTest, StatusTwoChangesNothing)
{
    for (qint16 soort : {0, 2, 4, 8}) {
        SCOPED_TRACE(soort);
        auto c = make(soort, 1800, 600);
        // Soorts 0, 2, 4 and 8 cover drawer-like, framed, worktop and two-flap fronts. For each,
        // status 2 must leave every name, visibility and rect as it was.
        const QList<ControlPart> before = c->parts();
        c->setStatus(2);
        ASSERT_EQ(c->parts().size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            EXPECT_EQ(c->parts()[i].name, before[i].name);
            EXPECT_EQ(c->parts()[i].visible, before[i].visible)
                << before[i].name.toStdString() << before[i].index;
            EXPECT_EQ(c->parts()[i].rect, before[i].rect) << before[i].name.toStdString();
        }
    }
}

TEST_F(KlepTest, KnobsFollowAHandleOfAnotherSize)
{
    // The hardware can arrive after the size; the knobs then move to suit the new picture.
    auto c = make(2, 1200, 600, 0, 9);
    // After a change of code, the knob takes the new picture's size and is centred again: (1200 -
    // 165) / 2 = 517.5. Its top stays at 465.
    c->setBeslag(19);
    EXPECT_EQ(c->part("bslKlep1", 0).rect, QRectF((1200 - 165) / 2.0, 465, 165, 330));
    // Code 0 empties the picture, but the knob width keeps the 165 of code 19.
    c->setBeslag(0);
    EXPECT_TRUE(c->part("bslKlep1", 0).picture.isEmpty());
    EXPECT_EQ(c->Beslagwidth(), 165);
}

TEST_F(KlepTest, GlassPanelOnlyForGlas1)
{
    auto c = make(2, 1200, 600);
    // Glass 1 puts clear glass only into piece 5, in both frame sets and both slots, including
    // slots the flap does not show.
    c->setGlas(1);
    EXPECT_TRUE(c->part("imgKlep5", 0).picture.sameAs(source.doorClearGlass()));
    EXPECT_TRUE(c->part("imgDeurpen5", 1).picture.sameAs(source.doorClearGlass()));
    EXPECT_FALSE(c->part("imgKlep4", 0).picture.sameAs(source.doorClearGlass()));
    // Glass 3 puts the panel back to wood, at colour 0.
    c->setGlas(3);
    EXPECT_TRUE(c->part("imgKlep5", 0).picture.sameAs(elementen.Getelement(0, "deurcontra5")));
}

TEST_F(KlepTest, PicturesByWoodColourAndProfile)
{
    struct Case {
        qint16 soort;
        const char *wood;
        qint16 kleur;
        const char *part;
        int index;
        const char *name; // as the library knows it
    };
    // Wood "eiken" prefixes the library name. The top shelf and edge strip use contra piece 5 on a
    // finger-grip worktop, and the interior uses "openvak".
    const QList<Case> cases = {
        {0, "grenen", 0, "imgLade1", 0, "lade1"},
        {0, "eiken", 2, "imgLade5", 0, "eikenlade5"},
        {2, "eiken", 1, "imgKlep3", 1, "eikendeurcontra3"},
        {17, "eiken", 1, "imgKlep5", 0, "eikendeurvlak5"},
        {18, "grenen", 2, "imgKlep9", 1, "deurvlak9"},
        {7, "eiken", 0, "imgDeurpen5", 0, "eikendeurpen5"},
        {12, "eiken", 2, "imgDeurbossing2", 1, "eikendeurbossing2"},
        {5, "eiken", 1, "imgBovenplank", 0, "eikendeurcontra5"},
        {5, "grenen", 1, "imgZijkant", 0, "deurcontra5"},
        {4, "eiken", 2, "imgOpenvak", 0, "eikenopenvak"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        auto c = make(k.soort, 1800, 600);
        c->sethoutsoort(k.wood);
        c->setKleur(k.kleur);
        const Picture expected = elementen.Getelement(k.kleur, k.name);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(c->part(k.part, k.index).picture.sameAs(expected));
    }

    // The second small drawer, made later, follows colour changes like the first.
    auto w = make(4, 2400, 600, 1);
    w->setKleur(2);
    EXPECT_TRUE(w->part("imgKleplade7", 1).picture.sameAs(elementen.Getelement(2, "lade7")));
}

TEST_F(KlepTest, SameWoodTextDoesNotReloadPictures)
{
    int asked = 0;
    // Replaces the source's element lookup so every picture request is counted.
    source.element = [&](qint16 kleur, const QString &name) {
        ++asked;
        return elementen.Getelement(kleur, name);
    };
    auto c = make(2, 1200, 600);
    c->sethoutsoort("eiken");
    const int afterChange = asked;
    EXPECT_GT(afterChange, 0);
    // Setting the same wood again must request no pictures.
    c->sethoutsoort("eiken");
    EXPECT_EQ(asked, afterChange);
    EXPECT_TRUE(c->part("imgKlep1").picture.sameAs(elementen.Getelement(0, "eikendeurcontra1")));
}

TEST_F(KlepTest, HingePicturesFollowScharnieren)
{
    struct Case {
        qint16 code;
        const char *name; // nullptr: no picture
    };
    // Code 0 selects the bronze hinge and code 1 the stainless one, both under the wood "grenen".
    // Codes 2 and -1 leave the hinges without a picture.
    const QList<Case> cases = {{0, "bronzenscharnier2"}, {1, "rvsscharnier2"}, {2, nullptr}, {-1, nullptr}};
    // Soort 3 has two flaps, so both hinge pairs exist to be checked.
    auto c = make(3, 3000, 600);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.code);
        c->setScharnieren(k.code);
        for (int pair = 0; pair < 2; ++pair)
            for (const char *hinge : {"imgScharnier1", "imgScharnier2"}) {
                const Picture &p = c->part(hinge, pair).picture;
                if (!k.name) {
                    EXPECT_TRUE(p.isEmpty());
                    continue;
                }
                const Picture expected = afwerking.getPicture("grenen", k.name);
                ASSERT_FALSE(expected.isEmpty());
                EXPECT_TRUE(p.sameAs(expected));
            }
    }
}

TEST_F(KlepTest, InteriorIsOnePictureOrRomanticStrips)
{
    auto c = make(2, 1300, 600, 1);
    // With the rustic style the interior is one picture of the whole flap, drawn first.
    EXPECT_EQ(c->part("imgOpenvak").rect, QRectF(0, 0, 1300, 600));
    EXPECT_EQ(c->parts().front().name, "imgOpenvak");

    stijl = "romantisch";
    // Move alone lays the flap out again with the new style. The strips are 420 wide, so 1300
    // gives four: 0, 420, 840 and 1260.
    c->Move(0, 0, 1300, 650);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(shown(*c, "imgOpenvak", i)) << i;
        EXPECT_EQ(c->part("imgOpenvak", i).rect, QRectF(420 * i, 0, 420, 650)) << i;
    }
    EXPECT_FALSE(c->hasPart("imgOpenvak", 4));
    // Strips lie behind every other part.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c->parts()[i].name, "imgOpenvak");

    // Back to a style that is not romantic, one picture shows again and the extra strips are
    // hidden.
    stijl = "modern";
    c->Move(0, 0, 1300, 600);
    EXPECT_TRUE(shown(*c, "imgOpenvak", 0));
    EXPECT_FALSE(shown(*c, "imgOpenvak", 1));
}

} // namespace

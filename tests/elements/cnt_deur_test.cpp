/*
 * Tests how a door control (cntDeur) lays itself out against the program's real picture libraries.
 * The checks cover the rectangle and visibility of every named, indexed part, where knobs and
 * hinges go, which library picture each part carries, and the order parts are drawn in.
 * DoorFixture builds the libraries once and binds them into a ControlPictureSource. The source's
 * group settings are lambdas that read the fixture's own fields, so a test can change a setting
 * and see it at the next layout. door() creates a door, sets its properties and then sizes it,
 * which triggers the layout the assertions read. Parameterised suites run the same checks over
 * tables of states, glass kinds and pictures.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/cnt_deur.h"
#include "elements/control_painter.h"
#include "pictures/hardware_pictures.h"
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace
{

// Soort = 6 x profile + kind.
constexpr int kContra = 0, kPen = 6, kBossing = 12, kVlak = 18;

// The program's real picture libraries, made once for all tests (painting them takes a while).
struct Libraries {
    clsElementen elementen;
    clsAfwerking afwerking;
    Beslagplaatjes beslag;
};

// A door with the group's stile and rail at 5.4 cm.
struct DoorFixture : ::testing::Test {
    // Static, so every test of this fixture and of the derived parameterised fixtures shares one
    // set of libraries. Each suite calls SetUpTestSuite, and the null check makes sure only the
    // first call builds them. Nothing shown ever resets libs, so the libraries live until the
    // program ends.
    static inline std::unique_ptr<Libraries> libs;
    static void SetUpTestSuite()
    {
        if (!libs) libs = std::make_unique<Libraries>();
    }
    // These references are bound when each fixture is constructed, which is after SetUpTestSuite
    // has run, so libs is already non-null here.
    clsElementen &elementen = libs->elementen;
    clsAfwerking &afwerking = libs->afwerking;
    Beslagplaatjes &beslag = libs->beslag;
    // A fresh source for each test, so its lambdas point at this test's fields and not at those of
    // an earlier test.
    ControlPictureSource source;
    // In centimetres. Through FrameMeasure, 5.4 gives a 165 frame for both the stile and the rail.
    double stile = 5.4, rail = 5.4;
    QString stijl = QStringLiteral("rustiek");
    // While this is true the door does no layout; NoLayoutWhileForm5IsActive shows this.
    bool form5 = false;

    DoorFixture()
    {
        source.bindLibraries(elementen, afwerking, beslag);
        // The lambdas capture this and are called at each layout. A later change to stile
        // therefore shows at the next layout without rebinding. The doors a test makes are
        // destroyed before the fixture, so the captured pointer stays valid.
        source.breedteStijlDeur = [this] { return stile; };
        source.hoogteRegelDeur = [this] { return rail; };
        source.stijl = [this] { return stijl; };
        source.form5Active = [this] { return form5; };
    }

    // Soort, glass and status are set before Move, so the layout that Move starts already sees all
    // three and uses the requested size.
    std::unique_ptr<cntDeur> door(int soort, double w, double h, int glas = 0, int status = 0)
    {
        auto d = std::make_unique<cntDeur>(QStringLiteral("imgDeur1"), 0, &source);
        d->setSoort(static_cast<qint16>(soort));
        d->setGlas(static_cast<qint16>(glas));
        d->setStatus(static_cast<qint16>(status));
        d->Move(0, 0, w, h);
        return d;
    }
};

// Each edge is compared on its own with EXPECT_DOUBLE_EQ. Fractional values such as 2841.875 then
// match within rounding, and a failure names the part, its index and the edge that is wrong.
void ExpectRect(const cntDeur &d, const char *name, int index, QRectF want)
{
    const QRectF got = d.part(QString::fromLatin1(name), index).rect;
    EXPECT_DOUBLE_EQ(got.left(), want.left()) << name << "(" << index << ") left";
    EXPECT_DOUBLE_EQ(got.top(), want.top()) << name << "(" << index << ") top";
    EXPECT_DOUBLE_EQ(got.width(), want.width()) << name << "(" << index << ") width";
    EXPECT_DOUBLE_EQ(got.height(), want.height()) << name << "(" << index << ") height";
}

// hasPart is checked first, so a part the door never created counts as hidden rather than being
// looked up.
bool Shown(const cntDeur &d, const QString &name, int index)
{
    return d.hasPart(name, index) && d.part(name, index).visible;
}

// The centimetre value times 30 is rounded down to a multiple of 15 and then 15 is added. An exact
// multiple still gets the extra 15, so 5.0 gives 150 + 15 = 165.
TEST(CntDeurMeasures, FrameMeasureRoundsDownToFifteenAndAddsFifteen)
{
    EXPECT_EQ(cntDeur::FrameMeasure(5.4), 165); // 162 -> 150 + 15
    EXPECT_EQ(cntDeur::FrameMeasure(6.7), 210); // 201 -> 195 + 15
    EXPECT_EQ(cntDeur::FrameMeasure(1.8), 60);  // 54 -> 45 + 15
    EXPECT_EQ(cntDeur::FrameMeasure(5.0), 165); // 150 exactly is already a multiple
}

TEST_F(DoorFixture, TallContraDoorHasTheWorkedMeasures)
{
    // At 4500 high the door is taller than 4200, so it gets a middle rail. The inner height is
    // 4500 - 2 x 165 = 4170, and it splits into 2780 above and 1390 below, a 2 : 1 ratio. The
    // split falls at 165 + 2780 = 2945.
    auto d = door(kContra, 1500, 4500);
    ASSERT_TRUE(d->hasMiddleRail());
    ExpectRect(*d, "imgDeur1", 0, {0, 0, 165, 165});
    ExpectRect(*d, "imgDeur3", 0, {1335, 0, 165, 165});
    ExpectRect(*d, "imgDeur4", 0, {0, 165, 165, 4170});
    ExpectRect(*d, "imgDeur5", 0, {165, 165, 1170, 2780});
    ExpectRect(*d, "imgDeur10", 0, {165, 2945, 1170, 1390});
    ExpectRect(*d, "imgDeur8", 0, {165, 4335, 1170, 165});
    // The rail pieces are 1.25 x 165 = 206.25 high and centred on the split: 2945 - 103.125 =
    // 2841.875. The three pieces span the outer stiles and the panel width.
    ExpectRect(*d, "imgContradubbel1", 0, {0, 2841.875, 165, 206.25});
    ExpectRect(*d, "imgContradubbel2", 0, {165, 2841.875, 1170, 206.25});
    ExpectRect(*d, "imgContradubbel3", 0, {1335, 2841.875, 165, 206.25});
    for (const char *n :
         {"imgContradubbel1", "imgContradubbel2", "imgContradubbel3", "imgDeur10", "imgDeur5"})
        EXPECT_TRUE(Shown(*d, QString::fromLatin1(n), 0)) << n;
}

TEST_F(DoorFixture, VlakDoorUsesFixedFrameAndNoMiddleRail)
{
    // The vlak profile uses a fixed 150 frame whatever the group stile is. The inner panel is 1500
    // - 300 = 1200 wide and 4500 - 300 = 4200 high, and the door gets no middle rail even at this
    // height.
    auto d = door(kVlak, 1500, 4500);
    EXPECT_FALSE(d->hasMiddleRail());
    ExpectRect(*d, "imgDeur1", 0, {0, 0, 150, 150});
    ExpectRect(*d, "imgDeur5", 0, {150, 150, 1200, 4200});
    ExpectRect(*d, "imgDeur9", 0, {1350, 4350, 150, 150});
    EXPECT_FALSE(Shown(*d, "imgContradubbel2", 0));
    EXPECT_FALSE(Shown(*d, "imgDeur10", 0));
    // The knob still sits in a stile of the group's width.
    d->setBeslag(5);
    // The knob is still centred on a 165 stile at the right edge. The offset (165 - 330) / 2 =
    // -82.5 puts its left at 1500 + 82.5 - 330 = 1252.5, so it overhangs the door by 82.5.
    EXPECT_DOUBLE_EQ(d->part("bslDeur9", 0).rect.left(), 1500 - (165 - 330) / 2.0 - 330);
}

TEST_F(DoorFixture, PenDoorUsesItsOwnFrameAndRail)
{
    // A kind-2 door of the pen profile has two leaves. Both slots show the pen frame, the pen
    // middle rail and the lower pen panel, while the contra pieces stay hidden.
    auto d = door(kPen + 2, 2000, 4800);
    for (int slot : {0, 1}) {
        EXPECT_TRUE(Shown(*d, "imgDeurpen1", slot));
        EXPECT_TRUE(Shown(*d, "imgPendubbel2", slot));
        EXPECT_TRUE(Shown(*d, "imgDeurpen10", slot));
        EXPECT_FALSE(Shown(*d, "imgDeur1", slot));
        EXPECT_FALSE(Shown(*d, "imgContradubbel2", slot));
    }
    // Two leaves of (W + 1) / 2; the second ends at W.
    ExpectRect(*d, "imgDeurpen1", 1, {1000.5, 0, 165, 165});
    // The second leaf's right corner sits at W - 165 = 1835.
    ExpectRect(*d, "imgDeurpen3", 1, {1835, 0, 165, 165});
    // The top rail piece starts after the corner, at 1000.5 + 165 = 1165.5, and is (W + 1) / 2 - 2
    // x 165 = 670.5 wide.
    ExpectRect(*d, "imgDeurpen2", 1, {1165.5, 0, 670.5, 165});
}

TEST_F(DoorFixture, DoorOfExactly4200IsNotTall)
{
    // The middle-rail threshold is strict. At exactly 4200 the panel takes the whole inner height
    // 4200 - 330 = 3870, and setHeight(4201) is enough to bring the rail back.
    auto d = door(kContra, 1500, 4200);
    EXPECT_FALSE(d->hasMiddleRail());
    ExpectRect(*d, "imgDeur5", 0, {165, 165, 1170, 3870});
    EXPECT_FALSE(Shown(*d, "imgContradubbel1", 0));
    d->setHeight(4201);
    EXPECT_TRUE(Shown(*d, "imgContradubbel1", 0));
}

TEST_F(DoorFixture, GroupSettingShowsAtNextLayout)
{
    // The stile setting goes from 6.7 to 210, while the rail stays at 165. setStatus with the
    // unchanged status still lays the door out again, and only the corner width follows the stile.
    auto d = door(kContra, 1500, 3000);
    stile = 6.7;
    d->setStatus(0);
    ExpectRect(*d, "imgDeur1", 0, {0, 0, 210, 165});
}

TEST_F(DoorFixture, NarrowOrLowLeafKeepsItsPreviousSizes)
{
    // Both sides of 300 are no larger than 2 x 165 = 330, so the layout is skipped. The panel
    // keeps its 1500 x 3000 sizes: 1170 wide and 3000 - 330 = 2670 high.
    auto d = door(kContra, 1500, 3000);
    d->Move(0, 0, 300, 300); // 300 is not wider or higher than two 165 stiles
    ExpectRect(*d, "imgDeur5", 0, {165, 165, 1170, 2670});
}

TEST_F(DoorFixture, RaisedPanelOfShortAndTallBossingDoor)
{
    // In the bossing profile the raised panel sits 120 inside the frame: 165 + 120 = 285. It is
    // 1170 - 240 = 930 wide and 2670 - 240 = 2430 high. On a short door the lower raised set
    // (index 3) and the flat panel stay hidden.
    auto shortDoor = door(kBossing, 1500, 3000);
    ExpectRect(*shortDoor, "imgDeurbossing1", 0, {165, 165, 120, 120});
    ExpectRect(*shortDoor, "imgDeurbossing2", 0, {285, 165, 930, 120});
    ExpectRect(*shortDoor, "imgDeurbossing5", 0, {285, 285, 930, 2430});
    ExpectRect(*shortDoor, "imgDeurbossing9", 0, {1215, 2715, 120, 120});
    EXPECT_TRUE(Shown(*shortDoor, "imgDeurbossing5", 0));
    EXPECT_FALSE(Shown(*shortDoor, "imgDeurbossing5", 3));
    EXPECT_FALSE(Shown(*shortDoor, "imgDeur5", 0));

    // Tall: upper panel down to the rail (top 2841.875), lower one from its bottom (3048.125).
    auto tall = door(kBossing, 1500, 4500);
    // The upper raised panel ends at the rail top, so its lower corner is at 2841.875 - 120 =
    // 2721.875. Its side piece is therefore 2721.875 - 285 = 2436.875 high.
    ExpectRect(*tall, "imgDeurbossing7", 0, {165, 2721.875, 120, 120});
    ExpectRect(*tall, "imgDeurbossing4", 0, {165, 285, 120, 2436.875});
    // The lower raised set starts below the rail at 2841.875 + 206.25 = 3048.125 and ends 120
    // above the bottom rail, at 4335 - 120 = 4215. That makes its side piece 4215 - 3168.125 =
    // 1046.875 high.
    ExpectRect(*tall, "imgDeurbossing1", 3, {165, 3048.125, 120, 120});
    ExpectRect(*tall, "imgDeurbossing6", 3, {1215, 3168.125, 120, 1046.875});
    ExpectRect(*tall, "imgDeurbossing7", 3, {165, 4215, 120, 120});
    EXPECT_TRUE(Shown(*tall, "imgDeurbossing5", 3));
    EXPECT_FALSE(Shown(*tall, "imgDeur10", 0));
}

// Which parts a state shows, per leaf slot and for the strips and knobs.
struct StateCase {
    // The label for the case, printed with each failure.
    const char *what;
    int soort;
    int status;
    int glas;
    double h;
    // Slot indices whose frame pieces, other than piece 5, must show. Every slot from 0 to 2 that
    // is not listed must have them hidden.
    std::vector<int> closedSlots; // slots whose frame shows
    std::vector<int> edgeStrips;  // imgZijkant shown
    // Indices of imgZijschot that must show.
    std::vector<int> insertStrips;
    // Indices of bslDeur9 that must show, out of 0 to 2.
    std::vector<int> knobs;
};

class DoorStateTest : public DoorFixture, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(DoorStateTest, ShowsWhatTheStateAsks)
{
    const StateCase &c = GetParam();
    // Every case uses a 2400-wide door. Only the height, glass and status come from the table.
    auto d = door(c.soort, 2400, c.h, c.glas, c.status);
    // The frame set to check follows the door's profile, because pen doors draw their frame as
    // imgDeurpen pieces.
    const QString frame =
        d->profile() == cntDeur::Pen ? QStringLiteral("imgDeurpen") : QStringLiteral("imgDeur");
    for (int slot = 0; slot < 3; ++slot) {
        const bool closed =
            std::find(c.closedSlots.begin(), c.closedSlots.end(), slot) != c.closedSlots.end();
        // Piece 5, the panel, is left out. Whether it shows depends on the glass as well as the
        // state.
        for (int n : {1, 2, 3, 4, 6, 7, 8, 9})
            EXPECT_EQ(Shown(*d, frame + QString::number(n), slot), closed)
                << c.what << " slot " << slot << " piece " << n;
    }
    for (int i = 0; i < 3; ++i) {
        auto in = [&](const std::vector<int> &v) { return std::find(v.begin(), v.end(), i) != v.end(); };
        // Only two edge strips and two insert strips exist, but the door can have three knobs.
        if (i < 2) {
            EXPECT_EQ(Shown(*d, "imgZijkant", i), in(c.edgeStrips)) << c.what << " edge strip " << i;
            EXPECT_EQ(Shown(*d, "imgZijschot", i), in(c.insertStrips)) << c.what << " insert strip " << i;
        }
        EXPECT_EQ(Shown(*d, "bslDeur9", i), in(c.knobs)) << c.what << " knob " << i;
    }
}

// For hinged kinds, status 1 opens the leaf: its frame hides and its edge strip shows. Kind 3 also
// shows its insert strips. For kind 4, status 1 or 2 opens the left or right leaf, and for kind 5,
// status n opens leaf n - 1. A sliding leaf that is open hides its frame and its knob but shows no
// strip. The last case uses the pen profile with glass 1, so the pen frame pieces are the ones
// checked.
INSTANTIATE_TEST_SUITE_P(
    States, DoorStateTest,
    ::testing::Values(
        StateCase{"left door closed", kContra + 0, 0, 0, 3000, {0}, {}, {}, {0}},
        StateCase{"left door open", kContra + 0, 1, 0, 3000, {}, {0}, {}, {}},
        StateCase{"right door closed", kContra + 1, 0, 0, 3000, {1}, {}, {}, {0}},
        StateCase{"right door open", kContra + 1, 1, 0, 3000, {}, {1}, {}, {}},
        StateCase{"2 deuren open", kPen + 2, 1, 0, 3000, {}, {0, 1}, {}, {}},
        StateCase{"2 inschuifdeuren open", kContra + 3, 1, 0, 3000, {}, {0, 1}, {0, 1}, {}},
        StateCase{"2 inschuifdeuren closed", kContra + 3, 0, 0, 3000, {0, 1}, {}, {}, {0, 1}},
        StateCase{"2 schuifdeuren left open", kContra + 4, 1, 0, 3000, {1}, {}, {}, {1}},
        StateCase{"2 schuifdeuren right open", kContra + 4, 2, 0, 3000, {0}, {}, {}, {0}},
        StateCase{"3 schuifdeuren closed", kVlak + 5, 0, 0, 3000, {0, 1, 2}, {}, {}, {0, 1, 2}},
        StateCase{"3 schuifdeuren first open", kBossing + 5, 1, 0, 3000, {1, 2}, {}, {}, {1, 2}},
        StateCase{"3 schuifdeuren middle open", kContra + 5, 2, 0, 3000, {0, 2}, {}, {}, {0, 2}},
        StateCase{"3 schuifdeuren right open", kPen + 5, 3, 1, 3000, {0, 1}, {}, {}, {0, 1}}));

// Panels of the bossing profile by glass: which of the flat panels and raised panels show.
struct BossingGlassCase {
    // The glass code of the door under test.
    int glas;
    // The door height. Above 4200 the door has a lower panel.
    double h;
    // panel5 and panel10 are the flat upper and lower panels. upperRaised and lowerRaised are the
    // raised-panel centres at index 0 and index 3.
    bool panel5, panel10, upperRaised, lowerRaised;
};

class BossingGlassTest : public DoorFixture, public ::testing::WithParamInterface<BossingGlassCase>
{
};

TEST_P(BossingGlassTest, GlassReplacesTheRaisedPanel)
{
    const BossingGlassCase &c = GetParam();
    auto d = door(kBossing, 1500, c.h, c.glas);
    EXPECT_EQ(Shown(*d, "imgDeur5", 0), c.panel5);
    EXPECT_EQ(Shown(*d, "imgDeur10", 0), c.panel10);
    EXPECT_EQ(Shown(*d, "imgDeurbossing5", 0), c.upperRaised);
    EXPECT_EQ(Shown(*d, "imgDeurbossing5", 3), c.lowerRaised);
    EXPECT_TRUE(Shown(*d, "imgDeur1", 0));
}

// With glass 0 the raised panels replace both flat panels. Glass 1 shows flat panels only. Glass 3
// shows a flat upper panel over a raised lower one. Glass 4 shows only the flat upper panel. In
// every case the frame corner stays visible.
INSTANTIATE_TEST_SUITE_P(Glass, BossingGlassTest,
                         ::testing::Values(BossingGlassCase{0, 3000, false, false, true, false},
                                           BossingGlassCase{0, 4500, false, false, true, true},
                                           BossingGlassCase{1, 3000, true, false, false, false},
                                           BossingGlassCase{1, 4500, true, true, false, false},
                                           BossingGlassCase{3, 4500, true, false, false, true},
                                           BossingGlassCase{4, 4500, true, false, false, false}));

TEST_F(DoorFixture, KnobsSitInTheirStilesPerKind)
{
    struct Case {
        int kind;
        std::vector<double> lefts; // knob i left, with s = 165 and a 330 x 165 knob
    };
    // With a 165 stile and a 330-wide knob the offset is -82.5, so every knob overhangs its stile
    // by 82.5 on each side.
    const double w = 2400, h = 3000, off = (165 - 330) / 2.0; // -82.5: the knob is wider than the stile
    // Kind 0 puts its knob at the right edge, and kind 1 at the left. Kinds 2 and 3 put theirs on
    // either side of the middle. Kind 4 uses the two outer edges. Kind 5 puts one at the left, one
    // at the right edge of the second leaf (2W/3) and one at the right. For example, kind 2 gives
    // 1200 + 82.5 - 330 = 952.5 and 1200 - 82.5 = 1117.5.
    const std::vector<Case> cases = {
        {0, {w - off - 330}},
        {1, {off}},
        {2, {w / 2 - off - 330, w / 2 + off}},
        {3, {w / 2 - off - 330, w / 2 + off}},
        {4, {off, w - off - 330}},
        {5, {off, 2 * w / 3 - off - 330, w - off - 330}},
    };
    for (const Case &c : cases) {
        auto d = door(kContra + c.kind, w, h);
        d->setBeslag(5);
        // Every expected left assumes code 5 gives a 330 x 165 picture, so the test stops if it
        // does not.
        ASSERT_EQ(d->Beslagwidth(), 330);
        ASSERT_EQ(d->Beslagheight(), 165);
        for (size_t i = 0; i < c.lefts.size(); ++i) {
            EXPECT_DOUBLE_EQ(d->part("bslDeur9", int(i)).rect.left(), c.lefts[i])
                << "kind " << c.kind << " knob " << i;
            // Knobs are centred vertically: (3000 - 165) / 2 = 1417.5.
            EXPECT_DOUBLE_EQ(d->part("bslDeur9", int(i)).rect.top(), (h - 165) / 2);
        }
    }
}

TEST_F(DoorFixture, UprightKnobTakesItsOwnSizeAndHalfTwipsRoundToEven)
{
    auto d = door(kContra, 1000, 3000);
    // An upright knob is no wider than the stile, so the offset is 0 and its left is 1000 - 165 =
    // 835.
    d->setBeslag(14); // 165 x 330, upright
    EXPECT_EQ(d->Beslagwidth(), 165);
    EXPECT_EQ(d->Beslagheight(), 330);
    EXPECT_EQ(d->Beslagleft(0), 835); // 1000 - 0 - 165
    d->setBeslag(5);
    // Code 5 gives 1000 + 82.5 - 330 = 752.5. The integer getters round halves to even, so 752.5
    // becomes 752 and the top of 1417.5 becomes 1418.
    EXPECT_DOUBLE_EQ(d->part("bslDeur9", 0).rect.left(), 752.5);
    EXPECT_EQ(d->Beslagleft(0), 752);
    EXPECT_EQ(d->Beslagtop(), 1418); // 1417.5
    // Index 7 is beyond the door's knobs, and the getter answers 0 for it.
    EXPECT_EQ(d->Beslagleft(7), 0);

    // Code 0 leaves the knob without a picture, but Beslagwidth still reports the 330 from code 5.
    d->setBeslag(0);
    EXPECT_TRUE(d->part("bslDeur9", 0).picture.isEmpty());
    EXPECT_EQ(d->Beslagwidth(), 330);
}

TEST_F(DoorFixture, HingesPerKindAndProfile)
{
    struct Case {
        int soort;
        // The x of both hinges in each pair; nullopt means the pair must be hidden.
        std::optional<double> pair0, pair1; // x of the hinge pair, none = hidden
    };
    const double w = 2400, h = 3000;
    // Only the hinged kinds 0, 1 and 2 of a framed profile show hinges. Kinds 3 to 5 and every
    // vlak door show none.
    const std::vector<Case> cases = {
        {kContra + 0, 0.0, std::nullopt},
        {kContra + 1, w - 30, std::nullopt},
        {kPen + 2, 0.0, w - 30},
        {kContra + 3, std::nullopt, std::nullopt},
        {kBossing + 4, std::nullopt, std::nullopt},
        {kContra + 5, std::nullopt, std::nullopt},
        {kVlak + 0, std::nullopt, std::nullopt},
        {kVlak + 2, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        // Both statuses are checked, so hinges show on a hinged door whether it is open or closed.
        for (int status : {0, 1}) {
            auto d = door(c.soort, w, h, 0, status);
            const std::optional<double> want[2] = {c.pair0, c.pair1};
            for (int pair = 0; pair < 2; ++pair) {
                EXPECT_EQ(Shown(*d, "imgScharnier1", pair), want[pair].has_value())
                    << c.soort << " pair " << pair;
                EXPECT_EQ(Shown(*d, "imgScharnier2", pair), want[pair].has_value())
                    << c.soort << " pair " << pair;
                if (want[pair]) {
                    // The top hinge is 0.123 x 3000 = 369 down and 30 x 210. The bottom hinge sits
                    // the same distance from the bottom: 3000 - 369 - 210 = 2421.
                    ExpectRect(*d, "imgScharnier1", pair, {*want[pair], 0.123 * h, 30, 210});
                    ExpectRect(*d, "imgScharnier2", pair, {*want[pair], h - 0.123 * h - 210, 30, 210});
                }
            }
        }
    }
}

TEST_F(DoorFixture, HingePicturesFollowScharnieren)
{
    // Hinge pictures are looked up under the wood "grenen". A new door already carries the bronze
    // hinge, so no call to setScharnieren is needed to load it.
    auto d = door(kContra + 2, 2400, 3000);
    const Picture bronze = afwerking.getPicture("grenen", "bronzenscharnier1");
    const Picture rvs = afwerking.getPicture("grenen", "rvsscharnier1");
    ASSERT_FALSE(bronze.isEmpty());
    EXPECT_TRUE(d->part("imgScharnier2", 1).picture.sameAs(bronze)); // loaded when the door was made
    d->setScharnieren(1);
    EXPECT_TRUE(d->part("imgScharnier1", 0).picture.sameAs(rvs));
    EXPECT_TRUE(d->part("imgScharnier2", 1).picture.sameAs(rvs));
    // Code 2 leaves the hinges without a picture.
    d->setScharnieren(2);
    EXPECT_TRUE(d->part("imgScharnier1", 1).picture.isEmpty());
}

TEST_F(DoorFixture, GlazingBarsSplitThePanelIntoEqualPanes)
{
    // 1500 wide: panel 1170 gives one column by the 750 rule, raised to 2; 1670 high gives 2 rows.
    auto d = door(kContra, 1500, 2000, 4);
    // The panel is 1170 x 1670. Two columns around one 90-wide bar are (1170 - 90) / 2 = 540 wide,
    // so the bar starts at 165 + 540. Two rows give (1670 - 90) / 2 = 790.
    ExpectRect(*d, "imgVerticaal", 0, {165 + 540, 165, 90, 1670});
    ExpectRect(*d, "imgHorizontaal", 0, {165, 165 + 790, 1170, 90});
    EXPECT_TRUE(Shown(*d, "imgVerticaal", 0));
    // Only one vertical bar is created; there is no spare index 1.
    EXPECT_FALSE(d->hasPart("imgVerticaal", 1));

    // Three sliding leaves of 2000 / 3: each panel 336.67 wide gets no vertical bar; a 3930-high
    // panel gets 5 rows, so four horizontal bars per leaf, offset by the leaf.
    auto three = door(kContra + 5, 2000, 4260, 4);
    EXPECT_FALSE(Shown(*three, "imgVerticaal", 0));
    // Each leaf is 2001 / 3 = 667 wide, so its panel is 667 - 330 = 337 wide. The bars of leaf n
    // use indices 4n to 4n + 3. Each row is (3930 - 360) / 5 = 714 high.
    const double lw = 2001.0 / 3, paneH = (3930 - 4 * 90) / 5.0;
    for (int leaf = 0; leaf < 3; ++leaf)
        for (int i = 0; i < 4; ++i)
            ExpectRect(*three, "imgHorizontaal", leaf * 4 + i,
                       {leaf * lw + 165, 165 + (i + 1) * paneH + i * 90, lw - 330, 90});
    EXPECT_FALSE(three->hasMiddleRail()); // glazing bars take the place of the middle rail

    // A bossing door measures its panes inside the raised-panel border.
    auto bossing = door(kBossing, 1500, 2000, 4);
    // The bossing panes start inside the raised border at 285. The width is (930 - 90) / 2 = 420
    // per column, and the height is 2000 - 570 = 1430.
    ExpectRect(*bossing, "imgVerticaal", 0, {285 + 420, 285, 90, 1430});
}

TEST_F(DoorFixture, GlazingBarsComeAndGoWithTheStateAndGlass)
{
    // The 5400 width gives two leaves of 2700.5. Each panel of 2370.5 gets 3 columns and so 2
    // bars, which makes indices 0 to 3.
    auto d = door(kContra + 2, 5400, 3000, 4);
    ASSERT_TRUE(d->hasPart("imgVerticaal", 3)); // two leaves x (3 columns - 1) bars
    EXPECT_TRUE(d->part("imgVerticaal", 3).picture.sameAs(elementen.Getelement(0, "plank1")));
    EXPECT_TRUE(d->part("imgHorizontaal", 0).picture.sameAs(elementen.Getelement(0, "plank")));
    // Bars are in front of the leaf pieces.
    const auto &parts = d->parts();
    // Gives the position of a part in the parts list; a later position is drawn in front.
    auto pos = [&](const char *n, int i) {
        return std::find_if(
                   parts.begin(), parts.end(),
                   [&](const ControlPart &p) { return p.name == QLatin1String(n) && p.index == i; }) -
               parts.begin();
    };
    EXPECT_GT(pos("imgVerticaal", 0), pos("imgDeur5", 1));

    // Opening the leaves hides every bar without removing any.
    d->setStatus(1);
    for (int i : {0, 1, 2, 3})
        EXPECT_FALSE(Shown(*d, "imgVerticaal", i));
    d->setStatus(0);
    // Each 1500.5 leaf gets one bar, at indices 0 and 1. Index 2 stays in the list, hidden.
    d->Move(0, 0, 3000, 3000); // one bar per leaf: the surplus ones hide
    EXPECT_TRUE(Shown(*d, "imgVerticaal", 1));
    EXPECT_FALSE(Shown(*d, "imgVerticaal", 2));
    // Glass 0 removes every bar except index 0, which stays hidden.
    d->setGlas(0);
    EXPECT_FALSE(d->hasPart("imgVerticaal", 1));
    EXPECT_TRUE(d->hasPart("imgVerticaal", 0));
    EXPECT_FALSE(Shown(*d, "imgVerticaal", 0));
}

TEST_F(DoorFixture, InteriorIsPlainOrRomanticStrips)
{
    auto d = door(kContra, 1500, 3000);
    // A plain interior is one picture covering the whole door. It comes first in the parts list,
    // so it is drawn behind everything else.
    ExpectRect(*d, "imgOpenvak", 0, {0, 0, 1500, 3000});
    EXPECT_TRUE(d->part("imgOpenvak", 0).picture.sameAs(elementen.Getelement(0, "openvak")));
    EXPECT_EQ(d->parts().front().name, QStringLiteral("imgOpenvak"));

    stijl = QStringLiteral("romantisch");
    // After the style changes, loadPictures is called so the interior takes the romantic picture.
    d->loadPictures();
    // Strips are 420 wide and start every 420 while they start inside the width: 0, 420, 840 and
    // 1260 fit inside 1300.
    d->setWidth(1300); // 1300 / 420 -> strips 0 ... 3
    for (int i = 0; i < 4; ++i) {
        ExpectRect(*d, "imgOpenvak", i, {i * 420.0, 0, 420, 3000});
        EXPECT_TRUE(d->part("imgOpenvak", i).picture.sameAs(elementen.Getelement(0, "openvakromantisch")));
    }
    // Every strip stays behind the door.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d->parts()[i].name, QStringLiteral("imgOpenvak"));
    // At 500 wide only strips 0 and 1 start inside the width. Strips 2 and 3 are kept but hidden.
    d->setWidth(500);
    EXPECT_TRUE(Shown(*d, "imgOpenvak", 1));
    EXPECT_FALSE(Shown(*d, "imgOpenvak", 2));
}

// Which library picture a part carries, by profile, glass and wood.
struct PictureCase {
    // The door's soort.
    int soort;
    // The door's glass code.
    int glas;
    // The wood set with sethoutsoort.
    const char *houtsoort;
    // The part name to check.
    const char *part;
    // The part index to check.
    int index;
    const char *libraryName; // nullptr: the door's clear glass; "rook4": smoked piece 4
};

class DoorPictureTest : public DoorFixture, public ::testing::WithParamInterface<PictureCase>
{
};

TEST_P(DoorPictureTest, PartCarriesTheSharedLibraryPicture)
{
    const PictureCase &c = GetParam();
    // The door is 4500 high, so it has a lower panel, and it is coloured 1. The expected picture
    // is therefore looked up with colour 1.
    auto d = door(c.soort, 1500, 4500, c.glas);
    d->setKleur(1);
    d->sethoutsoort(QString::fromLatin1(c.houtsoort));
    const Picture got = d->part(QString::fromLatin1(c.part), c.index).picture;
    Picture want;
    if (!c.libraryName)
        want = source.doorClearGlass();
    else if (QLatin1String(c.libraryName) == QLatin1String("rook4"))
        want = source.doorSmokedGlass(4);
    else
        want = elementen.Getelement(1, QString::fromLatin1(c.libraryName));
    ASSERT_FALSE(want.isEmpty()) << c.libraryName;
    EXPECT_TRUE(got.sameAs(want)) << c.part << "(" << c.index << ") expected "
                                  << (c.libraryName ? c.libraryName : "glass");
}

// Wood "eiken" prefixes the library name, and "grenen" adds no prefix. The lower panel uses piece
// 5 of its profile. Glass 1 makes both panels clear glass. Glass 3 puts clear glass above the wood
// of contra or pen, but vlak shows glass there too. Glass 2 gives both panels smoked piece 4. The
// edge and insert strips use contra piece 5 even on a vlak door.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DoorPictureTest,
    ::testing::Values(PictureCase{kContra, 0, "grenen", "imgDeur1", 0, "deurcontra1"},
                      PictureCase{kContra, 0, "eiken", "imgDeur5", 2, "eikendeurcontra5"},
                      PictureCase{kVlak, 0, "grenen", "imgDeur7", 1, "deurvlak7"},
                      PictureCase{kVlak, 0, "eiken", "imgDeur10", 0, "eikendeurvlak5"},
                      PictureCase{kPen, 0, "grenen", "imgDeurpen10", 0, "deurpen5"},
                      PictureCase{kPen, 0, "eiken", "imgPendubbel2", 0, "eikendeurpendubbel2"},
                      PictureCase{kBossing, 0, "eiken", "imgDeurbossing3", 4, "eikendeurbossing3"},
                      PictureCase{kContra, 1, "grenen", "imgDeur5", 0, nullptr},
                      PictureCase{kContra, 1, "grenen", "imgDeur10", 0, nullptr},
                      PictureCase{kContra, 3, "grenen", "imgDeur10", 0, "deurcontra5"},
                      PictureCase{kVlak, 3, "grenen", "imgDeur10", 0, nullptr},
                      PictureCase{kPen, 3, "eiken", "imgDeurpen10", 1, "eikendeurpen5"},
                      PictureCase{kPen, 4, "grenen", "imgDeurpen5", 0, nullptr},
                      PictureCase{kContra, 2, "grenen", "imgDeur10", 0, "rook4"},
                      PictureCase{kContra, 2, "grenen", "imgDeur5", 0, "rook4"},
                      PictureCase{kContra, 0, "eiken", "imgZijkant", 1, "eikendeurcontra5"},
                      PictureCase{kVlak, 0, "grenen", "imgZijschot", 0, "deurcontra5"},
                      PictureCase{kContra, 0, "eiken", "imgContradubbel3", 0, "eikendeurcontradubbel3"}));

TEST_F(DoorFixture, SmokedGlassReplacesEveryFramePiece)
{
    // Piece n of the frame carries smoked glass n - 1. This holds for the contra set and also for
    // pen slot 2, so hidden sets get their pictures too.
    auto d = door(kContra, 1500, 3000, 2);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(
            d->part(QStringLiteral("imgDeur%1").arg(n), 0).picture.sameAs(source.doorSmokedGlass(n - 1)));
        EXPECT_TRUE(
            d->part(QStringLiteral("imgDeurpen%1").arg(n), 2).picture.sameAs(source.doorSmokedGlass(n - 1)));
    }
}

TEST_F(DoorFixture, NeverGivenAWoodItDrawsPineAndKeepsIt)
{
    auto d = std::make_unique<cntDeur>(QStringLiteral("imgDeur1"), 0, &source);
    // A door that was never given a wood reports an empty wood name.
    EXPECT_EQ(d->houtsoort(), QString()); // the default of a new door
    // Setting the colour loads pictures. With no wood set, the door takes "grenen", stores it and
    // uses it.
    d->setKleur(2);
    EXPECT_EQ(d->houtsoort(), QStringLiteral("grenen"));
    EXPECT_TRUE(d->part("imgDeur1", 0).picture.sameAs(elementen.Getelement(2, "deurcontra1")));
}

TEST_F(DoorFixture, LayoutTouchesOnlyItsOwnPartsAndCopiesNoPicture)
{
    // Door a changes its size, status and glass, while door b must keep every part's name, rect,
    // visibility and picture.
    auto a = door(kContra + 2, 2400, 4500, 4);
    auto b = door(kBossing + 5, 3000, 3000);
    const QList<ControlPart> before = b->parts();
    a->Move(0, 0, 3000, 4800);
    a->setStatus(1);
    a->setGlas(0);
    ASSERT_EQ(b->parts().size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        EXPECT_EQ(b->parts()[i].name, before[i].name);
        EXPECT_EQ(b->parts()[i].rect, before[i].rect);
        EXPECT_EQ(b->parts()[i].visible, before[i].visible);
        EXPECT_TRUE(b->parts()[i].picture.sameAs(before[i].picture));
    }
    // The part holds the library's own image, not a copy of it.
    const Picture lib = elementen.Getelement(0, "deurcontra1");
    const Picture &held = a->part("imgDeur1", 1).picture;
    EXPECT_TRUE(held.sameAs(lib));
    // Equal constBits pointers mean the part's QImage and the library's share one pixel buffer.
    EXPECT_EQ(held.image().constBits(), lib.image().constBits());
}

TEST_F(DoorFixture, NoLayoutWhileForm5IsActive)
{
    auto d = door(kContra, 1500, 3000);
    form5 = true;
    // While form5 is active, Move and setStatus do no layout. The corner stays at 1335 and
    // imgDeur1 stays shown.
    d->Move(0, 0, 2000, 3000);
    d->setStatus(1);
    ExpectRect(*d, "imgDeur3", 0, {1335, 0, 165, 165});
    EXPECT_TRUE(Shown(*d, "imgDeur1", 0));
    form5 = false;
    // The next layout uses the 2000 width stored by the earlier Move: 2000 - 165 = 1835.
    d->setStatus(1);
    EXPECT_FALSE(Shown(*d, "imgDeur1", 0));
    ExpectRect(*d, "imgDeur3", 0, {1835, 0, 165, 165});
}

TEST_F(DoorFixture, GroupLabelCoversTheDoorInFrontOfItsLeaves)
{
    auto d = door(kContra + 2, 2400, 3000);
    // The label already exists, hidden, with text "1".
    EXPECT_FALSE(Shown(*d, "lblGroep", 0));
    EXPECT_EQ(d->part("lblGroep").text, QStringLiteral("1"));
    // Showgroep sets the text, shows the label and makes it the last part. The label covers the
    // whole door with a border.
    d->Showgroep(3);
    EXPECT_TRUE(Shown(*d, "lblGroep", 0));
    EXPECT_EQ(d->part("lblGroep").text, QStringLiteral("3"));
    ExpectRect(*d, "lblGroep", 0, {0, 0, 2400, 3000});
    EXPECT_TRUE(d->part("lblGroep").bordered);
    EXPECT_EQ(d->parts().back().name, QStringLiteral("lblGroep"));
    d->Hidegroep();
    EXPECT_FALSE(Shown(*d, "lblGroep", 0));
}

// Glazing bars are laid out in front of the leaves whenever the door changes; the number must stay
// in front of them for as long as it is shown.
TEST_F(DoorFixture, GroupLabelStaysInFrontOfTheGlazingBars)
{
    // The 5400 width makes two bars per leaf, so index 3 exists.
    auto d = door(kContra + 2, 5400, 3000, 4);
    ASSERT_TRUE(d->hasPart("imgVerticaal", 3));
    d->Showgroep(2);
    EXPECT_EQ(d->parts().back().name, QStringLiteral("lblGroep"));
    // Each change lays the door out again and adds or reshows bars after the leaves.
    const std::function<void()> wijzigingen[] = {
        [&] { d->Move(0, 0, 8100, 4500); }, // more bars are made
        [&] { d->setGlas(4); },
        [&] {
            d->setStatus(1);
            d->setStatus(0);
        },
    };
    for (const auto &wijzig : wijzigingen) {
        wijzig();
        ASSERT_TRUE(Shown(*d, "imgVerticaal", 0));
        EXPECT_EQ(d->parts().back().name, QStringLiteral("lblGroep"));
    }
    // Hidden, it no longer holds the front.
    d->Hidegroep();
    d->setGlas(0);
    d->setGlas(4);
    EXPECT_NE(d->parts().back().name, QStringLiteral("lblGroep"));
}

} // namespace

// Fittings behind sliding doors show only through the leaf that was slid open; hinged doors open
// completely. Widths are (W + 1) / n per leaf, the last leaf taking the rest.
TEST_F(DoorFixture, InteriorShowsThroughTheOpenLeavesOnly)
{
    struct Case {
        int kind, status;
        QRectF venster;
    };
    // With W = 3599, (W + 1) / 2 = 1800, so the right leaf gets 3599 - 1800 = 1799. The thirds are
    // 3600 / 3 = 1200, and the last leaf is 3599 - 2400 = 1199.
    const double w = 3599, h = 1500;
    const Case cases[] = {
        {2, 1, {0, 0, w, h}},       // two hinged doors
        {4, 1, {0, 0, 1800, h}},    // two sliding doors, left open
        {4, 2, {1800, 0, 1799, h}}, // right open
        {5, 1, {0, 0, 1200, h}},    // three sliding doors, by thirds
        {5, 2, {1200, 0, 1200, h}}, {5, 3, {2400, 0, 1199, h}},
    };
    for (const Case &c : cases) {
        const auto d = door(kContra + c.kind, w, h, 0, c.status);
        // The window always spans the full height. Only its left edge and width follow the open
        // leaf.
        const QRectF v = d->Interieurvenster();
        EXPECT_DOUBLE_EQ(v.left(), c.venster.left()) << "kind " << c.kind << " status " << c.status;
        EXPECT_DOUBLE_EQ(v.width(), c.venster.width()) << "kind " << c.kind << " status " << c.status;
        EXPECT_DOUBLE_EQ(v.height(), h);
    }
}

namespace
{

// The wood shown in one panel part, drawn as the sheet draws it (7.5 twips per pixel), at a fixed size
// so panels of different sizes compare pixel by pixel.
QImage PanelWood(const ElementControl &d, const QString &name, int index)
{
    // A copy of the part is taken, so only its rectangle changes. Every panel is drawn at 600 x
    // 1500 twips, which is 80 x 200 pixels at 7.5 twips per pixel.
    ControlPart shown = d.part(name, index);
    shown.rect = QRectF(0, 0, 80 * 7.5, 200 * 7.5);
    QImage img(80, 200, QImage::Format_ARGB32_Premultiplied);
    // The white background makes any uncovered pixels compare the same in both images.
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(1 / 7.5, 1 / 7.5);
    ControlPainter::paintPart(p, shown);
    return img;
}

// The mean absolute difference in grey level, from 0 to 255, over all pixels. It reads b at a's
// coordinates, so b must be at least as large as a.
double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

} // namespace

TEST_F(DoorFixture, NeighbouringPanelsShowDifferentWood)
{
    // Leaves side by side, the upper and lower panel of a tall leaf, and the same leaf of the next door
    // share one panel picture but must not show the same wood.
    for (int profile : {kContra, kPen}) {
        SCOPED_TRACE(profile);
        const QString panel = profile == kPen ? QStringLiteral("imgDeurpen5") : QStringLiteral("imgDeur5");
        const QString lower = profile == kPen ? QStringLiteral("imgDeurpen10") : QStringLiteral("imgDeur10");
        // The first door has two leaves. The second door sits beside it at x 3000, and both are
        // 4500 high, so each has a lower panel.
        auto twoLeaves = door(profile + 2, 3000, 4500);
        auto next = std::make_unique<cntDeur>(QStringLiteral("imgDeur1"), 1, &source);
        next->setSoort(static_cast<qint16>(profile + 2));
        next->Move(3000, 0, 3000, 4500);
        // The three panels being compared carry the same library picture, so any difference must
        // come from the part of the picture each panel shows.
        ASSERT_TRUE(twoLeaves->part(panel, 0).picture.sameAs(twoLeaves->part(panel, 1).picture));
        ASSERT_TRUE(twoLeaves->part(panel, 0).picture.sameAs(next->part(panel, 0).picture));
        const QImage left = PanelWood(*twoLeaves, panel, 0);
        const std::pair<QImage, const char *> others[] = {
            {PanelWood(*twoLeaves, panel, 1), "second leaf"},
            {PanelWood(*twoLeaves, lower, 0), "lower panel"},
            {PanelWood(*next, panel, 0), "next door"},
        };
        for (const auto &[other, what] : others)
            EXPECT_GT(MeanDifference(left, other), 4.0) << what;
        // Glass is never cut: it is shown whole.
        auto glazed = door(profile + 2, 3000, 4500, 1);
        // A window of (0, 0, 1, 1) takes in the whole picture.
        EXPECT_EQ(glazed->part(panel, 1).pictureWindow, QRectF(0, 0, 1, 1));
    }
}

/*
 * Exercises cntLade, a drawer front of nine border and centre pictures (imgLade1 to imgLade9) with
 * one or two knob parts and a group label. The fixture binds the element, finish and hardware
 * libraries into one ControlPictureSource. make moves the control before setting the kind and the
 * hardware code, and each setter is expected to lay out again. The cases pin the knob positions,
 * the border widths against the front size, which kinds show the front, and how wood and colour
 * choose the pictures.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/cnt_lade.h"
#include "elements/control_picture_source.h"
#include "pictures/hardware_pictures.h"
#include <gtest/gtest.h>
#include <memory>

namespace
{

class LadeTest : public ::testing::Test
{
  protected:
    LadeTest() { source.bindLibraries(elementen, afwerking, beslag); }

    // Code 9 is the default hardware code; it gives two knobs on wide fronts.
    std::unique_ptr<cntLade> make(double w, double h, qint16 code = 9, qint16 soort = 0)
    {
        auto c = std::make_unique<cntLade>(QStringLiteral("imgLade1"), 0);
        c->setPictureSource(&source);
        c->Move(0, 0, w, h);
        c->setSoort(soort);
        c->setBeslag(code);
        return c;
    }

    // All four members are built before the constructor body runs, so bindLibraries sees all three
    // libraries ready. The fixture, and with it source, outlives every control made by make.
    clsElementen elementen{PictureOverrides(QStringList())};
    clsAfwerking afwerking{PictureOverrides(QStringList())};
    Beslagplaatjes beslag{PictureOverrides(QStringList())};
    ControlPictureSource source;
};

TEST_F(LadeTest, KnobPlacement)
{
    struct Case {
        const char *what;
        double w, h;
        qint16 code;
        double left1, left2; // left2 < 0: second knob hidden
        double top;
    };
    // Two knobs on an 1800 front sit 221.4 in from the left, and the second at 1800 − 221.4 − 330
    // = 1248.6. A single knob is centred: (1400 − 330) / 2 = 535. top centres the 165-high knob:
    // (500 − 165) / 2 = 167.5.
    const QList<Case> cases = {
        {"wide drawer", 1800, 500, 9, 221.4, 1800 - 221.4 - 330, 167.5},
        {"1400 wide", 1400, 500, 9, 535, -1, 167.5},
        {"exactly 1500 is not wide", 1500, 400, 9, 585, -1, 117.5},
        {"code 13 never gets two knobs", 1800, 500, 13, 735, -1, 167.5},
        // An upright handle is still shown lying, 330 x 165, like every drawer knob.
        {"upright code", 1800, 600, 19, 221.4, 1800 - 221.4 - 330, 217.5},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        auto c = make(k.w, k.h, k.code);
        const ControlPart &k1 = c->part("bslLade1");
        const ControlPart &k2 = c->part("bslLade2");
        EXPECT_TRUE(k1.visible);
        EXPECT_EQ(k1.rect, QRectF(k.left1, k.top, 330, 165));
        EXPECT_FALSE(k1.natural);
        EXPECT_EQ(k2.visible, k.left2 >= 0);
        if (k.left2 >= 0) {
            EXPECT_EQ(k2.rect, QRectF(k.left2, k.top, 330, 165));
        }
        EXPECT_FALSE(k1.picture.isEmpty());
        // Both knobs are expected to show one and the same picture.
        EXPECT_TRUE(k1.picture.sameAs(k2.picture));
    }
}

TEST_F(LadeTest, ReadOnlyHardwareGeometry)
{
    auto c = make(1800, 500);
    // Beslagleft rounds the placed rect: 221.4 gives 221 and 1248.6 gives 1249.
    EXPECT_EQ(c->Beslagleft(0), 221);
    EXPECT_EQ(c->Beslagleft(1), 1249);
    EXPECT_EQ(c->Beslagleft(7), 1249); // any other index is the second knob
    EXPECT_EQ(c->Beslagtop(), 168);    // 167.5, half to even
    EXPECT_EQ(c->Beslagwidth(), 330);
    EXPECT_EQ(c->Beslagheight(), 165);

    // Code 0 clears both knob pictures, but the geometry accessors still report the fixed 330 by
    // 165 knob size.
    c->setBeslag(0);
    EXPECT_TRUE(c->part("bslLade1").picture.isEmpty());
    EXPECT_TRUE(c->part("bslLade2").picture.isEmpty());
    EXPECT_EQ(c->Beslagwidth(), 330);
}

TEST_F(LadeTest, FrontBorders)
{
    struct Case {
        double w, h, bw, bh;
    };
    // Each side whose length is shown as 500 or more gets a 150 border. A 250 side gets 22 and a
    // 299 side gets 26. Width and height are sized independently, so 1200 × 250 gives a corner 150
    // wide and 22 high.
    const QList<Case> cases = {
        {1800, 500, 150, 150}, {1200, 250, 150, 22}, {250, 600, 22, 150}, {299, 299, 26, 26}};
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(k.w).arg(k.h).toStdString());
        auto c = make(k.w, k.h);
        // Parts 1, 2, 6, 5 and 9 are the top-left corner, top edge, right edge, centre and
        // bottom-right corner. Edges and centre fill what the borders leave, e.g. 1800 − 2 × 150 =
        // 1500.
        EXPECT_EQ(c->part("imgLade1").rect, QRectF(0, 0, k.bw, k.bh));
        EXPECT_EQ(c->part("imgLade2").rect, QRectF(k.bw, 0, k.w - 2 * k.bw, k.bh));
        EXPECT_EQ(c->part("imgLade6").rect, QRectF(k.w - k.bw, k.bh, k.bw, k.h - 2 * k.bh));
        EXPECT_EQ(c->part("imgLade5").rect, QRectF(k.bw, k.bh, k.w - 2 * k.bw, k.h - 2 * k.bh));
        EXPECT_EQ(c->part("imgLade9").rect, QRectF(k.w - k.bw, k.h - k.bh, k.bw, k.bh));
    }
}

TEST_F(LadeTest, OnlyCabinetDrawersShowTheirFront)
{
    // Kind first, size afterwards: the layout places the front of every kind but shows it only for
    // the ordinary and the file drawer.
    for (qint16 soort : {0, 1, 2, 3}) {
        SCOPED_TRACE(soort);
        cntLade c(QStringLiteral("imgLade1"), 0);
        c.setPictureSource(&source);
        c.setSoort(soort);
        c.Move(0, 0, 1200, 500);
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(c.part("imgLade" + QString::number(n)).visible, soort <= 1) << n;
        // The centre is still placed for hidden kinds: 1200 − 2 × 150 = 900 wide and 500 − 2 × 150
        // = 200 high.
        EXPECT_EQ(c.part("imgLade5").rect, QRectF(150, 150, 900, 200));
    }
}

TEST_F(LadeTest, SwitchingToThePullLaysOutAgain)
{
    auto c = make(1800, 500, 9);
    ASSERT_TRUE(c->part("bslLade2").visible);
    // Code 13 lays out at once, leaving one centred knob at (1800 − 330) / 2 = 735; going back to
    // 9 restores the pair.
    c->setBeslag(13);
    EXPECT_FALSE(c->part("bslLade2").visible);
    EXPECT_DOUBLE_EQ(c->part("bslLade1").rect.left(), 735);
    c->setBeslag(9);
    EXPECT_TRUE(c->part("bslLade2").visible);
    EXPECT_DOUBLE_EQ(c->part("bslLade1").rect.left(), 221.4);
}

TEST_F(LadeTest, FrontPicturesByWoodAndColour)
{
    auto c = make(1200, 500);
    c->setKleur(1);
    c->sethoutsoort("eiken");
    for (int n = 1; n <= 9; ++n) {
        // Front pictures are looked up as the wood name, then lade, then the part number, under
        // the control's colour.
        const Picture expected = elementen.Getelement(1, "eikenlade" + QString::number(n));
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(c->part("imgLade" + QString::number(n)).picture.sameAs(expected)) << n;
    }
    // A wood without pictures leaves the front empty rather than failing.
    c->sethoutsoort("beuken");
    EXPECT_TRUE(c->part("imgLade5").picture.isEmpty());
    // An empty wood falls back to grenen, whose pictures carry no wood prefix.
    c->sethoutsoort("");
    EXPECT_EQ(c->houtsoort(), "grenen");
    EXPECT_TRUE(c->part("imgLade5").picture.sameAs(elementen.Getelement(1, "lade5")));
}

TEST_F(LadeTest, GroupLabelCoversTheDrawer)
{
    auto c = make(1200, 500);
    EXPECT_FALSE(c->part("lblGroep").visible);
    c->Showgroep(3);
    EXPECT_TRUE(c->part("lblGroep").visible);
    EXPECT_EQ(c->part("lblGroep").text, "3");
    EXPECT_EQ(c->part("lblGroep").rect, QRectF(0, 0, 1200, 500));
    // The label is the last part, so it lies above the front and the knobs.
    EXPECT_EQ(c->parts().back().name, "lblGroep");
}

} // namespace

/*
 * Checks the two forms of cntWerkblad. Soort 0 stacks a board, an open space, a front picture and
 * an elliptical handle to the given size. Soort 1 is a turntable of three shapes that always takes
 * a fixed size of 1950 by 180. A later Soort 2 lays out nothing new.
 */
#include "elements/cls_elementen.h"
#include "elements/cnt_werkblad.h"
#include <gtest/gtest.h>

namespace
{

TEST(CntWerkbladTest, TurntableSizesItselfWhateverItIsGiven)
{
    ControlPictureSource source;
    // Larger, smaller and zero sizes must all end at 1950 by 180.
    const QSizeF maten[] = {{1950, 180}, {3000, 450}, {600, 60}, {0, 0}};
    for (QSizeF maat : maten) {
        SCOPED_TRACE(maat.width());
        cntWerkblad c(QStringLiteral("imgDraaiplateau"), 0);
        c.setPictureSource(&source);
        c.setSoort(1);
        c.Move(0, 0, maat.width(), maat.height());
        EXPECT_EQ(c.Width(), 1950);
        EXPECT_EQ(c.Height(), 180);
        EXPECT_EQ(c.part("shpTop").rect, QRectF(0, 0, 1950, 45));
        EXPECT_EQ(c.part("shpPlaat").rect, QRectF(0, 45, 1950, 105));
        // The foot is 825 wide and centred: (1950 - 825) / 2 = 562.5.
        EXPECT_EQ(c.part("shpDraai").rect, QRectF(562.5, 150, 825, 30));
        for (const char *vorm : {"shpTop", "shpPlaat", "shpDraai"})
            EXPECT_TRUE(c.part(vorm).visible) << vorm;
        for (const char *verborgen : {"imgPlank", "imgLeeg", "imgBlad", "shpGreep"})
            EXPECT_FALSE(c.part(verborgen).visible) << verborgen;
        EXPECT_EQ(c.part("shpPlaat").fillColor, QColor(0x49, 0x35, 0x10));
    }
}

TEST(CntWerkbladTest, PullOutWorktopStacksBoardSpaceAndFront)
{
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;
    // Captures bieb by reference; it outlives c within this test.
    source.element = [&](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
    cntWerkblad c(QStringLiteral("imgUittrekla"), 0);
    c.setPictureSource(&source);
    c.sethoutsoort(QStringLiteral("eiken"));
    c.setSoort(0);
    c.Move(0, 0, 1800, 450);
    // Board 60 high; the space starts at 54, overlapping it by 6, and is 180 high; the front
    // follows at 54 + 180 = 234 and is 210 high.
    EXPECT_EQ(c.part("imgPlank").rect, QRectF(0, 0, 1800, 60));
    EXPECT_EQ(c.part("imgLeeg").rect, QRectF(0, 54, 1800, 180));
    EXPECT_EQ(c.part("imgBlad").rect, QRectF(0, 234, 1800, 210));
    // Handle 430 wide centred on 900, starting at 360 and 495 high, so it reaches past the bottom
    // of the 450-high control.
    EXPECT_EQ(c.part("shpGreep").rect, QRectF(900 - 215, 360, 430, 495));
    EXPECT_EQ(c.part("shpGreep").kind, PartKind::Ellipse);
    EXPECT_FALSE(c.part("shpTop").visible);
    EXPECT_TRUE(c.part("imgBlad").picture.sameAs(bieb.Getelement(0, QStringLiteral("eikendeurcontra5"))));
    EXPECT_TRUE(c.part("imgLeeg").picture.sameAs(bieb.Getelement(0, QStringLiteral("eikenopenvak"))));
    EXPECT_FALSE(c.part("imgLeeg").picture.isEmpty());

    // The same control turned into a turntable takes its own size; an unknown Soort lays out nothing.
    c.setSoort(1);
    EXPECT_EQ(c.rect(), QRectF(0, 0, 1950, 180));
    // After Soort 2 a Move leaves the turntable parts as they were.
    c.setSoort(2);
    c.Move(0, 0, 900, 900);
    EXPECT_EQ(c.part("shpPlaat").rect, QRectF(0, 45, 1950, 105));
    EXPECT_TRUE(c.part("shpPlaat").visible);
}

} // namespace

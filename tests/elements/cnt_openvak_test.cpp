/*
 * Checks the back of an open compartment (cntOpenvak) under the romantic style, under a plain
 * style and with no back at all. The fixture gives the control's picture source the element
 * library and a style callback that reads the fixture's stijl member at layout time. A test can
 * therefore change the style and then force a new layout by resizing. The back pictures are
 * indexed imgOpenvak parts, laid over a background part.
 */
#include "elements/cls_elementen.h"
#include "elements/cnt_openvak.h"
#include <gtest/gtest.h>

namespace
{

struct OpenvakFixture : ::testing::Test {
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;
    QString stijl = QStringLiteral("klassiek");

    OpenvakFixture()
    {
        // Both callbacks capture this, so the fixture must outlive each control it makes.
        source.element = [this](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
        source.stijl = [this] { return stijl; };
    }
    std::unique_ptr<cntOpenvak> maak(qint16 soort, double w, double h)
    {
        auto c = std::make_unique<cntOpenvak>(QStringLiteral("imgOpenvak"), 0);
        c->setPictureSource(&source);
        c->Move(0, 0, w, h);
        c->setSoort(soort);
        return c;
    }
};

TEST_F(OpenvakFixture, RomanticBackIsStripsOf420FromTheLeft)
{
    stijl = QStringLiteral("romantisch");
    auto c = maak(1, 1000, 1500);
    const Picture strook = bieb.Getelement(0, QStringLiteral("openvakromantisch"));
    ASSERT_FALSE(strook.isEmpty());
    // Strips are 420 wide and start every 420 from x 0. For width 1000 the third strip starts at
    // 840 and reaches 1260, past the right edge.
    const double links[] = {0, 420, 840};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ControlPart &p = c->part("imgOpenvak", i);
        EXPECT_TRUE(p.visible);
        EXPECT_EQ(p.rect, QRectF(links[i], 0, 420, 1500));
        EXPECT_TRUE(p.picture.sameAs(strook));
    }
    EXPECT_FALSE(c->hasPart("imgOpenvak", 3));
    // The strips lie behind the group label, the background behind them.
    EXPECT_EQ(c->parts().first().name, cntOpenvak::kAchtergrond);
    EXPECT_EQ(c->parts().last().name, QStringLiteral("lblGroep"));
}

TEST_F(OpenvakFixture, StripCountFollowsTheWidth)
{
    stijl = QStringLiteral("romantisch");
    struct Case {
        double w;
        int strips;
    };
    // The count is the number of whole 420s in the width plus one: 419 gives 1, 420 gives 2, and
    // 2520 gives 6 + 1 = 7.
    for (const Case &k : {Case{419, 1}, Case{420, 2}, Case{1000, 3}, Case{2520, 7}}) {
        SCOPED_TRACE(k.w);
        auto c = maak(1, k.w, 900);
        int zichtbaar = 0;
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7})
            if (c->hasPart("imgOpenvak", i) && c->part("imgOpenvak", i).visible) ++zichtbaar;
        EXPECT_EQ(zichtbaar, k.strips);
    }
}

TEST_F(OpenvakFixture, PlainBackIsOnePictureOverTheWholeCompartment)
{
    auto c = maak(1, 1800, 1500);
    EXPECT_EQ(c->part("imgOpenvak").rect, QRectF(0, 0, 1800, 1500));
    EXPECT_TRUE(c->part("imgOpenvak").picture.sameAs(bieb.Getelement(0, QStringLiteral("openvak"))));
    EXPECT_FALSE(c->part("imgOpenvak").picture.isEmpty());

    // Strips made while the style was romantic are hidden again under a plain style.
    stijl = QStringLiteral("romantisch");
    // Width 1801 holds four 420s, so five strips exist, indexes 0 to 4. The later plain layout
    // reuses index 0 for the single picture and hides the rest instead of removing them.
    c->setWidth(1801);
    EXPECT_TRUE(c->part("imgOpenvak", 4).visible);
    stijl = QStringLiteral("klassiek");
    c->setWidth(1800);
    EXPECT_TRUE(c->part("imgOpenvak", 0).visible);
    EXPECT_FALSE(c->part("imgOpenvak", 1).visible);
    EXPECT_FALSE(c->part("imgOpenvak", 4).visible);
}

TEST_F(OpenvakFixture, CompartmentWithoutBackShowsOnlyTheLightGreyBackground)
{
    // Kind 2 leaves imgOpenvak empty, so only the filled background part shows the compartment.
    auto c = maak(2, 1800, 1500);
    EXPECT_TRUE(c->part("imgOpenvak").picture.isEmpty());
    const ControlPart &achter = c->part(cntOpenvak::kAchtergrond);
    EXPECT_TRUE(achter.filled);
    EXPECT_EQ(achter.fillColor, QColor(0xF7, 0xF7, 0xF7));
    EXPECT_EQ(achter.rect, QRectF(0, 0, 1800, 1500));
}

} // namespace

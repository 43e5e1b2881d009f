/*
 * Checks cntPootje, which holds eight foot pictures named imgPootje with indices 0 to 7 and shows
 * only the one whose index equals Soort. It copies the chosen picture to the background part and
 * adds a floor line for Soort 4 and 5. The fixture routes picture requests to a real clsElementen
 * library. Each test can switch the form5 flag that the controls consult.
 */
#include "elements/cls_elementen.h"
#include "elements/cnt_pootje.h"
#include <gtest/gtest.h>

namespace
{

struct PootjeFixture : ::testing::Test {
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;
    bool form5 = false;

    PootjeFixture()
    {
        // Both lambdas capture this, so the fixture outlives every control made from it; form5 is
        // read on each call, so changing it later affects existing controls.
        source.element = [this](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
        source.form5Active = [this] { return form5; };
    }
    std::unique_ptr<cntPootje> maak()
    {
        auto c = std::make_unique<cntPootje>(QStringLiteral("imgPootje"), 0);
        c->setPictureSource(&source);
        return c;
    }
};

TEST_F(PootjeFixture, EachSoortShowsItsOwnFootOverTheWholeControl)
{
    // Soort 4 and 5 share rvspoot; each expected name is the wood name followed by one of these
    // bases.
    const char *namen[8] = {"bolpoot", "bolpootgroot", "blokpoot",   "blok",
                            "rvspoot", "rvspoot",      "tapsepoot1", "tapsepoot2"};
    for (qint16 soort = 0; soort < 8; ++soort) {
        SCOPED_TRACE(soort);
        auto c = maak();
        c->sethoutsoort(QStringLiteral("eiken"));
        c->setKleur(1);
        // Size and colour come before Soort, so the check covers a Soort applied to a control that
        // is already laid out.
        c->Move(0, 0, 570, 450);
        c->setSoort(soort);
        for (int i = 0; i < 8; ++i) {
            const ControlPart &voet = c->part("imgPootje", i);
            EXPECT_EQ(voet.visible, i == soort) << i;
            // All eight are loaded every time, whatever foot is shown.
            EXPECT_TRUE(voet.picture.sameAs(bieb.Getelement(1, QStringLiteral("eiken") + namen[i]))) << i;
            ASSERT_FALSE(voet.picture.isEmpty()) << i;
        }
        EXPECT_EQ(c->part("imgPootje", soort).rect, QRectF(0, 0, 570, 450));
        // The control's background takes the chosen foot's picture.
        EXPECT_TRUE(c->part(cntPootje::kAchtergrond).picture.sameAs(c->part("imgPootje", soort).picture));
        // Only the stainless-steel feet stand on a floor line.
        EXPECT_EQ(c->part("Line1").visible, soort == 4 || soort == 5);
    }
}

TEST_F(PootjeFixture, FloorLineReachesThirtyBeyondEachSide)
{
    auto c = maak();
    c->setSoort(5);
    c->Move(0, 0, 300, 180);
    // For width 300 and height 180 the line lies at y = 180 - 15 = 165 and runs from 30 left of
    // the control to 30 past its right edge.
    EXPECT_EQ(c->part("Line1").line, QLineF(-30, 165, 330, 165));
    EXPECT_EQ(c->part("Line1").lineWidthTwips, 30);
    c->setSoort(2);
    EXPECT_FALSE(c->part("Line1").visible);
}

TEST_F(PootjeFixture, FeetLayOutEvenWhileTheInformationWindowIsActive)
{
    auto c = maak();
    c->setSoort(2);
    c->Move(0, 0, 630, 855);
    // form5 goes on only after the first layout, so the second Move must still lay the feet out.
    form5 = true;
    c->Move(0, 0, 315, 420);
    EXPECT_EQ(c->part("imgPootje", 2).rect, QRectF(0, 0, 315, 420));
}

TEST_F(PootjeFixture, ColourChangeReloadsFeetButLeavesTheBackground)
{
    auto c = maak();
    c->setSoort(0);
    // Background as set from the first foot, kept to compare after the colour change.
    const Picture voor = c->part(cntPootje::kAchtergrond).picture;
    c->setKleur(2);
    EXPECT_TRUE(c->part("imgPootje", 0).picture.sameAs(bieb.Getelement(2, QStringLiteral("bolpoot"))));
    EXPECT_FALSE(c->part("imgPootje", 0).picture.sameAs(voor));
    EXPECT_TRUE(c->part(cntPootje::kAchtergrond).picture.sameAs(voor));
}

} // namespace

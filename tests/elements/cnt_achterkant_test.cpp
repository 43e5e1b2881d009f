/*
 * Checks the back-panel control cntAchterkant against a clsElementen picture library. The fixture
 * routes the control's picture source through the library and places the control at 3000 × 4500.
 * The tests check where the caption part sits and what colour it has, when a wood choice reaches
 * the panel picture, and that the panel's picture window keeps the panel's own proportions.
 */
#include "elements/cls_elementen.h"
#include "elements/cnt_achterkant.h"
#include <gtest/gtest.h>

namespace
{

struct AchterkantFixture : ::testing::Test {
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;
    std::unique_ptr<cntAchterkant> c;

    AchterkantFixture()
    {
        // The lambda captures this, so the source may only be used while the fixture lives; each
        // lookup goes to bieb by colour and name.
        source.element = [this](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
        c = std::make_unique<cntAchterkant>(QStringLiteral("imgAchterkant"), 0);
        // The source is attached before Move, so the layout at 3000 × 4500 runs with pictures
        // available.
        c->setPictureSource(&source);
        c->Move(0, 0, 3000, 4500);
    }
};

TEST_F(AchterkantFixture, CaptionIsCentredOverThePanel)
{
    c->setKoptekst(QStringLiteral("Tornavelde"));
    const ControlPart &tekst = c->part("lblTekst");
    EXPECT_EQ(tekst.text, QStringLiteral("Tornavelde"));
    ASSERT_GT(tekst.rect.width(), 0);
    // The caption is centred by its measured width. For example, a caption 1200 wide in a 3000
    // panel would start at 900.
    EXPECT_DOUBLE_EQ(tekst.rect.left(), (3000 - tekst.rect.width()) / 2);
    EXPECT_EQ(tekst.rect.top(), 0);
    // The caption part has no background fill, so the panel picture shows through around the text.
    EXPECT_FALSE(tekst.filled);
    EXPECT_EQ(c->part("imgAchterkant").rect, QRectF(0, 0, 3000, 4500));

    // A longer caption is wider and moves left to stay centred; resizing re-centres it.
    const double kort = tekst.rect.width();
    c->setKoptekst(QStringLiteral("Tornavelde Drossaver"));
    EXPECT_GT(c->part("lblTekst").rect.width(), kort);
    c->setWidth(6000);
    // The same centring formula holds after setWidth, now with 6000 as the panel width.
    EXPECT_DOUBLE_EQ(c->part("lblTekst").rect.left(), (6000 - c->part("lblTekst").rect.width()) / 2);
}

TEST_F(AchterkantFixture, CaptionColourIsBgr)
{
    // The colour is read as 0x00BBGGRR with red in the low byte. So 0x000000FF gives pure red, and
    // 0x00804020 gives red 0x20, green 0x40 and blue 0x80.
    c->setKopkleur(0x000000FF);
    EXPECT_EQ(c->part("lblTekst").textColor, QColor(255, 0, 0));
    c->setKopkleur(0x00804020);
    EXPECT_EQ(c->part("lblTekst").textColor, QColor(0x20, 0x40, 0x80));
}

TEST_F(AchterkantFixture, WoodIsOnlyStoredUntilTheNextColour)
{
    const Picture grenen = bieb.Getelement(0, QStringLiteral("deurcontra5"));
    ASSERT_FALSE(grenen.isEmpty());
    EXPECT_TRUE(c->part("imgAchterkant").picture.sameAs(grenen));
    // sethoutsoort only stores the wood, so the panel keeps the colour-0 board picture.
    c->sethoutsoort(QStringLiteral("eiken"));
    EXPECT_TRUE(c->part("imgAchterkant").picture.sameAs(grenen));
    // Only setKleur reloads the picture, and it uses the stored wood as a prefix: "eiken" +
    // "deurcontra5" at colour 1.
    c->setKleur(1);
    EXPECT_TRUE(
        c->part("imgAchterkant").picture.sameAs(bieb.Getelement(1, QStringLiteral("eikendeurcontra5"))));
}

TEST_F(AchterkantFixture, PanelShowsTheBoardAtItsOwnProportions)
{
    // The board picture is long and narrow; whatever the back's shape, the part of it shown has the
    // back's proportions (in twips of the picture), so the grain is never squeezed into rings.
    const Picture board = bieb.Getelement(0, QStringLiteral("deurcontra5"));
    ASSERT_FALSE(board.isEmpty());
    // The sizes are wider than tall, taller than wide, very narrow and tall, and very wide and
    // flat.
    for (const QSizeF size : {QSizeF(3000, 1500), QSizeF(3000, 4500), QSizeF(600, 6000), QSizeF(4500, 300)}) {
        SCOPED_TRACE(size.width());
        c->Move(0, 0, size.width(), size.height());
        const ControlPart &panel = c->part("imgAchterkant");
        ASSERT_EQ(panel.rect.size(), size);
        const QRectF w = panel.pictureWindow;
        // pictureWindow is given in fractions of the picture, so multiplying by the picture's twip
        // size gives the extent actually shown.
        const double shownWidth = w.width() * board.widthTwips(),
                     shownHeight = w.height() * board.heightTwips();
        EXPECT_NEAR(shownHeight / shownWidth, size.height() / size.width(), 1e-9);
        // The window must lie within the picture and must not be empty.
        EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(w));
        EXPECT_GT(w.width() * w.height(), 0.0);
    }
}

} // namespace

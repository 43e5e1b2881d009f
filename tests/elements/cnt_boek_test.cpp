#include "elements/cnt_boek.h"
#include <QThread>
#include <gtest/gtest.h>

namespace
{

struct BoekFixture : ::testing::Test {
    clsAparatuur bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;

    std::unique_ptr<cntBoek> maak(qint16 soort, double w, double h, std::function<quint64()> zaad = {})
    {
        auto c = std::make_unique<cntBoek>(QStringLiteral("picBoeken"), 0);
        c->setBibliotheek(&bieb);
        c->setPictureSource(&source);
        c->setZaadBron(std::move(zaad));
        c->Move(0, 0, w, h);
        c->setSoort(soort);
        return c;
    }

    // Every placed spine shows the picture it was chosen as, scaled so spine 0 is as high as the
    // row, and stands on the bottom edge; together they reach W and the last one starts before W.
    void controleerRij(const cntBoek &c, const QString &kind)
    {
        const double H = c.Height(), W = c.Width();
        const double s = bieb.getHoogte(0, kind) / H;
        ASSERT_FALSE(c.gekozen().isEmpty());
        double x = 0;
        for (int i = 0; i < c.gekozen().size(); ++i) {
            SCOPED_TRACE(i);
            const qint16 r = c.gekozen()[i];
            const ControlPart &rug = c.part("imgBoek", i);
            EXPECT_TRUE(rug.visible);
            EXPECT_TRUE(rug.picture.sameAs(bieb.getModule(r, kind)));
            EXPECT_DOUBLE_EQ(rug.rect.left(), x);
            EXPECT_DOUBLE_EQ(rug.rect.width(), bieb.getBreedte(r, kind) / s);
            EXPECT_DOUBLE_EQ(rug.rect.height(), bieb.getHoogte(r, kind) / s);
            EXPECT_DOUBLE_EQ(rug.rect.bottom(), H);
            EXPECT_LT(rug.rect.left(), W);
            x += rug.rect.width();
        }
        EXPECT_GE(x, W);
    }
};

TEST_F(BoekFixture, RowsBySoort)
{
    struct Case {
        qint16 soort;
        double hoogte; // the row's height after Soort
        const char *kind;
    };
    const Case cases[] = {
        {1, 750, "boeken"}, // books keep the height they were given
        {2, 960, "ordner"},
        {3, 372, "cds"},
        {4, 573, "cds"},
    };
    quint64 zaad = 7;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.soort);
        auto c = maak(k.soort, 3000, 750, [&] { return zaad++; });
        EXPECT_EQ(c->Height(), k.hoogte);
        EXPECT_EQ(c->rugSoort(), QString::fromLatin1(k.kind));
        controleerRij(*c, QString::fromLatin1(k.kind));
    }
}

TEST_F(BoekFixture, FolderRowOfFiveSpines)
{
    auto c = maak(2, 1000, 500);
    EXPECT_EQ(c->Height(), 960);
    ASSERT_EQ(c->gekozen().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c->gekozen()[i], 0);
        EXPECT_EQ(c->part("imgBoek", i).rect, QRectF(225 * i, 0, 225, 960)) << i;
    }
    // The fifth reaches 1125 and is clipped by the control at 1000.
    EXPECT_EQ(c->part("imgBoek", 4).rect.right(), 1125);
}

TEST_F(BoekFixture, DvdCasesAreScaledToTheRowOf573)
{
    auto c = maak(4, 2000, 100, [] { return quint64(42); });
    EXPECT_EQ(c->Height(), 573);
    const double s = 5505.0 / 573;
    for (int i = 0; i < c->gekozen().size(); ++i) {
        const qint16 r = c->gekozen()[i];
        EXPECT_DOUBLE_EQ(c->part("imgBoek", i).rect.height(), bieb.getHoogte(r, QStringLiteral("cds")) / s);
    }
    // Spine 0 of the cases would be exactly as high as the row.
    EXPECT_DOUBLE_EQ(bieb.getHoogte(0, QStringLiteral("cds")) / s, 573);
}

TEST_F(BoekFixture, BookOf435By1950IsDrawnAbout158By707)
{
    // Find a seed whose row holds spine 3 (435 × 1950), then check how it is drawn in a row 750 high.
    for (quint64 zaad = 1; zaad < 500; ++zaad) {
        auto c = maak(1, 3000, 750, [zaad] { return zaad; });
        const int i = c->gekozen().indexOf(3);
        if (i < 0) continue;
        const QRectF rug = c->part("imgBoek", i).rect;
        EXPECT_NEAR(rug.width(), 158, 0.5);
        EXPECT_NEAR(rug.height(), 707, 0.6);
        EXPECT_DOUBLE_EQ(rug.width(), 435 * 750 / 2070.0);
        EXPECT_DOUBLE_EQ(rug.bottom(), 750);
        return;
    }
    FAIL() << "no seed placed spine 3";
}

TEST_F(BoekFixture, LayoutsAtDifferentMomentsDiffer)
{
    auto c = maak(1, 6000, 750); // the system clock seeds every layout
    const QList<qint16> eerste = c->gekozen();
    QThread::msleep(5);
    c->setWidth(6001);
    const QList<qint16> tweede = c->gekozen();
    ASSERT_GE(eerste.size(), 10);
    EXPECT_NE(eerste, tweede);
}

TEST_F(BoekFixture, SameSeedGivesTheSameRow)
{
    auto a = maak(1, 4000, 750, [] { return quint64(1234); });
    auto b = maak(1, 4000, 750, [] { return quint64(1234); });
    EXPECT_EQ(a->gekozen(), b->gekozen());
    auto c = maak(1, 4000, 750, [] { return quint64(1235); });
    EXPECT_NE(a->gekozen(), c->gekozen());
}

TEST_F(BoekFixture, ShorterRowHidesTheSpinesItNoLongerPlaces)
{
    auto c = maak(2, 2000, 960);
    ASSERT_EQ(c->gekozen().size(), 9);
    c->setWidth(450);
    EXPECT_EQ(c->gekozen().size(), 2);
    EXPECT_TRUE(c->part("imgBoek", 1).visible);
    EXPECT_FALSE(c->part("imgBoek", 2).visible);
    EXPECT_FALSE(c->part("imgBoek", 8).visible);
}

TEST_F(BoekFixture, RowHasNoPictureBeforeItsFirstLayout)
{
    cntBoek c(QStringLiteral("picBoeken"), 0);
    c.setBibliotheek(&bieb);
    c.setPictureSource(&source);
    EXPECT_TRUE(c.part("imgBoek").picture.isEmpty());
    EXPECT_FALSE(c.part("imgBoek").visible);
}

} // namespace

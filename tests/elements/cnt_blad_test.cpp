/*
 * Checks cntBlad, a table-top control that lays out parts by its Soort. It has nine pieces
 * imgBlad1–9 for a top seen from above, three edge pieces imgTafelblad1–3 (left end, run, right
 * end) for a top seen edge-on, and a stainless surface imgRvs. The fixture helper maak attaches
 * the picture source, then sets size and Detail, and sets Soort last, so the layout it triggers
 * sees the other settings. Pictures are looked up by colour and by name, with the stored wood as a
 * name prefix. The tests cover geometry, edge profiles, glass, single-surface kinds and the
 * initial pictures.
 */
#include "elements/cls_elementen.h"
#include "elements/cnt_blad.h"
#include <gtest/gtest.h>

namespace
{

struct BladFixture : ::testing::Test {
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;

    BladFixture()
    {
        // Each lookup goes to bieb; the lambda captures this, so controls must not outlive the
        // fixture.
        source.element = [this](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
    }
    std::unique_ptr<cntBlad> maak(qint16 soort, double w, double h, qint16 detail = 0)
    {
        auto c = std::make_unique<cntBlad>(QStringLiteral("imgTafelblad1"), 0);
        c->setPictureSource(&source);
        c->Move(0, 0, w, h);
        c->setDetail(detail);
        c->setSoort(soort);
        return c;
    }
    // foto is a shortcut for the library picture a part is expected to share.
    Picture foto(qint16 kleur, const char *naam) { return bieb.Getelement(kleur, QString::fromLatin1(naam)); }
};

TEST_F(BladFixture, RoundedTopFromAboveHasA210Border)
{
    // Soort 4 at 2400 × 1200 gives a 3 × 3 grid with a 210 border. The middle column is 2400 − 420
    // = 1980 wide, the right column starts at 2190, the middle row is 1200 − 420 = 780 high, and
    // the bottom row starts at 990.
    auto c = maak(4, 2400, 1200);
    const QRectF verwacht[9] = {{0, 0, 210, 210},   {210, 0, 1980, 210},   {2190, 0, 210, 210},
                                {0, 210, 210, 780}, {210, 210, 1980, 780}, {2190, 210, 210, 780},
                                {0, 990, 210, 210}, {210, 990, 1980, 210}, {2190, 990, 210, 210}};
    for (int n = 1; n <= 9; ++n) {
        const QString naam = QStringLiteral("imgBlad%1").arg(n);
        EXPECT_EQ(c->part(naam).rect, verwacht[n - 1]) << n;
        EXPECT_TRUE(c->part(naam).visible) << n;
        // Piece n shows "tafelblad" n at colour 0, with no wood prefix.
        EXPECT_TRUE(c->part(naam).picture.sameAs(bieb.Getelement(0, QStringLiteral("tafelblad%1").arg(n))))
            << n;
    }
    // A top seen from above hides the edge pieces and the stainless surface.
    for (const char *verborgen : {"imgTafelblad1", "imgTafelblad2", "imgTafelblad3", "imgRvs"})
        EXPECT_FALSE(c->part(verborgen).visible) << verborgen;
}

TEST_F(BladFixture, EdgeOnTopWithAndWithoutDetail)
{
    struct Case {
        qint16 soort, detail;
        bool linksZichtbaar;
        QRectF links, loop, rechts;
    };
    // 3000 × 60: ends are 1.5 × 60 = 90 wide; the run reaches 30 under the right end.
    const Case cases[] = {
        {0, 0, true, {0, 0, 90, 60}, {90, 0, 2850, 60}, {2910, 0, 90, 60}},
        {0, 1, false, {0, 0, 90, 60}, {0, 0, 2940, 60}, {2910, 0, 90, 60}},
        {1, 0, true, {0, 0, 90, 60}, {90, 0, 2850, 60}, {2910, 0, 90, 60}},
        {2, 1, false, {0, 0, 90, 60}, {0, 0, 2940, 60}, {2910, 0, 90, 60}},
        {7, 0, true, {0, 0, 90, 60}, {90, 0, 2850, 60}, {2910, 0, 90, 60}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "Soort " << k.soort << " Detail " << k.detail);
        // With Detail 1, the left end is hidden and the run starts at 0 with width 3000 − 60 =
        // 2940. With Detail 0, the run starts after the 90-wide end, so its width is 2940 − 90 =
        // 2850. Soort 0, 1, 2 and 7 share this geometry.
        auto c = maak(k.soort, 3000, 60, k.detail);
        EXPECT_EQ(c->part("imgTafelblad1").visible, k.linksZichtbaar);
        EXPECT_TRUE(c->part("imgTafelblad2").visible);
        EXPECT_TRUE(c->part("imgTafelblad3").visible);
        if (k.linksZichtbaar) {
            EXPECT_EQ(c->part("imgTafelblad1").rect, k.links);
        }
        EXPECT_EQ(c->part("imgTafelblad2").rect, k.loop);
        EXPECT_EQ(c->part("imgTafelblad3").rect, k.rechts);
        // Edge-on kinds hide all nine top pieces and the stainless surface.
        for (int n = 1; n <= 9; ++n)
            EXPECT_FALSE(c->part(QStringLiteral("imgBlad%1").arg(n)).visible) << n;
        EXPECT_FALSE(c->part("imgRvs").visible);
    }
}

TEST_F(BladFixture, EdgeProfilesBySoort)
{
    struct Case {
        qint16 soort;
        const char *links, *loop, *rechts;
    };
    // Soort picks the end profiles: kop1/kop3, kop11/kop13 or kop21/kop23. The run is always kop2.
    // Every name carries the "eiken" prefix at colour 1.
    const Case cases[] = {
        {0, "eikentafelbladkop1", "eikentafelbladkop2", "eikentafelbladkop3"},
        {1, "eikentafelbladkop11", "eikentafelbladkop2", "eikentafelbladkop13"},
        {2, "eikentafelbladkop21", "eikentafelbladkop2", "eikentafelbladkop23"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.soort);
        auto c = std::make_unique<cntBlad>(QStringLiteral("imgTafelblad1"), 0);
        c->setPictureSource(&source);
        // Wood and colour are set before Soort, so the layout already uses the oak names and
        // colour 1.
        c->sethoutsoort(QStringLiteral("eiken"));
        c->setKleur(1);
        c->Move(0, 0, 3000, 60);
        c->setSoort(k.soort);
        EXPECT_TRUE(c->part("imgTafelblad1").picture.sameAs(foto(1, k.links)));
        EXPECT_TRUE(c->part("imgTafelblad2").picture.sameAs(foto(1, k.loop)));
        EXPECT_TRUE(c->part("imgTafelblad3").picture.sameAs(foto(1, k.rechts)));
        EXPECT_FALSE(c->part("imgTafelblad1").picture.isEmpty());
    }
}

TEST_F(BladFixture, ProfileThreeShowsOnlyTheRun)
{
    // Soort 7 leaves both ends without a picture and shows the unprefixed run "tafelbladkop2".
    auto c = maak(7, 3000, 60);
    EXPECT_TRUE(c->part("imgTafelblad1").picture.isEmpty());
    EXPECT_TRUE(c->part("imgTafelblad3").picture.isEmpty());
    EXPECT_TRUE(c->part("imgTafelblad2").picture.sameAs(foto(0, "tafelbladkop2")));
    EXPECT_FALSE(c->part("imgTafelblad2").picture.isEmpty());
}

TEST_F(BladFixture, GlassTopShowsGlassAndLeavesTheWoodPieces)
{
    auto c = maak(4, 2400, 1200); // pine pieces first
    const Picture hoek = c->part("imgBlad1").picture;
    // The colour is set before Soort so the glass layout loads "glas" at colour 6.
    c->setKleur(6);
    c->setSoort(6);
    const Picture glas = foto(6, "glas");
    ASSERT_FALSE(glas.isEmpty());
    EXPECT_TRUE(c->part("imgBlad5").picture.sameAs(glas));
    for (const char *kant : {"imgTafelblad1", "imgTafelblad2", "imgTafelblad3"})
        EXPECT_TRUE(c->part(kant).picture.sameAs(glas)) << kant;
    // The corner piece keeps its earlier pine picture but is hidden; the centre alone covers the
    // whole top.
    EXPECT_TRUE(c->part("imgBlad1").picture.sameAs(hoek));
    EXPECT_EQ(c->part("imgBlad5").rect, QRectF(0, 0, 2400, 1200));
    EXPECT_TRUE(c->part("imgBlad5").visible);
    EXPECT_FALSE(c->part("imgBlad1").visible);
}

TEST_F(BladFixture, WoodTopWithAGlassColourKeepsItsPictures)
{
    auto c = maak(0, 3000, 60);
    const Picture kant = c->part("imgTafelblad1").picture;
    const Picture midden = c->part("imgBlad5").picture;
    ASSERT_FALSE(kant.isEmpty());
    // Colour 5 with Soort 0 leaves the edge and centre pictures as they were.
    c->setKleur(5);
    c->setSoort(0);
    EXPECT_TRUE(c->part("imgTafelblad1").picture.sameAs(kant));
    EXPECT_TRUE(c->part("imgBlad5").picture.sameAs(midden));
    // The stainless surface is loaded whatever the colour.
    EXPECT_TRUE(c->part("imgRvs").picture.sameAs(foto(0, "rvshor")));
}

TEST_F(BladFixture, NewTopShowsOakUntilItIsSetUp)
{
    // Before any Soort, the parts show oak pictures at colour 0, and the stainless surface has no
    // picture.
    cntBlad c(QStringLiteral("imgTafelblad1"), 0);
    c.setPictureSource(&source);
    EXPECT_TRUE(c.part("imgBlad5").picture.sameAs(foto(0, "eikentafelblad5")));
    EXPECT_TRUE(c.part("imgTafelblad2").picture.sameAs(foto(0, "eikentafelbladkop2")));
    EXPECT_TRUE(c.part("imgRvs").picture.isEmpty());
}

TEST_F(BladFixture, SingleSurfaceKinds)
{
    struct Case {
        qint16 soort;
        const char *zichtbaar;
    };
    // Soort 3 and 6 show only the centre piece, and Soort 5 only the stainless surface, each
    // stretched over the whole 1800 × 90.
    for (const Case &k : {Case{3, "imgBlad5"}, Case{5, "imgRvs"}, Case{6, "imgBlad5"}}) {
        SCOPED_TRACE(k.soort);
        auto c = maak(k.soort, 1800, 90);
        EXPECT_EQ(c->part(k.zichtbaar).rect, QRectF(0, 0, 1800, 90));
        int zichtbaar = 0;
        // Counting every visible part shows that exactly one is shown.
        for (const ControlPart &p : c->parts())
            zichtbaar += p.visible ? 1 : 0;
        EXPECT_EQ(zichtbaar, 1);
        EXPECT_TRUE(c->part(k.zichtbaar).visible);
    }
    // Soort 8 and above leave the parts as they were.
    auto c = maak(5, 1800, 90);
    c->setSoort(8);
    // The later width change does not redo the layout, so imgRvs stays 1800 wide.
    c->setWidth(900);
    EXPECT_EQ(c->part("imgRvs").rect, QRectF(0, 0, 1800, 90));
}

} // namespace

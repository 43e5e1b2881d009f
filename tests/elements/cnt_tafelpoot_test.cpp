/*
 * Checks cntTafelpoot, which picks its imgPoot picture from the leg type text, the wood and the
 * colour. Its layout fills the control, except while Detail is 1, when the leg keeps its last
 * height and the control clips it. The fixture forwards picture requests to a clsElementen
 * library. It also exposes a form5 flag that the controls read on each call.
 */
#include "elements/cls_elementen.h"
#include "elements/cnt_tafelpoot.h"
#include <gtest/gtest.h>

namespace
{

struct TafelpootFixture : ::testing::Test {
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;
    bool form5 = false;

    TafelpootFixture()
    {
        // The lambdas capture this; the fixture outlives the controls made within each test.
        source.element = [this](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
        source.form5Active = [this] { return form5; };
    }
    std::unique_ptr<cntTafelpoot> maak()
    {
        auto c = std::make_unique<cntTafelpoot>(QStringLiteral("imgTafelpoot1"), 0);
        c->setPictureSource(&source);
        return c;
    }
};

TEST_F(TafelpootFixture, LegPictureByTypeAndWood)
{
    struct Case {
        const char *hout, *type;
        qint16 kleur;
        const char *naam;
    };
    // Oak prefixes the name with eiken while pine uses the bare name; the colour goes to the
    // library unchanged.
    const Case cases[] = {
        {"grenen", "1", 0, "tafelpoot1"},     {"grenen", "2a", 1, "tafelpoot2a"},
        {"eiken", "3", 2, "eikentafelpoot3"}, {"eiken", "9", 1, "eikentafelpoot9"},
        {"grenen", "9", 2, "tafelpoot9"}, // stainless whatever the colour
        {"grenen", "4", 5, "tafelpoot4"}, // a glass colour is not redirected to oak
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.naam);
        auto c = maak();
        c->sethoutsoort(QString::fromLatin1(k.hout));
        c->setKleur(k.kleur);
        c->setSoortTekst(QString::fromLatin1(k.type));
        EXPECT_TRUE(c->part("imgPoot").picture.sameAs(bieb.Getelement(k.kleur, QString::fromLatin1(k.naam))));
    }
    // Oak has no leg type 2a: the leg stays empty.
    auto c = maak();
    c->sethoutsoort(QStringLiteral("eiken"));
    c->setSoortTekst(QStringLiteral("2a"));
    EXPECT_TRUE(c->part("imgPoot").picture.isEmpty());
}

TEST_F(TafelpootFixture, EmptyLegTypeCountsAsOneExceptInItsOwnSetter)
{
    auto c = maak();
    // An empty type set directly loads nothing; the next picture load, here from setKleur, treats
    // it as type 1.
    c->setSoortTekst(QString());
    EXPECT_TRUE(c->part("imgPoot").picture.isEmpty());
    c->setKleur(0);
    EXPECT_TRUE(c->part("imgPoot").picture.sameAs(bieb.Getelement(0, QStringLiteral("tafelpoot1"))));
    EXPECT_FALSE(c->part("imgPoot").picture.isEmpty());
}

TEST_F(TafelpootFixture, DetailKeepsTheLegHeightSoTheControlClipsIt)
{
    auto c = maak();
    c->Move(0, 0, 1080, 6750);
    EXPECT_EQ(c->part("imgPoot").rect, QRectF(0, 0, 1080, 6750));
    // With Detail 1 the next Move changes only the width, keeping height 6750, taller than the
    // 3000 control.
    c->setDetail(1);
    c->Move(0, 0, 2160, 3000);
    EXPECT_EQ(c->part("imgPoot").rect, QRectF(0, 0, 2160, 6750));
    c->setDetail(0);
    // Back at Detail 0, a height change alone lays out again and the leg follows the control
    // height.
    c->setHeight(2999);
    EXPECT_EQ(c->part("imgPoot").rect, QRectF(0, 0, 2160, 2999));
    EXPECT_EQ(c->part(cntTafelpoot::kAchtergrond).fillColor, QColor(Qt::white));
}

TEST_F(TafelpootFixture, LegMadeWhileTheInformationWindowIsActiveStaysEmptyButLaysOut)
{
    // Active before construction, so the first picture load is skipped, yet Move still lays out.
    form5 = true;
    auto c = maak();
    EXPECT_TRUE(c->part("imgPoot").picture.isEmpty());
    c->Move(0, 0, 900, 3870);
    EXPECT_EQ(c->part("imgPoot").rect, QRectF(0, 0, 900, 3870));
}

} // namespace

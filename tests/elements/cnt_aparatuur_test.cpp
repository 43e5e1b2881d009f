/*
 * Checks cntAparatuur, an appliance control whose size and picture come from its kind and its
 * Soort number. The fixture helper maak shares one clsAparatuur library and a picture source with
 * each control, then sets the kind. setSoort resizes the control to a fixed size for that kind and
 * number and shows the library's module at Soort − 1. The tests also cover the initial picture,
 * Soort values that throw, and a control left to make its own library.
 */
#include "core/fout.h"
#include "elements/cnt_aparatuur.h"
#include <gtest/gtest.h>

namespace
{

struct AparatuurFixture : ::testing::Test {
    clsAparatuur bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;

    // The library and source are attached before the kind; setting the kind only stores it.
    std::unique_ptr<cntAparatuur> maak(const QString &aparaat)
    {
        auto c = std::make_unique<cntAparatuur>(QStringLiteral("picAudioTV"), 0);
        c->setBibliotheek(&bieb);
        c->setPictureSource(&source);
        c->setAparaat(aparaat);
        return c;
    }
};

TEST_F(AparatuurFixture, SoortGivesTheApplianceItsRealSize)
{
    struct Case {
        const char *aparaat;
        qint16 soort;
        double w, h;
        const char *kind; // the kind the picture comes from
    };
    // Each row gives the kind, the Soort, the expected width and height, and the kind the picture
    // is taken from.
    const Case cases[] = {
        {"computer", 2, 525, 1110, "computer"},
        {"audiotv", 1, 2580, 1380, "audiotv"},
        {"", 3, 705, 900, "audiotv"}, // an empty kind counts as "audiotv"
        {"extracomputer", 4, 240, 150, "extracomputer"},
        {"computer", 1, 1080, 900, "computer"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.aparaat) + " " + std::to_string(k.soort));
        auto c = maak(QString::fromLatin1(k.aparaat));
        // Moving to 100 × 100 first shows that the expected size comes from setSoort and not from
        // Move.
        c->Move(0, 0, 100, 100);
        c->setSoort(k.soort);
        EXPECT_EQ(c->Width(), k.w);
        EXPECT_EQ(c->Height(), k.h);
        EXPECT_EQ(c->part("imgAparaat").rect, QRectF(0, 0, k.w, k.h));
        const Picture verwacht =
            bieb.getModule(static_cast<qint16>(k.soort - 1), QString::fromLatin1(k.kind));
        ASSERT_FALSE(verwacht.isEmpty());
        EXPECT_TRUE(c->part("imgAparaat").picture.sameAs(verwacht));
    }
}

TEST_F(AparatuurFixture, NewApplianceShowsTheFirstAudioPicture)
{
    auto c = maak(QStringLiteral("computer"));
    // Created before its kind was set: picture 0 of "audiotv".
    EXPECT_TRUE(c->part("imgAparaat").picture.sameAs(bieb.getModule(0, QStringLiteral("audiotv"))));
    // Setting the kind only stores it; the picture follows at the next Soort.
    EXPECT_EQ(c->Aparaat(), QStringLiteral("computer"));
    c->setSoort(2);
    EXPECT_TRUE(c->part("imgAparaat").picture.sameAs(bieb.getModule(1, QStringLiteral("computer"))));
}

TEST_F(AparatuurFixture, SoortOutsideTheKindsPicturesIsAnErrorForTheCaller)
{
    auto c = maak(QStringLiteral("audiotv"));
    c->Move(0, 0, 705, 900);
    // Soort 0 and 5 fall outside audiotv's pictures and throw Fout without changing the 705 width
    // set by Move.
    EXPECT_THROW(c->setSoort(0), Fout);
    EXPECT_THROW(c->setSoort(5), Fout);
    EXPECT_EQ(c->Width(), 705); // the size stays as it was
}

TEST_F(AparatuurFixture, ControlMakesItsOwnLibraryWhenNoneIsShared)
{
    // No setBibliotheek is called here, yet Soort 2 still yields the 525 × 1110 computer size and
    // a non-empty picture.
    cntAparatuur c(QStringLiteral("picComputer"), 0);
    c.setPictureSource(&source);
    c.setAparaat(QStringLiteral("computer"));
    c.setSoort(2);
    EXPECT_EQ(c.rect().size(), QSizeF(525, 1110));
    EXPECT_FALSE(c.part("imgAparaat").picture.isEmpty());
}

} // namespace

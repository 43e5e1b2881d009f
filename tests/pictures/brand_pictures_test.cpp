// The program's own pictures: sizes, shared handles, empty pictures outside the arrays, the icon set.
#include "pictures/brand_pictures.h"
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

class MerkplaatjesTest : public ::testing::Test
{
  protected:
    // An empty list of override folders, so only the built-in pictures are used.
    Merkplaatjes pictures{PictureOverrides(QStringList())};
};

// One expected picture: a label for the trace, how to fetch it, and its size in twips.
struct BrandCase {
    const char *what;
    std::function<Picture(const Merkplaatjes &)> get;
    double width;
    double height;
};

TEST_F(MerkplaatjesTest, EveryPictureHasItsStoredSizeAndIsShared)
{
    std::vector<BrandCase> cases = {
        {"Image1", [](const Merkplaatjes &m) { return m.Image1(); }, 4905, 1395},
        {"Image2", [](const Merkplaatjes &m) { return m.Image2(); }, 4410, 840},
        {"Temppicture(1)", [](const Merkplaatjes &m) { return m.Achtergrond(); }, 5505, 5760},
        {"imgType(0)", [](const Merkplaatjes &m) { return m.TafelType(0); }, 3000, 2250},
        {"imgType(1)", [](const Merkplaatjes &m) { return m.TafelType(1); }, 3000, 2250},
        {"icoon", [](const Merkplaatjes &m) { return m.Icoon(); }, 1920, 1920},
    };
    for (int i = 0; i < kToolbarIcons; ++i)
        cases.push_back({"cmdToolbar", [i](const Merkplaatjes &m) { return m.Toolbar(i); }, 240, 240});
    for (int i = 0; i < kOpeningPictures; ++i)
        cases.push_back({"imgOpening", [i](const Merkplaatjes &m) { return m.Opening(i); }, 3000, 2250});
    QList<Picture> seen;
    for (const BrandCase &c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture = c.get(pictures);
        ASSERT_FALSE(picture.isEmpty());
        EXPECT_EQ(picture.sizeTwips(), QSizeF(c.width, c.height));
        // The pixel size is the twips divided by 7.5 and rounded, for example 4905 by 1395 gives
        // 654 by 186, and a 240-twip toolbar icon is 32 pixels square.
        EXPECT_EQ(picture.image().size(), QSize(qRound(c.width / 7.5), qRound(c.height / 7.5)));
        // Fetching a second time must hand back the same shared picture, not a new copy.
        EXPECT_TRUE(picture.sameAs(c.get(pictures)));
        // No picture is another one under a second name.
        for (const Picture &other : seen)
            EXPECT_NE(picture.image(), other.image());
        seen << picture;
    }
    // allPictures holds exactly the six single pictures plus every toolbar and opening picture,
    // nothing more.
    EXPECT_EQ(pictures.allPictures().size(), int(cases.size()));
}

TEST_F(MerkplaatjesTest, IndexesOutsideTheArraysGiveTheEmptyPicture)
{
    // Indexes just outside each array, on either side, give an empty picture rather than failing;
    // TafelType has only the entries 0 and 1.
    EXPECT_TRUE(pictures.Toolbar(-1).isEmpty());
    EXPECT_TRUE(pictures.Toolbar(kToolbarIcons).isEmpty());
    EXPECT_TRUE(pictures.Opening(-1).isEmpty());
    EXPECT_TRUE(pictures.Opening(kOpeningPictures).isEmpty());
    EXPECT_TRUE(pictures.TafelType(2).isEmpty());
    EXPECT_TRUE(pictures.TafelType(-1).isEmpty());
}

TEST_F(MerkplaatjesTest, ToolbarIconsAreTransparentAroundTheirShape)
{
    for (int i = 0; i < kToolbarIcons; ++i) {
        SCOPED_TRACE(i);
        const QImage icon = pictures.Toolbar(i).image();
        // The corner pixel must be fully transparent and the centre nearly opaque.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_GT(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 200);
    }
}

TEST_F(MerkplaatjesTest, IconSetIsWrittenAsPngsOfEverySize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(pictures.SchrijfIcoonSet(folder.filePath(QStringLiteral("icons"))));
    // Each size is written as its own square PNG file with an alpha channel.
    for (int n : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        const QImage icon(folder.filePath(QStringLiteral("icons/hortelbrink_%1.png").arg(n)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(n, n));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

// The start screen has workers make the collage: what they hand over is the picture painted directly,
// nothing is ready before it is made, and a factory photograph is there at once and wins.
TEST(MerkplaatjesVooraf, CollageFromTheWorkersIsThePictureItselfAndAnOverrideWins)
{
    QTemporaryDir overrides;
    ASSERT_TRUE(QDir(overrides.path()).mkpath(QStringLiteral("Form3")));
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(Qt::magenta);
    // A 40 by 30 magenta photograph takes the place of opening picture 2.
    ASSERT_TRUE(foto.save(overrides.filePath(QStringLiteral("Form3/imgOpening_2.png"))));

    Merkplaatjes vooraf(PictureOverrides(QStringList{overrides.path()}), 2);
    // Before BestelOpeningen nothing painted is ready, while the photograph for index 2 is ready
    // at once.
    EXPECT_FALSE(vooraf.OpeningKlaar(5)) << "nothing was ordered yet";
    EXPECT_TRUE(vooraf.OpeningKlaar(2)) << "a photograph needs no painting";
    vooraf.BestelOpeningen();
    for (int k : {0, 5, kOpeningPictures - 1}) {
        SCOPED_TRACE(k);
        QElapsedTimer klok;
        klok.start();
        // The workers paint on other threads, so this polls every 5 ms for up to a minute per
        // picture. The result is then compared, in one common format, with painting the same
        // picture directly.
        while (!vooraf.OpeningKlaar(k) && klok.elapsed() < 60000)
            QThread::msleep(5);
        ASSERT_TRUE(vooraf.OpeningKlaar(k));
        EXPECT_EQ(vooraf.Opening(k).image().convertToFormat(QImage::Format_ARGB32),
                  PaintOpening(k).convertToFormat(QImage::Format_ARGB32));
    }
    // Opening 2 comes from the photograph, not from the workers: its corner is magenta.
    EXPECT_EQ(vooraf.Opening(2).image().pixelColor(0, 0), QColor(Qt::magenta));
}

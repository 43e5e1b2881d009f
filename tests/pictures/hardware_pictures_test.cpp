// The design window's hardware pictures: which codes have one, their sizes, sharing and overrides.
#include "pictures/hardware_pictures.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

static PictureOverrides NoOverrides()
{
    // An empty folder list leaves no photographs to search, so every picture is painted.
    return PictureOverrides(QStringList());
}

struct BeslagCase {
    int code;
    double width;
    double height;
};

TEST(Beslagplaatjes, EveryCodeHasItsStoredSizeInTwipsAndPixels)
{
    // Codes 5–13 and 23 are 330x165 twips and lie flat; codes 14–17 and 19–22 are 165x330 and
    // stand upright. That makes 18 codes in all.
    const std::vector<BeslagCase> cases = {
        {5, 330, 165},  {6, 330, 165},  {7, 330, 165},  {8, 330, 165},  {9, 330, 165},  {10, 330, 165},
        {11, 330, 165}, {12, 330, 165}, {13, 330, 165}, {23, 330, 165}, {14, 165, 330}, {15, 165, 330},
        {16, 165, 330}, {17, 165, 330}, {19, 165, 330}, {20, 165, 330}, {21, 165, 330}, {22, 165, 330},
    };
    Beslagplaatjes library(NoOverrides());
    for (const BeslagCase &c : cases) {
        SCOPED_TRACE(c.code);
        const Picture picture = library.BeslagPicture(c.code);
        ASSERT_FALSE(picture.isEmpty());
        EXPECT_DOUBLE_EQ(picture.widthTwips(), c.width);
        EXPECT_DOUBLE_EQ(picture.heightTwips(), c.height);
        // The pixel size is the twips divided by 7.5 and truncated, so 330 gives 44 and 165 gives
        // 22.
        EXPECT_EQ(picture.image().size(), QSize(int(c.width / 7.5), int(c.height / 7.5)));
    }
    // BeslagCodes must hold exactly as many codes as listed here, so a code added without an
    // expected size fails this test.
    EXPECT_EQ(Beslagplaatjes::BeslagCodes().size(), int(cases.size()));
}

TEST(Beslagplaatjes, CodesWithoutPictureGiveTheEmptyPicture)
{
    Beslagplaatjes library(NoOverrides());
    // These cover gaps inside the range (4, 18), values beyond it (0, 24, 99) and a negative code.
    for (int code : {0, 1, 4, 18, 24, 99, -5}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(library.BeslagPicture(code).isEmpty());
        EXPECT_TRUE(Beslagplaatjes::BeslagSize(code).isEmpty());
    }
}

TEST(Beslagplaatjes, SameHandleEachCallAndDistinctPicturesPerCode)
{
    Beslagplaatjes library(NoOverrides());
    const Picture knob = library.BeslagPicture(9);
    // Asking one library twice for a code returns the same shared picture, not a new one.
    EXPECT_TRUE(knob.sameAs(library.BeslagPicture(9)));
    // The lying and upright knobs are different pictures, not one picture under two codes.
    EXPECT_FALSE(knob.sameAs(library.BeslagPicture(19)));
    // Comparing pixels means two codes cannot hand out identical paintings.
    EXPECT_NE(library.BeslagPicture(11).image(), library.BeslagPicture(12).image());
    EXPECT_NE(library.BeslagPicture(6).image(), library.BeslagPicture(9).image());
}

TEST(Beslagplaatjes, PaintedTheSameOnEveryRunWithTransparencyAroundTheShape)
{
    Beslagplaatjes first(NoOverrides());
    Beslagplaatjes second(NoOverrides());
    for (int code : Beslagplaatjes::BeslagCodes()) {
        SCOPED_TRACE(code);
        const QImage a = first.BeslagPicture(code).image();
        // Two libraries paint on their own, giving different handles but equal pixels, so painting
        // is deterministic.
        EXPECT_FALSE(first.BeslagPicture(code).sameAs(second.BeslagPicture(code)));
        EXPECT_EQ(a, second.BeslagPicture(code).image());
        EXPECT_TRUE(a.hasAlphaChannel());
        int opaque = 0, clear = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const int alpha = qAlpha(a.pixel(x, y));
                opaque += alpha > 200;
                clear += alpha == 0;
            }
        // Something is drawn, and the door shows around it.
        EXPECT_GT(opaque, a.width() * a.height() / 25);
        EXPECT_GT(clear, a.width() * a.height() / 8);
    }
}

TEST(Beslagplaatjes, PhotographOnDiskReplacesThePaintedPicture)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Form1")));
    QImage photo(60, 30, QImage::Format_ARGB32);
    photo.fill(QColor(10, 200, 30));
    // Only code 9 gets a photograph, at Form1/Beslag_9.png under the search root.
    ASSERT_TRUE(photo.save(root.filePath(QStringLiteral("Form1/Beslag_9.png"))));

    Beslagplaatjes library(PictureOverrides(QStringList{root.path()}));
    const Picture nine = library.BeslagPicture(9);
    EXPECT_EQ(nine.image().pixelColor(5, 5), QColor(10, 200, 30));
    // Shown at the stored size whatever the photograph's pixels.
    EXPECT_DOUBLE_EQ(nine.widthTwips(), 330);
    EXPECT_DOUBLE_EQ(nine.heightTwips(), 165);
    // Code 19 has no photograph of its own, so it stays painted.
    EXPECT_NE(library.BeslagPicture(19).image().pixelColor(5, 5), QColor(10, 200, 30));
}

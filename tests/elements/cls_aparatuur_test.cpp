// The appliance library: kinds, counts, real sizes, previews, sharing, the errors of a missing element.
#include "core/fout.h"
#include "elements/cls_aparatuur.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test gets a fresh library built from an empty override list, so every picture it returns is
// painted rather than read from a photograph on disk.
class ClsAparatuurTest : public ::testing::Test
{
  protected:
    clsAparatuur library{PictureOverrides(QStringList())};
};

// One expected appliance: the kind string, the index within that kind, and the stored width and
// height in twips.
struct ModuleCase {
    const char *kind;
    qint16 index;
    qint16 width;
    qint16 height;
};

TEST_F(ClsAparatuurTest, RealSizesOfTheAppliancesAndFirstSpines)
{
    // All four indexes of the three appliance kinds are pinned here, but only index 0 of books,
    // folders and CDs; the other spines are checked by their ranges in a later test.
    const std::vector<ModuleCase> cases = {
        {"audiotv", 0, 2580, 1380},     {"audiotv", 1, 1260, 255},       {"audiotv", 2, 705, 900},
        {"audiotv", 3, 630, 1020},      {"computer", 0, 1080, 900},      {"computer", 1, 525, 1110},
        {"computer", 2, 1290, 450},     {"computer", 3, 240, 450},       {"extracomputer", 0, 1200, 585},
        {"extracomputer", 1, 900, 150}, {"extracomputer", 2, 1380, 150}, {"extracomputer", 3, 240, 150},
        {"boeken", 0, 90, 2070},        {"ordner", 0, 225, 960},         {"cds", 0, 405, 5505},
    };
    for (const ModuleCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.kind)).arg(c.index).toStdString());
        const QString kind = QLatin1String(c.kind);
        // getBreedte and getHoogte take the index first and the kind second, the same order as
        // getModule.
        EXPECT_EQ(library.getBreedte(c.index, kind), c.width);
        EXPECT_EQ(library.getHoogte(c.index, kind), c.height);
        // The picture keeps the stored twips exactly, and its pixel image is that size divided by
        // 7.5 and rounded: audiotv 0 gives 2580 / 7.5 = 344 by 1380 / 7.5 = 184 pixels.
        const Picture picture = library.getModule(c.index, kind);
        ASSERT_FALSE(picture.isEmpty());
        EXPECT_DOUBLE_EQ(picture.widthTwips(), c.width);
        EXPECT_DOUBLE_EQ(picture.heightTwips(), c.height);
        EXPECT_EQ(picture.image().size(), QSize(qRound(c.width / 7.5), qRound(c.height / 7.5)));
    }
}

TEST_F(ClsAparatuurTest, CountsPerKindAndNothingForOtherKinds)
{
    // The zero rows show that kinds are matched exactly: a different case ("AudioTV"), a singular
    // ("boek"), a trailing space ("cds ") and the empty name all count as unknown kinds.
    const std::vector<std::pair<const char *, qint16>> counts = {
        {"audiotv", 4}, {"computer", 4}, {"extracomputer", 4}, {"boeken", 57}, {"ordner", 1}, {"cds", 15},
        {"", 0},        {"AudioTV", 0},  {"boek", 0},          {"dvds", 0},    {"cds ", 0},
    };
    for (const auto &[kind, count] : counts) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(library.getAantal(QLatin1String(kind)), count);
        if (count == 0) {
            // An unknown kind is not an error: empty picture and zero sizes, whatever the index.
            EXPECT_TRUE(library.getModule(0, QLatin1String(kind)).isEmpty());
            EXPECT_TRUE(library.getPreview(0, QLatin1String(kind)).isEmpty());
            EXPECT_EQ(library.getHoogte(0, QLatin1String(kind)), 0);
            EXPECT_EQ(library.getBreedte(3, QLatin1String(kind)), 0);
        }
    }
}

TEST_F(ClsAparatuurTest, SpinesStayInTheirRangesWithSpineZeroTallestBook)
{
    // Minimums start at the qint16 maximum and maximums at 0, so the first spine read sets both
    // bounds.
    qint16 minW = 32767, maxW = 0, minH = 32767, maxH = 0;
    bool has435x1950 = false;
    for (qint16 i = 0; i < library.getAantal(QStringLiteral("boeken")); ++i) {
        const qint16 w = library.getBreedte(i, QStringLiteral("boeken"));
        const qint16 h = library.getHoogte(i, QStringLiteral("boeken"));
        minW = std::min(minW, w), maxW = std::max(maxW, w), minH = std::min(minH, h),
        maxH = std::max(maxH, h);
        // The ranges alone pin no single spine, so one book must measure exactly 435 by 1950
        // twips.
        has435x1950 |= w == 435 && h == 1950;
        // w * 2 / 15 is integer division, so it truncates where the first test rounds: width 90
        // gives 12 pixels and height 2070 gives 276.
        EXPECT_EQ(library.getModule(i, QStringLiteral("boeken")).image().size(),
                  QSize(w * 2 / 15, h * 2 / 15));
    }
    EXPECT_EQ(minW, 90);
    EXPECT_EQ(maxW, 495);
    EXPECT_EQ(minH, 1485);
    EXPECT_EQ(maxH, 2070); // no book stands taller than spine 0
    EXPECT_TRUE(has435x1950);

    // The bounds are shared with the book scan and must be reset here, or the book extremes would
    // leak into the CD ranges.
    minW = 32767, maxW = 0, minH = 32767, maxH = 0;
    for (qint16 i = 0; i < library.getAantal(QStringLiteral("cds")); ++i) {
        const qint16 w = library.getBreedte(i, QStringLiteral("cds"));
        const qint16 h = library.getHoogte(i, QStringLiteral("cds"));
        minW = std::min(minW, w), maxW = std::max(maxW, w), minH = std::min(minH, h),
        maxH = std::max(maxH, h);
        EXPECT_EQ(library.getModule(i, QStringLiteral("cds")).image().size(), QSize(w * 2 / 15, h * 2 / 15));
    }
    EXPECT_EQ(minW, 315);
    EXPECT_EQ(maxW, 450);
    EXPECT_EQ(minH, 5490);
    EXPECT_EQ(maxH, 5595);
    // CD 0 stands within 90 twips of the tallest CD.
    EXPECT_LE(maxH - library.getHoogte(0, QStringLiteral("cds")), 90);
}

// Every index here is the kind's count from getAantal (one past the last), or -1. All three
// lookups must throw for it, unlike an unknown kind, which only yields empty results.
TEST_F(ClsAparatuurTest, IndexOutsideAKnownKindIsAnErrorForTheCaller)
{
    const std::vector<std::pair<const char *, qint16>> outside = {
        {"audiotv", 4}, {"computer", -1}, {"boeken", 57}, {"ordner", 1}, {"cds", 15}};
    for (const auto &[kind, index] : outside) {
        SCOPED_TRACE(kind);
        // A try block is used instead of EXPECT_THROW so the number and source of the Fout can be
        // checked; ADD_FAILURE records a missing throw and the loop goes on.
        try {
            library.getModule(index, QLatin1String(kind));
            ADD_FAILURE() << "no error";
        } catch (const Fout &fout) {
            EXPECT_EQ(fout.Number, 340);
            EXPECT_EQ(fout.Source, QStringLiteral("clsAparatuur"));
        }
        EXPECT_THROW(library.getHoogte(index, QLatin1String(kind)), Fout);
        EXPECT_THROW(library.getBreedte(index, QLatin1String(kind)), Fout);
    }
    // Books and folders have one preview, CDs two (CDs and DVDs).
    EXPECT_THROW(library.getPreview(1, QStringLiteral("boeken")), Fout);
    EXPECT_THROW(library.getPreview(2, QStringLiteral("cds")), Fout);
    EXPECT_THROW(library.getPreview(4, QStringLiteral("computer")), Fout);
}

TEST_F(ClsAparatuurTest, PreviewsHaveThePaletteSizeAndAreSharedNotCopied)
{
    // Preview counts differ from getAantal: books have one preview against 57 spines, CDs two
    // against 15.
    const std::vector<std::pair<const char *, int>> previews = {
        {"audiotv", 4}, {"computer", 4}, {"extracomputer", 4}, {"boeken", 1}, {"ordner", 1}, {"cds", 2}};
    QList<Picture> seen;
    for (const auto &[kind, count] : previews)
        for (qint16 i = 0; i < count; ++i) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i).toStdString());
            const Picture preview = library.getPreview(i, QLatin1String(kind));
            ASSERT_FALSE(preview.isEmpty());
            // Every preview has the same palette size: 2055 by 1095 twips, which at 7.5 twips per
            // pixel is 274 by 146 pixels.
            EXPECT_DOUBLE_EQ(preview.widthTwips(), 2055);
            EXPECT_DOUBLE_EQ(preview.heightTwips(), 1095);
            EXPECT_EQ(preview.image().size(), QSize(274, 146));
            // sameAs asks for the very same shared object, not merely equal pixels; asking a
            // second time must hand back that object.
            EXPECT_TRUE(preview.sameAs(library.getPreview(i, QLatin1String(kind))));
            // No preview stands in for another.
            for (const Picture &other : seen)
                EXPECT_NE(preview.image(), other.image());
            seen << preview;
        }
    // A preview is not the real-size picture.
    EXPECT_FALSE(library.getPreview(0, QStringLiteral("audiotv"))
                     .sameAs(library.getModule(0, QStringLiteral("audiotv"))));
}

TEST_F(ClsAparatuurTest, ModulesAreSharedAndTheSameOnEveryRun)
{
    // A second library, built independently, shows whether pictures are shared per library or
    // painted identically by each.
    clsAparatuur other{PictureOverrides(QStringList())};
    for (const char *kind : {"audiotv", "computer", "extracomputer"})
        for (qint16 i = 0; i < 4; ++i) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i).toStdString());
            const Picture a = library.getModule(i, QLatin1String(kind));
            EXPECT_TRUE(a.sameAs(library.getModule(i, QLatin1String(kind))));
            const Picture b = other.getModule(i, QLatin1String(kind));
            // Across libraries the objects differ but the pixels match, so painting gives the same
            // result on every run.
            EXPECT_FALSE(a.sameAs(b));
            EXPECT_EQ(a.image(), b.image());
        }
    // Different spines are different pictures.
    EXPECT_NE(library.getModule(1, QStringLiteral("boeken")).image(),
              library.getModule(2, QStringLiteral("boeken")).image());
    EXPECT_NE(library.getModule(0, QStringLiteral("cds")).image(),
              library.getModule(5, QStringLiteral("cds")).image());
}

// A plain TEST rather than the fixture, because this library needs its own override root.
TEST(ClsAparatuur, PhotographOnDiskReplacesAPaintedSpineAtTheStoredSize)
{
    QTemporaryDir root;
    // Overrides are found under <root>/frmAparatuur/<array>_<index>.png. The photo is 30 by 400
    // pixels, yet the spine must keep the stored 90 by 2070 twips.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("frmAparatuur")));
    QImage photo(30, 400, QImage::Format_RGB32);
    photo.fill(QColor(200, 10, 10));
    ASSERT_TRUE(photo.save(root.filePath(QStringLiteral("frmAparatuur/imgBoek_0.png"))));
    clsAparatuur library{PictureOverrides(QStringList{root.path()})};
    const Picture spine = library.getModule(0, QStringLiteral("boeken"));
    EXPECT_EQ(spine.image().pixelColor(3, 3), QColor(200, 10, 10));
    EXPECT_DOUBLE_EQ(spine.widthTwips(), 90);
    EXPECT_DOUBLE_EQ(spine.heightTwips(), 2070);
    EXPECT_EQ(library.getHoogte(0, QStringLiteral("boeken")), 2070);
    // Only spine 0 has a photograph; spine 1 stays painted.
    EXPECT_NE(library.getModule(1, QStringLiteral("boeken")).image().pixelColor(3, 3), QColor(200, 10, 10));
}

// The finish library's name rules: which wood element, which shared picture, which names give nothing.
#include "elements/cls_afwerking.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test gets its own library, built with no folders to look in for replacement photographs, so
// every picture comes from the library itself.
class ClsAfwerkingTest : public ::testing::Test
{
  protected:
    clsAfwerking library{PictureOverrides(QStringList())};
};

// Only the exact lowercase "eiken" selects oak. An empty name, a different case, a trailing blank,
// another wood and even "GRENEN" in capitals all give the same picture as "grenen".
TEST_F(ClsAfwerkingTest, WoodSelectsTheElementAndAnyOtherWoodCountsAsPine)
{
    const Picture oak = library.getPicture(QStringLiteral("eiken"), QStringLiteral("pen"));
    const Picture pine = library.getPicture(QStringLiteral("grenen"), QStringLiteral("pen"));
    ASSERT_FALSE(oak.isEmpty());
    ASSERT_FALSE(pine.isEmpty());
    // Both checks are made: the two pictures are not one shared picture, and their pixels differ
    // as well.
    EXPECT_FALSE(oak.sameAs(pine));
    EXPECT_NE(oak.image(), pine.image());
    for (const char *wood : {"", "Eiken", "eiken ", "beuken", "GRENEN"}) {
        SCOPED_TRACE(wood);
        EXPECT_TRUE(library.getPicture(QLatin1String(wood), QStringLiteral("pen")).sameAs(pine));
    }
}

// Two wood-and-name lookups, and whether they must return one shared picture.
struct SameCase {
    const char *woodA;
    const char *nameA;
    const char *woodB;
    const char *nameB;
    bool same;
};

TEST_F(ClsAfwerkingTest, SharedAndSeparatePicturesFollowTheNameTable)
{
    const std::vector<SameCase> cases = {
        // Finish samples, interior fittings and hinge strips do not depend on the wood.
        {"eiken", "beitslak", "grenen", "beitslak", true},
        {"grenen", "donkereiken", "eiken", "donkereiken", true},
        {"eiken", "interieurlade", "grenen", "interieurlade", true},
        {"eiken", "rvsscharnier1", "grenen", "rvsscharnier1", true},
        // "rvslade" is the picture of "modernrecht", per wood.
        {"grenen", "rvslade", "grenen", "modernrecht", true},
        {"eiken", "rvslade", "eiken", "modernrecht", true},
        {"eiken", "rvslade", "grenen", "rvslade", false},
        // By-wood names differ per wood, including the hinge illustrations.
        {"eiken", "bronzenscharnier", "grenen", "bronzenscharnier", false},
        {"eiken", "geenbeslag", "grenen", "geenbeslag", false},
        {"eiken", "houtsoort", "grenen", "houtsoort", false},
        // Neighbouring names are not one picture under two names.
        {"grenen", "bronzenscharnier", "grenen", "bronzenscharnier1", false},
        {"grenen", "bronzenscharnier1", "grenen", "bronzenscharnier2", false},
        {"grenen", "bronzenscharnier1", "grenen", "rvsscharnier1", false},
        {"grenen", "bolpoten", "grenen", "bolpotenklein", false},
        {"grenen", "rvspoten", "grenen", "rvspotenklein", false},
        {"grenen", "plint", "grenen", "invallendeplint", false},
        {"grenen", "beitslak", "grenen", "creme", false},
        {"grenen", "wasnaturel", "grenen", "waswit", false},
    };
    for (const SameCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 vs %3/%4").arg(c.woodA, c.nameA, c.woodB, c.nameB).toStdString());
        const Picture a = library.getPicture(QLatin1String(c.woodA), QLatin1String(c.nameA));
        const Picture b = library.getPicture(QLatin1String(c.woodB), QLatin1String(c.nameB));
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        EXPECT_EQ(a.sameAs(b), c.same);
        if (!c.same) {
            EXPECT_NE(a.image(), b.image());
        }
    }
}

TEST_F(ClsAfwerkingTest, NamesNotInTheTableGiveNoPicture)
{
    // These include case and blank variants of the valid "pen", its "img"-prefixed form, and
    // neighbours of real names such as "rvsscharnier3"; each gives an empty picture for both
    // woods.
    for (const char *name :
         {"glas", "", "Pen", "pen ", "imgPen", "contra", "hogeplint", "geenplint", "inkeping", "kopschuin",
          "rvsscharnier3", "scharnier1", "interieur", "legplank", "teak"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(library.getPicture(QStringLiteral("grenen"), QLatin1String(name)).isEmpty());
        EXPECT_TRUE(library.getPicture(QStringLiteral("eiken"), QLatin1String(name)).isEmpty());
    }
}

// The expected size in twips per name. Hinge strip 1 stands upright at 150 × 2790 and strip 2 lies
// flat at 2790 × 150. Names starting with "interieur" are 2310 × 1125, the six finish samples are
// 3015 × 2655, and every other name is 3015 × 2415.
static QSizeF ExpectedSize(const QString &name)
{
    if (name == QLatin1String("bronzenscharnier1") || name == QLatin1String("rvsscharnier1"))
        return QSizeF(150, 2790);
    if (name == QLatin1String("bronzenscharnier2") || name == QLatin1String("rvsscharnier2"))
        return QSizeF(2790, 150);
    if (name.startsWith(QLatin1String("interieur"))) return QSizeF(2310, 1125);
    static const QStringList finishes{QStringLiteral("beitslak"), QStringLiteral("creme"),
                                      QStringLiteral("oudrood"),  QStringLiteral("wasnaturel"),
                                      QStringLiteral("waswit"),   QStringLiteral("donkereiken")};
    if (finishes.contains(name)) return QSizeF(3015, 2655);
    return QSizeF(3015, 2415);
}

TEST_F(ClsAfwerkingTest, EveryNameGivesItsPictureAtTheStoredSizeOnceAndShared)
{
    const QStringList names = clsAfwerking::Names();
    // The library reports exactly 53 names; the loop then asks for each one in both woods.
    EXPECT_EQ(names.size(), 53);
    QList<Picture> distinct;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        for (const char *wood : {"grenen", "eiken"}) {
            const Picture picture = library.getPicture(QLatin1String(wood), name);
            ASSERT_FALSE(picture.isEmpty());
            EXPECT_EQ(picture.sizeTwips(), ExpectedSize(name));
            // Pixels are twips divided by 7.5. For example, 3015 × 2415 twips gives 402 × 322
            // pixels, and 150 × 2790 gives 20 × 372.
            EXPECT_EQ(picture.image().size(), QSize(qRound(ExpectedSize(name).width() / 7.5),
                                                    qRound(ExpectedSize(name).height() / 7.5)));
            // A second lookup returns the same shared picture, so each picture is made once and
            // then reused.
            EXPECT_TRUE(picture.sameAs(library.getPicture(QLatin1String(wood), name)));
            bool known = false;
            // distinct keeps one entry for each unique picture found across both woods.
            for (const Picture &d : distinct)
                known |= d.sameAs(picture);
            if (!known) distinct << picture;
        }
    }
    // 37 by-wood names (rvslade shares modernrecht) and 16 single pictures.
    EXPECT_EQ(distinct.size(), 36 * 2 + 16);
    // allPictures holds as many pictures as the lookups found to be distinct.
    EXPECT_EQ(library.allPictures().size(), distinct.size());
}

// Two separate libraries give pixel-identical images for these names, so what is painted does not
// vary from one instance to the next.
TEST(ClsAfwerking, PaintedTheSameOnEveryRun)
{
    clsAfwerking first{PictureOverrides(QStringList())};
    clsAfwerking second{PictureOverrides(QStringList())};
    for (const char *name :
         {"bossing", "tapsepoten", "ring", "keukenscharnier", "oudrood", "interieurdraaiplateau"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(first.getPicture(QStringLiteral("eiken"), QLatin1String(name)).image(),
                  second.getPicture(QStringLiteral("eiken"), QLatin1String(name)).image());
    }
}

TEST(ClsAfwerking, PhotographOnDiskReplacesOnlyItsOwnElement)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("frmAfwerking")));
    QImage photo(100, 80, QImage::Format_RGB32);
    photo.fill(QColor(12, 34, 56));
    // The photograph is saved as frmAfwerking/imgPen_1.png in the folder passed to
    // PictureOverrides.
    ASSERT_TRUE(photo.save(root.filePath(QStringLiteral("frmAfwerking/imgPen_1.png"))));
    clsAfwerking library{PictureOverrides(QStringList{root.path()})};
    const Picture oak = library.getPicture(QStringLiteral("eiken"), QStringLiteral("pen"));
    EXPECT_EQ(oak.image().pixelColor(50, 40), QColor(12, 34, 56));
    // The photograph is 100 × 80 pixels, yet the picture keeps the stored twips size of "pen".
    EXPECT_EQ(oak.sizeTwips(), QSizeF(3015, 2415));
    // The pine "pen" picture does not show the photograph's colour, so only the oak element was
    // replaced.
    EXPECT_NE(library.getPicture(QStringLiteral("grenen"), QStringLiteral("pen")).image().pixelColor(50, 40),
              QColor(12, 34, 56));
}

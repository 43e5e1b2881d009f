// The picture cache on disk: what is stored comes back pixel for pixel, and a damaged, cut-short, stale or
// misplaced file is never taken for the pictures.
#include "pictures/element_painters.h"
#include "pictures/painter_fonts.h"
#include "pictures/painter_version.h"
#include "pictures/picture_disk_cache.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A real painted set (the steel, two arrays) plus odd cases: an image with an odd row length and a
// null image.
PaintedImages Fixture()
{
    PaintedImages images;
    PaintElementSet(QStringLiteral("frmElementen"),
                    [&images](const QString &array, int variant, const QImage &image) {
                        images.append({array, variant, image});
                    });
    QImage odd(7, 3, QImage::Format_RGB888);
    for (int y = 0; y < odd.height(); ++y)
        for (int x = 0; x < odd.width(); ++x)
            odd.setPixelColor(x, y, QColor(x * 30, y * 80, 5));
    images.append({QStringLiteral("imgOneven"), 3, odd});
    images.append({QStringLiteral("imgLeeg"), 0, QImage()});
    return images;
}

void ExpectSame(const PaintedImages &painted, const PackedImages &loaded)
{
    ASSERT_EQ(painted.size(), loaded.size());
    for (qsizetype i = 0; i < painted.size(); ++i) {
        EXPECT_EQ(painted[i].array, loaded[i].array);
        EXPECT_EQ(painted[i].variant, loaded[i].variant);
        const QImage unpacked = loaded[i].image.unpack();
        EXPECT_EQ(painted[i].image.format(), unpacked.format()) << qPrintable(painted[i].array);
        EXPECT_TRUE(painted[i].image == unpacked) << qPrintable(painted[i].array);
    }
}

TEST(PictureDiskCache, StoredPicturesComeBackPixelForPixel)
{
    QTemporaryDir dir;
    const PictureDiskCache cache(dir.filePath(QStringLiteral("nieuw/map")));
    const PaintedImages images = Fixture();
    ASSERT_GE(images.size(), 4);
    ASSERT_FALSE(images.first().image.isNull());
    EXPECT_FALSE(cache.load(QStringLiteral("frmElementen")).has_value());
    cache.store(QStringLiteral("frmElementen"), Pack(images));
    const std::optional<PackedImages> loaded = cache.load(QStringLiteral("frmElementen"));
    ASSERT_TRUE(loaded.has_value());
    ExpectSame(images, *loaded);
    // Keys are kept apart.
    EXPECT_FALSE(cache.load(QStringLiteral("frmElementenEiken")).has_value());
}

// The file of a key after `spoil` did its damage: it must read as no pictures at all.
struct Damage {
    const char *what;
    std::function<void(QByteArray &bytes)> spoil;
};

TEST(PictureDiskCache, ADamagedFileIsIgnored)
{
    const std::vector<Damage> damages = {
        {"cut short", [](QByteArray &b) { b.chop(b.size() / 2); }},
        {"one byte changed in the pixels",
         [](QByteArray &b) { b[b.size() / 2] = char(b[b.size() / 2] ^ 0x40); }},
        {"empty", [](QByteArray &b) { b.clear(); }},
        {"only the checksum left", [](QByteArray &b) { b = b.right(16); }},
        {"something else entirely", [](QByteArray &b) { b = QByteArray(b.size(), 'x'); }},
    };
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.what);
        QTemporaryDir dir;
        const PictureDiskCache cache(dir.path());
        cache.store(QStringLiteral("set"), Pack(Fixture()));
        QFile file(cache.filePath(QStringLiteral("set")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        damage.spoil(bytes);
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        file.close();
        EXPECT_FALSE(cache.load(QStringLiteral("set")).has_value());
        // Storing again repairs it.
        cache.store(QStringLiteral("set"), Pack(Fixture()));
        EXPECT_TRUE(cache.load(QStringLiteral("set")).has_value());
    }
}

TEST(PictureDiskCache, AFileOfAnotherKeyIsNotTaken)
{
    QTemporaryDir dir;
    const PictureDiskCache cache(dir.path());
    cache.store(QStringLiteral("frmElementenEiken"), Pack(Fixture()));
    ASSERT_TRUE(QFile::copy(cache.filePath(QStringLiteral("frmElementenEiken")),
                            cache.filePath(QStringLiteral("frmElementenGrenen"))));
    EXPECT_FALSE(cache.load(QStringLiteral("frmElementenGrenen")).has_value());
}

// A file exactly as the cache writes it, for key, with the given layout version and stamp.
void WriteStamped(const QString &path, const QString &key, quint32 layout, const QString &stamp)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << quint32(0x48425043) << layout << stamp << key << qint32(0);
    }
    bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file stamped by another version of the painters, another Qt, or painted with other fonts, or laid out
// as another version of the file (the first one held unpacked pixels).
TEST(PictureDiskCache, PicturesOfOtherPaintersQtFontsOrLayoutsAreStale)
{
    QTemporaryDir dir;
    const PictureDiskCache cache(dir.path());
    const QString path = cache.filePath(QStringLiteral("set"));
    const QString qt = QLatin1String(qVersion());
    const QString fonts = PainterFontFingerprint();
    const QString ours = PictureDiskCache::Stamp();
    ASSERT_EQ(ours, QString::number(kPainterVersion) + QLatin1Char('/') + qt + QLatin1Char('/') + fonts);
    // The same layout with this program's stamp is read, which shows the others fail on what differs alone.
    WriteStamped(path, QStringLiteral("set"), 2, ours);
    EXPECT_TRUE(cache.load(QStringLiteral("set")).has_value());
    for (const QString &stamp :
         {QString::number(kPainterVersion + 1) + QLatin1Char('/') + qt + QLatin1Char('/') + fonts,
          QString::number(kPainterVersion) + QStringLiteral("/5.15.2/") + fonts,
          QString::number(kPainterVersion) + QLatin1Char('/') + qt + QStringLiteral("/0123456789abcdef"),
          QString::number(kPainterVersion) + QLatin1Char('/') + qt}) {
        WriteStamped(path, QStringLiteral("set"), 2, stamp);
        EXPECT_FALSE(cache.load(QStringLiteral("set")).has_value()) << qPrintable(stamp);
    }
    WriteStamped(path, QStringLiteral("set"), 1, ours);
    EXPECT_FALSE(cache.load(QStringLiteral("set")).has_value());
}

TEST(PainterFontFingerprint, TellsFontsApartAndIsTheSameEachTime)
{
    const QList<PainterFont> z003 = {{"Z003", QFont::Normal}};
    EXPECT_EQ(FontFingerprint(z003), FontFingerprint(z003));
    EXPECT_EQ(PainterFontFingerprint(), FontFingerprint(PainterFonts()));
    // A machine without one of the fonts lays the text out in whatever takes its place; another weight is
    // another file.
    EXPECT_NE(FontFingerprint(z003), FontFingerprint({{"Hortelbrink Nergens Te Vinden", QFont::Normal}}));
    EXPECT_NE(FontFingerprint({{"DejaVu Sans", QFont::Normal}}),
              FontFingerprint({{"DejaVu Sans", QFont::Bold}}));
    EXPECT_NE(FontFingerprint(z003), FontFingerprint({{"Z003", QFont::Normal}, {"C059", QFont::Normal}}));
}

TEST(PictureDiskCache, WithoutAUsableFolderNothingIsKeptAndNothingFails)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("bestand")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No folder at all, and a "folder" that is a file, so nothing can be written under it.
    for (const PictureDiskCache &cache : {PictureDiskCache(), PictureDiskCache(blocker.fileName())}) {
        cache.store(QStringLiteral("set"), Pack(Fixture()));
        EXPECT_FALSE(cache.load(QStringLiteral("set")).has_value());
    }
}

} // namespace

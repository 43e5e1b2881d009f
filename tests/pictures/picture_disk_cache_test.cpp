// The picture cache on disk: what is stored comes back pixel for pixel, and a damaged, cut-short, stale or
// misplaced file is never taken for the pictures.
#include "pictures/element_painters.h"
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

void ExpectSame(const PaintedImages &a, const PaintedImages &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].array, b[i].array);
        EXPECT_EQ(a[i].variant, b[i].variant);
        EXPECT_EQ(a[i].image.format(), b[i].image.format()) << qPrintable(a[i].array);
        EXPECT_TRUE(a[i].image == b[i].image) << qPrintable(a[i].array);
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
    cache.store(QStringLiteral("frmElementen"), images);
    const std::optional<PaintedImages> loaded = cache.load(QStringLiteral("frmElementen"));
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
        cache.store(QStringLiteral("set"), Fixture());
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
        cache.store(QStringLiteral("set"), Fixture());
        EXPECT_TRUE(cache.load(QStringLiteral("set")).has_value());
    }
}

TEST(PictureDiskCache, AFileOfAnotherKeyIsNotTaken)
{
    QTemporaryDir dir;
    const PictureDiskCache cache(dir.path());
    cache.store(QStringLiteral("frmElementenEiken"), Fixture());
    ASSERT_TRUE(QFile::copy(cache.filePath(QStringLiteral("frmElementenEiken")),
                            cache.filePath(QStringLiteral("frmElementenGrenen"))));
    EXPECT_FALSE(cache.load(QStringLiteral("frmElementenGrenen")).has_value());
}

// A file exactly as the cache writes it, but stamped by another version of the painters.
TEST(PictureDiskCache, PicturesOfOtherPaintersAreStale)
{
    QTemporaryDir dir;
    const PictureDiskCache cache(dir.path());
    const auto write = [&cache](const QString &stamp) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_4);
            out << quint32(0x48425043) << quint32(1) << stamp << QStringLiteral("set") << qint32(0);
        }
        bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
        QFile file(cache.filePath(QStringLiteral("set")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QString qt = QLatin1String(qVersion());
    // The same layout with this program's stamp is read, which shows the others fail on the stamp alone.
    write(QString::number(kPainterVersion) + QLatin1Char('/') + qt);
    EXPECT_TRUE(cache.load(QStringLiteral("set")).has_value());
    for (const QString &stamp : {QString::number(kPainterVersion + 1) + QLatin1Char('/') + qt,
                                 QString::number(kPainterVersion) + QStringLiteral("/5.15.2")}) {
        write(stamp);
        EXPECT_FALSE(cache.load(QStringLiteral("set")).has_value()) << qPrintable(stamp);
    }
}

TEST(PictureDiskCache, WithoutAUsableFolderNothingIsKeptAndNothingFails)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("bestand")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No folder at all, and a "folder" that is a file, so nothing can be written under it.
    for (const PictureDiskCache &cache : {PictureDiskCache(), PictureDiskCache(blocker.fileName())}) {
        cache.store(QStringLiteral("set"), Fixture());
        EXPECT_FALSE(cache.load(QStringLiteral("set")).has_value());
    }
}

} // namespace

// Pictures made ahead of need, on worker threads or from the disk cache, are the pictures the painters
// make directly; a picture asked for before its turn never waits behind other work; photographs still win.
#include "elements/cls_afwerking.h"
#include "elements/cls_aparatuur.h"
#include "elements/cls_elementen.h"
#include "pictures/appliance_painters.h"
#include "pictures/book_painters.h"
#include "pictures/element_painters.h"
#include "pictures/hardware_pictures.h"
#include "pictures/picture_workshop.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace
{

void ExpectSamePictures(const NamedPictures &made, const NamedPictures &direct)
{
    ASSERT_EQ(made.size(), direct.size());
    for (qsizetype i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(qPrintable(direct[i].set + QLatin1Char(' ') + direct[i].label));
        EXPECT_EQ(made[i].label, direct[i].label);
        EXPECT_EQ(made[i].picture.sizeTwips(), direct[i].picture.sizeTwips());
        EXPECT_FALSE(made[i].picture.image().isNull() && !direct[i].picture.image().isNull());
        EXPECT_TRUE(made[i].picture.image() == direct[i].picture.image());
    }
}

// What the libraries hand out, made by `elementen`, `afwerking` and `aparatuur`: every element set, and of
// the other two libraries a picture of every painter family, the text-bearing ones (appliances, book
// spines) among them.
NamedPictures Sample(clsElementen &elementen, clsAfwerking &afwerking, clsAparatuur &aparatuur)
{
    NamedPictures sample = elementen.AllPictures();
    for (const char *hout : {"grenen", "eiken"})
        for (const char *name : {"pen", "koplijst", "bronzenknop", "keukenscharnier", "rvsscharnier2",
                                 "beitslak", "waswit", "interieurlade"})
            sample.append({QLatin1String(hout), QLatin1String(name),
                           afwerking.getPicture(QLatin1String(hout), QLatin1String(name))});
    for (const char *kind : {"audiotv", "computer", "boeken", "cds", "ordner"}) {
        sample.append(
            {QLatin1String(kind), QStringLiteral("preview"), aparatuur.getPreview(0, QLatin1String(kind))});
        sample.append(
            {QLatin1String(kind), QStringLiteral("module"), aparatuur.getModule(0, QLatin1String(kind))});
    }
    return sample;
}

// Pictures made three ways: painted directly on this thread, painted by workers (and stored), and read back
// from the cache by a fresh workshop in a later "run".
TEST(PictureWorkshop, PicturesFromWorkersAndFromTheCacheEqualTheDirectlyPaintedOnes)
{
    QTemporaryDir dir;
    const PictureOverrides none{QStringList{}};
    clsElementen elementenDirect(none);
    clsAfwerking afwerkingDirect(none);
    clsAparatuur aparatuurDirect(none);
    const NamedPictures direct = Sample(elementenDirect, afwerkingDirect, aparatuurDirect);
    ASSERT_GT(direct.size(), 300);

    const PictureDiskCache cache(dir.path());
    for (const char *run : {"painted by workers", "read from the cache"}) {
        SCOPED_TRACE(run);
        auto workshop = std::make_shared<PictureWorkshop>(cache, 2);
        clsElementen elementen(none, workshop);
        clsAfwerking afwerking(none, workshop);
        clsAparatuur aparatuur(none, workshop);
        elementen.orderAllSets();
        aparatuur.orderAllPictures();
        afwerking.orderAllPictures();
        // Let the workers get ahead, so most pictures really come from them.
        for (int i = 0; i < 400 && !workshop->isReady(QStringLiteral("frmElementenTafelpoten")); ++i)
            QThread::msleep(25);
        ExpectSamePictures(Sample(elementen, afwerking, aparatuur), direct);
        workshop->cancel();
        // The second run must find every set it asks for in the cache, or it would only repaint.
        for (const ElementSetInfo &set : ElementSets())
            EXPECT_TRUE(cache.load(set.set).has_value()) << qPrintable(set.set);
    }
}

bool FullyOpaque(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255) return false;
    return true;
}

// What the libraries hand out is what the painters paint, pixel for pixel and format for format, however it
// was made and kept: painted here, painted by a worker, or read from the cache; opaque pictures (wood,
// steel) and transparent ones (appliances, book spines, hardware) alike.
TEST(PictureWorkshop, PicturesHandedOutAreThePaintersOwn)
{
    struct Expected {
        QString what;
        QImage painted;
        std::function<Picture(clsElementen &, clsAparatuur &)> handOut;
    };
    std::vector<Expected> expected;
    for (const char *set :
         {"frmElementenGrenen", "frmElementenEikenDeur", "frmElementen", "frmElementenTafelpoten"})
        PaintElementSet(QLatin1String(set), [&expected, set](const QString &array, int variant,
                                                             const QImage &image) {
            expected.push_back(
                {QLatin1String(set) + QLatin1Char(' ') + array + QLatin1Char(' ') + QString::number(variant),
                 image, [set = QString::fromLatin1(set), array, variant](clsElementen &e, clsAparatuur &) {
                     return e.picture(set, array, variant);
                 }});
        });
    for (qint16 i = 0; i < 4; ++i)
        expected.push_back(
            {QStringLiteral("audiotv %1").arg(i), PaintAppliance(QStringLiteral("audiotv"), i),
             [i](clsElementen &, clsAparatuur &a) { return a.getModule(i, QStringLiteral("audiotv")); }});
    for (qint16 i = 0; i < 3; ++i)
        expected.push_back(
            {QStringLiteral("boek %1").arg(i), PaintBookSpine(i),
             [i](clsElementen &, clsAparatuur &a) { return a.getModule(i, QStringLiteral("boeken")); }});
    expected.push_back({QStringLiteral("cd 0"), PaintCdSpine(0), [](clsElementen &, clsAparatuur &a) {
                            return a.getModule(0, QStringLiteral("cds"));
                        }});
    int opaque = 0, transparent = 0;
    for (const Expected &e : expected)
        (FullyOpaque(e.painted) ? opaque : transparent)++;
    ASSERT_GT(opaque, 20);
    ASSERT_GT(transparent, 5);

    QTemporaryDir dir;
    const PictureOverrides none{QStringList{}};
    for (const char *run : {"painted here", "painted by a worker", "read from the cache"}) {
        SCOPED_TRACE(run);
        const bool here = std::string(run) == "painted here";
        auto workshop =
            std::make_shared<PictureWorkshop>(PictureDiskCache(here ? QString() : dir.path()), here ? 0 : 1);
        clsElementen elementen(none, workshop);
        clsAparatuur aparatuur(none, workshop);
        elementen.orderAllSets();
        aparatuur.orderAllPictures();
        for (const Expected &e : expected) {
            SCOPED_TRACE(qPrintable(e.what));
            const QImage handedOut = e.handOut(elementen, aparatuur).image();
            EXPECT_EQ(handedOut.format(), e.painted.format());
            EXPECT_EQ(handedOut.size(), e.painted.size());
            EXPECT_TRUE(handedOut == e.painted);
        }
        workshop->cancel();
    }
    // The hardware library keeps its pictures the same way.
    const Beslagplaatjes beslag(none);
    for (int code : Beslagplaatjes::BeslagCodes()) {
        const QImage painted = PaintBeslag(code);
        const QImage handedOut = beslag.BeslagPicture(code).image();
        EXPECT_EQ(handedOut.format(), painted.format()) << code;
        EXPECT_TRUE(handedOut == painted) << code;
    }
}

// A damaged cache file is painted anew, and the new pictures are kept.
TEST(PictureWorkshop, ADamagedCacheFileIsPaintedAnew)
{
    QTemporaryDir dir;
    const PictureDiskCache cache(dir.path());
    const QString set = QStringLiteral("frmElementenTafelpoten");
    const PictureOverrides none{QStringList{}};
    clsElementen direct(none);
    const Picture expected = direct.picture(set, QStringLiteral("imgTafelpoot1"), 1);
    {
        clsElementen eerste(none, std::make_shared<PictureWorkshop>(cache));
        eerste.picture(set, QStringLiteral("imgTafelpoot1"), 1);
    }
    QFile file(cache.filePath(set));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    file.write("kapot");
    file.close();
    ASSERT_FALSE(cache.load(set).has_value());

    clsElementen tweede(none, std::make_shared<PictureWorkshop>(cache));
    EXPECT_TRUE(tweede.picture(set, QStringLiteral("imgTafelpoot1"), 1).image() == expected.image());
    EXPECT_TRUE(cache.load(set).has_value());
}

// An order still waiting in the queue is made on the asking thread at once, not after the orders ahead
// of it; the one worker is kept busy until the test lets it go.
TEST(PictureWorkshop, AnOrderNotBegunIsMadeByTheOneWhoNeedsIt)
{
    PictureWorkshop workshop(PictureDiskCache(), 1);
    std::atomic<bool> release{false}, busy{false};
    workshop.order(QStringLiteral("lang"), [&] {
        busy = true;
        for (int i = 0; i < 500 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return PaintedImages{{QStringLiteral("lang"), 0, QImage(2, 2, QImage::Format_ARGB32)}};
    });
    while (!busy)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Qt::HANDLE paintedOn = nullptr;
    const auto kort = [&paintedOn] {
        paintedOn = QThread::currentThreadId();
        return PaintedImages{{QStringLiteral("kort"), 4, QImage(3, 1, QImage::Format_ARGB32)}};
    };
    workshop.order(QStringLiteral("kort"), kort);
    const PackedImages made = workshop.take(QStringLiteral("kort"), kort);
    EXPECT_FALSE(release.load());
    EXPECT_EQ(paintedOn, QThread::currentThreadId());
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.first().variant, 4);
    release = true;
    // The order being made is waited for and handed over whole.
    const PackedImages lang = workshop.take(QStringLiteral("lang"), [] { return PaintedImages(); });
    ASSERT_EQ(lang.size(), 1);
    EXPECT_EQ(lang.first().image.size(), QSize(2, 2));
}

// A factory photograph wins over a picture the workers made or the cache holds.
TEST(PictureWorkshop, PhotographsStillWin)
{
    QTemporaryDir cacheDir, photoDir;
    const PictureDiskCache cache(cacheDir.path());
    QImage photo(6, 6, QImage::Format_ARGB32);
    photo.fill(QColor(12, 34, 56));
    for (const char *relative : {"frmElementenGrenen/imgLade1_1.png", "frmAfwerking/imgPen_1.png"}) {
        const QString path = photoDir.filePath(QLatin1String(relative));
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(photo.save(path));
    }
    // First run fills the cache with painted pictures, the second run has the photographs.
    for (bool metFoto : {false, true}) {
        const PictureOverrides overrides(metFoto ? QStringList{photoDir.path()} : QStringList{});
        auto workshop = std::make_shared<PictureWorkshop>(cache, 1);
        clsElementen elementen(overrides, workshop);
        clsAfwerking afwerking(overrides, workshop);
        elementen.orderAllSets();
        afwerking.orderAllPictures();
        const QImage lade = elementen.Getelement(1, QStringLiteral("lade1")).image();
        const QImage pen = afwerking.getPicture(QStringLiteral("eiken"), QStringLiteral("pen")).image();
        EXPECT_EQ(lade.convertToFormat(QImage::Format_ARGB32) == photo, metFoto);
        EXPECT_EQ(pen.convertToFormat(QImage::Format_ARGB32) == photo, metFoto);
        workshop->cancel();
    }
}

} // namespace

// The pictures the build paints for the program: read before the user's cache, passed over when they do
// not fit this machine, never written to, beaten by photographs; and every set a library asks for is among
// the ones the build made.
#include "elements/cls_afwerking.h"
#include "elements/cls_aparatuur.h"
#include "elements/cls_elementen.h"
#include "elements/every_picture_set.h"
#include "pictures/book_painters.h"
#include "pictures/brand_pictures.h"
#include "pictures/element_painters.h"
#include "pictures/painter_version.h"
#include "pictures/picture_disk_cache.h"
#include "pictures/picture_workshop.h"
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

const QString kSet = QStringLiteral("frmElementen");

PaintedImages PaintSet(const QString &set)
{
    PaintedImages images;
    PaintElementSet(set, [&images](const QString &array, int variant, const QImage &image) {
        images.append({array, variant, image});
    });
    return images;
}

void ExpectSame(const PaintedImages &painted, const PackedImages &made)
{
    ASSERT_EQ(painted.size(), made.size());
    for (qsizetype i = 0; i < painted.size(); ++i) {
        EXPECT_EQ(painted[i].array, made[i].array);
        EXPECT_EQ(painted[i].variant, made[i].variant);
        EXPECT_TRUE(painted[i].image == made[i].image.unpack()) << qPrintable(painted[i].array);
    }
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The key a cache file was written for, read from the file itself.
QString KeyIn(const QString &path)
{
    QDataStream in(Contents(path));
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, format = 0;
    QString stamp, key;
    in >> magic >> format >> stamp >> key;
    return key;
}

// A factory folder and a user's cache folder, with a workshop over both that counts what it paints.
struct Folders {
    QTemporaryDir factory;
    QTemporaryDir user;
    int painted = 0;

    PictureDiskCache cache() const { return PictureDiskCache(user.path(), factory.path()); }
    // As the build writes the factory folder.
    void makeFactory(const QString &key, const PaintedImages &images) const
    {
        PictureDiskCache(factory.path()).store(key, Pack(images));
    }
    PackedImages take(const QString &key)
    {
        PictureWorkshop workshop(cache());
        return workshop.take(key, [this, key] {
            ++painted;
            return PaintSet(key);
        });
    }
    QStringList userFiles() const { return QDir(user.path()).entryList(QDir::Files); }
};

TEST(FactoryFolder, ASetFoundThereIsThePaintedSetAndNothingIsPainted)
{
    Folders folders;
    const PaintedImages painted = PaintSet(kSet);
    folders.makeFactory(kSet, painted);
    ExpectSame(painted, folders.take(kSet));
    EXPECT_EQ(folders.painted, 0);
    // Read, not copied: the user's cache stays empty.
    EXPECT_TRUE(folders.userFiles().isEmpty());
}

struct Unfit {
    const char *what;
    std::function<void(const Folders &)> spoil;
};

TEST(FactoryFolder, AnUnfitFileThereIsPaintedAgainIntoTheUsersCacheAndLeftAlone)
{
    const PaintedImages painted = PaintSet(kSet);
    const std::vector<Unfit> unfits = {
        {"one byte changed",
         [](const Folders &f) {
             const QString path = PictureDiskCache::FilePath(f.factory.path(), kSet);
             QByteArray bytes = Contents(path);
             bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
             Overwrite(path, bytes);
         }},
        {"cut short",
         [](const Folders &f) {
             const QString path = PictureDiskCache::FilePath(f.factory.path(), kSet);
             Overwrite(path, Contents(path).left(200));
         }},
        {"painted with other fonts",
         [](const Folders &f) {
             QByteArray bytes;
             {
                 QDataStream out(&bytes, QIODevice::WriteOnly);
                 out.setVersion(QDataStream::Qt_6_4);
                 const QString other = QStringLiteral("%1/%2/0123456789abcdef")
                                           .arg(kPainterVersion)
                                           .arg(QLatin1String(qVersion()));
                 out << quint32(0x48425043) << quint32(2) << other << kSet << qint32(0);
             }
             bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
             Overwrite(PictureDiskCache::FilePath(f.factory.path(), kSet), bytes);
         }},
        {"written for another set",
         [](const Folders &f) {
             const QString path = PictureDiskCache::FilePath(f.factory.path(), kSet);
             Overwrite(path, Contents(PictureDiskCache::FilePath(f.factory.path(), QStringLiteral("ander"))));
         }},
    };
    for (const Unfit &unfit : unfits) {
        SCOPED_TRACE(unfit.what);
        Folders folders;
        folders.makeFactory(kSet, painted);
        folders.makeFactory(QStringLiteral("ander"), painted);
        unfit.spoil(folders);
        const QString factoryFile = PictureDiskCache::FilePath(folders.factory.path(), kSet);
        const QByteArray before = Contents(factoryFile);
        const QStringList factoryFiles = QDir(folders.factory.path()).entryList(QDir::Files);

        ExpectSame(painted, folders.take(kSet));
        EXPECT_EQ(folders.painted, 1);
        EXPECT_EQ(Contents(factoryFile), before);
        EXPECT_EQ(QDir(folders.factory.path()).entryList(QDir::Files), factoryFiles);
        // Kept in the user's cache instead, where the next run finds it.
        EXPECT_EQ(folders.userFiles(), QStringList{QFileInfo(folders.cache().filePath(kSet)).fileName()});
        ExpectSame(painted, folders.take(kSet));
        EXPECT_EQ(folders.painted, 1);
    }
}

TEST(FactoryFolder, WithoutTheSetThereTheUsersCacheServesIt)
{
    const PaintedImages painted = PaintSet(kSet);
    for (bool factoryExists : {true, false}) {
        SCOPED_TRACE(factoryExists ? "factory folder without the set" : "no factory folder at all");
        Folders folders;
        if (!factoryExists) {
            ASSERT_TRUE(QDir(folders.factory.path()).removeRecursively());
        }
        PictureDiskCache(folders.user.path()).store(kSet, Pack(painted));
        ExpectSame(painted, folders.take(kSet));
        EXPECT_EQ(folders.painted, 0);
    }
    // With both holding the set, the factory's is read: a user's copy may be older.
    Folders both;
    both.makeFactory(kSet, painted);
    QImage other(4, 2, QImage::Format_RGB32);
    other.fill(Qt::magenta);
    PictureDiskCache(both.user.path()).store(kSet, Pack({{QStringLiteral("imgRvsver"), 0, other}}));
    ExpectSame(painted, both.take(kSet));
}

TEST(FactoryFolder, APhotographStillWinsOverIt)
{
    QTemporaryDir photographs;
    ASSERT_TRUE(QDir(photographs.path()).mkpath(QStringLiteral("MDIForm1")));
    QImage photo(20, 6, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(photographs.filePath(QStringLiteral("MDIForm1/Image1_0.png"))));

    // The factory folder holding a logo no painter paints, so where the picture came from shows.
    Folders folders;
    QImage marker(30, 8, QImage::Format_ARGB32_Premultiplied);
    marker.fill(QColor(200, 30, 30));
    PictureDiskCache(folders.factory.path())
        .store(QStringLiteral("MDIForm1/Image1#0"), Pack({{QStringLiteral("Image1"), 0, marker}}));
    const auto workshop = [&folders] { return std::make_shared<PictureWorkshop>(folders.cache()); };
    // Without the photograph the logo comes from the factory folder, which shows the key is the one asked
    // for.
    const QImage fromFactory = Merkplaatjes(PictureOverrides(QStringList()), workshop()).Image1().image();
    EXPECT_EQ(fromFactory, marker);
    EXPECT_TRUE(folders.userFiles().isEmpty());
    const QImage withPhoto =
        Merkplaatjes(PictureOverrides(QStringList{photographs.path()}), workshop()).Image1().image();
    EXPECT_EQ(withPhoto.convertToFormat(QImage::Format_RGB32), photo);
}

// What the build made beside the program, made before the tests run.
const QString kBuilt = QStringLiteral(HORTELBRINK_BUILD_PLAATJES);

TEST(BuiltFactoryFolder, HoldsEverySetTheLibrariesAskFor)
{
    ASSERT_FALSE(QDir(kBuilt).entryList({QStringLiteral("*.bin")}, QDir::Files).isEmpty())
        << qPrintable(kBuilt);
    // Whatever is missing there (or does not fit) is painted and lands in the user's cache: it must stay
    // empty.
    QTemporaryDir user;
    auto workshop = std::make_shared<PictureWorkshop>(PictureDiskCache(user.path(), kBuilt),
                                                      PictureWorkshop::spareThreads());
    OrderEveryPictureSet(workshop);
    workshop->waitForOrders();
    // Every picture each library can hand out, asked for the way its windows ask, not only what it orders.
    const PictureOverrides none{QStringList()};
    clsElementen elementen(none, workshop);
    clsAfwerking afwerking(none, workshop);
    clsAparatuur aparatuur(none, workshop);
    const Merkplaatjes merk(none, workshop);
    NamedPictures all = elementen.AllPictures() + afwerking.allPictures() + aparatuur.allPictures() +
                        aparatuur.allPreviews() + merk.allPictures();
    for (const QString &name : clsAfwerking::Names())
        for (const char *wood : {"grenen", "eiken"})
            all.append({QString(), name, afwerking.getPicture(QLatin1String(wood), name)});
    for (const NamedPicture &p : all)
        EXPECT_FALSE(p.picture.isEmpty()) << qPrintable(p.set + QLatin1Char(' ') + p.label);

    QStringList missing;
    for (const QString &file : QDir(user.path()).entryList(QDir::Files))
        missing << KeyIn(QDir(user.path()).filePath(file));
    EXPECT_TRUE(missing.isEmpty()) << "not made by the build: "
                                   << qPrintable(missing.join(QStringLiteral(", ")));
}

TEST(BuiltFactoryFolder, ItsSetsAreWhatThePaintersPaintHere)
{
    // Wood, text in a book and in the brand logo (the fonts), painted on the build's worker threads.
    struct Case {
        QString key;
        std::function<PaintedImages()> paint;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("frmElementenEikenDeur"),
         [] { return PaintSet(QStringLiteral("frmElementenEikenDeur")); }},
        {QStringLiteral("frmAparatuur/imgBoek#3"),
         [] {
             return PaintedImages{{QStringLiteral("imgBoek"), 3, PaintBookSpine(3)}};
         }},
        {QStringLiteral("MDIForm1/Image1#0"),
         [] {
             return PaintedImages{{QStringLiteral("Image1"), 0, PaintBrandLogo()}};
         }},
    };
    const PictureDiskCache built(QString(), kBuilt);
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.key));
        const std::optional<PackedImages> made = built.load(c.key);
        ASSERT_TRUE(made.has_value());
        ExpectSame(c.paint(), *made);
    }
}

} // namespace

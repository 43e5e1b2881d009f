#include "pictures/picture_disk_cache.h"
#include "core/bestandschrijver.h"
#include "pictures/painter_fonts.h"
#include "pictures/painter_version.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace
{
constexpr quint32 kMagic = 0x48425043; // "HBPC"
// The layout of the file itself; the painters' version is checked separately. 2: packed pixels.
constexpr quint32 kFormatVersion = 2;
constexpr auto kChecksum = QCryptographicHash::Md5;
} // namespace

QString PictureDiskCache::Stamp()
{
    // Text in the pictures is laid out by Qt with the machine's fonts, so another Qt or other fonts may
    // paint other pixels.
    return QString::number(kPainterVersion) + QLatin1Char('/') + QLatin1String(qVersion()) +
           QLatin1Char('/') + PainterFontFingerprint();
}

PackedImages Pack(const PaintedImages &images)
{
    PackedImages packed;
    packed.reserve(images.size());
    for (const PaintedImage &p : images)
        packed.append({p.array, p.variant, CompactImage::Pack(p.image)});
    return packed;
}

QString PictureDiskCache::DefaultFolder()
{
    if (qEnvironmentVariableIsSet("HORTELBRINK_CACHE")) return qEnvironmentVariable("HORTELBRINK_CACHE");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("pictures"));
}

QString PictureDiskCache::DefaultFactoryFolder()
{
    if (qEnvironmentVariableIsSet("HORTELBRINK_PLAATJESMAP"))
        return qEnvironmentVariable("HORTELBRINK_PLAATJESMAP");
    if (!QCoreApplication::instance()) return QString();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/hortelbrink/plaatjes"));
}

PictureDiskCache PictureDiskCache::Default()
{
    return PictureDiskCache(DefaultFolder(), DefaultFactoryFolder());
}

QString PictureDiskCache::FilePath(const QString &folder, const QString &key)
{
    if (folder.isEmpty()) return QString();
    // Keys hold slashes and '#'; a hash gives a plain file name, the key inside the file guards it.
    const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".bin"));
}

std::optional<PackedImages> PictureDiskCache::load(const QString &key) const
{
    // A factory file that does not fit this machine (other fonts, a damaged file) falls through to the
    // user's own copy, which is painted and kept there once.
    if (std::optional<PackedImages> factory = Load(m_factoryFolder, key)) return factory;
    return Load(m_folder, key);
}

std::optional<PackedImages> PictureDiskCache::Load(const QString &folder, const QString &key)
{
    if (folder.isEmpty()) return std::nullopt;
    QFile file(FilePath(folder, key));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray all = file.readAll();
    const int sumSize = QCryptographicHash::hashLength(kChecksum);
    if (all.size() < sumSize) return std::nullopt;
    const QByteArrayView payload(all.constData(), all.size() - sumSize);
    if (QCryptographicHash::hash(payload, kChecksum) != QByteArrayView(all).last(sumSize))
        return std::nullopt;

    QDataStream in(all);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, format = 0;
    QString stamp, storedKey;
    qint32 count = 0;
    in >> magic >> format >> stamp >> storedKey >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormatVersion || stamp != Stamp() ||
        storedKey != key || count < 0)
        return std::nullopt;
    PackedImages images;
    for (qint32 i = 0; i < count; ++i) {
        PackedImage p;
        qint32 variant = 0;
        in >> p.array >> variant;
        if (in.status() != QDataStream::Ok) return std::nullopt;
        std::optional<CompactImage> image = CompactImage::read(in);
        if (!image) return std::nullopt;
        p.variant = variant;
        p.image = std::move(*image);
        images.append(std::move(p));
    }
    if (in.device()->pos() != payload.size()) return std::nullopt;
    return images;
}

void PictureDiskCache::store(const QString &key, const PackedImages &images) const
{
    if (m_folder.isEmpty()) return;
    // An image that is not packed (one with a colour table) is not kept; such a set is painted every run.
    for (const PackedImage &p : images)
        if (!p.image.isNull() && !p.image.isPacked()) return;
    if (!QDir().mkpath(m_folder)) return;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << kFormatVersion << Stamp() << key << qint32(images.size());
        for (const PackedImage &p : images) {
            out << p.array << qint32(p.variant);
            p.image.write(out);
        }
    }
    bytes += QCryptographicHash::hash(bytes, kChecksum);
    // A failure is silent: the set is painted again next run. It never leaves a cut-off file behind.
    SchrijfBestand(filePath(key), bytes);
}

#include "pictures/picture_disk_cache.h"
#include "pictures/painter_version.h"
#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>

namespace
{
constexpr quint32 kMagic = 0x48425043; // "HBPC"
// The layout of the file itself; the painters' version is checked separately.
constexpr quint32 kFormatVersion = 1;
constexpr auto kChecksum = QCryptographicHash::Md5;
constexpr int kLargestSide = 20000;

// Text in the pictures is laid out by Qt, so another Qt may paint other pixels.
QString Stamp()
{
    return QString::number(kPainterVersion) + QLatin1Char('/') + QLatin1String(qVersion());
}

QByteArray Pixels(const QImage &image)
{
    const qsizetype line = (qsizetype(image.width()) * image.depth() + 7) / 8;
    QByteArray bytes(line * image.height(), Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bytes.data() + y * line, image.constScanLine(y), size_t(line));
    return bytes;
}

std::optional<QImage> FromPixels(int width, int height, int format, const QByteArray &bytes)
{
    // A painter may deliver a null image (a picture it has nothing for); it is kept as one.
    if (width == 0 && height == 0 && bytes.isEmpty()) return QImage();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || format <= 0 ||
        format >= QImage::NImageFormats)
        return std::nullopt;
    QImage image(width, height, QImage::Format(format));
    if (image.isNull()) return std::nullopt;
    const qsizetype line = (qsizetype(width) * image.depth() + 7) / 8;
    if (bytes.size() != line * height) return std::nullopt;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + y * line, size_t(line));
    return image;
}
} // namespace

QString PictureDiskCache::DefaultFolder()
{
    if (qEnvironmentVariableIsSet("HORTELBRINK_CACHE")) return qEnvironmentVariable("HORTELBRINK_CACHE");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("pictures"));
}

QString PictureDiskCache::filePath(const QString &key) const
{
    if (m_folder.isEmpty()) return QString();
    // Keys hold slashes and '#'; a hash gives a plain file name, the key inside the file guards it.
    const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(name) + QStringLiteral(".bin"));
}

std::optional<PaintedImages> PictureDiskCache::load(const QString &key) const
{
    QFile file(filePath(key));
    if (m_folder.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray all = file.readAll();
    const int sumSize = QCryptographicHash::hashLength(kChecksum);
    if (all.size() < sumSize) return std::nullopt;
    const QByteArrayView payload(all.constData(), all.size() - sumSize);
    if (QCryptographicHash::hash(payload, kChecksum) != QByteArrayView(all).last(sumSize))
        return std::nullopt;

    // Read in place: the file's bytes are the largest thing a load holds, so no copy of them is made.
    QDataStream in(all);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, format = 0;
    QString stamp, storedKey;
    qint32 count = 0;
    in >> magic >> format >> stamp >> storedKey >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormatVersion || stamp != Stamp() ||
        storedKey != key || count < 0)
        return std::nullopt;
    PaintedImages images;
    for (qint32 i = 0; i < count; ++i) {
        PaintedImage p;
        qint32 variant = 0, width = 0, height = 0, imageFormat = 0;
        QByteArray pixels;
        in >> p.array >> variant >> width >> height >> imageFormat >> pixels;
        if (in.status() != QDataStream::Ok) return std::nullopt;
        std::optional<QImage> image = FromPixels(width, height, imageFormat, pixels);
        if (!image) return std::nullopt;
        p.variant = variant;
        p.image = std::move(*image);
        images.append(std::move(p));
    }
    if (in.device()->pos() != payload.size()) return std::nullopt;
    return images;
}

void PictureDiskCache::store(const QString &key, const PaintedImages &images) const
{
    if (m_folder.isEmpty()) return;
    // A colour table is not kept; such a picture is simply painted every run.
    for (const PaintedImage &p : images)
        if (!p.image.colorTable().isEmpty()) return;
    if (!QDir().mkpath(m_folder)) return;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << kFormatVersion << Stamp() << key << qint32(images.size());
        for (const PaintedImage &p : images)
            out << p.array << qint32(p.variant) << qint32(p.image.width()) << qint32(p.image.height())
                << qint32(p.image.format()) << Pixels(p.image);
    }
    bytes += QCryptographicHash::hash(bytes, kChecksum);
    QSaveFile file(filePath(key));
    if (!file.open(QIODevice::WriteOnly)) return;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

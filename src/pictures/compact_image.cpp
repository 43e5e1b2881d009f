#include "pictures/compact_image.h"
#include <cmath>
#include <cstring>

namespace
{
constexpr int kLargestSide = 20000;
// Deflating is done once per picture, inflating on every use after the picture left the keep of unpacked
// ones; the fastest level costs little in size for painted wood and keeps both quick.
constexpr int kDeflateLevel = 1;

qsizetype BytesPerLine(int width, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    return ((qsizetype(width) * depth + 31) >> 5) << 2;
}

bool HasColourTable(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

// Formats whose every pixel survives the trip through RGB888 when it is fully opaque.
bool DropsAlphaLosslessly(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

bool IsOpaque(const QImage &image)
{
    if (image.format() == QImage::Format_RGB32) return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

bool ValidFormat(qint32 format)
{
    return format > QImage::Format_Invalid && format < QImage::NImageFormats &&
           !HasColourTable(QImage::Format(format));
}

// The bytes that pad a row out to whole 32-bit words are not pixels, and a conversion leaves them as the
// memory happened to be; deflated as they are, the same picture would give other bytes on every run.
QImage WithCleanPadding(QImage image)
{
    const qsizetype used = (qsizetype(image.width()) * image.depth() + 7) / 8;
    if (used >= image.bytesPerLine()) return image;
    for (int y = 0; y < image.height(); ++y)
        std::memset(image.scanLine(y) + used, 0, size_t(image.bytesPerLine() - used));
    return image;
}

void FreeInflated(void *bytes)
{
    delete static_cast<QByteArray *>(bytes);
}
} // namespace

CompactImage CompactImage::Pack(const QImage &image)
{
    CompactImage c;
    if (image.isNull()) return c;
    if (HasColourTable(image.format())) {
        c.m_plain = image;
        return c;
    }
    c.m_width = image.width();
    c.m_height = image.height();
    c.m_format = image.format();
    c.m_ratio = image.devicePixelRatio();
    const bool dropAlpha = DropsAlphaLosslessly(image.format()) && IsOpaque(image);
    const QImage kept = WithCleanPadding(dropAlpha ? image.convertToFormat(QImage::Format_RGB888) : image);
    c.m_kept = kept.format();
    c.m_bytes = qCompress(kept.constBits(), kept.sizeInBytes(), kDeflateLevel);
    return c;
}

QImage CompactImage::unpack() const
{
    if (!isPacked()) return m_plain;
    // The inflated rows become the image's own buffer: no copy when the format is kept as painted.
    auto *rows = new QByteArray(qUncompress(m_bytes));
    const qsizetype line = BytesPerLine(m_width, m_kept);
    if (rows->size() != line * m_height) {
        delete rows;
        return QImage();
    }
    QImage image(reinterpret_cast<uchar *>(rows->data()), m_width, m_height, line, m_kept, FreeInflated,
                 rows);
    if (m_kept != m_format) image = image.convertToFormat(m_format);
    image.setDevicePixelRatio(m_ratio);
    return image;
}

QSize CompactImage::size() const
{
    return isPacked() ? QSize(m_width, m_height) : m_plain.size();
}

QImage::Format CompactImage::format() const
{
    return isPacked() ? m_format : m_plain.format();
}

qsizetype CompactImage::keptBytes() const
{
    return isPacked() ? m_bytes.size() : m_plain.sizeInBytes();
}

qsizetype CompactImage::unpackedBytes() const
{
    return isPacked() ? BytesPerLine(m_width, m_format) * m_height : m_plain.sizeInBytes();
}

void CompactImage::write(QDataStream &out) const
{
    out << qint32(m_width) << qint32(m_height) << qint32(m_format) << qint32(m_kept) << double(m_ratio)
        << m_bytes;
}

std::optional<CompactImage> CompactImage::read(QDataStream &in)
{
    qint32 width = 0, height = 0, format = 0, kept = 0;
    double ratio = 0;
    QByteArray bytes;
    in >> width >> height >> format >> kept >> ratio >> bytes;
    if (in.status() != QDataStream::Ok) return std::nullopt;
    // A painter may deliver a null image (a picture it has nothing for); it is kept as one.
    if (width == 0 && height == 0 && bytes.isEmpty()) return CompactImage();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || !ValidFormat(format) ||
        !ValidFormat(kept) || !(std::isfinite(ratio) && ratio > 0))
        return std::nullopt;
    if (kept != format && !(kept == QImage::Format_RGB888 && DropsAlphaLosslessly(QImage::Format(format))))
        return std::nullopt;
    // qCompress puts the inflated length up front, big-endian.
    if (bytes.size() < 4) return std::nullopt;
    const auto *head = reinterpret_cast<const uchar *>(bytes.constData());
    const quint32 inflated =
        (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8) | head[3];
    if (qsizetype(inflated) != BytesPerLine(width, QImage::Format(kept)) * height) return std::nullopt;
    CompactImage c;
    c.m_width = width;
    c.m_height = height;
    c.m_format = QImage::Format(format);
    c.m_kept = QImage::Format(kept);
    c.m_ratio = ratio;
    c.m_bytes = std::move(bytes);
    return c;
}

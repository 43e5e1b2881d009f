// Packed pictures unpack to exactly what was painted: the same format, size, pixel ratio and every pixel,
// alpha included; only fully opaque pictures lose their alpha byte while packed.
#include "pictures/appliance_painters.h"
#include "pictures/compact_image.h"
#include "pictures/element_painters.h"
#include "pictures/hardware_pictures.h"
#include <QBuffer>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

bool FullyOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255) return false;
    return true;
}

// The first picture of a painted set that is fully opaque, or the first that is not.
QImage PieceOf(const QString &set, bool opaque)
{
    QImage piece;
    PaintElementSet(set, [&](const QString &, int, const QImage &image) {
        if (piece.isNull() && FullyOpaque(image) == opaque) piece = image;
    });
    return piece;
}

// A gradient in every channel, so a lost or rounded channel shows in some pixel.
QImage Ramp(int width, int height, QImage::Format format, int alpha)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 37) & 255, (y * 53) & 255, (x * y) & 255, alpha));
    return image.convertToFormat(format);
}

void ExpectIdentical(const QImage &unpacked, const QImage &painted)
{
    ASSERT_EQ(unpacked.isNull(), painted.isNull());
    EXPECT_EQ(unpacked.size(), painted.size());
    EXPECT_EQ(unpacked.format(), painted.format());
    EXPECT_EQ(unpacked.devicePixelRatio(), painted.devicePixelRatio());
    EXPECT_TRUE(unpacked == painted);
    // QImage's == leaves out the unused byte of RGB32; the rows themselves must match too, as drawn.
    for (int y = 0; y < painted.height(); ++y)
        ASSERT_EQ(0, std::memcmp(unpacked.constScanLine(y), painted.constScanLine(y),
                                 size_t(painted.width() * painted.depth() / 8)))
            << "row " << y;
}

struct Case {
    const char *what;
    std::function<QImage()> make;
    bool opaque; // kept without its alpha byte
};

// The format the rows are kept in, as the cache file records it.
QImage::Format KeptFormat(const QByteArray &written)
{
    QDataStream in(written);
    qint32 width = 0, height = 0, format = 0, kept = 0;
    in >> width >> height >> format >> kept;
    return QImage::Format(kept);
}

TEST(CompactImage, UnpacksToThePaintedImage)
{
    const std::vector<Case> cases = {
        {"painted pine, opaque", [] { return PieceOf(QStringLiteral("frmElementenGrenen"), true); }, true},
        {"painted pine, transparent in places",
         [] { return PieceOf(QStringLiteral("frmElementenGrenen"), false); }, false},
        {"painted oak door, opaque", [] { return PieceOf(QStringLiteral("frmElementenEikenDeur"), true); },
         true},
        {"appliance, transparent around it", [] { return PaintAppliance(QStringLiteral("audiotv"), 0); },
         false},
        {"hardware, transparent around it", [] { return PaintBeslag(5); }, false},
        {"premultiplied, half transparent",
         [] { return Ramp(31, 17, QImage::Format_ARGB32_Premultiplied, 128); }, false},
        {"straight alpha, one pixel not quite opaque",
         [] {
             QImage image = Ramp(30, 20, QImage::Format_ARGB32, 255);
             image.setPixel(29, 19, qRgba(10, 20, 30, 254));
             return image;
         },
         false},
        {"straight alpha, fully opaque", [] { return Ramp(30, 20, QImage::Format_ARGB32, 255); }, true},
        {"RGB32", [] { return Ramp(33, 9, QImage::Format_RGB32, 255); }, true},
        {"RGB888, odd row length", [] { return Ramp(7, 3, QImage::Format_RGB888, 255); }, true},
        {"grey, odd row length", [] { return Ramp(5, 4, QImage::Format_Grayscale8, 255); }, false},
        {"for a screen of twice the density",
         [] {
             QImage image = Ramp(16, 16, QImage::Format_ARGB32_Premultiplied, 255);
             image.setDevicePixelRatio(2.0);
             return image;
         },
         true},
        {"colour table, kept as it is", [] { return Ramp(9, 9, QImage::Format_Indexed8, 255); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage painted = c.make();
        ASSERT_FALSE(painted.isNull());
        const CompactImage packed = CompactImage::Pack(painted);
        EXPECT_EQ(packed.size(), painted.size());
        EXPECT_EQ(packed.format(), painted.format());
        EXPECT_EQ(packed.unpackedBytes(), painted.sizeInBytes());
        ExpectIdentical(packed.unpack(), painted);
        // Through the cache file's form as well.
        QByteArray bytes;
        if (packed.isPacked()) {
            {
                QDataStream out(&bytes, QIODevice::WriteOnly);
                packed.write(out);
            }
            EXPECT_EQ(KeptFormat(bytes), c.opaque ? QImage::Format_RGB888 : painted.format());
            QDataStream in(bytes);
            const std::optional<CompactImage> read = CompactImage::read(in);
            ASSERT_TRUE(read.has_value());
            ExpectIdentical(read->unpack(), painted);
        }
    }
}

// What it is all for: a painted picture takes a fraction of its pixels' bytes while it is not in use.
TEST(CompactImage, PaintedPicturesKeepAFractionOfTheirBytes)
{
    qsizetype kept = 0, unpacked = 0;
    PaintElementSet(QStringLiteral("frmElementenEikenDeur"), [&](const QString &, int, const QImage &image) {
        const CompactImage packed = CompactImage::Pack(image);
        kept += packed.keptBytes();
        unpacked += packed.unpackedBytes();
    });
    ASSERT_GT(unpacked, 1000000);
    EXPECT_LT(kept, unpacked / 3);
}

TEST(CompactImage, TheNullImageStaysNull)
{
    const CompactImage packed = CompactImage::Pack(QImage());
    EXPECT_TRUE(packed.isNull());
    EXPECT_TRUE(packed.unpack().isNull());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        packed.write(out);
    }
    QDataStream in(bytes);
    const std::optional<CompactImage> read = CompactImage::read(in);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->isNull());
}

// A stored image whose fields do not add up is refused before anyone tries to unpack it.
TEST(CompactImage, ReadingRefusesWhatDoesNotAddUp)
{
    const CompactImage packed = CompactImage::Pack(Ramp(12, 6, QImage::Format_ARGB32_Premultiplied, 100));
    QByteArray good;
    {
        QDataStream out(&good, QIODevice::WriteOnly);
        packed.write(out);
    }
    struct Spoil {
        const char *what;
        std::function<void(QDataStream &)> write;
    };
    const QByteArray deflated = qCompress(QByteArray(12 * 6 * 4, 'x'));
    const auto fields = [&deflated](QDataStream &out, qint32 w, qint32 h, qint32 format, qint32 kept,
                                    double ratio, const QByteArray &bytes) {
        out << w << h << format << kept << ratio << bytes;
    };
    const qint32 argb = QImage::Format_ARGB32_Premultiplied;
    const std::vector<Spoil> spoils = {
        {"the good one, written by hand",
         [&](QDataStream &o) { fields(o, 12, 6, argb, argb, 1.0, deflated); }},
        {"another height", [&](QDataStream &o) { fields(o, 12, 7, argb, argb, 1.0, deflated); }},
        {"no width", [&](QDataStream &o) { fields(o, 0, 6, argb, argb, 1.0, deflated); }},
        {"huge", [&](QDataStream &o) { fields(o, 120000, 6, argb, argb, 1.0, deflated); }},
        {"format out of range", [&](QDataStream &o) { fields(o, 12, 6, 999, 999, 1.0, deflated); }},
        {"colour table format",
         [&](QDataStream &o) {
             fields(o, 12, 6, QImage::Format_Indexed8, QImage::Format_Indexed8, 1.0, deflated);
         }},
        {"alpha dropped from a format that needs it",
         [&](QDataStream &o) {
             fields(o, 12, 6, QImage::Format_Grayscale8, QImage::Format_RGB888, 1.0,
                    qCompress(QByteArray(12 * 6 * 3, 'x')));
         }},
        {"no pixel ratio", [&](QDataStream &o) { fields(o, 12, 6, argb, argb, 0.0, deflated); }},
        {"nothing deflated", [&](QDataStream &o) { fields(o, 12, 6, argb, argb, 1.0, QByteArray("ab")); }},
        {"cut short", [&](QDataStream &o) { o << qint32(12) << qint32(6); }},
    };
    for (const Spoil &s : spoils) {
        SCOPED_TRACE(s.what);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            s.write(out);
        }
        QDataStream in(bytes);
        const bool good = std::string(s.what).starts_with("the good one");
        EXPECT_EQ(CompactImage::read(in).has_value(), good);
    }
    // Deflated bytes that do not inflate to the promised length unpack to nothing, not to garbage.
    QByteArray broken = qCompress(QByteArray(12 * 6 * 4, 'x'));
    broken.chop(4);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        fields(out, 12, 6, argb, argb, 1.0, broken);
    }
    QDataStream in(bytes);
    const std::optional<CompactImage> read = CompactImage::read(in);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->unpack().isNull());
}

} // namespace

namespace
{
// The rows as the packed form holds them, inflated, with their bytes per row.
std::pair<QByteArray, qsizetype> KeptRows(const CompactImage &packed)
{
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        packed.write(out);
    }
    QDataStream in(written);
    qint32 width = 0, height = 0, format = 0, kept = 0;
    double ratio = 0;
    QByteArray deflated;
    in >> width >> height >> format >> kept >> ratio >> deflated;
    const QByteArray rows = qUncompress(deflated);
    return {rows, height > 0 ? rows.size() / height : 0};
}
} // namespace

// Rows kept in three bytes a pixel are padded to whole words. The padding is not part of any pixel, so it
// is written as zeros: left as the memory happened to be, the same picture gave other cache files on
// every run and the build's pictures other bytes on every build.
TEST(CompactImage, RowPaddingIsKeptAsZeros)
{
    for (int width : {1, 2, 3, 5, 7}) {
        SCOPED_TRACE(width);
        // The conversion that drops alpha gets memory some earlier work filled.
        {
            std::vector<unsigned char> vuil(size_t((width * 3 + 3) / 4 * 4) * 40, 0xAB);
        }
        const CompactImage packed = CompactImage::Pack(Ramp(width, 40, QImage::Format_ARGB32, 255));
        const auto [rows, perRow] = KeptRows(packed);
        const qsizetype used = qsizetype(width) * 3;
        ASSERT_GT(perRow, used);
        for (qsizetype r = 0; r < rows.size() / perRow; ++r)
            for (qsizetype b = used; b < perRow; ++b)
                ASSERT_EQ(rows[r * perRow + b], 0) << "row " << r << " byte " << b;
        ExpectIdentical(packed.unpack(), Ramp(width, 40, QImage::Format_ARGB32, 255));
    }
}

#include "pictures/painter_fonts.h"
#include "pictures/finish_painters_kit.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>

const QList<PainterFont> &PainterFonts()
{
    static const QList<PainterFont> fonts = {
        {"DejaVu Sans", QFont::Normal},
        {"DejaVu Sans", QFont::Bold},
        {"DejaVu Sans Condensed", QFont::Normal},
        {"DejaVu Sans Condensed", QFont::Bold},
        {"DejaVu Sans Mono", QFont::Bold},
        {"C059", QFont::Normal},
        {"Z003", QFont::Normal},
        {"P052", QFont::Normal},
        {"P052", QFont::Bold},
        {"URW Gothic", QFont::DemiBold},
    };
    return fonts;
}

namespace
{
void Describe(QCryptographicHash &hash, const PainterFont &f)
{
    QFont font(QLatin1String(f.family));
    font.setWeight(f.weight);
    font.setPixelSize(20);
    const QFontInfo found(font);
    const QRawFont raw = QRawFont::fromFont(font);
    const QString line = QStringLiteral("Tornavelde Drossaver 0123 Facturen");
    const QString described = QStringLiteral("%1|%2|%3|%4|%5;")
                                  .arg(found.family(), found.styleName())
                                  .arg(found.weight())
                                  .arg(raw.unitsPerEm())
                                  .arg(QFontMetricsF(font).horizontalAdvance(line), 0, 'f', 3);
    hash.addData(described.toUtf8());
    // The header holds the file's revision and a checksum over the whole file; empty for a font without
    // one, where the rest has to do.
    hash.addData(raw.fontTable("head"));
    // What the painters get in the end, hinting and smoothing included: the line painted as they paint.
    QImage sample(360, 28, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter p(&sample);
        PreparePainter(p);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(2, 22), line);
    }
    hash.addData(QByteArrayView(sample.constBits(), sample.sizeInBytes()));
}
} // namespace

QString FontFingerprint(const QList<PainterFont> &fonts)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QStringLiteral("geen-lettertypen");
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const PainterFont &f : fonts)
        Describe(hash, f);
    return QString::fromLatin1(hash.result().toHex().left(16));
}

QString PainterFontFingerprint()
{
    // A function's static is made by one thread while the others wait, and only once.
    static const QString fingerprint = FontFingerprint(PainterFonts());
    return fingerprint;
}

/*
 * Draws the design's occupied area off-screen and writes it as a PNG or BMP file. ExporteerFoto
 * asks MaakFoto for the picture. MaakFoto takes the area from the element table's extents, snaps
 * it to the sheet's pixel grid and lets the sheet's drawing code paint the controls on white.
 * SchrijfFoto then writes through a Bestandschrijver and QImageWriter and keeps the file only when
 * Bewaar succeeds. Failures come back as Dutch text, and an empty string means success.
 */
#include "io/foto_export.h"
#include "core/bestandschrijver.h"
#include "elements/control_arrays.h"
#include "model/element_table.h"
#include "sheet/bladtekening.h"
#include "state/programma.h"
#include <QImageWriter>
#include <QPainter>

QRect Fotogebied(const ElementTable &tabel)
{
    using O = ElementTable::Omvang;
    // Each call reads one bound of the extent. The trailing arguments are the same for all four
    // bounds.
    const auto maat = [&](O m) { return tabel.ExtentElements(m, 0, false, false, false); };
    const int minx = maat(O::MinX), miny = maat(O::MinY);
    // Size is max minus min, so minx 150 and maxx 1650 give a width of 1500.
    return QRect(minx, miny, maat(O::MaxX) - minx, maat(O::MaxY) - miny);
}

QImage MaakFoto(const ControlArrays &besturingen, const ElementTable &tabel)
{
    const QRect gebied = Fotogebied(tabel);
    // An empty or inverted area yields a null image, which ExporteerFoto reports as having nothing
    // to export.
    if (gebied.width() <= 0 || gebied.height() <= 0) return QImage();
    // The picture lies on the sheet's pixel grid, so every control lands on the very pixels it takes
    // on screen; a size that is no whole number of pixels keeps its last, partly covered pixel.
    const int links = Bladtekening::Afgerond(gebied.left()), boven = Bladtekening::Afgerond(gebied.top());
    const QRect pixels(links, boven, Bladtekening::Omhoog(gebied.width()),
                       Bladtekening::Omhoog(gebied.height()));
    // No alpha channel; the white fill is what shows wherever no control paints.
    QImage foto(pixels.size(), QImage::Format_RGB32);
    foto.fill(Qt::white);
    QPainter p(&foto);
    // Shifts the area's top-left pixel to the image origin, so controls are drawn at their sheet
    // coordinates.
    p.translate(-links, -boven);
    // Declared outside the callback so the returned reference still points at live data after the
    // lambda returns; each call overwrites it.
    QImage beeld;
    Bladtekening::TekenGehost(p, besturingen.Picture1(), QPointF(), pixels,
                              [&beeld](const ElementControl &c) -> const QImage & {
                                  beeld = Bladtekening::Onderdeelbeeld(c);
                                  return beeld;
                              });
    return foto;
}

QByteArray Fotoformaat(const QString &pad)
{
    // The test ignores case: "Foto.PNG" gives png, while "foto.jpg" or a name without extension
    // gives bmp.
    return pad.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? QByteArrayLiteral("png")
                                                                    : QByteArrayLiteral("bmp");
}

QString SchrijfFoto(const QImage &foto, const QString &pad, const QByteArray &formaat)
{
    if (foto.isNull()) return QStringLiteral("er is geen plaatje om te schrijven.");
    Bestandschrijver bestand(pad);
    if (!bestand.Open())
        return QStringLiteral("het bestand kan niet worden aangemaakt (%1).").arg(bestand.Reden());
    QImageWriter schrijver(&bestand, formaat.isEmpty() ? Fotoformaat(pad) : formaat);
    if (!schrijver.write(foto)) {
        // The file writer's reason is preferred when it has one; otherwise the image writer's own
        // error text is used.
        const QString reden = bestand.Reden().isEmpty() ? schrijver.errorString() : bestand.Reden();
        return QStringLiteral("het plaatje kan niet worden geschreven (%1).").arg(reden);
    }
    if (!bestand.Bewaar())
        return QStringLiteral("het bestand kan niet worden opgeslagen (%1).").arg(bestand.Reden());
    return QString();
}

QString ExporteerFoto(Programma &programma, const QString &pad, QSize *grootte)
{
    const QImage foto = MaakFoto(programma.Besturingen(), programma.Tabel);
    // Set before the null check, so a caller also gets the empty size of a null picture.
    if (grootte) *grootte = foto.size();
    if (foto.isNull())
        return QStringLiteral("Er staat nog geen meubel op het blad, dus er is geen foto om te exporteren.");
    const QString reden = SchrijfFoto(foto, pad);
    if (reden.isEmpty()) return QString();
    return QStringLiteral("De foto kon niet worden opgeslagen als %1: %2").arg(pad, reden);
}

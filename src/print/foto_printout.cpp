/*
 * Builds a photo of a composed table and prints it on a page at a drawing scale. MaakTafelfoto
 * paints all three views at screen size into one image, cuts out the front, top and side areas,
 * and stacks them centred in a new image. Fotomaat turns the photo's pixels into sheet twips.
 * Fotofactor gives the divisor that scales those twips to the page, and Fotoplaats centres the
 * result below the header. TekenFotopagina clears the page, prints the header first, and then
 * places the photo with these three.
 */
#include "print/foto_printout.h"
#include "elements/control_painter.h"
#include "model/tafelgegevens.h"
#include "sheet/bladtekening.h"
#include "table/maaktafel.h"
#include <QPainter>
#include <algorithm>

namespace
{
// 1440 twips per inch divided by 2.54 cm per inch.
constexpr double kTwipsPerCm = 566.9291338582677;
// The photo's top never lies above this y, whatever the vertical centring gives.
constexpr double kOnderKop = 2200;

using Bladtekening::Afgerond;
constexpr double kPixel = Bladtekening::kTwipsPerPixel; // sheet twips a screen pixel
using Bladtekening::Omhoog;
} // namespace

QImage MaakTafelfoto(const Tafelweergaven &weergaven, const Tafelgegevens &tafel)
{
    const ElementControl *voor = weergaven.Member(QStringLiteral("imgTafelblad1"), 0);
    const ElementControl *boven = weergaven.Member(QStringLiteral("imgTafelblad2"), 0);
    const ElementControl *zij = weergaven.Member(QStringLiteral("imgTafelblad3"), 0);
    // Without a composed view set, all three views, and a positive length and width, there is no
    // photo: a null image is returned.
    if (!weergaven.Samengesteld() || !voor || !boven || !zij || tafel.Tafellengte <= 0 ||
        tafel.Tafelbreedte <= 0)
        return QImage();

    // The views as the screen shows them, whole, from which the three areas are cut.
    const Tafelvlakken &v = weergaven.Vlakken();
    QImage scherm(Omhoog(v.W), Omhoog(v.H), QImage::Format_RGB32);
    scherm.fill(Qt::white);
    {
        QPainter p(&scherm);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Everything is painted at screen size first, so each view can then be cut out at its
        // place on the screen.
        ControlPainter(kPixel).paintChildren(p, weergaven.Picture3());
    }

    // Top thickness plus leg height is the height of both the front and the side views.
    const double staand = double(tafel.Bladdikte) + tafel.Poothoogte;
    const double breedte = std::max(tafel.Tafellengte, tafel.Tafelbreedte);
    // Front, a 500 gap, top, a 500 gap, side: with staand 800 and width 900 that is 3500, with the
    // top view at 1300 and the side at 2700.
    const double hoogte = 2 * staand + tafel.Tafelbreedte + 1000;
    QImage foto(Omhoog(breedte), Omhoog(hoogte), QImage::Format_RGB32);
    foto.fill(Qt::white);
    QPainter p(&foto);
    struct Aanzicht {
        const ElementControl *blad;
        double breedte, hoogte, y;
    };
    const Aanzicht aanzichten[] = {
        {voor, double(tafel.Tafellengte), staand, 0},
        {boven, double(tafel.Tafellengte), double(tafel.Tafelbreedte), staand + 500},
        {zij, double(tafel.Tafelbreedte), staand, staand + tafel.Tafelbreedte + 1000},
    };
    for (const Aanzicht &a : aanzichten) {
        // The area starts at the view's screen position, and its size comes from the table
        // measures, not from the control.
        const QRect bron(Afgerond(a.blad->Left()), Afgerond(a.blad->Top()), Omhoog(a.breedte),
                         Omhoog(a.hoogte));
        // Each view is centred across the photo's width, with the halving rounded down.
        const QPoint doel((foto.width() - bron.width()) / 2, Afgerond(a.y));
        p.drawImage(doel, scherm, bron);
    }
    return foto;
}

double Fotofactor(int schaal, int n)
{
    // The photo's twip sizes are divided by this factor: schaal times n equal to 566.93 gives 1,
    // printing the photo at its own twip size.
    return schaal * double(n) / kTwipsPerCm;
}

QPointF Fotoplaats(QSizeF paginamaten, QSizeF foto, double k)
{
    // Centred both ways on the page, but never higher than kOnderKop.
    return QPointF((paginamaten.width() - foto.width() / k) / 2,
                   std::max(kOnderKop, (paginamaten.height() - foto.height() / k) / 2));
}

QSizeF Fotomaat(const QImage &foto)
{
    return QSizeF(foto.width() * kPixel, foto.height() * kPixel);
}

void TekenFotopagina(PrintDoel &doel, const Fotopagina &pagina)
{
    // Printers get lines six times as thick as the screen.
    doel.setDrawWidth(pagina.Printer ? 6 : 1);
    doel.setForeColor(Qt::black);
    doel.setFillStyle(Vulstijl::Transparant);
    doel.Cls();
    Kopgegevens kop = pagina.Kop;
    kop.FotoModus = true;
    // The photo is printed at a scale like the drawings are, so its header names the scale.
    kop.Pagina = 1;
    PrintKop(doel, kop);
    // The header is printed even when there is no photo.
    if (pagina.Foto.isNull()) return;
    const double k = Fotofactor(pagina.Schaal, pagina.N);
    const QSizeF maat = Fotomaat(pagina.Foto);
    const QPointF plaats = Fotoplaats(pagina.Paginamaten, maat, k);
    doel.PaintPicture(pagina.Foto, plaats.x(), plaats.y(), maat.width() / k, maat.height() / k);
}

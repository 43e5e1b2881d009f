/*
 * Derives the preview page from the printer's page, steps the scale text one step at a time, and
 * sizes the preview window's scroll bars from the window and page sizes.
 */
#include "print/voorbeeldstaat.h"

Paginamaten VoorbeeldPagina(const QString &papier, const QString &stand, QSizeF printerPagina,
                            QSizeF printerTekenvlak, bool printerNamPapier)
{
    const double wp = printerPagina.width(), hp = printerPagina.height();
    const double sw = printerTekenvlak.width(), sh = printerTekenvlak.height();
    const bool liggend = stand == QLatin1String("Liggend");
    // With a printer page of 100 by 140, an A3 the printer refused comes out 200 by 140 landscape
    // and 140 by 200 portrait. Every other case keeps or swaps the printer's own sizes.
    if (papier == QLatin1String("A3") && !printerNamPapier)
        return liggend ? Paginamaten{2 * wp, hp, 2 * sw, sh} : Paginamaten{hp, 2 * wp, sh, 2 * sw};
    return liggend ? Paginamaten{hp, wp, sh, sw} : Paginamaten{wp, hp, sw, sh};
}

int Voorbeeldstaat::N() const
{
    bool goed = false;
    // mid(2) drops the first two characters whatever they are, so "1:20" gives 20, "1:abc" gives 1
    // and "1:5000" gives 1000.
    const int n = Text1.mid(2).trimmed().toInt(&goed);
    if (!goed || n < 1) return 1;
    return n > kGrootsteSchaal ? kGrootsteSchaal : n;
}

bool Voorbeeldstaat::Kleiner()
{
    const int n = N();
    if (n >= 40) return false;
    Text1 = QStringLiteral("1:%1").arg(n + 1);
    return true;
}

bool Voorbeeldstaat::Groter()
{
    const int n = N();
    if (n < 2) return false;
    Text1 = QStringLiteral("1:%1").arg(n - 1);
    return true;
}

Schuifbalken BerekenSchuifbalken(QSizeF binnen, QSizeF pagina, double paginaTop, double dikte)
{
    Schuifbalken s;
    const double bw = binnen.width(), bh = binnen.height();
    s.VHoogte = bh > dikte ? bh - dikte - 360 : 0;
    s.HBreedte = bw > dikte ? bw - dikte : 0;
    const double zichtbaarHoog = bh - dikte;
    // With an inner height of 8000, a bar of 255, a page 12000 high and a top of 360, the page
    // overshoots by 360 + 12000 - 7745 + 360 = 4975, so the vertical bar shows with a maximum of
    // 4615.
    if (paginaTop + pagina.height() - zichtbaarHoog + 360 >= 0) {
        s.VZichtbaar = true;
        s.VMaximum = pagina.height() - zichtbaarHoog + 360;
    }
    const double overBreed = pagina.width() - (bw - dikte);
    if (overBreed >= 0) {
        s.HZichtbaar = true;
        s.HMaximum = s.VZichtbaar ? overBreed : pagina.width() - bw;
    }
    if (s.VMaximum < 0) s.VMaximum = 0;
    if (s.HMaximum < 0) s.HMaximum = 0;
    s.HoekZichtbaar = s.HZichtbaar || s.VZichtbaar;
    return s;
}

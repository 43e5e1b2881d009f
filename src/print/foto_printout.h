#pragma once
// The photo page: a picture of the design as the design window shows it, at the preview's scale,
// centred on one page under the page header. The picture is made once per command; every change of
// scale, paper or orientation only lays the same picture out again.
#include "print/meubel_printout.h"
#include "print/print_doel.h"
#include <QImage>
#include <QPointF>
#include <QSizeF>

class Tafelweergaven;
struct Tafelgegevens;

// The table's three views as the design window shows them, one under the other, each centred
// across the picture: the front view at the top, the top view 500 twips below it, the side view
// 500 twips below that. The picture is max(Tafellengte, Tafelbreedte) wide and
// 2 x (Poothoogte + Bladdikte) + Tafelbreedte + 1000 high (sheet twips, 15 a pixel). A null image
// while no table is composed.
QImage MaakTafelfoto(const Tafelweergaven &weergaven, const Tafelgegevens &tafel);

// Sheet twips per page twip at scale 1:n.
double Fotofactor(int schaal, int n);

// Where the photo's top left lands: centred across the page and down it, but never higher than
// 2200, just under the header. paginamaten: the extents the photo is centred in; foto: its size in
// sheet twips.
QPointF Fotoplaats(QSizeF paginamaten, QSizeF foto, double k);

// Everything the photo page reads.
struct Fotopagina {
    QImage Foto; // at screen resolution, 15 sheet twips a pixel
    int Schaal = 30;
    int N = 20;
    bool Printer = false; // on a printer lines are 6 pixels wide, in preview 1
    // The extents the photo is centred in (twips).
    QSizeF Paginamaten;
    Kopgegevens Kop;
};

// The photo's size in sheet twips.
QSizeF Fotomaat(const QImage &foto);

// Composes the photo page on doel: the header, then the photo stretched to its size at scale 1:N.
void TekenFotopagina(PrintDoel &doel, const Fotopagina &pagina);

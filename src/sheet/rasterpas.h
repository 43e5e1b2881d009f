#pragma once
// Whether the design fits the space the customer has: the start grid's size against the design's outer
// size. It only informs; nothing is ever refused because of it.
#include "model/buitenmaten.h"
#include <QSizeF>
#include <QString>

struct Rasterpas {
    bool Past = true;
    QString Tekst; // "Past in het beginraster", or how much it is too wide and too high
};

// rasterCm: the grid's width and height in centimetres. Sizes count as the panel shows them, to a
// millimetre, so a design shown as 120,0 cm wide fits a grid of 120.
Rasterpas VergelijkMetRaster(const Buitenmaten &maten, QSizeF rasterCm);

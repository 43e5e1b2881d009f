#pragma once
// A finished table that differs from both table types in every value, so loading it into the wizard
// or applying it shows each value's own way.
#include "model/tafelgegevens.h"

inline Tafelgegevens AndereTafel()
{
    Tafelgegevens t;
    t.Tafellengte = 4500;
    t.Tafelbreedte = 2400;
    t.Bladhoeken = 4;
    t.Tafelpoot = QStringLiteral("5");
    t.Poothoogte = 1290;
    t.Pootbreedte = 270;
    t.Bladdikte = 114;
    t.Overstek = 150;
    t.Overstek1 = 90;
    t.Dikteregel = 240;
    t.Bladprofiel = 2;
    t.Tafelbeslag = 6;
    t.Ladebreedte = 1050;
    t.Aantallades1 = 3;
    t.Aantallades2 = 1;
    return t;
}

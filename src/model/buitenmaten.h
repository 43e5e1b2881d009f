#pragma once
// The outer sizes of the design as the bottom panel shows them and page 1 prints them: the extent of
// the components and the construction around them (attributes and interior fittings left out), and the
// largest depth of the fronts.
class ElementTable;

struct Buitenmaten {
    double Hoogte = 0; // cm
    double Breedte = 0;
    double Diepte = 0;
};

Buitenmaten BepaalBuitenmaten(const ElementTable &tabel);

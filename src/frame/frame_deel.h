#pragma once
// One construction part put on the sheet: its control set up and its record added.
#include <QString>
#include <functional>

class Ontwerpblad;
class ElementTable;

struct Deel {
    enum class Laag { Gelaten, Achter, Voor };
    QString naam;
    int index = 0;
    int onderdeel = 0;
    int soort = 0;
    int groep = 0;
    int left = 0, top = 0, breedte = 0, hoogte = 0; // sheet twips
    int diepte = 0;
    Laag laag = Laag::Gelaten;
    // The carcass under a raised crown shows the design's crown colour.
    bool kroon = false;
};

// Where the construction hands each part: onto the sheet, or to a check of where it would lie.
// False stops the construction.
using Deelmaker = std::function<bool(const Deel &)>;

// Loads the control when needed, sets it up, sends it back or front, and adds the record with the
// size and place the control took. False after an error box (no record is added).
bool MaakDeel(Ontwerpblad &blad, const Deel &deel);

// The outline of a group's fronts, which every construction part is measured from.
struct Voorkantmaten {
    int O = 0; // smallest Left
    int P = 0; // smallest Top
    int N = 0; // largest bottom
    int M = 0; // largest right edge
    int D = 0; // largest depth
    bool bovenstuk = false;
    bool leeg = true;

    static Voorkantmaten Van(const ElementTable &tabel, int groep);
};

#pragma once
// The shape of every table leg by wood and leg number: the table printout draws it as lines and the
// leg pictures are painted from it, so the screen and the paper show the same leg.
#include <QString>
#include <span>

// One unit of a turned leg's point list in centimetres: 400 units make a leg of 75 cm.
inline constexpr double kProfieleenheid = 0.1875;

struct Punt {
    int x, y;
};

// Turned legs: the outline from the top down (x inwards from the edge, y down from the top) and the
// rings across the leg.
struct Draaiprofiel {
    std::span<const Punt> punten;
    std::span<const Punt> ringen;
};

// Geen: no leg is drawn; Rechthoek: a plain square leg; Taps: tapered on both sides to 0.2 .. 0.8 of the
// width at the foot; BinnenTaps: straight on the outer side, tapered on the inner side below breuk.
enum class Pootvorm { Geen, Rechthoek, Draaiprofiel, Taps, BinnenTaps };

struct Pootkeuze {
    Pootvorm vorm = Pootvorm::Geen;
    Draaiprofiel profiel;
    double breuk = 0; // legs tapered on their inner side: where the slant begins (part of the height)
    double voet = 0;  // and the width left at the foot
};

// The leg of number nummer in the wood houtsoort ("grenen", anything else is the oak set).
Pootkeuze KiesPoot(const QString &houtsoort, int nummer);

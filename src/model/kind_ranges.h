#pragma once
// The kind numbers fall into ranges that rules all over the program test: the front components
// the user places, the attributes set into them, the interior fittings behind a front and the
// construction parts the frame adds. Test a kind with these, never with bare numbers.
#include <QtGlobal>

namespace Soortnummer
{
constexpr int LaatsteVoorkant = 29;
constexpr int EersteAttribuut = 30;
constexpr int LaatsteAttribuut = 39;
constexpr int EersteInterieur = 50;
constexpr int LaatsteInterieur = 59;
constexpr int EersteConstructie = 60;
constexpr int LaatsteConstructie = 69;

// Kinds that rules single out by name.
constexpr int Lade = 0;     // drawer: it never holds an attribute
constexpr int Openvak1 = 3; // the two open compartments
constexpr int Openvak = 5;
constexpr int Bovenstuk = 11;     // the top section above a cabinet
constexpr int Interieurlade = 55; // inner drawer: a fitting that is numbered and takes hardware
constexpr int Achterkant = 60;    // the back panel, the first construction part
constexpr int Kop = 61;           // crown moulding
constexpr int Sierlijst = 64;     // decorative moulding
constexpr int Ornament = 65;
} // namespace Soortnummer

// Doors, drawers, flaps, shutters, open compartments, worktops: what the user places and sizes.
constexpr bool IsVoorkant(int onderdeel)
{
    return onderdeel >= 0 && onderdeel <= Soortnummer::LaatsteVoorkant;
}
// Sets, computers and books placed into a front component to judge its size.
constexpr bool IsAttribuut(int onderdeel)
{
    return onderdeel >= Soortnummer::EersteAttribuut && onderdeel <= Soortnummer::LaatsteAttribuut;
}
// Shelves, partitions, inner drawers: they hang in a host front and move with it.
constexpr bool IsInterieur(int onderdeel)
{
    return onderdeel >= Soortnummer::EersteInterieur && onderdeel <= Soortnummer::LaatsteInterieur;
}
// Carcass, top, base, plinths, feet: made by the frame construction, removed with it.
constexpr bool IsConstructie(int onderdeel)
{
    return onderdeel >= Soortnummer::EersteConstructie && onderdeel <= Soortnummer::LaatsteConstructie;
}
// What the palettes hold: the parts a customer drags onto the sheet and may drag back.
constexpr bool IsPaletonderdeel(int onderdeel)
{
    return IsVoorkant(onderdeel) || IsAttribuut(onderdeel);
}
// Open compartments have no leaf, so nothing to open, to hinge or to fit hardware on.
constexpr bool IsOpenvak(int onderdeel)
{
    return onderdeel == Soortnummer::Openvak1 || onderdeel == Soortnummer::Openvak;
}

// The `Glas` of a door or an upward-opening flap: what fills its panels.
namespace GlasSoort
{
enum : qint16 {
    Hout = 0,       // wood panel
    Helder = 1,     // clear glass, suffix "g"
    Rook = 2,       // smoked glass, suffix "r"
    GlasEnHout = 3, // glass above, wood below the middle rail, suffix "h"
    Roedes = 4,     // clear glass with glazing bars, suffix "d"
};
}

// The `Status` of an openable front: 0 closed; otherwise which leaf is open (1 also opens both
// leaves of a double door and the only one of a flap, worktop or shutter).
namespace OpenStatus
{
enum : qint16 {
    Dicht = 0,
    Open = 1,
    TweedeBlad = 2,
    DerdeBlad = 3,
};
}

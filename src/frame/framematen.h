#pragma once
// The frame sizes of one group in sheet twips, read from its style, and the shared tests on records.
#include "model/element.h"
#include "model/kind_ranges.h"
#include <QString>

struct Groepsstijl;

struct Framematen {
    int SF = 0; // stile between fronts
    int ZL = 0; // side stiles
    int ZR = 0;
    int RF = 0; // rail between fronts
    int BR = 0; // top and bottom rail
    int OR = 0;

    static Framematen Van(const Groepsstijl &stijl);
};

// Centimetres of the style to sheet twips.
int Twips(double cm);

inline int Onderkant(const Element &e)
{
    return e.Top + e.Hoogte;
}
inline int Rechterkant(const Element &e)
{
    return e.Left + e.Breedte;
}
inline bool IsVoorkantVan(const Element &e, int groep)
{
    return !e.isFree() && IsVoorkant(e.Onderdeel) && e.Groep == groep;
}
inline bool Zelfde(const Element &a, const Element &b)
{
    return a.Naam == b.Naam && a.Index == b.Index;
}

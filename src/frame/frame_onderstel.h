#pragma once
// The base of a group: plinth, set-back plinth or feet under its carcass.

#include "frame/frame_deel.h"
#include <QList>

struct Groepsstijl;

// The plinth and the feet the group's Onderstel asks for, each handed to maak; sizes left at 0 get
// their defaults in the group's style. pootnummer is the next free foot index, counted on over all
// groups. False when maak stopped the construction.
bool Onderstel(Groepsstijl &s, int groep, const Voorkantmaten &v, int &pootnummer, const Deelmaker &maak);

// Where the middle feet stand under a carcass at x of width w (sheet twips) for feet of width
// voet: none up to 150 cm, then one, two or three evenly spaced.
QList<int> Middenpoten(int x, int w, int voet);

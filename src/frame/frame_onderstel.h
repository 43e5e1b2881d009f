#pragma once
// The base of a group: plinth, set-back plinth or feet under its carcass.

#include <QList>

class Ontwerpblad;
struct Voorkantmaten;

// Makes the plinth and the feet the group's Onderstel asks for. pootnummer is the next free foot
// index, counted on over all groups. False after an error box.
bool MaakOnderstel(Ontwerpblad &blad, int groep, const Voorkantmaten &v, int &pootnummer);

// Where the middle feet stand under a carcass at x of width w (sheet twips) for feet of width
// voet: none up to 150 cm, then one, two or three evenly spaced.
QList<int> Middenpoten(int x, int w, int voet);

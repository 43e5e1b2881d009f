#pragma once
// The carcass of a group, its raised crown and its top.

class Ontwerpblad;
struct Voorkantmaten;

// The back panel round the fronts, the crown strip and ornaments when the group has a raised crown,
// and the top its Blad code asks for. False after an error box.
bool MaakKastEnBlad(Ontwerpblad &blad, int groep, const Voorkantmaten &v);

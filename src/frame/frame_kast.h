#pragma once
// The carcass of a group, its raised crown and its top.

#include "frame/frame_deel.h"

struct Ontwerpstijl;

// The back panel round the fronts, the crown strip and ornaments when the group has a raised crown,
// and the top its Blad code asks for, each handed to maak. A top without a thickness gets its
// default in the group's style. False when maak stopped the construction.
bool KastEnBlad(Ontwerpstijl &stijl, int groep, const Voorkantmaten &v, const Deelmaker &maak);

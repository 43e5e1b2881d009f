#pragma once
// Aligning the fronts of one group in the element table before the frame goes round them. Only the
// records move; the caller moves the controls after. A front pushed past what a record can hold stays
// at its end instead of wrapping round.

class ElementTable;
struct Ontwerpstijl;

// Snaps the fronts near the group's bottom and right edge onto those edges, then packs every front
// down onto what lies under it and right against its right neighbour, one front stile apart.
// False when the group has no front component (nothing was changed).
bool LijnVoorkantenUit(ElementTable &t, const Ontwerpstijl &stijl, int groep);

// Opens a rail between each front and the one it stands on, pushing what stands above it up.
// Expects the work flags as LijnVoorkantenUit left them cleared.
void ZetRegels(ElementTable &t, const Ontwerpstijl &stijl, int groep);

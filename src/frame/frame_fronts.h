#pragma once
// Aligning the fronts of one group in the element table before the frame goes round them. Only the
// records move; the caller moves the controls after.

class Programma;

// Snaps the fronts near the group's bottom and right edge onto those edges, then packs every front
// down onto what lies under it and right against its right neighbour, one front stile apart.
// False when the group has no front component (nothing was changed).
bool LijnVoorkantenUit(Programma &p, int groep);

// Opens a rail between each front and the one it stands on, pushing what stands above it up.
// Expects the work flags as LijnVoorkantenUit left them cleared.
void ZetRegels(Programma &p, int groep);

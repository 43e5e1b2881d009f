#pragma once
// Taking the construction parts of a styled design away, so its fronts can be edited again.

class Ontwerpblad;

// Removes every construction part (carcass, tops, mouldings, ornaments, plinths, feet): its record
// and its control (member 0 hidden, the others destroyed). Frees their control slots, hides the
// selection handles, marks the design changed and puts it back into mode Maken. Fronts stay.
void VerwijderFrame(Ontwerpblad &blad);

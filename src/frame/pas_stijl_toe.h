#pragma once
// Applying the style the style dialog chose to the whole design and building the frame again.
#include <functional>

class Ontwerpblad;
class Programma;
struct Groepsstijl;
struct Stijlwaarden;

// The base, sizes, overhangs, flags, top and crown of the working copy, stored in a group's style.
void ZetGroepsstijl(Groepsstijl &g, const Stijlwaarden &w);

// Whether the frame the working copy would build for the current group, and the fronts it would
// move, stay in the room the sheet keeps for a design. Nothing of the design changes.
bool StijlPastOpBlad(const Programma &p, const Stijlwaarden &w);

// Takes the frame away, stores the working copy in the design's style (wood, finish) and in the style
// of the current group (base, sizes, flags, top, profile), writes wood, profile, hardware, hinges and
// finish into every element and its control, and builds the frame again; the design stays in mode
// Wijzigen. A caption the catalogue does not know leaves that code of the group as it was.
// bezig(true) / bezig(false) bracket the frame construction, for the hourglass pointer.
void PasStijlToe(Ontwerpblad &blad, const Stijlwaarden &w, const std::function<void(bool bezig)> &bezig = {});

// Whether the design's frame is built: the first back panel control is visible.
bool FrameGebouwd(Ontwerpblad &blad);

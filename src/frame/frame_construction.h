#pragma once
// Turning the loose fronts of each group into a cabinet in the group's style.
#include "frame/frame_deel.h"
#include <functional>

class ElementTable;
class Ontwerpblad;
struct Ontwerpstijl;

// Removes the previous frame, then for each group aligns and packs its fronts, opens the rails
// between them and adds carcass, crown, top, plinth and feet as elements with their own controls.
// Stops at the first group without fronts. bezig(true) is reported at the start and bezig(false)
// on every way out, so the window can show the hourglass pointer meanwhile.
void maakframe(Ontwerpblad &blad, const std::function<void(bool bezig)> &bezig = {});

// The construction on the records alone: moves the fronts of t group by group (calling
// voorkantenVerschoven after each move) and hands every part to maak. False when it stopped early:
// at a group without fronts, or when maak said so.
bool BouwFrame(ElementTable &t, Ontwerpstijl &stijl, const Deelmaker &maak,
               const std::function<void()> &voorkantenVerschoven);

// Whether the frame the style would build round the fronts of t, and the fronts it moves, stay in the
// room the sheet keeps for a design (the usable sheet and the margin a record can still hold beyond
// it). Works on copies: the design is not touched.
bool FramePastOpBlad(ElementTable t, Ontwerpstijl stijl);

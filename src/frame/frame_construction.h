#pragma once
// Turning the loose fronts of each group into a cabinet in the group's style.
#include <functional>

class Ontwerpblad;

// Removes the previous frame, then for each group aligns and packs its fronts, opens the rails
// between them and adds carcass, crown, top, plinth and feet as elements with their own controls.
// Stops at the first group without fronts. bezig(true) is reported at the start and bezig(false)
// on every way out, so the window can show the hourglass pointer meanwhile.
void maakframe(Ontwerpblad &blad, const std::function<void(bool bezig)> &bezig = {});

#pragma once
// The remark lines of the cabinet printout's "Overige gegevens:": which fittings stand behind which
// fronts, and the working height of a pull-out worktop.
#include <QStringList>
#include <array>
#include <optional>

class ElementTable;

struct Opmerkingsvlaggen {
    // In the order the lines are printed: shelves, glass shelves and pull-out shelves behind a single
    // door, double doors, doors that slide in, sliding doors and a roller shutter (five each), then
    // pull-out worktops behind double doors, doors that slide in and a roller shutter.
    std::array<bool, 18> vlag{};
    // Of the last pull-out worktop in table order, cm; none without a pull-out worktop.
    std::optional<double> werkhoogte;
};

Opmerkingsvlaggen BepaalOpmerkingen(const ElementTable &tabel, int schaal);
// The lines to print, each worktop line followed by its working height.
QStringList Opmerkingsregels(const Opmerkingsvlaggen &vlaggen);

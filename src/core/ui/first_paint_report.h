#pragma once
// For start-up measurements: writes the wall-clock time at which a named window is first painted.
#include <QString>

// When HORTELBRINK_TOONMELDING names a window (its object name; "*" for any window), the first paint of
// that window writes "getoond <name> <milliseconds since the epoch>" to standard output. Does nothing
// when the variable is empty.
void InstallFirstPaintReport();

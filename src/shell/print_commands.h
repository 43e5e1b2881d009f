#pragma once
// Print commands for the factory and for scripts, run without a window: the cabinet printout as a
// PDF file and its parts list as CSV, from a design file opened as the program opens it.
#include <QStringList>
#include <optional>

class Programma;

// Handles "--pdf DESIGN.meu OUT.pdf [--schaal N] [--papier A4|A3] [--liggend] [--zonder-zijaanzicht]
// [--zonder-maten]", "--onderdelen DESIGN.meu OUT.csv" and "--help". Returns the exit code when the
// arguments named one of them, std::nullopt otherwise.
std::optional<int> RunPrintCommand(Programma &programma, const QStringList &arguments);
// Whether the arguments name a command that runs without a window (so no display is needed).
bool IsOpdrachtZonderVenster(const QStringList &arguments);
// The text of "--help".
QString Gebruikstekst();

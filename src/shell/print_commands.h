#pragma once
// Print commands for the factory and for scripts, run without a window: the cabinet printout as a
// PDF file, its parts list and its indicative price as CSV, from a design file opened as the program
// opens it.
#include <QStringList>
#include <optional>

class Programma;

// Handles "--pdf DESIGN.meu OUT.pdf [--schaal N] [--papier A4|A3] [--liggend] [--zonder-zijaanzicht]
// [--zonder-maten]", "--onderdelen DESIGN.meu OUT.csv", "--prijs DESIGN.meu [--prijzen FILE]" and
// "--help". Returns the exit code when the
// arguments named one of them, std::nullopt otherwise.
std::optional<int> RunPrintCommand(Programma &programma, const QStringList &arguments);
// Whether the arguments name a command that runs without a window (so no display is needed).
bool IsOpdrachtZonderVenster(const QStringList &arguments);
// The text of "--help".
QString Gebruikstekst();
// The message for an output that could not be written, with the system's reason.
QString Schrijffout(const QString &uit, const QString &reden);
// The refusal when the output names the design that is read (after links); "" when they differ.
QString WeigerUitvoerOverOntwerp(const QString &ontwerp, const QString &uit);

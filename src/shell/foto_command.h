#pragma once
// "--foto DESIGN.meu OUT.bmp|OUT.png": the picture of a design, written without a window.
#include <QStringList>
#include <optional>

class Programma;

// Handles "--foto" ("--help", which lists it, is the print commands' job). Returns the exit code when the
// arguments named one of them, std::nullopt otherwise: 0 when the picture was written, 1 with a Dutch message
// on standard error when the design is missing or refused, the output cannot be written or the arguments are
// wrong.
std::optional<int> RunFotoCommand(Programma &programma, const QStringList &arguments);

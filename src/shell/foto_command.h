#pragma once
// "--foto DESIGN.meu OUT.bmp|OUT.png": the picture of a design, written without a window, and the
// program's "--help".
#include <QStringList>
#include <optional>

class Programma;

// Handles "--foto" and "--help". Returns the exit code when the arguments named one of them,
// std::nullopt otherwise: 0 when the picture was written, 1 with a Dutch message on standard error
// when the design is missing or refused, the output cannot be written or the arguments are wrong.
std::optional<int> RunFotoCommand(Programma &programma, const QStringList &arguments);
// Whether the arguments name one of these commands (they need no display).
bool IsFotoOpdracht(const QStringList &arguments);
// The text of "--help".
QString FotoGebruikstekst();

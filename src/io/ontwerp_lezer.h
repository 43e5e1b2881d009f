#pragma once
// Reads a design file into the open design: opening replaces the design, importing adds to it.
#include <QByteArray>
#include <QString>

class Ontwerpblad;

enum class Leesmodus { Openen, Importeren };

// Reads the design file at pad into the open design (open: replaces it; import: adds its groups and
// elements). Messages go through blad.vraag. Returns true when a design was read.
bool LeesOntwerp(Ontwerpblad &blad, const QString &pad, Leesmodus modus);
// The same from the file's bytes (used by the fuzzer and tests).
bool LeesOntwerpGegevens(Ontwerpblad &blad, const QByteArray &inhoud, Leesmodus modus);

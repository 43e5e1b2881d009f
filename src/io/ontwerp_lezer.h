#pragma once
// Reads a design file into the open design: opening replaces the design, importing adds to it.
#include "io/ontwerpbestand.h"
#include <QByteArray>
#include <QString>
#include <optional>

class Ontwerpblad;

enum class Leesmodus { Openen, Importeren };

// Reads the design file at pad into the open design (open: replaces it; import: adds its groups and
// elements). Messages go through blad.vraag. Returns true when a design was read.
bool LeesOntwerp(Ontwerpblad &blad, const QString &pad, Leesmodus modus);
// The same from the file's bytes (used by the fuzzer and tests).
bool LeesOntwerpGegevens(Ontwerpblad &blad, const QByteArray &inhoud, Leesmodus modus);

// The two halves of a read, for callers that change more than the design when a file is taken (its
// name, the caption): the file read and decoded without touching the open design, std::nullopt after
// the message that tells why it is refused; then the decoded file taken into the design.
std::optional<Ontwerpbestand> LeesOntwerpbestand(Ontwerpblad &blad, const QString &pad, Leesmodus modus);
std::optional<Ontwerpbestand> DecodeerVoorLezen(Ontwerpblad &blad, const QByteArray &inhoud, Leesmodus modus);
bool NeemOntwerpOver(Ontwerpblad &blad, const Ontwerpbestand &bestand, Leesmodus modus);

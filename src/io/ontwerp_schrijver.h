#pragma once
// Writes the open design, a cabinet or a table, as a design file of the current version.
#include <QString>
#include <functional>
#include <memory>

class Ontwerpblad;
class QIODevice;

// Writes the open design (cabinet, or table when blad.Tafelweergave) to pad, whole or not at all.
// Throws Fout naming the file and the reason on failure; then the previous file is unchanged and no
// temporary file is left.
void SchrijfOntwerp(Ontwerpblad &blad, const QString &pad);

// The bytes of the design file, written to an open device. Throws Fout when the device does not take
// a write whole.
void SchrijfOntwerpNaar(Ontwerpblad &blad, QIODevice &uit);

// SchrijfOntwerp with the save file's device wrapped: the bytes go through the device omhul returns
// (tests make it fail part-way).
using Schrijfomhulling = std::function<std::unique_ptr<QIODevice>(QIODevice &bestand)>;
void SchrijfOntwerp(Ontwerpblad &blad, const QString &pad, const Schrijfomhulling &omhul);

#pragma once
// Opening a design for a command that runs without a window (--pdf, --onderdelen, --prijs, --foto, --3d,
// --glb): as "Open..." opens it, with the program's start-up values and the same reader.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class Ontwerpblad;
class Programma;

// A line on standard error.
void MeldOpdrachtfout(const QString &tekst);
// Reads the design at pad into p and blad. What the reader would show in a box goes to standard error;
// a missing or refused design gives false, with a last line that names the file (a script runs over
// many). Afterwards the sheet asks nobody.
bool OpenOntwerpZonderVenster(Programma &p, Ontwerpblad &blad, const QString &pad);
// The design and the output named after the option at plaats; std::nullopt, after saying why, when
// one is missing or the output would overwrite the design.
std::optional<std::pair<QString, QString>> OntwerpEnUitvoer(const QStringList &arguments, qsizetype plaats);

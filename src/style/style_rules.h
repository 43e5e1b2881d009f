#pragma once
// Style rules that reach into the elements of a design: door profile numbers, hardware and hinges,
// and how the style dialog reads them back.
#include "model/element.h"
#include "style/design_style.h"
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class ElementTable;

// Told about every element a rule rewrote, by slot, so the caller can bring its control in line.
using ElementGewijzigd = std::function<void(int slot, const Element &element)>;

// Kind tests the style rules share.
bool IsDeurSoort(const QString &naam);      // doors of imgDeur1..imgDeur6
bool IsBlokklepSoort(const QString &naam);  // flaps of imgKlep2 and imgKlep3
bool IsScharnierSoort(const QString &naam); // doors and flaps, which carry hinges

// Soort of a door (block size 6) or block flap (block size 5) moved into the block of a profile; the
// variant stays. Unknown profile codes take the last block, "vlak".
qint16 SoortVoorProfiel(qint16 soort, int blokgrootte, const QString &profiel);

// Stores the profile in the group's style and renumbers the group's doors and block flaps.
void ZetProfiel(Ontwerpstijl &stijl, ElementTable &tabel, int groep, const QString &profiel,
                const ElementGewijzigd &gewijzigd = {});
void ZetProfiel(Ontwerpstijl &stijl, QList<Element> &elementen, int groep, const QString &profiel,
                const ElementGewijzigd &gewijzigd = {});

// Beslag code that hardware list position `positie` gives an element of kind `naam`; std::nullopt
// when that element keeps its hardware.
std::optional<qint16> Beslagcode(const QString &naam, int positie);

// Writes hardware list position `positie` into every element of the design (all groups).
void PasBeslagToe(ElementTable &tabel, int positie, const ElementGewijzigd &gewijzigd = {});
void PasBeslagToe(QList<Element> &elementen, int positie, const ElementGewijzigd &gewijzigd = {});

// Scharnieren value of hinge list position `positie` for an element of kind `naam`; std::nullopt for
// kinds without hinges. Kitchen hinges leave flaps at 0.
std::optional<qint16> Scharniercode(const QString &naam, int positie);

// Writes hinge list position `positie` into every door and flap of the design.
void PasScharnierenToe(ElementTable &tabel, int positie, const ElementGewijzigd &gewijzigd = {});
void PasScharnierenToe(QList<Element> &elementen, int positie, const ElementGewijzigd &gewijzigd = {});

// Hardware list position (1..8) the style dialog preselects: the most frequent hardware, the later
// entry on a tie.
int HuidigBeslag(const ElementTable &tabel);
int HuidigBeslag(const QList<Element> &elementen);

// Hinge list position (0..2) the style dialog preselects, counted over doors and flaps.
int HuidigScharnier(const ElementTable &tabel);
int HuidigScharnier(const QList<Element> &elementen);

// Stores a base in a group with the foot and plinth sizes it brings: fixed sizes, the typed ones, or
// none. Typed sizes are cm and become sheet twips.
void ZetOnderstel(Groepsstijl &groep, const QString &code, double hoogteCm, double breedteCm);

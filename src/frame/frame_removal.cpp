#include "frame/frame_removal.h"
#include "elements/control_array.h"
#include "elements/control_arrays.h"
#include "elements/element_control.h"
#include "model/kind_ranges.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"

namespace
{
// Every control array that shows a construction part.
const char *const kConstructieArrays[] = {
    "imgKop",    "imgKop1",    "imgKop2",    "imgSierlijst", "imgAchterkant", "imgPlint",   "imgOrnament",
    "imgPootje", "imgPootje1", "imgPootje2", "imgPootje3",   "imgPootje4",    "imgPootje5", "imgPootje6"};
} // namespace

void VerwijderFrame(Ontwerpblad &blad)
{
    Programma &p = blad.programma();
    ElementTable &tabel = p.Tabel;
    p.Wijzigingen().MarkeerGewijzigd();

    for (const char *naam : kConstructieArrays) {
        ControlArray *array = p.Besturingen().array(QString::fromLatin1(naam));
        if (!array) continue;
        // Destroying a member changes the array, so walk over a copy of its indexes.
        for (const int index : array->indexes()) {
            ElementControl *c = array->member(index);
            if (!c) continue;
            const Element e = blad.besturingen().ElementVan(*c);
            if (!e.isFree() && IsConstructie(e.Onderdeel)) tabel.RemoveElement(e);
            blad.besturingen().HideBesturing(c, QString::fromLatin1(naam), 0);
        }
    }
    // A record whose control was already gone (a design read half) must not outlive the frame either.
    for (int s = 0; s <= tabel.UpperBound(); ++s) {
        const Element e = tabel.Slots()[s];
        if (!e.isFree() && IsConstructie(e.Onderdeel) && tabel.RemoveElement(e)) s = -1;
    }
    for (int kind = Soortnummer::EersteConstructie; kind < ElementTable::kBezetSoorten; ++kind)
        for (int index = 0; index <= tabel.BezetUpperBound(); ++index)
            tabel.SetBezet(kind, index, false);

    blad.ZetGestyled(false);
    blad.VerbergHandles();
    blad.Meld();
}

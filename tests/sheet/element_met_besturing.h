#pragma once
// Putting an element into a design the way reading a design file does: the record into the table, then
// its control set up from it.
#include "elements/element_control.h"
#include "model/element.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"

// Adds record rij to the element table and sets up its control; a member past the first is loaded
// first. groep goes to the control operations (0: the record keeps its own group). Returns the control,
// or nullptr when setting it up failed (after the error box).
inline ElementControl *VoegToeMetBesturing(Ontwerpblad &blad, const Element &rij, qint16 groep)
{
    Bladbesturingen &besturingen = blad.besturingen();
    if (rij.Index > 0) besturingen.LoadBesturing(rij.Naam, rij.Index, rij.Onderdeel, rij.Soort, groep);
    blad.programma().Tabel.AddElement(rij);
    Besturingsopzet opzet{.naam = rij.Naam,
                          .index = rij.Index,
                          .onderdeel = rij.Onderdeel,
                          .soort = rij.Soort,
                          .groep = groep,
                          .left = rij.Left,
                          .top = rij.Top,
                          .breedte = rij.Breedte,
                          .hoogte = rij.Hoogte,
                          .beslag = rij.Beslag};
    if (!besturingen.SetBesturing(opzet)) return nullptr;
    return besturingen.Getbesturing(rij.Naam, rij.Index, groep);
}

// Adds fitting naam (kind k, member i) inside its host at (left, top), b x h twips, in the current group,
// as a design file brings it in.
inline ElementControl *VoegInterieurToe(Ontwerpblad &blad, const QString &naam, int k, int i, qint16 left,
                                        qint16 top, qint16 b, qint16 h)
{
    return VoegToeMetBesturing(blad,
                               Element{.Index = qint16(i),
                                       .Naam = naam,
                                       .Onderdeel = qint16(k),
                                       .Hoogte = h,
                                       .Breedte = b,
                                       .Diepte = 1000,
                                       .Left = left,
                                       .Top = top,
                                       .Groep = qint16(blad.programma().Stijl.HuidigeGroep)},
                               0);
}

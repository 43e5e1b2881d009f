/*
 * Puts a construction part on the sheet and measures a group's fronts. MaakDeel reuses or loads
 * the part's control, sets its place, size and layer, then adds a record that copies the control's
 * rounded place and size and marks the slot taken. Voorkantmaten::Van scans every record once and
 * keeps the outline and depth of the group's fronts, which the construction measures each part
 * from.
 */
#include "frame/frame_deel.h"
#include "elements/element_control.h"
#include "frame/framematen.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <algorithm>
#include <cmath>

namespace
{
}

bool MaakDeel(Ontwerpblad &blad, const Deel &deel)
{
    ElementTable &t = blad.programma().Tabel;
    // The slot flags reach one index past the table: a high foot number needs a longer table.
    if (deel.index > t.BezetUpperBound()) t.GrowTables(std::max(t.UpperBound(), deel.index));
    Bladbesturingen &b = blad.besturingen();
    ElementControl *c = b.Getbesturing(deel.naam, deel.index, deel.groep);
    // A control not yet on the sheet is loaded here; if loading fails, the function returns false
    // before any setup or record is made.
    if (!c) c = b.LoadBesturing(deel.naam, deel.index, deel.onderdeel, qint16(deel.soort), deel.groep);
    if (!c) return false;
    Besturingsopzet opzet{.naam = deel.naam,
                          .index = qint16(deel.index),
                          .onderdeel = qint16(deel.onderdeel),
                          .soort = qint16(deel.soort),
                          .groep = qint16(deel.groep),
                          .left = qint16(deel.left),
                          .top = qint16(deel.top),
                          .breedte = qint16(deel.breedte),
                          .hoogte = qint16(deel.hoogte)};
    if (!b.SetBesturing(opzet)) return false;
    // Gelaten leaves the control at whatever layer it already has.
    if (deel.laag == Deel::Laag::Achter) c->ZOrderBack();
    if (deel.laag == Deel::Laag::Voor) c->ZOrderFront();
    if (deel.kroon) {
        c->setKopkleur(blad.programma().Stijl.Kopkleur);
        c->setKoptekst(QString());
    }
    // Size and place are read back from the control, rounded, not taken from deel, so the record
    // matches what the sheet shows.
    t.AddElement(Element{.Index = qint16(deel.index),
                         .Naam = deel.naam,
                         .Onderdeel = qint16(deel.onderdeel),
                         .Soort = qint16(deel.soort),
                         .Hoogte = qint16(std::lround(c->Height())),
                         .Breedte = qint16(std::lround(c->Width())),
                         .Diepte = qint16(deel.diepte),
                         .Left = qint16(std::lround(c->Left())),
                         .Top = qint16(std::lround(c->Top())),
                         .Groep = qint16(deel.groep)});
    t.SetBezet(deel.onderdeel, deel.index, true);
    return true;
}

Voorkantmaten Voorkantmaten::Van(const ElementTable &tabel, int groep)
{
    Voorkantmaten v;
    for (const Element &e : tabel.Slots()) {
        if (!IsVoorkantVan(e, groep)) continue;
        // The first front of the group seeds all five values, so the min and max below compare
        // against real edges and not the zero start. For example, fronts with Left 500 and 900
        // give O = 500, not 0.
        if (v.leeg) {
            v.O = e.Left;
            v.P = e.Top;
            v.N = Onderkant(e);
            v.M = Rechterkant(e);
            v.D = e.Diepte;
        }
        v.leeg = false;
        v.O = std::min(v.O, int(e.Left));
        v.P = std::min(v.P, int(e.Top));
        v.N = std::max(v.N, Onderkant(e));
        v.M = std::max(v.M, Rechterkant(e));
        v.D = std::max(v.D, int(e.Diepte));
        // One Bovenstuk front is enough to mark the whole group.
        if (e.Onderdeel == Soortnummer::Bovenstuk) v.bovenstuk = true;
    }
    return v;
}

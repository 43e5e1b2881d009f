#pragma once
// The cabinets of a design: making and choosing a group, showing its label on the fronts, removing a
// group with its elements, and where the group options and buttons lie on the sheet.
#include <QRectF>

class Ontwerpblad;
class Programma;

class Groepen
{
  public:
    explicit Groepen(Ontwerpblad &blad);

    void NieuweGroep();
    void KiesGroep(int groep);
    // "laat groep zien": shows the group label on the current group's front elements. The window then
    // opens `frmGroepok`, whose "Ga verder" calls VerbergGroepen.
    void ToonGroep();
    void VerbergGroepen();
    // "verwijder groep": asks first; returns whether the group was removed.
    bool VerwijderGroep();
    // `optMeubel`(groep - 1), "laat groep zien" and "verwijder groep" in sheet twips.
    QRectF GroepOptie(int groep) const;
    QRectF ToonGroepKnop() const;
    QRectF VerwijderGroepKnop() const;
    bool GroepKnoppenZichtbaar() const;

  private:
    Ontwerpblad &m_blad;
    Programma &m_p;
};

#pragma once
// Selecting, moving and dropping components with the mouse, clicks on the empty sheet, and what a
// drop decides: the usable sheet, fittings snapping to their host, deleting on a palette.
#include "model/element.h"
#include "state/ontwerpwijzigingen.h"
#include <QList>
#include <QRectF>
#include <QtCore/qnamespace.h>
#include <optional>

class Ontwerpblad;
class Programma;
class ElementControl;

class Slepen
{
  public:
    explicit Slepen(Ontwerpblad &blad);

    // Elements in control-local twips, the sheet in sheet twips.
    // ElementMouseUp may destroy the control (dropped on a palette): do not touch it afterwards.
    void ElementMouseDown(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y);
    void ElementMouseMove(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y);
    void ElementMouseUp(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y);
    void SheetMouseDown(Qt::MouseButton button, double x, double y);
    void SheetMouseMove(Qt::MouseButton button, double x, double y);
    void SheetMouseUp(Qt::MouseButton button, double x, double y);
    // A click on the design window outside the sheet: ends any move or resize.
    void BuitenBladGeklikt();
    // The window's 1 ms timer: hides the handles while a move is in progress.
    void Tik();

    // Where the palettes lie on the sheet, for deleting a component dropped on one. Until the window
    // gives them, nothing is deleted by a drop.
    void ZetPaletten(const QRectF &onderdelenpalet, const QRectF &attribuutpalet,
                     bool attribuutpaletZichtbaar);
    // The part whose press just began was taken from a palette: let go over a palette before it
    // moved, it goes back there.
    void VanPalet();
    // A press that takes a new part from a palette: the drag that follows is that placing, one step.
    void BeginSleepstap(const QString &naam);
    void EindigSleepstap() { m_stap.reset(); }

  private:
    void zetGroepNeer();
    // A dropped component, foot or attribute is pulled onto the usable sheet, with the attributes
    // lying on it.
    void legOpBruikbaarBlad(ElementControl &control, const Element &e);
    // The controls a Shift-drag moves: the current group's, without fittings and parked parts.
    QList<ElementControl *> groepVoorSleep() const;
    void verschuifInterieur(ElementControl &control, const QString &soort, double dx, double dy);
    void klikInHost(ElementControl &control, Element &e);
    void verwijderOpPalet(ElementControl &control, const Element &e);

    Ontwerpblad &m_blad;
    Programma &m_p;
    QRectF m_onderdelenpalet, m_attribuutpalet;
    bool m_attribuutpaletZichtbaar = false;
    // The current drag moved the whole group: its drop pulls the group back as one, whatever the
    // control that had the press hands over on release.
    bool m_groepGesleept = false;
    // Where the pressed part lay when the press began; a release with the part still there is a click.
    QRectF m_beginplek;
    bool m_vanPalet = false;
    // From the press to the release a drag is one undo step, however many moves it makes.
    std::optional<Ongedaanstap> m_stap;
};

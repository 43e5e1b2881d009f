#pragma once
// Putting new components on the sheet: from a catalogue kind, from a palette preview dragged onto
// the sheet, and the shelves of "Boeken ruimte".
#include <QPointF>
#include <QtGlobal>

class Ontwerpblad;
class Programma;
class ElementControl;

// Starting a drag from a palette preview. Where the palettes lie is the window's business: it hands
// over the gripped point of the preview in sheet twips.
struct PaletSleep {
    bool attribuut = false; // attribute palette (`Attribuutpalet`) instead of the component palette (`Palet`)
    int palet = 0;          // `cmdInvoegen` index 0..6, or `cmdAparatuur` index 0..3
    int plaatje = 0;        // preview index 0..3
    QPointF greep;          // the gripped point of the preview on the sheet, as the palettes place it
    QPointF muisOpBlad;     // the mouse on the sheet (for the hand-over)
};

// The new control under the mouse and the point, in its own twips, where the continued drag started.
// PaletSleepStart has already sent it the mouse-down: the window routes the following moves and the
// release of the same button to ElementMouseMove/Up for this control.
struct Overdracht {
    ElementControl *control = nullptr; // nullptr: the preview had no component
    QPointF punt;
};

class Plaatsing
{
  public:
    explicit Plaatsing(Ontwerpblad &blad);

    // Places a new component of kind k with Soort s at (x, y); h, b, d in sheet twips, 0 = catalogue.
    // Returns its control (now `Geselecteerd`), nullptr when it could not be set up.
    ElementControl *PlaatsNieuwOnderdeel(int k, qint16 s, qint16 x, qint16 y, qint16 h, qint16 b, qint16 d);
    // A drag left a palette preview: places the component under the mouse (adds the three shelves of
    // "Boeken ruimte") and starts the move of the new control.
    Overdracht PaletSleepStart(const PaletSleep &sleep);
    // Adds a shelf to the selected component at 800-twip spacing ("Boeken ruimte"). Returns its control.
    ElementControl *VoegLegplankToe();

  private:
    Ontwerpblad &m_blad;
    Programma &m_p;
};

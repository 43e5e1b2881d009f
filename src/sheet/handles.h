#pragma once
// The eight handles `shpSelected` round the selected component, and resizing it by dragging one.
#include "state/ontwerpwijzigingen.h"
#include <QRectF>
#include <QtCore/qnamespace.h>
#include <optional>

class Ontwerpblad;
class Programma;

class Handles
{
  public:
    explicit Handles(Ontwerpblad &blad);

    // Handle 0..7 in sheet twips (100 x 100); empty without a selected component.
    QRectF Rect(int handle) const;
    // The handles keep their size on screen at every zoom: 99 twips at 15 twips a pixel.
    void ZetTwipsPerPixel(double twipsPerPixel) { m_grootte = 99 * twipsPerPixel / 15; }
    // Pointer over a handle (the default arrow while the component may not be edited).
    Qt::CursorShape Cursor(int handle) const;
    // The mouse on a handle, in sheet twips.
    void MouseDown(int handle, double x, double y);
    void MouseMove(int handle, double x, double y);
    void MouseUp(int handle, double x, double y);

  private:
    Ontwerpblad &m_blad;
    Programma &m_p;
    double m_grootte = 99;
    // A resize by a handle is one undo step from press to release.
    std::optional<Ongedaanstap> m_stap;
};

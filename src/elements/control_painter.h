#pragma once
// Draws element controls from their parts: the one view every sheet, table view, export and gallery uses.
#include "elements/element_control.h"
#include <QPainter>

class ControlPainter
{
  public:
    // twipsPerUnit: twips per logical unit of the painter (15 on screen at 100 %).
    explicit ControlPainter(double twipsPerUnit = 15.0) : m_twipsPerUnit(twipsPerUnit) {}
    double twipsPerUnit() const { return m_twipsPerUnit; }

    // Draws the control with its top-left corner at origin (painter units): its visible parts back
    // to front, clipped to the control, then its visible hosted controls, each clipped to it.
    void paint(QPainter &p, const ElementControl &control, QPointF origin = QPointF()) const;
    // Draws the visible controls hosted by container (the sheet), back to front, each at its Left
    // and Top relative to origin and clipped to the container; the container's own parts are not drawn.
    void paintChildren(QPainter &p, const ElementControl &container, QPointF origin = QPointF()) const;

    // Draws one part in the control's twips (the painter already maps twips).
    static void paintPart(QPainter &p, const ControlPart &part);

  private:
    void paintHosted(QPainter &p, const ElementControl &container) const;
    double m_twipsPerUnit;
};

#pragma once
// A preview picture of a palette (`imgOnderdeel`, `imgAparatuur`): the mouse pressed on it starts a
// drag onto the sheet. The design window decides what the mouse does through three callbacks.
#include "pictures/picture.h"
#include <QLabel>
#include <functional>

class QMouseEvent;

class PaletPlaatje : public QLabel
{
  public:
    PaletPlaatje(bool attribuut, int index, QWidget *parent);

    bool attribuut() const { return m_attribuut; }
    int index() const { return m_index; }
    double topTwips = 0;
    Picture plaatje;
    // Shows p scaled into the box; an empty picture clears it.
    void zetPlaatje(const Picture &p);

    // The left button went down; the mouse moved; a button was released.
    std::function<void(PaletPlaatje &)> gedrukt;
    std::function<void(PaletPlaatje &, QMouseEvent *)> bewogen;
    std::function<void(PaletPlaatje &, QMouseEvent *)> losgelaten;

  protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

  private:
    bool m_attribuut;
    int m_index;
};

#pragma once
// The measuring tape: pressed on the sheet or a component, stretched horizontally or vertically,
// and on release the distance in a message.
#include <QPointF>
#include <QRectF>

class Ontwerpblad;

class Meetlint
{
  public:
    explicit Meetlint(Ontwerpblad &blad);

    // The tape is chosen: the next press on the sheet starts it.
    void Start() { m_actief = true; }
    bool Actief() const { return m_actief; } // the crosshair pointer
    bool Zichtbaar() const { return m_zichtbaar; }
    QRectF Rect() const { return m_rect; } // `picMeetlint`, sheet twips

    // The press, the pointer moving (both in sheet twips) and the release that shows the distance.
    void BeginBij(QPointF punt);
    void Rek(QPointF muis);
    void Eindig();
    // The tape is put away without a message; Leegmaken also hides it.
    void Stop() { m_actief = false; }
    void Leegmaken();

  private:
    Ontwerpblad &m_blad;
    bool m_actief = false;
    bool m_zichtbaar = false;
    QPointF m_start;
    QRectF m_rect;
};

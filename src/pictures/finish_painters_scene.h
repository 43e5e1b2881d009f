#pragma once
// A small oblique-view stage for the finish illustrations: wooden boxes, turned feet and steel in
// centimetres.
#include "pictures/finish_painters_kit.h"
#include <QImage>
#include <QPointF>
#include <QString>

// x runs right, y up, z away from the viewer; the viewer looks from the front, a little from above and
// from the right, so fronts, right sides and tops show. Faces are lit front 1.0, side 0.7, top 1.15.
class WoodStage
{
  public:
    // rise: how far the depth axis climbs on screen per cm (a lower eye shows less of the tops).
    WoodStage(QPointF origin, double pixelsPerCm, const QString &houtsoort, int kleur, quint32 seed,
              double rise = 0.3);

    QPointF P(double x, double y, double z) const;
    double scale() const { return m_s; }

    // A box between the given planes; the front grain runs along x when horizontal, else along y.
    void box(QPainter &p, double x0, double x1, double y0, double y1, double z0, double z1, bool horizontal,
             double frontLight = 1.0) const;
    // Rounded bun or ball foot centred at (x, z), from y0 up to y1, widest radius r.
    void bunFoot(QPainter &p, double x, double z, double y0, double y1, double r) const;
    // A steel cylinder foot.
    void steelFoot(QPainter &p, double x, double z, double y0, double y1, double r) const;
    // A square leg tapering from width top at y1 to width bottom at y0.
    void taperedLeg(QPainter &p, double x, double z, double y0, double y1, double top, double bottom) const;
    // Door grooves and a simple frame on the front plane z of a carcass, for context.
    void doorLines(QPainter &p, double x0, double x1, double y0, double y1, double z) const;
    // The contact shadow of a footprint on the floor y = 0.
    void floorShadow(QPainter &p, double x0, double x1, double z0, double z1, double strength = 0.5) const;

    const QImage &horizontalWood() const { return m_woodH; }
    const QImage &verticalWood() const { return m_woodV; }

  private:
    void face(QPainter &p, const QPolygonF &quad, const QImage &wood, double light, double u0, double v0,
              double u1, double v1) const;
    QPointF m_origin;
    double m_s;
    double m_kx = 0.42;
    double m_ky;
    QImage m_woodH;
    QImage m_woodV;
};

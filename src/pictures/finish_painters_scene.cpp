/*
 * Projects centimetre positions (x right, y up, z into the picture) onto the screen with an
 * oblique projection and paints wooden furniture parts there. The constructor makes two square
 * wood tiles, one per grain direction, and each wooden surface samples one of them through
 * DrawWoodQuad. box builds its visible faces with P and hands each to face, which turns a
 * centimetre rectangle on the face into a pixel rectangle of the tile and folds it back inside the
 * tile.
 */
#include "pictures/finish_painters_scene.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

// Texture space: 4 pixels of wood per centimetre, offset so overhanging parts stay inside the tile.
static constexpr double kTex = 4.0;
// Texture centimetres are shifted by this much before scaling, so a face reaching up to 60 cm
// before the origin still maps to non-negative tile pixels: u = -20 becomes (-20 + 60) × 4 = 160.
static constexpr double kOffset = 60.0;
static constexpr int kTile = 448;

WoodStage::WoodStage(QPointF origin, double pixelsPerCm, const QString &houtsoort, int kleur, quint32 seed,
                     double rise)
    : m_origin(origin), m_s(pixelsPerCm), m_ky(rise),
      m_woodH(WoodTile(QSize(kTile, kTile), houtsoort, kleur, Grain::Horizontal, seed)),
      m_woodV(WoodTile(QSize(kTile, kTile), houtsoort, kleur, Grain::Vertical, seed + 1))
{
}

QPointF WoodStage::P(double x, double y, double z) const
{
    // Screen y grows downward, so height and depth are subtracted; each cm of depth moves m_kx cm
    // right and m_ky cm up. With origin (100, 200), 5 pixels per cm and rise 0.3, P(10, 0, 20) =
    // (100 + 18.4 × 5, 200 - 6 × 5) = (192, 170).
    return m_origin + QPointF((x + z * m_kx) * m_s, (-y - z * m_ky) * m_s);
}

void WoodStage::face(QPainter &p, const QPolygonF &quad, const QImage &wood, double light, double u0,
                     double v0, double u1, double v1) const
{
    // normalized() keeps the size positive when a caller passes the larger end first, as box does
    // for v.
    QRectF src = QRectF(QPointF((u0 + kOffset) * kTex, (v0 + kOffset) * kTex),
                        QPointF((u1 + kOffset) * kTex, (v1 + kOffset) * kTex))
                     .normalized();
    // Large faces (a table top, a wardrobe side) would run off the tile: fold them back inside it,
    // compressing the grain a little only when a face is larger than the whole tile.
    auto fold = [](double start, double length, double tile) {
        // A face at least as large as the tile starts at 0 and the min below cuts it to the tile
        // size; the guard also keeps room above zero for fmod.
        if (length >= tile) return 0.0;
        const double room = tile - length;
        // The second fmod wraps negative starts into [0, room), so start + length never passes the
        // tile edge: start -40, length 100 on a 448 tile gives room 348 and start 308.
        return std::fmod(std::fmod(start, room) + room, room);
    };
    const double tw = wood.width();
    const double th = wood.height();
    src = QRectF(fold(src.left(), src.width(), tw), fold(src.top(), src.height(), th),
                 std::min(src.width(), tw), std::min(src.height(), th));
    DrawWoodQuad(p, quad, wood, light, src);
    // A crisp edge where two faces meet.
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 50), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(quad);
    p.restore();
}

void WoodStage::box(QPainter &p, double x0, double x1, double y0, double y1, double z0, double z1,
                    bool horizontal, double frontLight) const
{
    // Only the top, the right side at x1 and the front at z0 are drawn, in that order, so the
    // front paints last over the shared edges.
    const QImage &front = horizontal ? m_woodH : m_woodV;
    // Top: grain along x; side: along z for boards, along y for carcass sides.
    face(p, QPolygonF{P(x0, y1, z1), P(x1, y1, z1), P(x1, y1, z0), P(x0, y1, z0)}, m_woodH, 1.15, x0, z0, x1,
         z1);
    // Texture v is 50 - y because tile rows grow downward while y grows up; a carcass from y 0 to
    // 80 reads v from -30 to 50, which kOffset turns into pixels 120 to 440.
    face(p, QPolygonF{P(x1, y1, z0), P(x1, y1, z1), P(x1, y0, z1), P(x1, y0, z0)},
         horizontal ? m_woodH : m_woodV, 0.7, z0, 50 - y1, z1, 50 - y0);
    face(p, QPolygonF{P(x0, y1, z0), P(x1, y1, z0), P(x1, y0, z0), P(x0, y0, z0)}, front, frontLight, x0,
         50 - y1, x1, 50 - y0);
}

void WoodStage::bunFoot(QPainter &p, double x, double z, double y0, double y1, double r) const
{
    const QPointF bottom = P(x, y0, z);
    const QPointF top = P(x, y1, z);
    const double rx = r * m_s;
    const double height = bottom.y() - top.y();
    QPainterPath shape;
    // A bun: narrow neck under the carcass, full belly, flattened foot.
    shape.moveTo(top + QPointF(-rx * 0.55, 0));
    // Control points at 1.1 rx swell the sides out, while the ends sit at 0.55 rx under the
    // carcass and 0.7 rx just above the floor.
    shape.cubicTo(top + QPointF(-rx * 0.6, height * 0.3), bottom + QPointF(-rx * 1.1, -height * 0.55),
                  bottom + QPointF(-rx * 0.7, -height * 0.05));
    shape.lineTo(bottom + QPointF(rx * 0.7, -height * 0.05));
    shape.cubicTo(bottom + QPointF(rx * 1.1, -height * 0.55), top + QPointF(rx * 0.6, height * 0.3),
                  top + QPointF(rx * 0.55, 0));
    shape.closeSubpath();
    p.save();
    // The clip lets the wood fill the plain bounding rectangle yet show only inside the bun;
    // restore lifts it again.
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF bounds = shape.boundingRect();
    DrawWoodQuad(p, QPolygonF{bounds.topLeft(), bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft()},
                 m_woodV, 1.0, QRectF(100, 100, bounds.width() * 1.5, bounds.height() * 1.5));
    // Dark at both edges with a highlight at 30% across gives the rounded look, darkest on the
    // right like the shaded side faces.
    QLinearGradient round(bounds.topLeft(), bounds.topRight());
    round.setColorAt(0, QColor(0, 0, 0, 120));
    round.setColorAt(0.3, QColor(255, 255, 255, 50));
    round.setColorAt(0.55, QColor(0, 0, 0, 0));
    round.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(bounds, round);
    QLinearGradient under(bounds.topLeft(), bounds.bottomLeft());
    under.setColorAt(0, QColor(0, 0, 0, 90));
    under.setColorAt(0.25, QColor(0, 0, 0, 0));
    under.setColorAt(0.85, QColor(0, 0, 0, 0));
    under.setColorAt(1, QColor(0, 0, 0, 80));
    p.fillRect(bounds, under);
    p.restore();
}

void WoodStage::steelFoot(QPainter &p, double x, double z, double y0, double y1, double r) const
{
    const QPointF bottom = P(x, y0, z);
    const QPointF top = P(x, y1, z);
    const double rx = r * m_s;
    const double ry = rx * 0.35;
    const QRectF body(top.x() - rx, top.y(), 2 * rx, bottom.y() - top.y());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(MetalBrush(body, QColor(190, 194, 200), Qt::Horizontal));
    p.drawRect(body);
    p.drawEllipse(QPointF(bottom.x(), bottom.y()), rx, ry);
    p.setBrush(QColor(120, 124, 130));
    // The darker copy of the base ellipse, moved down by 0.6 ry, leaves a lit sliver of the first
    // at its top and reads as the lower rim.
    p.drawEllipse(
        QRectF(bottom.x() - rx, bottom.y() - ry, 2 * rx, 2 * ry).adjusted(0, ry * 0.6, 0, ry * 0.6));
    p.restore();
}

void WoodStage::taperedLeg(QPainter &p, double x, double z, double y0, double y1, double top,
                           double bottom) const
{
    // Half widths: the front sits at z minus the half width and the side at x plus it, so both
    // faces lean in as the leg narrows.
    const double t = top / 2;
    const double b = bottom / 2;
    QPolygonF front{P(x - t, y1, z - t), P(x + t, y1, z - t), P(x + b, y0, z - b), P(x - b, y0, z - b)};
    QPolygonF side{P(x + t, y1, z - t), P(x + t, y1, z + t), P(x + b, y0, z + b), P(x + b, y0, z - b)};
    DrawWoodQuad(p, side, m_woodV, 0.68, QRectF(40, 40, 60, 200));
    DrawWoodQuad(p, front, m_woodV, 1.0, QRectF(120, 40, 60, 200));
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 50), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(front);
    p.drawPolygon(side);
    p.restore();
}

void WoodStage::doorLines(QPainter &p, double x0, double x1, double y0, double y1, double z) const
{
    p.save();
    auto line = [&](double ax, double ay, double bx, double by, QColor c, double w) {
        p.setPen(QPen(c, w));
        p.drawLine(P(ax, ay, z), P(bx, by, z));
    };
    const QColor dark(0, 0, 0, 120);
    const QColor light(255, 255, 255, 70);
    const double mid = (x0 + x1) / 2;
    for (double a : {x0, mid}) {
        const double b = a == x0 ? mid : x1;
        // Door leaf gaps, then the panel edge inside each leaf.
        line(a + 0.3, y1, a + 0.3, y0, dark, 1.2);
        // Panel edges 6 cm inside each leaf, dark along top and left, light along bottom and
        // right; for x0 0, x1 100, y0 10, y1 90 the panels span 6–44 and 56–94 across and 16–84
        // up.
        line(a + 6, y1 - 6, b - 6, y1 - 6, dark, 1.0);
        line(a + 6, y1 - 6, a + 6, y0 + 6, dark, 1.0);
        line(a + 6, y0 + 6, b - 6, y0 + 6, light, 1.0);
        line(b - 6, y1 - 6, b - 6, y0 + 6, light, 1.0);
    }
    // The carcass's right edge gap, which the loop does not draw.
    line(x1 - 0.3, y1, x1 - 0.3, y0, dark, 1.0);
    p.restore();
}

void WoodStage::floorShadow(QPainter &p, double x0, double x1, double z0, double z1, double strength) const
{
    // Footprint corners at floor height, widened 2 cm left, 4 cm right, 2 cm front and back; the
    // back corner b lies higher on screen than a, so the rectangle runs from b's height to 6
    // pixels below a.
    const QPointF a = P(x0 - 2, 0, z0 - 2);
    const QPointF b = P(x1 + 4, 0, z1 + 2);
    const QRectF r(QPointF(a.x(), b.y()), QPointF(b.x(), a.y() + 6));
    PaintSoftShadow(p, r, strength);
}

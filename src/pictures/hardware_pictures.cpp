/*
 * Draws hardware pictures in centimetres of a fixed box, 11 × 5.5 for lying codes and 5.5 × 11 for
 * upright ones, scaled onto whatever rectangle the caller gives. The shape helpers share one look:
 * MetalShape lays a drop shadow, then a metal brush and a dark outline, and Screw and Knob add lit
 * domes. DrawBeslag picks the shape by code, PaintBeslag paints it on a canvas at the stored twip
 * size, and Beslagplaatjes hands these out through a PictureStore keyed Form1/Beslag/code,
 * painting a code on its first request.
 */
#include "pictures/hardware_pictures.h"
#include "pictures/finish_painters_kit.h"
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// The pictures are drawn in centimetres of the handle box (11 x 5.5 lying, 5.5 x 11 upright), the same
// measures the printed drawing uses, so a handle looks alike on the sheet and on paper.

static const QColor kBrass(181, 144, 74);
static const QColor kBronze(122, 84, 46);
static const QColor kSteel(186, 190, 196);
static const QColor kKnobWood(150, 101, 56);

// 18 falls in neither this range nor the lying one, so it has no picture.
static bool IsUpright(int code)
{
    return (code >= 14 && code <= 17) || (code >= 19 && code <= 22);
}
static bool IsLying(int code)
{
    return (code >= 5 && code <= 13) || code == 23;
}

// Offset 0.22 right and 0.3 down in box centimetres, as if lit from the top left; drawn before the
// shape, it shows only where it sticks out.
static void DropShadow(QPainter &p, const QPainterPath &shape)
{
    p.save();
    p.translate(0.22, 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shape);
    p.restore();
}

// Leaves its brush and pen set on the painter; the helpers that draw after it set their own first.
static void MetalShape(QPainter &p, const QPainterPath &shape, const QColor &tint, Qt::Orientation across)
{
    DropShadow(p, shape);
    p.setBrush(MetalBrush(shape.boundingRect(), tint, across));
    p.setPen(QPen(Shade(tint, 0.45), 0.12));
    p.drawPath(shape);
}

static void Screw(QPainter &p, QPointF c, double r, const QColor &tint)
{
    // Focal point up-left of the head; the line across is the slot, 0.7 r to each side.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, Shade(tint, 1.5));
    g.setColorAt(1, Shade(tint, 0.5));
    p.setBrush(g);
    p.setPen(QPen(Shade(tint, 0.35), 0.05));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Shade(tint, 0.3), 0.08));
    p.drawLine(c + QPointF(-r * 0.7, 0), c + QPointF(r * 0.7, 0));
}

static void Knob(QPainter &p, QPointF c, double r, const QColor &tint)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    DropShadow(p, disc);
    // A turned knob: rim darker, dome lit from the top left, a sharp highlight.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.35);
    g.setColorAt(0.0, Shade(tint, 1.7));
    g.setColorAt(0.25, Shade(tint, 1.15));
    g.setColorAt(0.7, tint);
    g.setColorAt(1.0, Shade(tint, 0.45));
    p.setBrush(g);
    p.setPen(QPen(Shade(tint, 0.4), 0.1));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Shade(tint, 0.7), 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
}

static QPainterPath Rhombus(QPointF left, QPointF top, QPointF right, QPointF bottom)
{
    QPainterPath path;
    path.moveTo(left);
    path.lineTo(top);
    path.lineTo(right);
    path.lineTo(bottom);
    path.closeSubpath();
    return path;
}

// A profile of (distance from the box edge, depth) points, mirrored about the middle of a box
// `width` wide: the shape of turned and cut hardware.
static QPainterPath MirroredProfile(const QList<QPointF> &profile, double left, double top, double width)
{
    QPainterPath path;
    for (int i = 0; i < profile.size(); ++i) {
        const QPointF pt(left + profile[i].x(), top + profile[i].y());
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    for (int i = int(profile.size()) - 1; i >= 0; --i)
        path.lineTo(left + width - profile[i].x(), top + profile[i].y());
    path.closeSubpath();
    return path;
}

static void RingPull(QPainter &p, double w, double h, bool upright)
{
    const QPointF c(w / 2, h / 2);
    // The same rhombus turned a quarter: upright it spans x 1.25–4.25 and y 2.6–8.4, lying x
    // 2.6–8.4 and y 1.25–4.25.
    QPainterPath plate = upright ? Rhombus({1.25, c.y()}, {c.x(), 2.6}, {w - 1.25, c.y()}, {c.x(), h - 2.6})
                                 : Rhombus({2.6, c.y()}, {c.x(), 1.25}, {w - 2.6, c.y()}, {c.x(), h - 1.25});
    MetalShape(p, plate, kBrass, Qt::Vertical);
    // The ring hangs from the boss and rests below it.
    // Lying, the box is too low for the full ring: it hangs a little tilted towards the viewer.
    const double r = upright ? 1.75 : 1.3;
    // Upright, the ring centre lies one radius below the boss, so the ring passes through it;
    // lying, 1.15 below with radius 1.3, its bottom reaches 2.75 + 1.15 + 1.3 = 5.2, inside the
    // 5.5 box.
    const QPointF ring(c.x(), c.y() + (upright ? 1.75 : 1.15));
    QPen shadowPen(QColor(0, 0, 0, 80), 0.45);
    p.setPen(shadowPen);
    p.setBrush(Qt::NoBrush);
    // Shadow ring first, offset down-right, then the ring stroked with a gradient pen; the screw
    // goes last so the boss sits over the ring.
    p.drawEllipse(ring + QPointF(0.2, 0.28), r, r);
    QRadialGradient g(ring - QPointF(0.8, 0.9), 2.6);
    g.setColorAt(0, Shade(kBrass, 1.6));
    g.setColorAt(1, Shade(kBrass, 0.55));
    p.setPen(QPen(QBrush(g), 0.42));
    p.drawEllipse(ring, r, r);
    Screw(p, c, 0.38, kBrass);
}

static void LabelHandle(QPainter &p)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(1.5, 0.25, 8.0, 5.0), 0.4, 0.4);
    MetalShape(p, frame, kBrass, Qt::Vertical);
    // The card window with a written label, then the pull lip under it.
    const QRectF window(2.35, 1.1, 6.3, 1.5);
    p.setPen(QPen(Shade(kBrass, 0.4), 0.12));
    p.setBrush(QColor(246, 240, 222));
    p.drawRect(window);
    p.setPen(QPen(QColor(60, 60, 90), 0.14));
    p.drawLine(QPointF(3.0, 1.9), QPointF(6.4, 1.9));
    QPainterPath lip;
    lip.moveTo(2.6, 3.2);
    // The curve dips to y 4.55 at its middle; closeSubpath joins it with a straight line along y
    // 3.2.
    lip.cubicTo(3.5, 5.0, 7.5, 5.0, 8.4, 3.2);
    lip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 28, 12, 200));
    p.drawPath(lip);
    Screw(p, {2.0, 2.7}, 0.22, kBrass);
    Screw(p, {9.0, 2.7}, 0.22, kBrass);
}

static void CupPull(QPainter &p)
{
    QPainterPath cup;
    cup.moveTo(1.75, 4.25);
    // The dome rises from y 4.25 to about 1.81 at the cubic's midpoint.
    cup.cubicTo(2.0, 1.0, 9.0, 1.0, 9.25, 4.25);
    cup.closeSubpath();
    MetalShape(p, cup, kBrass, Qt::Vertical);
    // The finger opening: a dark crescent along the lower edge.
    QPainterPath hollow;
    hollow.moveTo(2.6, 4.1);
    hollow.cubicTo(3.2, 2.4, 7.8, 2.4, 8.4, 4.1);
    // The top curve peaks near y 2.83 and the bottom one near 3.73, leaving a crescent about 0.9
    // deep, darkest at its top.
    hollow.cubicTo(7.0, 3.6, 4.0, 3.6, 2.6, 4.1);
    QLinearGradient g(0, 2.6, 0, 4.1);
    g.setColorAt(0, QColor(30, 20, 8, 230));
    g.setColorAt(1, QColor(90, 64, 30, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(hollow);
    Screw(p, {2.45, 3.85}, 0.2, kBrass);
    Screw(p, {8.55, 3.85}, 0.2, kBrass);
}

static void SteelBar(QPainter &p, const QRectF &bar, bool lying, bool withPosts)
{
    // Half the short side, so the rounded rectangle gets fully round ends.
    const double r = std::min(bar.width(), bar.height()) / 2;
    if (withPosts) {
        // The bow handle stands off the door on two posts at its ends.
        for (double t : {0.06, 0.94}) {
            QPointF c = lying ? QPointF(bar.left() + bar.width() * t, bar.center().y())
                              : QPointF(bar.center().x(), bar.top() + bar.height() * t);
            QPainterPath post;
            post.addEllipse(c, r * 1.35, r * 1.35);
            MetalShape(p, post, Shade(kSteel, 0.85), lying ? Qt::Vertical : Qt::Horizontal);
        }
    }
    QPainterPath path;
    path.addRoundedRect(bar, r, r);
    MetalShape(p, path, kSteel, lying ? Qt::Vertical : Qt::Horizontal);
}

static void SlidingGrip(QPainter &p)
{
    // Drawn upright in a 5.5 x 11 box.
    QPainterPath plate;
    plate.addRoundedRect(QRectF(1.5, 1.5, 2.5, 8.0), 0.5, 0.5);
    MetalShape(p, plate, kBrass, Qt::Horizontal);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(2.0, 2.9, 1.5, 5.2), 0.75, 0.9);
    QLinearGradient g(2.0, 0, 3.5, 0);
    g.setColorAt(0, QColor(35, 24, 10));
    g.setColorAt(0.7, QColor(95, 70, 34));
    g.setColorAt(1, Shade(kBrass, 1.2));
    p.setPen(QPen(Shade(kBrass, 0.4), 0.08));
    p.setBrush(g);
    p.drawPath(slot);
    for (QPointF s : {QPointF(2.2, 2.2), QPointF(3.3, 2.2), QPointF(2.2, 8.8), QPointF(3.3, 8.8)})
        Screw(p, s, 0.2, kBrass);
}

static void Lock(QPainter &p)
{
    // Half-outlines as (inset from the box edge, depth) points for MirroredProfile; a point with
    // inset 1 lies on the centre line.
    const QList<QPointF> escutcheon{{1, 0},     {0.8, 0.1}, {0.6, 0.3}, {0.5, 0.5}, {0.6, 0.7}, {0.8, 0.9},
                                    {0.5, 1.4}, {0.6, 1.7}, {0.7, 2},   {0.6, 2.3}, {0.4, 2.7}, {0, 3},
                                    {0, 5.2},   {0.4, 5.5}, {0.6, 5.9}, {0.7, 6.2}, {0.6, 6.5}, {0.5, 6.8},
                                    {0.8, 7.3}, {0.6, 7.5}, {0.5, 7.7}, {0.6, 7.9}, {0.8, 8.1}, {1, 8.2}};
    const QList<QPointF> keyhole{{1, 3.3}, {0.8, 3.4}, {0.6, 3.6}, {0.5, 3.8},
                                 {0.6, 4}, {0.8, 4.2}, {0.6, 5.1}, {1, 5.1}};
    MetalShape(p, MirroredProfile(escutcheon, 1.75, 1.4, 2.0), kBrass, Qt::Horizontal);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 14, 6));
    // The keyhole, built the same way, fills y 4.7 to 6.5 over the plate.
    p.drawPath(MirroredProfile(keyhole, 1.75, 1.4, 2.0));
    Screw(p, {2.75, 1.9}, 0.2, kBrass);
    Screw(p, {2.75, 9.1}, 0.2, kBrass);
}

static void Grille(QPainter &p, double w, double h)
{
    // A woven cane-like grille of brass wire: what code 13 shows over a drawer front.
    p.setPen(QPen(Shade(kBrass, 0.5), 0.28));
    // Wires every centimetre from 0.5, giving 11 upright and 5 lying wires in the 11 × 5.5 box;
    // the thinner second pass adds highlights 0.05 left of the upright wires only.
    for (double x = 0.5; x < w; x += 1.0)
        p.drawLine(QPointF(x, 0.3), QPointF(x, h - 0.3));
    for (double y = 0.5; y < h; y += 1.0)
        p.drawLine(QPointF(0.3, y), QPointF(w - 0.3, y));
    p.setPen(QPen(Shade(kBrass, 1.35), 0.1));
    for (double x = 0.45; x < w; x += 1.0)
        p.drawLine(QPointF(x, 0.3), QPointF(x, h - 0.3));
}

void DrawBeslag(QPainter &p, int code, const QRectF &box, const QColor &knobWood)
{
    const bool upright = IsUpright(code);
    // Codes without a picture return before save, leaving the painter untouched.
    if (!upright && !IsLying(code)) return;
    p.save();
    const double w = upright ? 5.5 : 11.0;
    const double h = upright ? 11.0 : 5.5;
    p.translate(box.topLeft());
    // From here one unit is one box centimetre; a box not in 2:1 or 1:2 proportion stretches the
    // drawing.
    p.scale(box.width() / w, box.height() / h);
    const QPointF c(w / 2, h / 2);
    switch (code) {
    case 5:
        CupPull(p);
        break;
    case 6:
    case 16:
        Knob(p, c, 1.5, knobWood.isValid() ? knobWood : kKnobWood);
        break;
    case 7:
    case 17:
        RingPull(p, w, h, upright);
        break;
    case 8:
        LabelHandle(p);
        break;
    case 9:
    case 19: {
        QPainterPath plate = upright
                                 ? Rhombus({1.25, c.y()}, {c.x(), 2.6}, {w - 1.25, c.y()}, {c.x(), h - 2.6})
                                 : Rhombus({2.6, c.y()}, {c.x(), 1.25}, {w - 2.6, c.y()}, {c.x(), h - 1.25});
        MetalShape(p, plate, kBronze, Qt::Vertical);
        Knob(p, c, 1.5, kBronze);
        break;
    }
    case 10:
        SteelBar(p, QRectF(0.3, 2.05, w - 0.6, 1.4), true, true);
        break;
    case 20:
        SteelBar(p, QRectF(2.05, 0.3, 1.4, h - 0.6), false, true);
        break;
    case 11:
    case 21:
        SteelBar(p, upright ? QRectF(2.0, 1.5, 1.5, 8.0) : QRectF(1.5, 2.0, 8.0, 1.5), !upright, false);
        break;
    case 12:
        SteelBar(p, QRectF(4.0, 2.0, 3.0, 1.5), true, false);
        break;
    case 22:
        SteelBar(p, QRectF(2.0, 4.0, 1.5, 3.0), false, false);
        break;
    case 13:
        Grille(p, w, h);
        break;
    case 14:
        SlidingGrip(p);
        break;
    case 15:
        Lock(p);
        break;
    case 23:
        // The sliding grip turned for panels that slide up and down.
        p.translate(w, 0);
        p.rotate(90);
        SlidingGrip(p);
        break;
    default:
        break;
    }
    p.restore();
}

QImage PaintBeslag(int code)
{
    const QSizeF twips = Beslagplaatjes::BeslagSize(code);
    // Codes without a size get a null image, not a blank canvas.
    if (twips.isEmpty()) return QImage();
    QImage image = NewCanvas(twips);
    QPainter p(&image);
    PreparePainter(p);
    DrawBeslag(p, code, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

Beslagplaatjes::Beslagplaatjes(PictureOverrides overrides) : m_store(std::move(overrides)) {}

QSizeF Beslagplaatjes::BeslagSize(int code)
{
    // Both 2:1, matching the 11 × 5.5 drawing box.
    if (IsLying(code)) return QSizeF(330, 165);
    if (IsUpright(code)) return QSizeF(165, 330);
    return QSizeF();
}

QList<int> Beslagplaatjes::BeslagCodes()
{
    QList<int> codes;
    // Every code with a size lies in 5–23, so scanning 0–30 finds them all.
    for (int code = 0; code <= 30; ++code)
        if (!BeslagSize(code).isEmpty()) codes << code;
    return codes;
}

Picture Beslagplaatjes::BeslagPicture(int code) const
{
    const QSizeF size = BeslagSize(code);
    if (size.isEmpty()) return Picture();
    // The lambda holds code by value, so it stays valid wherever the store runs it.
    return m_store.get(QStringLiteral("Form1"), QStringLiteral("Beslag"), code, size,
                       [code] { return PaintBeslag(code); });
}

NamedPictures Beslagplaatjes::allPictures() const
{
    // Indexed by code, 24 names for codes 0–23; BeslagCodes never goes above 23, so the index
    // stays in range. Code 7 gives the label "Beslag(7) ring".
    static const char *const names[] = {"",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "komgreep",
                                        "houten knop",
                                        "ring",
                                        "etiketgreep",
                                        "bronzen knop",
                                        "RvS greep",
                                        "RvS strak groot",
                                        "RvS strak klein",
                                        "rooster",
                                        "schuifdeur greep",
                                        "slot",
                                        "houten knop",
                                        "ring",
                                        "",
                                        "bronzen knop",
                                        "RvS greep",
                                        "RvS strak groot",
                                        "RvS strak klein",
                                        "schuifgreep liggend"};
    NamedPictures all;
    // Each entry goes through BeslagPicture, so listing paints any picture not yet made.
    for (int code : BeslagCodes())
        all.append({QStringLiteral("Form1/Beslag"),
                    QStringLiteral("Beslag(%1) %2").arg(code).arg(QString::fromLatin1(names[code])),
                    BeslagPicture(code)});
    return all;
}

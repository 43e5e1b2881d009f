// The start screen's collage of furnished rooms and cabinets, and the table wizard's two table types.
#include "pictures/appliance_painters.h"
#include "pictures/book_painters.h"
#include "pictures/brand_pictures.h"
#include "pictures/finish_painters_scene.h"
#include "pictures/hardware_pictures.h"
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// KastMaten gives each kind its outer size, and DrawKast chooses its front layout from it.
enum class Kast { Ladekast, Kledingkast, TvMeubel, Boekenkast, Dressoir, Vitrine, Kist };

// One picture of the opening collage: the cabinet, the wood name and colour index passed to
// WoodStage, and the wall colour.
struct Kamer {
    Kast kast;
    const char *hout;
    int kleur;
    QColor wall;
    bool studio; // a product photograph instead of a room
};

// Entries 0 to 11 are rooms and 12 to 17 are studio shots sharing one wall colour. PaintOpening
// indexes this table by picture number.
static const Kamer kKamers[kOpeningPictures] = {
    {Kast::Dressoir, "eiken", 0, QColor(232, 224, 206), false},
    {Kast::TvMeubel, "grenen", 0, QColor(206, 222, 214), false},
    {Kast::Kledingkast, "eiken", 2, QColor(238, 232, 220), false},
    {Kast::Boekenkast, "grenen", 2, QColor(214, 208, 190), false},
    {Kast::Ladekast, "eiken", 1, QColor(196, 210, 222), false},
    {Kast::Vitrine, "eiken", 0, QColor(226, 214, 200), false},
    {Kast::Kist, "grenen", 1, QColor(220, 200, 190), false},
    {Kast::Dressoir, "grenen", 2, QColor(240, 236, 226), false},
    {Kast::TvMeubel, "eiken", 2, QColor(218, 222, 206), false},
    {Kast::Ladekast, "grenen", 0, QColor(236, 222, 204), false},
    {Kast::Boekenkast, "eiken", 0, QColor(210, 218, 226), false},
    {Kast::Kledingkast, "grenen", 1, QColor(214, 226, 214), false},
    {Kast::Vitrine, "grenen", 0, QColor(238, 236, 232), true},
    {Kast::Ladekast, "eiken", 2, QColor(238, 236, 232), true},
    {Kast::Dressoir, "eiken", 1, QColor(238, 236, 232), true},
    {Kast::TvMeubel, "grenen", 1, QColor(238, 236, 232), true},
    {Kast::Kist, "eiken", 0, QColor(238, 236, 232), true},
    {Kast::Boekenkast, "grenen", 0, QColor(238, 236, 232), true},
};

// Outer size of each cabinet in cm: width, height, depth.
static void KastMaten(Kast k, double *w, double *h, double *d)
{
    switch (k) {
    case Kast::Ladekast:
        *w = 80, *h = 95, *d = 45;
        return;
    case Kast::Kledingkast:
        *w = 110, *h = 195, *d = 58;
        return;
    case Kast::TvMeubel:
        *w = 150, *h = 55, *d = 50;
        return;
    case Kast::Boekenkast:
        *w = 100, *h = 190, *d = 35;
        return;
    case Kast::Dressoir:
        *w = 170, *h = 90, *d = 48;
        return;
    case Kast::Vitrine:
        *w = 95, *h = 185, *d = 42;
        return;
    case Kast::Kist:
        *w = 100, *h = 55, *d = 50;
        return;
    }
}

// Front details are drawn in the plane z = 0, where the stage maps centimetres affinely.
static QTransform FrontPlane(const WoodStage &stage)
{
    // Centimetre x goes right and y goes up, so the y scale is negated: with scale 2 and the
    // origin at pixel (100, 500), the point (10, 20) lands at (120, 460).
    const QPointF o = stage.P(0, 0, 0);
    return QTransform(stage.scale(), 0, 0, -stage.scale(), o.x(), o.y());
}

static void Knop(QPainter &p, const QTransform &front, double x, double y, double size)
{
    // The box is 2·size wide and size tall, centred on (x, y) in centimetres; mapRect normalises
    // it after the y flip.
    const QRectF box = front.mapRect(QRectF(x - size, y - size / 2, 2 * size, size));
    DrawBeslag(p, 9, box);
}

static void Paneel(QPainter &p, const QTransform &front, const QRectF &cm, const QImage &wood, bool panel)
{
    const QRectF r = front.mapRect(cm);
    // The wood is lifted slightly, and a bevel 2% of the pixel width but at least one pixel is
    // drawn over a transparent base, so only the edges change.
    DrawWoodRect(p, r, wood, 1.03);
    FillBevelRect(p, r, QColor(0, 0, 0, 0), std::max(1.0, r.width() * 0.02));
    // Inner lines are drawn only when asked and when the panel is wider than 12 px. They sit 16%
    // of the shorter side inside, dark top and left and light bottom and right, the reverse of the
    // outer bevel.
    if (panel && r.width() > 12) {
        const double in = std::min(r.width(), r.height()) * 0.16;
        const QRectF inner = r.adjusted(in, in, -in, -in);
        p.setPen(QPen(QColor(0, 0, 0, 70), 1));
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.topLeft(), inner.bottomLeft());
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(inner.bottomLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomRight());
    }
}

static void Glas(QPainter &p, const QTransform &front, const QRectF &cm, quint32 seed)
{
    const QRectF r = front.mapRect(cm);
    p.fillRect(r, QColor(40, 34, 30));
    // Plates and glasses on the shelves behind the glass.
    Toeval rnd(seed);
    p.setPen(Qt::NoPen);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = r.top() + r.height() * (shelf + 1) / 3.0;
        p.fillRect(QRectF(r.left(), y - 2, r.width(), 2), QColor(150, 150, 140));
        // Objects go left to right at random 5–9 px steps, each 35–70% of a third of the height,
        // white or translucent blue at even odds. The draws are consumed in this order, so
        // reordering changes what one seed shows.
        for (double x = r.left() + 3; x < r.right() - 4; x += rnd.range(5, 9)) {
            const double h = r.height() / 3 * rnd.range(0.35, 0.7);
            p.setBrush(rnd.unit() < 0.5 ? QColor(236, 234, 226) : QColor(170, 200, 210, 200));
            p.drawRoundedRect(QRectF(x, y - 2 - h, rnd.range(3, 6), h), 1.5, 1.5);
        }
    }
    // A diagonal white glare covers the whole pane.
    QLinearGradient glare(r.topLeft(), r.bottomRight());
    glare.setColorAt(0.2, QColor(255, 255, 255, 60));
    glare.setColorAt(0.35, QColor(255, 255, 255, 10));
    glare.setColorAt(0.6, QColor(255, 255, 255, 40));
    p.fillRect(r, glare);
}

static void Boeken(QPainter &p, const QTransform &front, const QRectF &cm, quint32 seed)
{
    const QRectF r = front.mapRect(cm);
    p.fillRect(r, QColor(46, 36, 28));
    Toeval rnd(seed);
    double x = r.left() + 1;
    while (x < r.right() - 3) {
        // A random spine is drawn at each step. The scale makes a BookSpineSize height of 2070
        // fill 92% of the shelf height, and every spine keeps its aspect ratio.
        const int i = rnd.below(kBookSpines);
        const QSizeF size = BookSpineSize(i);
        const double scale = r.height() * 0.92 / 2070.0;
        const QRectF spot(x, r.bottom() - size.height() * scale, size.width() * scale, size.height() * scale);
        p.drawImage(spot, PaintBookSpine(i));
        x += spot.width();
        // After 8% of the books, a gap 30% of the shelf height wide is left.
        if (rnd.unit() < 0.08) x += r.height() * 0.3;
    }
    // The rightmost 3 px are repainted in the back colour, covering spine ends that reach into
    // that strip.
    p.fillRect(QRectF(r.right() - 3, r.top(), 3, r.height()), QColor(46, 36, 28));
}

// The cabinet itself, standing on the floor at the stage's origin.
static void DrawKast(QPainter &p, const WoodStage &stage, Kast kast, quint32 seed)
{
    double w, h, d;
    KastMaten(kast, &w, &h, &d);
    // A Kledingkast or Boekenkast stands on an 8 cm plinth, and every other cabinet on 9 cm bun
    // feet; base is whichever of the two is used.
    const double plinth = kast == Kast::Kledingkast || kast == Kast::Boekenkast ? 8 : 0;
    const double feet = plinth > 0 ? 0 : 9;
    // Parts are drawn back to front: shadow, back feet at depth d − 6 before front feet at 5,
    // body, then the top. The top overhangs 1.5 cm at the sides and at the front face z = 0, and 1
    // cm at the back.
    stage.floorShadow(p, 0, w, 0, d, 0.55);
    if (feet > 0) {
        for (double x : {5.0, w - 5.0})
            stage.bunFoot(p, x, d - 6, 0, feet, 3.2);
        for (double x : {5.0, w - 5.0})
            stage.bunFoot(p, x, 5, 0, feet, 3.2);
    } else {
        stage.box(p, 1, w - 1, 0, plinth, 1, d - 1, true, 0.8);
    }
    const double base = std::max(plinth, feet);
    stage.box(p, 0, w, base, h - 3, 0, d, false);
    stage.box(p, -1.5, w + 1.5, h - 3, h, -1.5, d + 1, true);
    const QTransform front = FrontPlane(stage);
    const QImage &woodH = stage.horizontalWood();
    const QImage &woodV = stage.verticalWood();
    const double in = 3;
    // The front area is inset 3 cm between base and the underside of the top; for a Ladekast (80 ×
    // 95, feet 9) it is 74 cm wide, from y 12 to 89.
    const QRectF inner(in, base + in, w - 2 * in, h - 3 - base - 2 * in);
    // Fronts are drawn in the z = 0 plane after the body so they cover its front face; y grows
    // upward, so inner.top() is the lowest edge.
    switch (kast) {
    case Kast::Ladekast:
    case Kast::Kist: {
        // Drawers stack from the bottom, each 1 cm shorter than its share to leave gaps. The
        // Ladekast's 77 cm gives 19.25 cm slots with 18.25 cm fronts, each with knobs at a quarter
        // and three quarters of its width.
        const int n = kast == Kast::Kist ? 2 : 4;
        for (int i = 0; i < n; ++i) {
            const double dh = inner.height() / n;
            const QRectF drawer(inner.left(), inner.top() + i * dh + 0.5, inner.width(), dh - 1);
            Paneel(p, front, drawer, woodH, false);
            for (double fx : {0.25, 0.75})
                Knop(p, front, drawer.left() + drawer.width() * fx, drawer.center().y(), 3.0);
        }
        break;
    }
    case Kast::Kledingkast:
    case Kast::Vitrine: {
        // Doors take the lower 80% (Kledingkast) or 72% (Vitrine) of the front as two leaves with
        // a 0.8 cm gap; two drawers fill what is left above them, after a 1 cm gap.
        const QRectF doors(inner.left(), inner.top(), inner.width(),
                           inner.height() * (kast == Kast::Vitrine ? 0.72 : 0.8));
        for (int i = 0; i < 2; ++i) {
            const QRectF leaf(doors.left() + i * doors.width() / 2 + 0.4, doors.top(),
                              doors.width() / 2 - 0.8, doors.height());
            Paneel(p, front, leaf, woodV, kast == Kast::Kledingkast);
            // Glass is inset 6 cm and seeded seed + i, so the two leaves show different objects.
            // Knobs sit 4 cm from the edges where the leaves meet.
            if (kast == Kast::Vitrine) Glas(p, front, leaf.adjusted(6, 6, -6, -6), seed + i);
            Knop(p, front, i == 0 ? leaf.right() - 4 : leaf.left() + 4, leaf.center().y(), 2.6);
        }
        const QRectF drawers(inner.left(), doors.bottom() + 1, inner.width(),
                             inner.height() - doors.height() - 1);
        for (int i = 0; i < 2; ++i) {
            const QRectF drawer(drawers.left() + i * drawers.width() / 2 + 0.4, drawers.top(),
                                drawers.width() / 2 - 0.8, drawers.height());
            Paneel(p, front, drawer, woodH, false);
            Knop(p, front, drawer.center().x(), drawer.center().y(), 3.0);
        }
        break;
    }
    case Kast::TvMeubel:
    case Kast::Dressoir: {
        // A Dressoir has three doors below a row of three drawers taking 22% of the front height.
        // A TvMeubel has two doors and an open niche 34% of the width wide.
        const int doors = kast == Kast::Dressoir ? 3 : 2;
        const double drawerRow = kast == Kast::Dressoir ? inner.height() * 0.22 : 0;
        const double open = kast == Kast::TvMeubel ? inner.width() * 0.34 : 0;
        if (drawerRow > 0)
            for (int i = 0; i < doors; ++i) {
                const QRectF drawer(inner.left() + i * inner.width() / doors + 0.4,
                                    inner.bottom() - drawerRow, inner.width() / doors - 0.8, drawerRow - 0.5);
                Paneel(p, front, drawer, woodH, false);
                Knop(p, front, drawer.center().x(), drawer.center().y(), 2.6);
            }
        // Doors share the width left after the niche. Every leaf after the first is shifted right
        // by the niche width, so with two doors the niche sits between them.
        const double doorW = (inner.width() - open) / doors;
        for (int i = 0; i < doors; ++i) {
            const QRectF leaf(inner.left() + i * doorW + (i >= 1 ? open : 0) + 0.4, inner.top(), doorW - 0.8,
                              inner.height() - drawerRow - 0.5);
            Paneel(p, front, leaf, woodV, true);
            // Even leaves get the knob near the right edge and odd ones near the left, so on the
            // TvMeubel both knobs face the niche.
            Knop(p, front, i % 2 == 0 ? leaf.right() - 4 : leaf.left() + 4, leaf.center().y(), 2.6);
        }
        if (open > 0) {
            const QRectF niche(inner.left() + doorW, inner.top(), open, inner.height());
            p.fillRect(front.mapRect(niche), QColor(40, 32, 26));
            // The receiver in the open compartment and the television on top.
            const QSizeF rs = ApplianceSize(QStringLiteral("audiotv"), 1) / 30.0;
            DrawAppliance(p, QStringLiteral("audiotv"), 1,
                          front.mapRect(QRectF(niche.center().x() - rs.width() / 2, niche.top() + 2,
                                               rs.width(), rs.height())));
        }
        if (kast == Kast::TvMeubel) {
            const QSizeF tv = ApplianceSize(QStringLiteral("audiotv"), 0) / 30.0;
            // The television stands on the top at 45% of the depth, centred on the width; its
            // rectangle grows upward from that point by its height in pixels.
            const QPointF at = stage.P(w / 2 - tv.width() / 2, h, d * 0.45);
            const QRectF r(at.x(), at.y() - tv.height() * stage.scale(), tv.width() * stage.scale(),
                           tv.height() * stage.scale());
            DrawAppliance(p, QStringLiteral("audiotv"), 0, r);
        }
        break;
    }
    case Kast::Boekenkast: {
        const int shelves = 5;
        const double sh = inner.height() / shelves;
        p.fillRect(front.mapRect(inner), QColor(50, 40, 30));
        // Each compartment gets books seeded seed·7 + i, so the shelves differ, then a 2 cm wood
        // board along its upper edge.
        for (int i = 0; i < shelves; ++i) {
            const QRectF shelf(inner.left(), inner.top() + i * sh, inner.width(), sh - 2);
            Boeken(p, front, shelf.adjusted(0.5, 4, -0.5, 0), seed * 7 + i);
            DrawWoodRect(p, front.mapRect(QRectF(inner.left(), shelf.bottom(), inner.width(), 2)), woodH,
                         1.05);
        }
        break;
    }
    }
}

static void Plant(QPainter &p, QPointF foot, double size, quint32 seed)
{
    Toeval rnd(seed);
    const QRectF pot(foot.x() - size * 0.3, foot.y() - size * 0.55, size * 0.6, size * 0.55);
    QLinearGradient g(pot.topLeft(), pot.topRight());
    g.setColorAt(0, QColor(150, 70, 40));
    g.setColorAt(0.4, QColor(210, 120, 80));
    g.setColorAt(1, QColor(120, 55, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The pot tapers toward its bottom by 6% of size on each side.
    p.drawPolygon(QPolygonF{pot.topLeft(), pot.topRight(), pot.bottomRight() - QPointF(size * 0.06, 0),
                            pot.bottomLeft() + QPointF(size * 0.06, 0)});
    for (int i = 0; i < 26; ++i) {
        // Angles from −2.6 to −0.5 radians have a negative sine, so every tip lies above the pot
        // rim, spread to both sides. The two curves bow 8% of size apart to give each leaf its
        // width.
        const double a = rnd.range(-2.6, -0.5);
        const double len = size * rnd.range(0.5, 1.2);
        const QPointF tip(foot.x() + std::cos(a) * len * 0.8, pot.top() + std::sin(a) * len);
        QPainterPath leaf;
        leaf.moveTo(QPointF(foot.x(), pot.top()));
        leaf.quadTo((QPointF(foot.x(), pot.top()) + tip) / 2 + QPointF(size * 0.08, 0), tip);
        leaf.quadTo((QPointF(foot.x(), pot.top()) + tip) / 2 - QPointF(size * 0.08, 0),
                    QPointF(foot.x(), pot.top()));
        // Every leaf colour comes from the same stream, so the whole plant is fixed by its seed.
        p.setBrush(QColor::fromHsv(100 + rnd.below(30), 140 + rnd.below(80), 90 + rnd.below(90)));
        p.drawPath(leaf);
    }
}

static void Lamp(QPainter &p, QPointF foot, double height)
{
    // The pole rises to 80% of the height, where the shade begins; the shade spans the top 20% and
    // narrows from 0.32 to 0.2 of the height. The glow is drawn first so the shade stays opaque
    // over it.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, height * 0.015)));
    p.drawLine(foot, foot - QPointF(0, height * 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(foot, height * 0.1, height * 0.025);
    QRadialGradient glow(foot - QPointF(0, height * 0.85), height * 0.6);
    glow.setColorAt(0, QColor(255, 236, 180, 120));
    glow.setColorAt(1, QColor(255, 236, 180, 0));
    p.setBrush(glow);
    p.drawEllipse(foot - QPointF(0, height * 0.85), height * 0.6, height * 0.6);
    p.setBrush(QColor(250, 236, 200));
    const double top = foot.y() - height;
    p.drawPolygon(QPolygonF{QPointF(foot.x() - height * 0.1, top), QPointF(foot.x() + height * 0.1, top),
                            QPointF(foot.x() + height * 0.16, top + height * 0.2),
                            QPointF(foot.x() - height * 0.16, top + height * 0.2)});
}

static void Schilderij(QPainter &p, const QRectF &r, quint32 seed)
{
    Toeval rnd(seed);
    p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 50));
    p.fillRect(r, QColor(70, 50, 30));
    // The inset is 8% of the width on every side, top and bottom included.
    const QRectF canvas =
        r.adjusted(r.width() * 0.08, r.width() * 0.08, -r.width() * 0.08, -r.width() * 0.08);
    // A landscape: sky, a low horizon, a field.
    QLinearGradient sky(canvas.topLeft(), canvas.bottomLeft());
    // Sky hue is 200–219, fading to cream at 60% of the height. A field covers the lower 38%, and
    // a dark green ellipse sits at a random x between 20% and 80%.
    sky.setColorAt(0, QColor::fromHsv(200 + rnd.below(20), 90, 220));
    sky.setColorAt(0.6, QColor(240, 230, 210));
    p.fillRect(canvas, sky);
    p.fillRect(
        QRectF(canvas.left(), canvas.top() + canvas.height() * 0.62, canvas.width(), canvas.height() * 0.38),
        QColor::fromHsv(70 + rnd.below(40), 120, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 40));
    p.drawEllipse(
        QPointF(canvas.left() + canvas.width() * rnd.range(0.2, 0.8), canvas.top() + canvas.height() * 0.55),
        canvas.width() * 0.1, canvas.height() * 0.14);
}

static void PaintRoom(QPainter &p, const QRectF &all, const Kamer &k, int index)
{
    // The seed depends only on the index, so each room is the same on every run. The stream is
    // drawn for the floor line, vanishing point, rug hue and plant-or-lamp choice, in that order.
    const quint32 seed = NameSeed(QStringLiteral("kamer"), index);
    Toeval rnd(seed);
    const double floorY = all.height() * rnd.range(0.68, 0.76);
    const QPointF vp(all.width() * rnd.range(0.4, 0.6), all.height() * 0.42);
    // Back wall with a soft fall-off of the daylight from the window on the left.
    QLinearGradient wall(all.topLeft(), all.topRight());
    wall.setColorAt(0, Shade(k.wall, 1.12));
    wall.setColorAt(1, Shade(k.wall, 0.86));
    p.fillRect(QRectF(0, 0, all.width(), floorY), wall);
    // Floor wood uses colour 2 for indices 2, 5, 8 and so on, and 0 otherwise.
    const QImage floorWood = WoodTile(QSize(int(all.width()), int(all.height())), QStringLiteral("eiken"),
                                      index % 3 == 2 ? 2 : 0, Grain::Vertical, seed);
    // Floor boards run towards the vanishing point.
    const double spread = 3.2;
    // The bottom edge is 3.2 times wider around the vanishing point than the top and reaches past
    // the canvas, which clips it.
    QPolygonF floor{QPointF(0, floorY), QPointF(all.width(), floorY),
                    QPointF(vp.x() + (all.width() - vp.x()) * spread, all.height()),
                    QPointF(vp.x() - vp.x() * spread, all.height())};
    DrawWoodQuad(p, floor, floorWood, 0.92);
    p.setPen(QPen(QColor(0, 0, 0, 45), 1));
    // 29 board lines start at floorY at vp + (x − vp)/3.2, so they converge toward vp; with a
    // width of 400 and vp.x 200, i = 14 runs from x 325 to 600.
    for (int i = -14; i <= 14; ++i) {
        const double x = vp.x() + i * all.width() / 14.0;
        const QPointF top(vp.x() + (x - vp.x()) / spread, floorY);
        p.drawLine(top, QPointF(x, all.height()));
    }
    // Skirting board.
    p.fillRect(QRectF(0, floorY - all.height() * 0.03, all.width(), all.height() * 0.03),
               QColor(246, 244, 238));
    p.fillRect(QRectF(0, floorY - 1, all.width(), 1), QColor(0, 0, 0, 50));
    // Window on the left with a patch of sunlight on the floor.
    const QRectF window(all.width() * 0.04, all.height() * 0.08, all.width() * 0.2, floorY * 0.62);
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0, QColor(150, 196, 236));
    sky.setColorAt(1, QColor(226, 240, 250));
    p.fillRect(window.adjusted(-4, -4, 4, 4), QColor(250, 250, 248));
    p.fillRect(window, sky);
    p.fillRect(
        QRectF(window.left(), window.top() + window.height() * 0.75, window.width(), window.height() * 0.25),
        QColor(120, 160, 100));
    p.setPen(QPen(QColor(250, 250, 248), 3));
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.top() + window.height() * 0.4),
               QPointF(window.right(), window.top() + window.height() * 0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220, 70));
    p.drawPolygon(QPolygonF{QPointF(window.left() + 10, floorY + 6), QPointF(window.right() + 20, floorY + 6),
                            QPointF(window.right() + 120, all.height()),
                            QPointF(window.left() + 40, all.height())});
    // Rug under the cabinet.
    double w, h, d;
    KastMaten(k.kast, &w, &h, &d);
    // The scale fits w + 0.42·d by h + 0.3·d into half the width and 82% of the wall height; for a
    // Dressoir that is 190.16 by 104.4 cm, and the smaller ratio wins.
    const double pixelsPerCm = std::min(all.width() * 0.5 / (w + d * 0.42), floorY * 0.82 / (h + d * 0.3));
    const double left = all.width() * 0.52 - (w + d * 0.42) * pixelsPerCm / 2;
    // The cabinet is centred near 52% of the width, with its foot 10% of the height below the wall
    // line.
    const QPointF origin(left, floorY + all.height() * 0.1);
    const QColor rug = QColor::fromHsv(rnd.below(360), 70, 150);
    p.setBrush(rug);
    p.drawPolygon(QPolygonF{QPointF(origin.x() - 30, origin.y() - 6),
                            QPointF(origin.x() + w * pixelsPerCm + 50, origin.y() - 6),
                            QPointF(origin.x() + w * pixelsPerCm + 80, all.height() - 8),
                            QPointF(origin.x() - 60, all.height() - 8)});
    // Only cabinets under 120 cm (Ladekast, TvMeubel, Dressoir, Kist) get a painting above them,
    // sized 42% by 30% of the cabinet's pixel width.
    if (h < 120)
        Schilderij(p,
                   QRectF(origin.x() + w * pixelsPerCm * 0.3, floorY * 0.12, w * pixelsPerCm * 0.42,
                          w * pixelsPerCm * 0.3),
                   seed);
    WoodStage stage(origin, pixelsPerCm, QLatin1String(k.hout), k.kleur, seed);
    DrawKast(p, stage, k.kast, seed);
    // Six in ten rooms get a plant, the rest a lamp; either is drawn after the cabinet so it stays
    // in front.
    if (rnd.unit() < 0.6)
        Plant(p, QPointF(all.width() * 0.9, all.height() * 0.94), all.height() * 0.32, seed);
    else
        Lamp(p, QPointF(all.width() * 0.9, floorY + 20), floorY * 0.95);
    // Window light over the whole scene.
    QRadialGradient light(window.center(), all.width() * 1.1);
    // The final wash is faintly warm near the window and darkens to alpha 60 at 1.1 widths away,
    // so the far side falls into shade.
    light.setColorAt(0, QColor(255, 246, 220, 40));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(all, light);
}

static void PaintStudio(QPainter &p, const QRectF &all, const Kamer &k, int index)
{
    const quint32 seed = NameSeed(QStringLiteral("studio"), index);
    const double floorY = all.height() * 0.82;
    // The backdrop's wall-to-floor change sits at 90% of the floor line, so the cabinet stands on
    // the floor sweep.
    PaintStudioBackdrop(p, all, floorY * 0.9, k.wall);
    double w, h, d;
    KastMaten(k.kast, &w, &h, &d);
    // The cabinet is larger than in rooms: it fits 70% of the width and 74% of the height,
    // centred, with its base on floorY.
    const double pixelsPerCm =
        std::min(all.width() * 0.7 / (w + d * 0.42), all.height() * 0.74 / (h + d * 0.3));
    const QPointF origin(all.width() / 2 - (w + d * 0.42) * pixelsPerCm / 2, floorY);
    WoodStage stage(origin, pixelsPerCm, QLatin1String(k.hout), k.kleur, seed);
    DrawKast(p, stage, k.kast, seed);
    // A low Kist or Ladekast gets a plant of size 28 cm on its top, at three quarters of its width
    // and half its depth.
    if (k.kast == Kast::Kist || k.kast == Kast::Ladekast)
        Plant(p, stage.P(w * 0.75, h, d * 0.5), pixelsPerCm * 28, seed);
}

QImage PaintOpening(int index)
{
    // An out-of-range index gives a null image, so callers must check isNull.
    if (index < 0 || index >= kOpeningPictures) return QImage();
    QImage image = NewCanvas(QSizeF(3000, 2250), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    if (kKamers[index].studio)
        PaintStudio(p, all, kKamers[index], index);
    else
        PaintRoom(p, all, kKamers[index], index);
    return image;
}

QImage PaintTableType(int index)
{
    // Only 0 (dining table) and 1 (coffee table) are drawn; any other index gives a null image.
    if (index < 0 || index > 1) return QImage();
    QImage image = NewCanvas(QSizeF(3000, 2250), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    const bool dining = index == 0;
    const double floorY = all.height() * 0.86;
    PaintStudioBackdrop(p, all, all.height() * 0.62);
    // Dining table 200 x 100 x 76 on four legs; coffee table 130 x 70 x 45 with two drawers.
    const double L = dining ? 200 : 130;
    const double B = dining ? 100 : 70;
    const double H = dining ? 76 : 45;
    // One scale for both, so the coffee table shows lower and smaller than the dining table.
    const double s = all.width() * 0.82 / (200 + 100 * 0.42);
    WoodStage stage(QPointF((all.width() - (L + B * 0.42) * s) / 2, floorY), s, QStringLiteral("eiken"), 0,
                    dining ? 61 : 62, 0.34);
    stage.floorShadow(p, 0, L, 0, B, 0.5);
    const double leg = dining ? 7 : 6;
    const double rail = dining ? 9 : 13;
    const double top = dining ? 3.8 : 2.8;
    const double inset = 6;
    // Back legs first, then the rail box, then the front legs and the top.
    for (double x : {inset, L - inset - leg})
        stage.box(p, x, x + leg, 0, H - top, B - inset - leg, B - inset, false);
    stage.box(p, inset, L - inset, H - top - rail, H - top, inset, B - inset, true, 0.96);
    for (double x : {inset, L - inset - leg})
        stage.box(p, x, x + leg, 0, H - top, inset, inset + leg, false);
    stage.box(p, 0, L, H - top, H, 0, B, true);
    if (!dining) {
        // Drawer fronts are mapped in the plane z = inset, the rail's front face, in the same way
        // FrontPlane builds its transform.
        const QTransform front(s, 0, 0, -s, stage.P(0, 0, inset).x(), stage.P(0, 0, inset).y());
        for (int i = 0; i < 2; ++i) {
            // Each drawer gets (130 − 12 − 12)/2 = 53 cm between the legs, inset 1.5 cm all round:
            // a 50 × 10 cm front with a 6 × 3 cm handle at its centre.
            const double dw = (L - 2 * inset - 2 * leg) / 2;
            const QRectF drawer(inset + leg + i * dw + 1.5, H - top - rail + 1.5, dw - 3, rail - 3);
            const QRectF r = front.mapRect(drawer);
            DrawWoodRect(p, r, stage.horizontalWood(), 1.05);
            FillBevelRect(p, r, QColor(0, 0, 0, 0), 1.5);
            DrawBeslag(p, 9, front.mapRect(QRectF(drawer.center().x() - 3, drawer.center().y() - 1.5, 6, 3)));
        }
    } else {
        // A bowl of fruit on the dining table.
        const QPointF c = stage.P(L * 0.55, H, B * 0.5);
        p.setPen(Qt::NoPen);
        const QColor fruit[] = {QColor(220, 60, 40), QColor(240, 180, 40), QColor(120, 170, 60),
                                QColor(230, 120, 40)};
        for (int i = 0; i < 4; ++i) {
            // The fruits sit at −7.5, −2.5, 2.5 and 7.5 scale units from the centre, odd ones 2
            // units higher; each gradient centre is shifted one unit left for a highlight.
            QRadialGradient g(c + QPointF((i - 1.5) * s * 5 - s, -s * 4 - (i % 2) * s * 2), s * 4);
            g.setColorAt(0, Shade(fruit[i], 1.4));
            g.setColorAt(1, Shade(fruit[i], 0.7));
            p.setBrush(g);
            p.drawEllipse(c + QPointF((i - 1.5) * s * 5, -s * 3 - (i % 2) * s * 2), s * 3.2, s * 3.2);
        }
        p.setBrush(QColor(240, 238, 232));
        // Qt angles are in sixteenths of a degree: start 180° with span 180° draws the lower half
        // of the ellipse, covering the fruits' lower parts as the bowl.
        p.drawChord(QRectF(c.x() - s * 12, c.y() - s * 6, s * 24, s * 10), 180 * 16, 180 * 16);
    }
    return image;
}

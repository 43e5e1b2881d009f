/*
 * Draws twelve household and computer appliances as vector pictures in centimetre units and
 * renders them either at their real table size or enlarged on a studio backdrop. kAppliances is
 * the single source of sizes and captions: ApplianceSize and ApplianceCaption look entries up
 * there, and DrawAppliance uses the same size to scale the painter so that one centimetre covers
 * the right share of the target rectangle before it dispatches to the per-appliance routine. The
 * small static helpers (Box, Led, Dial, Screen) are shared by those routines and leave pens and
 * brushes changed, so each routine sets its own before drawing. PaintAppliance and
 * PaintAppliancePreview are the two entry points that create a canvas and call DrawAppliance.
 */
#include "pictures/appliance_painters.h"
#include "pictures/finish_painters_kit.h"
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

// Every appliance is drawn in centimetres of the real thing (30 sheet twips per cm), so the same
// drawing serves the real-size picture and the enlarged palette preview.

struct ApplianceEntry {
    // Together with index this selects one entry; an unknown pair makes the lookups return an
    // empty size or caption.
    const char *kind;
    int index;
    // Dividing by 30 gives the drawing's size in centimetres, e.g. 2580 / 30 = 86 cm for the
    // television.
    double width; // twips
    double height;
    const char *caption;
};

// Each kind has indices 0 to 3, which is the order DrawAppliance's dispatch expects.
static const ApplianceEntry kAppliances[] = {
    {"audiotv", 0, 2580, 1380, "televisie"},        {"audiotv", 1, 1260, 255, "dvd-speler"},
    {"audiotv", 2, 705, 900, "receiver"},           {"audiotv", 3, 630, 1020, "luidspreker"},
    {"computer", 0, 1080, 900, "beeldscherm"},      {"computer", 1, 525, 1110, "computerkast"},
    {"computer", 2, 1290, 450, "laptop"},           {"computer", 3, 240, 450, "router"},
    {"extracomputer", 0, 1200, 585, "printer"},     {"extracomputer", 1, 900, 150, "scanner"},
    {"extracomputer", 2, 1380, 150, "toetsenbord"}, {"extracomputer", 3, 240, 150, "muis"},
};

static const ApplianceEntry *FindAppliance(const QString &kind, int index)
{
    // A linear scan; the first entry whose kind and index both match wins.
    for (const ApplianceEntry &e : kAppliances)
        if (kind == QLatin1String(e.kind) && index == e.index) return &e;
    return nullptr;
}

QSizeF ApplianceSize(const QString &kind, int index)
{
    const ApplianceEntry *e = FindAppliance(kind, index);
    // A default QSizeF is empty, which callers use to reject unknown appliances before drawing.
    return e ? QSizeF(e->width, e->height) : QSizeF();
}

QString ApplianceCaption(const QString &kind, int index)
{
    const ApplianceEntry *e = FindAppliance(kind, index);
    return e ? QString::fromLatin1(e->caption) : QString();
}

static const QColor kBlack(28, 29, 32);
static const QColor kGraphite(58, 60, 66);
static const QColor kSilver(196, 199, 204);

static void Box(QPainter &p, const QRectF &r, const QColor &c, double radius = 0.4)
{
    // The gradient runs top to bottom and is shaded by factor 1.25 at the top edge, then c, then
    // 0.85 and 0.6 at the bottom, giving a lit top and a darker base.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Shade(c, 1.25));
    g.setColorAt(0.08, c);
    g.setColorAt(0.9, Shade(c, 0.85));
    g.setColorAt(1, Shade(c, 0.6));
    p.setBrush(g);
    // The outline is 0.12 cm wide in the scaled painter units.
    p.setPen(QPen(Shade(c, 0.5), 0.12));
    p.drawRoundedRect(r, radius, radius);
}

static void Led(QPainter &p, QPointF c, double r, const QColor &colour)
{
    // The halo reaches 2.2 times the radius and fades to alpha 90 at 40% and to fully transparent
    // at its edge; with r = 0.3 that is a 0.66 cm glow.
    QRadialGradient g(c, r * 2.2);
    g.setColorAt(0, colour);
    g.setColorAt(0.4, QColor(colour.red(), colour.green(), colour.blue(), 90));
    g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    p.setBrush(Shade(colour, 1.5));
    // A small core at 0.6 times the radius, shaded by 1.5, sits on top of the halo.
    p.drawEllipse(c, r * 0.6, r * 0.6);
}

static void Dial(QPainter &p, QPointF c, double r, const QColor &metal)
{
    // The gradient centre is moved up and left so the knob looks lit from the upper left.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.35), r * 1.4);
    g.setColorAt(0, Shade(metal, 1.5));
    g.setColorAt(0.6, metal);
    g.setColorAt(1, Shade(metal, 0.45));
    p.setBrush(g);
    p.setPen(QPen(Shade(metal, 0.35), r * 0.06));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Shade(metal, 0.4), r * 0.12));
    // The pointer mark runs from the centre toward the upper left, about 0.71 times the radius
    // long.
    p.drawLine(c, c + QPointF(-r * 0.45, -r * 0.55));
}

// A glossy screen with a picture on it and the reflection of a window across.
static void Screen(QPainter &p, const QRectF &r, bool desktop)
{
    // The save/restore pair keeps the clip to r from leaking into the caller's later drawing.
    p.save();
    p.setClipRect(r);
    if (desktop) {
        QLinearGradient sky(r.topLeft(), r.bottomRight());
        sky.setColorAt(0, QColor(40, 110, 180));
        sky.setColorAt(1, QColor(20, 50, 110));
        p.fillRect(r, sky);
        // The desktop is laid out on a 30-unit-wide grid, so it scales with whatever rectangle it
        // is given.
        const double u = r.width() / 30.0;
        auto window = [&](double x, double y, double w, double h, QColor bar) {
            QRectF wr(r.left() + x * u, r.top() + y * u, w * u, h * u);
            // A translucent copy offset by a quarter unit right and 0.3 unit down gives each
            // window a drop shadow.
            p.fillRect(wr.translated(0.25 * u, 0.3 * u), QColor(0, 0, 0, 60));
            p.fillRect(wr, QColor(245, 246, 248));
            p.fillRect(QRectF(wr.left(), wr.top(), wr.width(), 1.3 * u), bar);
            p.setPen(QPen(QColor(170, 175, 185), 0.25 * u));
            // Text lines start 2.5 units below the window top, every 1.5 units, and end 3, 6 or 9
            // units before the right edge depending on int(ly) % 3, so lines differ in length.
            for (double ly = wr.top() + 2.5 * u; ly < wr.bottom() - u; ly += 1.5 * u)
                p.drawLine(QPointF(wr.left() + u, ly), QPointF(wr.right() - 3 * u * ((int(ly) % 3) + 1), ly));
        };
        window(3, 3, 14, 10, QColor(60, 120, 190));
        window(12, 8, 15, 11, QColor(200, 110, 40));
        // A dark strip 1.6 units high along the bottom acts as the task bar.
        p.fillRect(QRectF(r.left(), r.bottom() - 1.6 * u, r.width(), 1.6 * u), QColor(25, 30, 40, 220));
    } else {
        // A quiet Dutch polder at dusk: sky, a row of trees, a ditch, a field.
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(52, 96, 160));
        sky.setColorAt(0.55, QColor(236, 170, 112));
        sky.setColorAt(0.62, QColor(250, 210, 150));
        p.fillRect(r, sky);
        // The horizon at 62% of the height matches the last sky gradient stop, so the field starts
        // where the sky ends.
        const double hz = r.top() + r.height() * 0.62;
        QLinearGradient field(QPointF(0, hz), r.bottomLeft());
        field.setColorAt(0, QColor(70, 98, 44));
        field.setColorAt(1, QColor(40, 66, 28));
        p.fillRect(QRectF(r.left(), hz, r.width(), r.bottom() - hz), field);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 44, 26));
        // The generator is created with seed 7 on each call rather than shared between calls.
        Toeval rnd(7);
        // Trees are spaced 5% to 9% of the screen width apart, each with a radius of 5% to 9% of
        // the height, and their centres sit 0.7 radius above the horizon.
        for (double x = r.left() + r.width() * 0.05; x < r.right(); x += r.width() * rnd.range(0.05, 0.09)) {
            const double rad = r.height() * rnd.range(0.05, 0.09);
            p.drawEllipse(QPointF(x, hz - rad * 0.7), rad, rad * 1.1);
        }
        p.setBrush(QColor(250, 225, 180, 180));
        p.drawEllipse(QPointF(r.left() + r.width() * 0.72, hz - r.height() * 0.06), r.height() * 0.05,
                      r.height() * 0.05);
        QPainterPath ditch;
        // The ditch is a trapezoid from the bottom edge that narrows to 2% of the width at the
        // horizon.
        ditch.moveTo(r.left() + r.width() * 0.35, r.bottom());
        ditch.lineTo(r.left() + r.width() * 0.49, hz + 1);
        ditch.lineTo(r.left() + r.width() * 0.51, hz + 1);
        ditch.lineTo(r.left() + r.width() * 0.6, r.bottom());
        p.setBrush(QColor(150, 160, 190, 200));
        p.drawPath(ditch);
    }
    // Glass reflection.
    QPainterPath glare;
    // The glare is a slanted band from the top edge to the bottom edge, white at alpha 28, drawn
    // over either picture.
    glare.moveTo(r.left() + r.width() * 0.15, r.top());
    glare.lineTo(r.left() + r.width() * 0.45, r.top());
    glare.lineTo(r.left() + r.width() * 0.2, r.bottom());
    glare.lineTo(r.left() - r.width() * 0.1, r.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPath(glare);
    p.restore();
}

static void Television(QPainter &p)
{
    // 86 x 46 cm: panel on a low pedestal.
    QPainterPath foot;
    // The pedestal is drawn before the body so the panel covers its upper part.
    foot.moveTo(33, 46);
    foot.lineTo(36, 42.5);
    foot.lineTo(50, 42.5);
    foot.lineTo(53, 46);
    foot.closeSubpath();
    p.setBrush(MetalBrush(QRectF(33, 42.5, 20, 3.5), kGraphite, Qt::Vertical));
    p.setPen(Qt::NoPen);
    p.drawPath(foot);
    p.fillRect(QRectF(40, 40, 6, 3), kGraphite);
    // The body ends at 40.8 cm, leaving a strip under the screen for the logo line and the standby
    // LED.
    Box(p, QRectF(0.2, 0.2, 85.6, 40.6), kBlack, 0.6);
    Screen(p, QRectF(1.4, 1.4, 83.2, 36.4), false);
    p.setPen(QPen(QColor(150, 150, 155), 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(40.5, 39.3), QPointF(45.5, 39.3));
    Led(p, QPointF(82.5, 39.3), 0.3, QColor(230, 40, 30));
}

static void DvdPlayer(QPainter &p)
{
    // 42 x 8.5 cm.
    p.fillRect(QRectF(3, 7.6, 4, 0.9), kBlack);
    p.fillRect(QRectF(35, 7.6, 4, 0.9), kBlack);
    Box(p, QRectF(0.1, 0.2, 41.8, 7.5), kGraphite, 0.5);
    // Disc tray.
    p.setBrush(QColor(18, 18, 20));
    p.setPen(QPen(QColor(100, 100, 105), 0.1));
    p.drawRoundedRect(QRectF(2.5, 2.2, 17, 1.6), 0.4, 0.4);
    // Display with the time.
    p.fillRect(QRectF(22, 2.0, 10, 3.2), QColor(8, 16, 18));
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    // The pixel size is in painter units, so after DrawAppliance's scaling the digits are 2 cm
    // high.
    f.setPixelSize(2);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(90, 230, 210));
    p.drawText(QRectF(22, 2.0, 10, 3.2), Qt::AlignCenter, QStringLiteral("0:00:00"));
    for (int i = 0; i < 4; ++i) {
        // Four buttons 2 cm apart, from 33.5 to 40.9 cm.
        p.setBrush(MetalBrush(QRectF(33.5 + i * 2, 2.6, 1.4, 1.4), kSilver, Qt::Vertical));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(33.5 + i * 2, 2.6, 1.4, 1.4));
    }
    p.setPen(QPen(QColor(170, 170, 175), 0.15));
    p.drawLine(QPointF(2.5, 5.6), QPointF(8, 5.6));
    Led(p, QPointF(1.5, 5.8), 0.25, QColor(40, 140, 255));
}

static void Receiver(QPainter &p)
{
    // 23.5 x 30 cm: a mini set, tuner-amplifier above and disc player below.
    Box(p, QRectF(0.2, 0.2, 23.1, 14.2), kSilver, 0.6);
    Box(p, QRectF(0.2, 15.0, 23.1, 14.2), kSilver, 0.6);
    p.fillRect(QRectF(1.5, 29.2, 3, 0.8), kBlack);
    p.fillRect(QRectF(19, 29.2, 3, 0.8), kBlack);
    p.fillRect(QRectF(1.5, 2.0, 12.5, 4.5), QColor(10, 20, 24));
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(2);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 170, 60));
    p.drawText(QRectF(1.5, 2.0, 12.5, 4.5), Qt::AlignCenter, QStringLiteral("FM 98.4"));
    Dial(p, QPointF(18.5, 6.2), 3.6, kSilver);
    for (int i = 0; i < 5; ++i)
        Box(p, QRectF(1.5 + i * 2.5, 9.0, 2.0, 1.2), Shade(kSilver, 0.85), 0.3);
    p.setBrush(QColor(30, 30, 34));
    p.setPen(QPen(QColor(120, 120, 125), 0.1));
    p.drawRoundedRect(QRectF(2.0, 18.0, 19.5, 2.0), 0.5, 0.5);
    for (int i = 0; i < 4; ++i)
        Box(p, QRectF(3.0 + i * 4.6, 23.5, 3.2, 1.3), Shade(kSilver, 0.8), 0.3);
    Led(p, QPointF(2.0, 12.6), 0.3, QColor(50, 220, 90));
}

static void Speaker(QPainter &p, const QColor &veneer)
{
    // 21 x 34 cm, walnut-coloured box with a black baffle.
    Box(p, QRectF(0.1, 0.1, 20.8, 33.8), veneer, 0.4);
    p.fillRect(QRectF(1.2, 1.2, 18.6, 31.6), QColor(32, 31, 33));
    // Each driver is a darker surround ring at 1.12 times the radius, a shaded cone and a dust cap
    // at 0.28 times the radius; dome selects the lighter tweeter colours.
    auto cone = [&](QPointF c, double r, bool dome) {
        QRadialGradient g(c - QPointF(r * 0.25, r * 0.3), r * 1.2);
        g.setColorAt(0, dome ? QColor(200, 200, 205) : QColor(90, 90, 96));
        g.setColorAt(0.5, dome ? QColor(110, 110, 118) : QColor(45, 45, 50));
        g.setColorAt(1, QColor(14, 14, 16));
        p.setBrush(QColor(70, 70, 74));
        p.setPen(QPen(QColor(10, 10, 12), r * 0.05));
        p.drawEllipse(c, r * 1.12, r * 1.12);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(dome ? 230 : 60, dome ? 230 : 60, dome ? 235 : 66));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r * 0.28, r * 0.28);
    };
    cone(QPointF(10.5, 7.0), 2.3, true);
    cone(QPointF(10.5, 19.0), 7.0, false);
    p.setBrush(QColor(5, 5, 6));
    p.setPen(QPen(QColor(80, 80, 84), 0.2));
    // The flat ellipse near the bottom is the bass port.
    p.drawEllipse(QPointF(10.5, 29.5), 1.6, 1.3);
}

static void Monitor(QPainter &p)
{
    // 36 x 30 cm.
    p.setPen(Qt::NoPen);
    // The base and the neck are drawn before the body, which ends at 23.6 cm and so hides the top
    // of the neck.
    p.setBrush(MetalBrush(QRectF(10, 28, 16, 2), kGraphite, Qt::Vertical));
    p.drawRoundedRect(QRectF(10, 28.2, 16, 1.8), 0.6, 0.6);
    p.fillRect(QRectF(16, 23, 4, 5.5), Shade(kGraphite, 0.8));
    Box(p, QRectF(0.1, 0.1, 35.8, 23.5), kBlack, 0.6);
    // The screen is inset 1.1 cm from the body on every side except the thicker bottom bezel.
    Screen(p, QRectF(1.2, 1.2, 33.6, 20.3), true);
    Led(p, QPointF(33.5, 22.6), 0.22, QColor(60, 160, 255));
}

static void Tower(QPainter &p)
{
    // 17.5 x 37 cm.
    Box(p, QRectF(0.1, 0.1, 17.3, 36.4), QColor(44, 46, 52), 0.6);
    p.fillRect(QRectF(1.5, 36.3, 3, 0.7), kBlack);
    p.fillRect(QRectF(13, 36.3, 3, 0.7), kBlack);
    // Two drive bays 4.6 cm apart, each with a slot line and an eject button at the right.
    for (int bay = 0; bay < 2; ++bay) {
        const QRectF b(1.6, 2.0 + bay * 4.6, 14.3, 4.0);
        p.fillRect(b, QColor(30, 31, 35));
        p.setPen(QPen(QColor(90, 92, 98), 0.12));
        p.drawLine(QPointF(b.left() + 0.6, b.center().y()), QPointF(b.right() - 3, b.center().y()));
        Box(p, QRectF(b.right() - 2.2, b.center().y() - 0.5, 1.6, 1.0), QColor(70, 72, 78), 0.2);
    }
    // Ventilation slots.
    p.setPen(QPen(QColor(18, 19, 22), 0.45));
    // Fourteen slot lines, at 13 to 26 cm in 1 cm steps.
    for (double y = 13.0; y < 27.0; y += 1.0)
        p.drawLine(QPointF(3.0, y), QPointF(14.5, y));
    Dial(p, QPointF(8.75, 30.5), 1.5, QColor(120, 124, 132));
    Led(p, QPointF(8.75, 33.5), 0.25, QColor(60, 200, 255));
    p.fillRect(QRectF(5.0, 34.5, 1.5, 0.6), QColor(15, 15, 15));
    p.fillRect(QRectF(11.0, 34.5, 1.5, 0.6), QColor(15, 15, 15));
}

static void Laptop(QPainter &p)
{
    // 43 x 15 cm, seen from the front and a little above: screen tilted back, keyboard foreshortened.
    QPolygonF lid{QPointF(4.0, 0.2), QPointF(39.0, 0.2), QPointF(40.0, 11.4), QPointF(3.0, 11.4)};
    p.setBrush(kBlack);
    p.setPen(QPen(QColor(10, 10, 12), 0.15));
    p.drawPolygon(lid);
    p.save();
    QTransform map;
    // The 30 by 20 grid that Screen uses is mapped onto the slanted inner quad of the lid, so the
    // desktop is drawn in the same perspective as the lid.
    QTransform::quadToQuad(
        QPolygonF{QPointF(0, 0), QPointF(30, 0), QPointF(30, 20), QPointF(0, 20)},
        QPolygonF{QPointF(5.0, 1.0), QPointF(38.0, 1.0), QPointF(38.8, 10.6), QPointF(4.2, 10.6)}, map);
    // Combining with the current transform keeps DrawAppliance's centimetre scaling in effect
    // underneath the perspective map.
    p.setTransform(map, true);
    Screen(p, QRectF(0, 0, 30, 20), true);
    p.restore();
    QPolygonF deck{QPointF(3.0, 11.4), QPointF(40.0, 11.4), QPointF(42.8, 13.4), QPointF(0.2, 13.4)};
    p.setBrush(kSilver);
    p.drawPolygon(deck);
    p.setPen(QPen(QColor(70, 72, 78), 0.35));
    for (int row = 0; row < 3; ++row) {
        const double y = 11.8 + row * 0.5;
        // The inset shrinks from 3.0 to 2.25 to 1.5 cm, so the key rows widen toward the viewer
        // like the deck trapezoid.
        const double inset = 3.0 - row * 0.75;
        for (double x = inset + 1.0; x < 43 - inset - 1.0; x += 1.35)
            p.drawLine(QPointF(x, y), QPointF(x + 0.9, y));
    }
    // The front edge of the base runs the full width below the deck.
    Box(p, QRectF(0.2, 13.4, 42.6, 1.5), Shade(kSilver, 0.9), 0.4);
}

static void Router(QPainter &p)
{
    // 8 x 15 cm upright, two antennas.
    p.setPen(Qt::NoPen);
    // The brush rectangle follows the left antenna, and the same brush is reused for the right
    // one.
    p.setBrush(MetalBrush(QRectF(0.4, 0, 1.2, 7), kBlack, Qt::Horizontal));
    p.drawRoundedRect(QRectF(0.6, 0.0, 1.0, 7.0), 0.5, 0.5);
    p.drawRoundedRect(QRectF(6.4, 0.0, 1.0, 7.0), 0.5, 0.5);
    // The body starts at 6 cm and covers the lower part of the antennas drawn before it.
    Box(p, QRectF(0.2, 6.0, 7.6, 8.6), QColor(235, 236, 238), 0.6);
    p.fillRect(QRectF(1.0, 14.5, 6.0, 0.5), kGraphite);
    const QColor leds[] = {QColor(60, 220, 80), QColor(60, 220, 80), QColor(255, 170, 40),
                           QColor(60, 160, 255)};
    // Four status lights stacked 1.4 cm apart, from 8.0 to 12.2 cm.
    for (int i = 0; i < 4; ++i)
        Led(p, QPointF(4.0, 8.0 + i * 1.4), 0.22, leds[i]);
    p.setPen(QPen(QColor(160, 160, 165), 0.12));
    p.drawLine(QPointF(1.5, 13.2), QPointF(6.5, 13.2));
}

static void Printer(QPainter &p)
{
    // 40 x 19.5 cm: paper sheet at the back, body, output tray.
    QPolygonF paper{QPointF(8, 0.2), QPointF(32, 0.2), QPointF(31, 6), QPointF(9, 6)};
    p.setBrush(QColor(250, 250, 248));
    p.setPen(QPen(QColor(190, 190, 190), 0.1));
    // The paper is drawn first so the feeder and body drawn next cover its lower part.
    p.drawPolygon(paper);
    Box(p, QRectF(6, 3.5, 28, 3.0), QColor(220, 221, 224), 0.4);
    Box(p, QRectF(0.2, 5.5, 39.6, 12.5), QColor(236, 237, 240), 0.8);
    p.fillRect(QRectF(0.2, 17.8, 39.6, 1.7), QColor(70, 72, 76));
    // A dark output slot with the tray polygon below it.
    p.fillRect(QRectF(4, 12.0, 32, 2.2), QColor(40, 41, 44));
    QPolygonF tray{QPointF(6, 14.2), QPointF(34, 14.2), QPointF(35.5, 16.2), QPointF(4.5, 16.2)};
    p.setBrush(QColor(200, 201, 204));
    p.drawPolygon(tray);
    p.fillRect(QRectF(29, 7.2, 6.5, 2.5), QColor(30, 40, 46));
    Led(p, QPointF(3.0, 8.5), 0.3, QColor(60, 220, 90));
    for (int i = 0; i < 3; ++i)
        Box(p, QRectF(5 + i * 2.4, 7.8, 1.8, 1.2), QColor(200, 202, 206), 0.3);
}

static void Scanner(QPainter &p)
{
    // 30 x 5 cm flatbed, lid closed.
    Box(p, QRectF(0.2, 0.2, 29.6, 1.5), QColor(226, 227, 230), 0.3);
    // The light lid strip sits on top of a darker body.
    Box(p, QRectF(0.2, 1.9, 29.6, 2.6), QColor(60, 62, 68), 0.3);
    p.fillRect(QRectF(1.5, 4.5, 2, 0.5), kBlack);
    p.fillRect(QRectF(26.5, 4.5, 2, 0.5), kBlack);
    Led(p, QPointF(27.5, 3.2), 0.22, QColor(60, 220, 90));
    Box(p, QRectF(23, 2.6, 2.6, 1.0), QColor(140, 142, 148), 0.2);
}

static void Keyboard(QPainter &p)
{
    // 46 x 5 cm: the key tops rise above the case seen from the front.
    Box(p, QRectF(0.2, 2.6, 45.6, 2.2), kGraphite, 0.6);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row) {
        const double y = 0.4 + row * 1.0;
        // The second row is shifted 0.4 cm right and drawn 0.3 cm lower and 0.3 cm shorter, so its
        // keys look further back than the first row.
        for (double x = 1.0 + row * 0.4; x < 44.5; x += 1.9) {
            QLinearGradient g(0, y, 0, y + 1.3);
            g.setColorAt(0, QColor(95, 97, 104));
            g.setColorAt(1, QColor(36, 37, 41));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(x, y + row * 0.3, 1.7, 1.6 - row * 0.3), 0.25, 0.25);
        }
    }
    Led(p, QPointF(42.5, 3.7), 0.15, QColor(60, 220, 90));
}

static void Mouse(QPainter &p)
{
    // 8 x 5 cm, a rounded body with the button split and scroll wheel.
    QPainterPath body;
    body.moveTo(0.3, 4.7);
    // A single cubic curve from the lower left to the lower right makes the dome; closeSubpath
    // adds the flat base.
    body.cubicTo(0.3, 0.6, 7.7, 0.6, 7.7, 4.7);
    body.closeSubpath();
    QRadialGradient g(QPointF(3.0, 1.5), 5.0);
    g.setColorAt(0, QColor(120, 122, 130));
    g.setColorAt(0.6, QColor(52, 54, 60));
    g.setColorAt(1, QColor(20, 20, 24));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 10, 12), 0.1));
    p.drawPath(body);
    p.setBrush(QColor(150, 152, 160));
    p.setPen(Qt::NoPen);
    // The scroll wheel sits in the middle between the two buttons.
    p.drawRoundedRect(QRectF(3.6, 1.2, 0.8, 1.3), 0.3, 0.3);
    p.fillRect(QRectF(0.3, 4.5, 7.4, 0.4), QColor(15, 15, 18));
}

void DrawAppliance(QPainter &p, const QString &kind, int index, const QRectF &r)
{
    const QSizeF size = ApplianceSize(kind, index);
    // Only kind and index pairs in kAppliances get past here, so the dispatch below never sees an
    // unknown pair.
    if (size.isEmpty()) return;
    p.save();
    p.translate(r.topLeft());
    // One centimetre becomes r's width divided by the width in centimetres; a television drawn
    // into an 860-wide rectangle gets 860 / 86 = 10 units per cm.
    p.scale(r.width() / (size.width() / 30.0), r.height() / (size.height() / 30.0));
    // Any kind other than audiotv or computer that gets past the size check is extracomputer,
    // which the final branch handles.
    if (kind == QLatin1String("audiotv")) {
        if (index == 0)
            Television(p);
        else if (index == 1)
            DvdPlayer(p);
        else if (index == 2)
            Receiver(p);
        else
            Speaker(p, QColor(96, 58, 34));
    } else if (kind == QLatin1String("computer")) {
        if (index == 0)
            Monitor(p);
        else if (index == 1)
            Tower(p);
        else if (index == 2)
            Laptop(p);
        else
            Router(p);
    } else {
        if (index == 0)
            Printer(p);
        else if (index == 1)
            Scanner(p);
        else if (index == 2)
            Keyboard(p);
        else
            Mouse(p);
    }
    // Restoring undoes the translate and scale, as well as the pen, brush and font changes made by
    // the drawing routines.
    p.restore();
}

QImage PaintAppliance(const QString &kind, int index)
{
    const QSizeF size = ApplianceSize(kind, index);
    // An unknown appliance yields a null image instead of a blank canvas.
    if (size.isEmpty()) return QImage();
    QImage image = NewCanvas(size);
    QPainter p(&image);
    PreparePainter(p);
    // The whole canvas is the target rectangle, so the drawing fills it edge to edge.
    DrawAppliance(p, kind, index, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

QSizeF PreviewSize()
{
    // The preview canvas has a fixed size for every appliance, unlike the real-size picture.
    return QSizeF(2055, 1095);
}

QImage PaintAppliancePreview(const QString &kind, int index)
{
    const QSizeF size = ApplianceSize(kind, index);
    if (size.isEmpty()) return QImage();
    QImage image = NewCanvas(PreviewSize(), Qt::white);
    QPainter p(&image);
    PreparePainter(p);
    const QRectF all(QPointF(0, 0), QSizeF(image.size()));
    // The floor line lies at 86% of the canvas height; the backdrop and the appliance both use it.
    const double floorY = all.height() * 0.86;
    PaintStudioBackdrop(p, all, floorY, QColor(238, 240, 242));
    // Flat, wide things would be slivers at full width: every appliance gets at most 78% of the
    // width and 70% of the height, small ones are enlarged to the same frame.
    const double scale = std::min(all.width() * 0.78 / size.width(), all.height() * 0.7 / size.height());
    const QSizeF drawn(size.width() * scale, size.height() * scale);
    // The appliance is centred horizontally with its bottom edge on the floor line.
    const QRectF r(QPointF((all.width() - drawn.width()) / 2, floorY - drawn.height()), drawn);
    // The shadow is a strip 9 units high that starts 4 units above the floor and reaches 4 units
    // past each side.
    PaintSoftShadow(p, QRectF(r.left() - 4, floorY - 4, r.width() + 8, 9), 0.5);
    DrawAppliance(p, kind, index, r);
    return image;
}

// Open-compartment interiors, the wood set as a whole, and the placeholder palette previews.
#include "pictures/element_painters_families.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

void PaintWoodSet(const SetPainter &p)
{
    PaintDrawerFront(p);
    PaintOpenCompartments(p);
    PaintBoards(p);
    PaintFeet(p);
    PaintOrnament(p);
    if (p.info.find("imgGlas")) PaintGlassTints(p);
}

namespace
{

// The back of a compartment lies in the cabinet's shade, darkest under the top.
double InteriorShade(double fx, double fy)
{
    const double top = 0.72 + 0.28 * Smoothstep(0.0, 0.07, fy);
    const double sides = 0.9 + 0.1 * Smoothstep(0.0, 0.12, std::min(fx, 1.0 - fx));
    return 0.78 * top * sides;
}

} // namespace

void PaintOpenCompartments(const SetPainter &p)
{
    // Backs are quarter-sawn: straight lines stay straight however the picture is stretched into a
    // compartment, where the arches of a flat-sawn board would squash into curls.
    const WoodPattern wood(p.houtsoort(), p.seed("achterwand"), Cut::Quarter, 0.6);
    const QList<WoodFinish> finishes = p.finishes("imgOpenvak");
    {
        // Plain back panel. The tall strip is shown stretched into wide, low openings (about three
        // times wider and six times lower), so the grain runs across and is painted pre-squeezed the
        // other way: once stretched it reads as a natural horizontal board instead of zigzag waves.
        const QSize s = p.pixels("imgOpenvak1");
        Relief r(s.width(), s.height());
        constexpr double langs = 3.0, dwars = 1.0 / 6.0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                r.setWood(x, y, 0, Grain::Horizontal, QPointF(200, 0));
                const int i = r.index(x, y);
                r.u[i] = float((x + 0.5) * langs + 200);
                r.v[i] = float((y + 0.5) * dwars);
                r.tone[r.index(x, y)] = float(InteriorShade((x + 0.5) / s.width(), (y + 0.5) / s.height()));
            }
        p.giveAll("imgOpenvak1", r.render({&wood}, finishes, 0.3));
    }
    {
        // Romantic: beaded tongue-and-groove boards; the strip repeats side by side without a seam.
        const QSize s = p.pixels("imgOpenvak");
        const int plank = s.width() / 2;
        Relief r(s.width(), s.height());
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const int i = r.index(x, y);
                const double px = x + 0.5;
                const int board = int(px / plank);
                // Distance to the joint at the left of this board (joints at 0 and plank; 0 wraps round).
                const double d = px - board * plank;
                double h = 0.0;
                if (d < 2.0) // the groove
                    h = -3.0 + 1.5 * d;
                else if (d < 8.0) // the bead beside it
                    h = 2.2 * std::sqrt(std::max(0.0, 1.0 - std::pow((d - 5.0) / 3.0, 2.0))) - 0.3;
                if (plank - d < 1.5) // the board's right arris falls into the next groove
                    h -= 2.0 * (1.5 - (plank - d));
                r.heightMap[i] = float(h);
                // The strip repeats side by side, so every board in it is cut alike: each starts at the
                // same line of the figure, and the strip's repeat joins exactly like its inner joint.
                r.setWood(x, y, 0, Grain::Vertical, QPointF(-board * plank, board * 1.0));
                r.tone[i] = float(0.78 * (0.72 + 0.28 * Smoothstep(0.0, 0.07, (y + 0.5) / s.height())));
            }
        p.giveAll("imgOpenvak", r.render({&wood}, finishes, 0.3));
    }
}

namespace
{

// A wood-filled front with a thin dark outline and a bevelled inner line, as a quick sketch.
void Front(QPainter &g, const QRectF &r, const QImage &wood, bool panel)
{
    g.save();
    g.setClipRect(r);
    g.drawImage(r.topLeft(), wood, QRectF(r.topLeft(), r.size()));
    g.restore();
    g.setPen(QPen(QColor(60, 40, 25, 200), 1.2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(r);
    if (panel) {
        const double m = std::min(r.width(), r.height()) * 0.16;
        const QRectF in = r.adjusted(m, m, -m, -m);
        g.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
        g.drawLine(in.bottomLeft(), in.bottomRight());
        g.drawLine(in.topRight(), in.bottomRight());
        g.setPen(QPen(QColor(50, 30, 15, 150), 1.0));
        g.drawLine(in.topLeft(), in.topRight());
        g.drawLine(in.topLeft(), in.bottomLeft());
    }
}

void Knob(QPainter &g, QPointF c)
{
    g.setPen(QPen(QColor(40, 30, 20), 0.8));
    g.setBrush(QColor(150, 120, 60));
    g.drawEllipse(c, 3.0, 3.0);
}

QImage Preview(QSize size, const QString &array, int variant, const QImage &wood, const QImage &shade)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF area(size.width() * 0.12, size.height() * 0.1, size.width() * 0.76, size.height() * 0.8);
    if (array == QLatin1String("imgDeuren")) {
        const int n = variant + 1;
        const double w = area.width() / n;
        for (int k = 0; k < n; ++k) {
            const QRectF r(area.left() + k * w, area.top(), w, area.height());
            Front(g, r, wood, true);
            Knob(g, QPointF(k % 2 ? r.left() + 7 : r.right() - 7, r.center().y()));
        }
    } else if (array == QLatin1String("imgSchuifdeuren")) {
        const int n = variant + 2;
        const double w = area.width() / (n - 0.3 * (n - 1));
        for (int k = 0; k < n; ++k)
            Front(g, QRectF(area.left() + k * w * 0.7, area.top() + (k % 2) * 3, w, area.height() - 3), wood,
                  true);
    } else if (array == QLatin1String("imgLade")) {
        const int n = variant + 1;
        const double h = area.height() / n;
        for (int k = 0; k < n; ++k) {
            const QRectF r(area.left(), area.top() + k * h, area.width(), h);
            Front(g, r, wood, false);
            Knob(g, r.center());
        }
    } else if (array == QLatin1String("imgKlep")) {
        const int n = variant + 1;
        const double w = area.width() / n;
        for (int k = 0; k < n; ++k) {
            const QRectF r(area.left() + k * w, area.top() + area.height() * 0.25, w, area.height() * 0.75);
            Front(g, r, wood, true);
            Knob(g, QPointF(r.center().x(), r.top() + 7));
        }
    } else if (array == QLatin1String("imgOpenruimte")) {
        g.drawImage(area, shade);
        g.setPen(QPen(QColor(60, 40, 25, 200), 1.2));
        g.drawRect(area);
        const int shelves = variant + 1;
        for (int k = 1; k <= shelves; ++k) {
            const double y = area.top() + area.height() * k / (shelves + 1);
            Front(g, QRectF(area.left(), y, area.width(), 5), wood, false);
        }
    } else if (array == QLatin1String("imgRolluik")) {
        Front(g, area, wood, false);
        const bool vertical = variant % 2 == 1;
        const int n = variant < 2 ? 12 : 18;
        g.setPen(QPen(QColor(60, 40, 25, 150), 1.0));
        for (int k = 1; k < n; ++k) {
            if (vertical) {
                const double x = area.left() + area.width() * k / n;
                g.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            } else {
                const double y = area.top() + area.height() * k / n;
                g.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            }
        }
    } else if (array == QLatin1String("imgWerkblad")) {
        const QRectF board(area.left(), area.top() + area.height() * 0.3, area.width(), area.height() * 0.12);
        Front(g, board, wood, false);
        Front(g, QRectF(area.left(), board.bottom() + 4, area.width(), area.height() * 0.45), wood,
              variant == 1);
        Knob(g, QPointF(area.center().x(), board.bottom() + 4 + area.height() * 0.2));
    }
    return img;
}

} // namespace

void PaintPreviewSet(const SetPainter &p)
{
    const WoodSurface wood(p.houtsoort(), 0, p.seed("preview"));
    for (const ElementArrayInfo &a : p.info.arrays) {
        const QSize s = p.pixels(a.array);
        const QImage face = wood.image(s, Grain::Vertical);
        QImage shade = wood.image(s, Grain::Vertical);
        {
            QPainter g(&shade);
            g.fillRect(shade.rect(), QColor(0, 0, 0, 110));
        }
        for (int variant : a.variants)
            p.give(a.array, variant, Preview(s, a.array, variant, face, shade));
    }
}

/*
 * Gives the picture painters a shared toolkit: canvas sizing from twips, a seeded random stream,
 * colour shading and blending, and ready fills for backdrops, shadows, metal, bevels and
 * perspective-mapped wood. A painter makes a canvas with NewCanvas, readies a QPainter with
 * PreparePainter and then calls the fills on it. Each fill that sets pen, brush, clip or transform
 * saves and restores the painter around its work. NameSeed turns a name and index into a seed and
 * Toeval expands that seed into a repeatable stream, so the same picture comes out each time.
 */
#include "pictures/finish_painters_kit.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

QSize PixelsForTwips(QSizeF twips)
{
    // Each side is rounded to the nearest whole pixel and clamped to at least 1, so a tiny or zero
    // twip size still gives a one-pixel image.
    return QSize(std::max(1, int(std::lround(twips.width() / kTwipsPerPixel))),
                 std::max(1, int(std::lround(twips.height() / kTwipsPerPixel))));
}

QImage NewCanvas(QSizeF twips, QColor fill)
{
    // Premultiplied ARGB keeps the alpha channel, so the default transparent fill stays
    // transparent.
    QImage image(PixelsForTwips(twips), QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void PreparePainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A multiply and XOR spread the seed over 64 bits; the two discarded draws make the first value a
// caller sees the third of the sequence.
Toeval::Toeval(quint32 seed) : m_state(0x9E3779B97F4A7C15ull ^ (quint64(seed) * 0xBF58476D1CE4E5B9ull))
{
    next();
    next();
}

quint32 Toeval::next()
{
    // splitmix64: tiny, fast and identical everywhere.
    quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
    // The state advances by a fixed odd step on each call; only the upper 32 bits of the mixed
    // 64-bit result are returned.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return quint32((z ^ (z >> 31)) >> 32);
}

double Toeval::unit()
{
    // Dividing by 2^32 gives [0, 1): the largest draw, 2^32 − 1, lands just below 1.
    return next() / 4294967296.0;
}
double Toeval::range(double low, double high)
{
    return low + (high - low) * unit();
}
int Toeval::below(int n)
{
    // Zero or negative n returns 0 without consuming a draw, which shifts every later value of the
    // stream compared with a positive n.
    return n <= 0 ? 0 : int(next() % quint32(n));
}

quint32 NameSeed(const QString &text, int n)
{
    // FNV-1a style: each UTF-16 unit is XORed in and multiplied, then n is mixed in the same way,
    // so "kamer" with n = 0 and n = 1 give different seeds.
    quint32 h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    h ^= quint32(n) * 0x9E3779B9u;
    h *= 16777619u;
    return h;
}

QColor Shade(const QColor &c, double f)
{
    auto ch = [f](int v) {
        // Above 1, each channel moves toward 255 by f − 1 of the gap; below 1, it is scaled toward
        // 0. With v = 200, f = 1.25 gives 214 and f = 0.5 gives 100; f = 2 turns any colour white.
        const double x = f >= 1.0 ? v + (255 - v) * (f - 1.0) : v * f;
        return std::clamp(int(std::lround(x)), 0, 255);
    };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()), c.alpha());
}

QColor Mix(const QColor &a, const QColor &b, double t)
{
    // Alpha is blended too; t = 0.5 between 100 and 200 gives 150, and a t outside [0, 1] is
    // clamped per channel.
    auto m = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

void PaintStudioBackdrop(QPainter &p, const QRectF &r, double floorY, QColor tint)
{
    // The wall runs from a lighter tint at the top to the plain tint at floorY; the floor goes
    // from slightly darker at that line to slightly lighter at the bottom.
    QLinearGradient wall(r.topLeft(), QPointF(r.left(), floorY));
    wall.setColorAt(0, Shade(tint, 1.25));
    wall.setColorAt(1, tint);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), floorY - r.top()), wall);
    QLinearGradient floor(QPointF(r.left(), floorY), r.bottomLeft());
    floor.setColorAt(0, Shade(tint, 0.9));
    floor.setColorAt(1, Shade(tint, 1.08));
    p.fillRect(QRectF(r.left(), floorY, r.width(), r.bottom() - floorY), floor);
    // A faint vignette makes the object the brightest thing in the frame.
    QRadialGradient vignette(r.center(), std::max(r.width(), r.height()) * 0.75);
    // The vignette stays clear out to 55% of the radius and darkens to alpha 45 at three quarters
    // of the larger side; corners farther out keep the end colour.
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 45));
    p.fillRect(r, vignette);
}

void PaintSoftShadow(QPainter &p, const QRectF &ellipse, double strength)
{
    p.save();
    QRadialGradient g(0.5, 0.5, 0.5);
    // ObjectMode measures the gradient in the bounding box of the drawn shape, so centre and
    // radius 0.5 stretch to any ellipse; at strength 0.45 the centre gets alpha 114 and the 0.6
    // stop 72.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, QColor(0, 0, 0, int(255 * strength)));
    g.setColorAt(0.6, QColor(0, 0, 0, int(160 * strength)));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ellipse);
    p.restore();
}

QBrush MetalBrush(const QRectF &r, const QColor &tint, Qt::Orientation across)
{
    // Qt::Vertical runs the bands from the top to the bottom of r, and any other value runs them
    // from left to right. The gradient is fixed to r's coordinates.
    QLinearGradient g = across == Qt::Vertical ? QLinearGradient(r.topLeft(), r.bottomLeft())
                                               : QLinearGradient(r.topLeft(), r.topRight());
    g.setColorAt(0.0, Shade(tint, 0.55));
    g.setColorAt(0.18, Shade(tint, 1.45));
    g.setColorAt(0.35, Shade(tint, 1.1));
    g.setColorAt(0.62, Shade(tint, 0.8));
    g.setColorAt(0.85, Shade(tint, 1.05));
    g.setColorAt(1.0, Shade(tint, 0.45));
    return QBrush(g);
}

void FillBevelRect(QPainter &p, const QRectF &r, const QColor &base, double bevel)
{
    p.save();
    p.setPen(Qt::NoPen);
    // With a fully transparent base, as the room painters pass, this fill adds nothing and only
    // the edge strips are drawn.
    p.fillRect(r, base);
    // Four trapezoids fill the strip between r and the inner rectangle: top and left lightened,
    // bottom and right darkened, so the light reads as coming from the top left.
    const QRectF in = r.adjusted(bevel, bevel, -bevel, -bevel);
    QPolygonF top{r.topLeft(), r.topRight(), in.topRight(), in.topLeft()};
    QPolygonF left{r.topLeft(), in.topLeft(), in.bottomLeft(), r.bottomLeft()};
    QPolygonF bottom{r.bottomLeft(), in.bottomLeft(), in.bottomRight(), r.bottomRight()};
    QPolygonF right{r.topRight(), r.bottomRight(), in.bottomRight(), in.topRight()};
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPolygon(top);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPolygon(left);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(bottom);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPolygon(right);
    p.restore();
}

QImage WoodTile(QSize px, const QString &houtsoort, int kleur, Grain grain, quint32 seed)
{
    return PaintWood(px, houtsoort, kleur, grain, seed);
}

void DrawWoodQuad(QPainter &p, const QPolygonF &quad, const QImage &wood, double light)
{
    DrawWoodQuad(p, quad, wood, light, QRectF(QPointF(0, 0), QSizeF(wood.size())));
}

void DrawWoodQuad(QPainter &p, const QPolygonF &quad, const QImage &wood, double light, const QRectF &src)
{
    // Nothing is drawn for a polygon without exactly four points, a null image, an empty source,
    // or a quad that quadToQuad cannot map.
    if (quad.size() != 4 || wood.isNull() || src.isEmpty()) return;
    QPolygonF source{src.topLeft(), src.topRight(), src.bottomRight(), src.bottomLeft()};
    QTransform map;
    if (!QTransform::quadToQuad(source, quad, map)) return;
    p.save();
    QPainterPath clip;
    clip.addPolygon(quad);
    clip.closeSubpath();
    // The whole image is drawn through the mapping. The quad clip, intersected with any clip
    // already set, removes everything outside the source rectangle.
    p.setClipPath(clip, Qt::IntersectClip);
    p.setTransform(map, true);
    p.drawImage(QPointF(0, 0), wood);
    p.restore();
    // Lighting is a flat overlay on the quad. Light 0.92 lays black at alpha 20 and light 1.05
    // lays white at alpha 12. From 2 up or 0 down, the overlay is fully opaque.
    if (light != 1.0) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(light < 1.0 ? QColor(0, 0, 0, int(255 * std::min(1.0, 1.0 - light)))
                               : QColor(255, 255, 255, int(255 * std::min(1.0, light - 1.0))));
        p.drawPolygon(quad);
        p.restore();
    }
}

void DrawWoodRect(QPainter &p, const QRectF &r, const QImage &wood, double light)
{
    // Corner order matches the source order, so the image fills r upright.
    DrawWoodQuad(p, QPolygonF{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, wood, light);
}

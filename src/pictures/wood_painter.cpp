#include "pictures/wood_painter.h"
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace
{

quint32 Mix(quint32 h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double Hash01(qint32 x, qint32 y, quint32 seed)
{
    const quint32 h = Mix(quint32(x) * 0x9E3779B1U ^ Mix(quint32(y) * 0x85EBCA77U ^ seed));
    return (h & 0xFFFFFF) / double(0x1000000);
}

double Smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

double ValueNoise(double x, double y, quint32 seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const qint32 ix = qint32(fx), iy = qint32(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty; // 0..1
}

double Fbm(double x, double y, quint32 seed, int octaves)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * (ValueNoise(x, y, seed + quint32(i) * 101U) * 2.0 - 1.0);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm; // -1..1
}

} // namespace

namespace
{

struct FinishColours {
    double early[3], late[3], pore[3], fleck[3], knot[3];
    double lateStrength, poreStrength, fleckStrength, fibre;
};

// Pine: pale with soft wide rings; oak: coarse rings, open pores and ray flecks.
const FinishColours kPine[3] = {
    // "Geloogd Grenen": lye-bleached, pale straw with grey-beige latewood
    {{233, 220, 190}, {203, 179, 137}, {180, 150, 110}, {240, 230, 205}, {128, 92, 58}, 0.95, 0.0, 0.0, 0.05},
    // "Creme Wit": cream paint, the grain just shows through
    {{243, 237, 219},
     {222, 210, 181},
     {210, 195, 165},
     {248, 244, 232},
     {176, 150, 112},
     0.85,
     0.0,
     0.0,
     0.03},
    // "Grenen Rood": warm antique red-brown pine
    {{206, 132, 80}, {150, 76, 38}, {120, 58, 28}, {220, 150, 98}, {92, 44, 22}, 1.0, 0.0, 0.0, 0.06},
};
const FinishColours kOak[3] = {
    // "Eiken Naturel": honey-coloured oak
    {{212, 174, 122}, {166, 122, 72}, {108, 74, 42}, {228, 196, 146}, {90, 60, 32}, 0.9, 0.75, 0.55, 0.07},
    // "Eiken Wit": lime-washed oak, white in the pores
    {{214, 206, 190},
     {178, 166, 146},
     {244, 241, 234},
     {232, 226, 214},
     {120, 106, 90},
     0.85,
     0.6,
     0.45,
     0.05},
    // "Eiken Donker": dark stained oak
    {{112, 74, 44}, {74, 46, 26}, {44, 26, 13}, {140, 100, 64}, {40, 24, 12}, 0.95, 0.7, 0.5, 0.07},
};

const FinishColours &Colours(bool oak, int kleur)
{
    const int k = std::clamp(kleur, 0, 2);
    return oak ? kOak[k] : kPine[k];
}

double SmoothStep(double a, double b, double x)
{
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

void Lerp(double *c, const double *to, double t)
{
    for (int i = 0; i < 3; ++i)
        c[i] += (to[i] - c[i]) * t;
}

} // namespace

quint32 WoodSeed(const QString &a, const QString &b, int n)
{
    quint32 h = 2166136261U;
    auto feed = [&h](const QString &s) {
        for (QChar c : s) {
            h ^= c.unicode();
            h *= 16777619U;
        }
        h ^= 0xFF;
        h *= 16777619U;
    };
    feed(a);
    feed(b);
    return Mix(h ^ quint32(n) * 0x27d4eb2dU);
}

QColor WoodBaseColor(const QString &houtsoort, int kleur)
{
    const FinishColours &f = Colours(houtsoort == QLatin1String("eiken"), kleur);
    double c[3] = {f.early[0], f.early[1], f.early[2]};
    Lerp(c, f.late, 0.35);
    return QColor(int(c[0]), int(c[1]), int(c[2]));
}

WoodSurface::WoodSurface(const QString &houtsoort, int kleur, quint32 seed)
    : m_oak(houtsoort == QLatin1String("eiken")), m_seed(Mix(seed + 0x51ED27U))
{
    const FinishColours &f = Colours(m_oak, kleur);
    std::copy(f.early, f.early + 3, m_early);
    std::copy(f.late, f.late + 3, m_late);
    std::copy(f.pore, f.pore + 3, m_pore);
    std::copy(f.fleck, f.fleck + 3, m_fleck);
    std::copy(f.knot, f.knot + 3, m_knot);
    m_lateStrength = f.lateStrength;
    m_poreStrength = f.poreStrength;
    m_fleckStrength = f.fleckStrength;
    m_fibre = f.fibre;
    m_ringWidth = m_oak ? 6.5 + 2.0 * Hash01(1, 2, m_seed) : 10.0 + 4.0 * Hash01(1, 2, m_seed);
    // Where the pith lies across the board and how deep below the face: together they make the
    // cathedral arches of flat-sawn boards.
    m_pithOffset = (Hash01(3, 4, m_seed) - 0.5) * 300.0;
    m_depth = (m_oak ? 40.0 : 60.0) + 90.0 * Hash01(5, 6, m_seed);
}

double WoodSurface::ringCoordinate(double u, double v, double *knotCore) const
{
    double vv = v - m_pithOffset;
    *knotCore = 0.0;
    if (!m_oak) {
        // The odd knot: one lattice cell of 380 x 200 pixels in three holds one.
        const double cw = 380.0, ch = 200.0;
        const int cu = int(std::floor(u / cw)), cv = int(std::floor(v / ch));
        for (int du = -1; du <= 1; ++du) {
            for (int dv = -1; dv <= 1; ++dv) {
                const quint32 ks = m_seed ^ 0xBEEF;
                if (Hash01(cu + du, cv + dv, ks) > 0.34) continue;
                const double ku = (cu + du + 0.15 + 0.7 * Hash01(cu + du, cv + dv, ks + 1)) * cw;
                const double kv = (cv + dv + 0.2 + 0.6 * Hash01(cu + du, cv + dv, ks + 2)) * ch;
                const double r = 3.5 + 6.0 * Hash01(cu + du, cv + dv, ks + 3);
                const double x = (u - ku) / 1.5, y = v - kv;
                const double d2 = x * x + y * y;
                if (d2 > (r * 6) * (r * 6)) continue;
                const double d = std::sqrt(d2);
                // Fibres flow round the knot: push the rings away from its centre.
                const double push = r * 2.2 * std::exp(-d2 / (2.0 * (2.2 * r) * (2.2 * r)));
                vv += (y >= 0 ? push : -push);
                *knotCore = std::max(*knotCore, 1.0 - SmoothStep(r * 0.75, r * 1.05, d));
                if (d < r * 1.6) {
                    // Inside the knot its own small rings show.
                    const double w = 1.0 - SmoothStep(r * 0.9, r * 1.6, d);
                    return (1.0 - w) * 0.0 + w * (d / 2.2) +
                           (1.0 - w) * (std::sqrt(vv * vv + m_depth * m_depth) / m_ringWidth);
                }
            }
        }
    }
    // Slow wobble of the growth, then the cut through the cone of the stem.
    vv += m_ringWidth * 2.2 * Fbm(u / 260.0, v / 90.0, m_seed + 11, 3);
    const double depth = m_depth * (1.0 + 0.45 * std::sin(u / 210.0 + 6.0 * Hash01(7, 8, m_seed))) +
                         m_ringWidth * 1.5 * Fbm(u / 120.0, 0.5, m_seed + 17, 2);
    return std::sqrt(vv * vv + depth * depth) / m_ringWidth;
}

QRgb WoodSurface::at(double u, double v) const
{
    double knot = 0.0;
    const double ring = ringCoordinate(u, v, &knot);
    const double f = ring - std::floor(ring);
    // Earlywood darkens slowly into latewood, then the next year starts abruptly (softened by a pixel).
    double late = SmoothStep(m_oak ? 0.35 : 0.45, 0.93, f) * (1.0 - SmoothStep(0.93, 1.0, f));
    late *= m_lateStrength * (0.75 + 0.5 * ValueNoise(u / 90.0, ring * 0.7, m_seed + 23));
    double c[3] = {m_early[0], m_early[1], m_early[2]};
    Lerp(c, m_late, std::clamp(late, 0.0, 1.0));

    if (m_oak) {
        // Open pores in the earlywood: short dashes along the grain.
        const double early = 1.0 - SmoothStep(0.12, 0.4, f);
        const double pn = ValueNoise(u / 7.0, v / 1.3, m_seed + 31);
        const double pore = SmoothStep(0.62, 0.8, pn) * (0.35 + 0.65 * early);
        Lerp(c, m_pore, pore * m_poreStrength);
        // Medullary rays: short glossy flecks lying along the grain.
        const double cu = u / 40.0, cv = v / 6.0;
        const int iu = int(std::floor(cu)), iv = int(std::floor(cv));
        double fleck = 0.0;
        for (int du = -1; du <= 1; ++du) {
            const int a = iu + du;
            if (Hash01(a, iv, m_seed + 41) > 0.22) continue;
            const double fu = (a + Hash01(a, iv, m_seed + 42)) * 40.0;
            const double fv = (iv + 0.2 + 0.6 * Hash01(a, iv, m_seed + 43)) * 6.0;
            const double len = 8.0 + 26.0 * Hash01(a, iv, m_seed + 44);
            const double wid = 0.9 + 1.4 * Hash01(a, iv, m_seed + 45);
            const double x = (u - fu) / len, y = (v - fv) / wid;
            const double e = x * x + y * y;
            if (e < 1.0) fleck = std::max(fleck, 1.0 - e * e);
        }
        Lerp(c, m_fleck, fleck * m_fleckStrength);
    }
    if (knot > 0.0) {
        Lerp(c, m_knot, knot * 0.85);
    }
    // Fibre streaks and a gentle sheen of the varnish.
    const double fibre = (ValueNoise(u / 45.0, v / 0.9, m_seed + 51) - 0.5) * 2.0 * m_fibre;
    const double sheen = 0.035 * Fbm(u / 420.0, v / 260.0, m_seed + 61, 2);
    const double gain = 1.0 + fibre + sheen;
    auto ch = [gain](double x) { return std::clamp(int(x * gain + 0.5), 0, 255); };
    return qRgb(ch(c[0]), ch(c[1]), ch(c[2]));
}

void WoodSurface::paint(QImage &target, const QRect &rect, Grain grain, QPointF origin) const
{
    const QRect r = rect.intersected(target.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const double px = origin.x() + (x - rect.left()) + 0.5;
            const double py = origin.y() + (y - rect.top()) + 0.5;
            line[x] = grain == Grain::Horizontal ? at(px, py) : at(py, px);
        }
    }
}

QImage WoodSurface::image(QSize pixels, Grain grain, QPointF origin) const
{
    QImage img(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    paint(img, img.rect(), grain, origin);
    return img;
}

QImage PaintWood(QSize pixels, const QString &houtsoort, int kleur, Grain grain, quint32 seed)
{
    return WoodSurface(houtsoort, kleur, seed).image(pixels, grain);
}

#include "pictures/wood_painter.h"
#include <algorithm>
#include <cmath>

namespace
{

// A cheap integer hash; quality is ample for texture and it keeps a board under a few dozen ns a pixel.
inline quint32 Hash(qint32 x, qint32 y, quint32 seed)
{
    quint32 h = quint32(x) * 0x8da6b343U ^ quint32(y) * 0xd8163841U ^ seed * 0xcb1ab31fU;
    h = (h ^ (h >> 13)) * 0x5bd1e995U;
    return h ^ (h >> 15);
}

inline double Hash01(qint32 x, qint32 y, quint32 seed)
{
    return (Hash(x, y, seed) & 0xFFFFFF) / double(0x1000000);
}

inline double Smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// Value noise, 0..1.
inline double ValueNoise(double x, double y, quint32 seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const qint32 ix = qint32(fx), iy = qint32(fy);
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    const double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx;
    return top + (c + (d - c) * tx - top) * ty;
}

// Two octaves, -1..1.
inline double Fbm2(double x, double y, quint32 seed)
{
    return (ValueNoise(x, y, seed) * 2.0 - 1.0) * 0.67 +
           (ValueNoise(x * 2.03, y * 2.03, seed + 101) * 2.0 - 1.0) * 0.33;
}

inline double SmoothStep(double a, double b, double x)
{
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

quint32 Mix(quint32 h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

struct FinishColours {
    float early[3], late[3], pore[3], fleck[3], knot[3];
    float lateStrength, poreStrength, fleckStrength, fibre;
};

// Pine: pale with soft wide rings; oak: coarse rings, open pores and ray flecks.
const FinishColours kPine[3] = {
    // "Geloogd Grenen": lye-bleached, pale straw with grey-beige latewood
    {{233, 220, 190}, {203, 179, 137}, {180, 150, 110}, {240, 230, 205}, {128, 92, 58}, 0.95f, 0, 0, 0.05f},
    // "Creme Wit": cream paint, the grain just shows through
    {{243, 237, 219}, {222, 210, 181}, {210, 195, 165}, {248, 244, 232}, {176, 150, 112}, 0.85f, 0, 0, 0.03f},
    // "Grenen Rood": pine stained a deep antique red; the grain shows as darker red, never brown
    {{186, 84, 66}, {132, 44, 36}, {112, 36, 30}, {202, 106, 88}, {76, 24, 20}, 1.0f, 0, 0, 0.06f},
};
const FinishColours kOak[3] = {
    // "Eiken Naturel": honey-coloured oak
    {{212, 174, 122},
     {166, 122, 72},
     {108, 74, 42},
     {228, 196, 146},
     {90, 60, 32},
     0.9f,
     0.75f,
     0.55f,
     0.07f},
    // "Eiken Wit": lime-washed oak, white in the pores
    {{214, 206, 190},
     {178, 166, 146},
     {244, 241, 234},
     {232, 226, 214},
     {120, 106, 90},
     0.85f,
     0.6f,
     0.45f,
     0.05f},
    // "Eiken Donker": dark stained oak
    {{112, 74, 44}, {74, 46, 26}, {44, 26, 13}, {140, 100, 64}, {40, 24, 12}, 0.95f, 0.7f, 0.5f, 0.07f},
};

const FinishColours &Colours(bool oak, int kleur)
{
    const int k = std::clamp(kleur, 0, 2);
    return oak ? kOak[k] : kPine[k];
}

inline void Lerp(float *c, const float *to, float t)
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
    float c[3] = {f.early[0], f.early[1], f.early[2]};
    Lerp(c, f.late, 0.35f);
    return QColor(int(c[0]), int(c[1]), int(c[2]));
}

WoodPattern::WoodPattern(const QString &houtsoort, quint32 seed, Cut cut, double scale)
    : m_oak(houtsoort == QLatin1String("eiken")), m_cut(cut), m_scale(std::clamp(scale, 0.2, 4.0)),
      m_seed(Mix(seed + 0x51ED27U))
{
    m_ringWidth = m_oak ? 6.0 + 2.0 * Hash01(1, 2, m_seed) : 8.5 + 3.0 * Hash01(1, 2, m_seed);
    // Where the heart lies across the board and how far below the face the saw passed: together they
    // make the arches of a flat-sawn board. The stem tapers, so the saw cuts through ever fewer rings
    // along the board and every arch closes the same way.
    m_pithOffset = (Hash01(3, 4, m_seed) - 0.5) * 260.0;
    m_depth = (m_oak ? 30.0 : 25.0) + 25.0 * Hash01(5, 6, m_seed);
    m_taper = 0.06 + 0.03 * Hash01(7, 8, m_seed);
    // A stem never grows evenly round: the rings lie wider on one side of the heart than on the other.
    m_eccentric = 0.6 + 0.25 * Hash01(9, 10, m_seed);
}

double WoodPattern::knots(double u, double v, double *knotCore, double *knotRings, double *knotWeight) const
{
    // The odd knot: one lattice cell of 420 x 240 pixels in five holds one, anywhere in its cell. A knot
    // reaches at most 60 pixels, so only the cells within that distance are asked.
    double push = 0.0;
    const double cw = 420.0, ch = 240.0, reach = 60.0;
    const int u0 = int(std::floor((u - reach) / cw)), u1 = int(std::floor((u + reach) / cw));
    const int v0 = int(std::floor((v - reach) / ch)), v1 = int(std::floor((v + reach) / ch));
    const quint32 ks = m_seed ^ 0xBEEFU;
    for (int cu = u0; cu <= u1; ++cu) {
        for (int cv = v0; cv <= v1; ++cv) {
            if (Hash01(cu, cv, ks) > 0.2) continue;
            const double ku = (cu + 0.1 + 0.8 * Hash01(cu, cv, ks + 1)) * cw;
            const double kv = (cv + 0.1 + 0.8 * Hash01(cu, cv, ks + 2)) * ch;
            const double r = 3.5 + 5.0 * Hash01(cu, cv, ks + 3);
            // Knots are cut at a slant: longer along the grain than across it.
            const double x = (u - ku) / (1.3 + 0.6 * Hash01(cu, cv, ks + 4)), y = v - kv;
            const double d2 = x * x + y * y;
            if (d2 > (r * 6) * (r * 6)) continue;
            const double d = std::sqrt(d2);
            // Fibres flow round the knot: push the rings away from its centre.
            const double p = r * 2.2 * std::exp(-d2 / (2.0 * (2.2 * r) * (2.2 * r)));
            push += (y >= 0 ? p : -p);
            *knotCore = std::max(*knotCore, 1.0 - SmoothStep(r * 0.75, r * 1.05, d));
            if (d < r * 1.6) {
                // Inside the knot its own small rings show.
                *knotWeight = 1.0 - SmoothStep(r * 0.9, r * 1.6, d);
                *knotRings = d / 2.2;
            }
        }
    }
    return push;
}

double WoodPattern::ringCoordinate(double u, double v, double *knotCore) const
{
    *knotCore = 0.0;
    double knotRings = -1.0, knotWeight = 0.0;
    double vv = v - m_pithOffset;
    if (!m_oak) vv += knots(u, v, knotCore, &knotRings, &knotWeight);
    // Slow wobble of the growth. Pine grows straighter and calmer than oak: a strong wobble squeezed
    // into a door panel reads as zebra stripes.
    const double wobble = m_oak ? 1.0 : 0.6;
    double ring;
    if (m_cut == Cut::Quarter) {
        // Straight lines across the face; they drift only as slowly as the stem bends.
        vv += m_ringWidth * wobble * Fbm2(u / 600.0, v / 160.0, m_seed + 11);
        ring = vv / m_ringWidth;
    } else {
        vv += m_ringWidth * wobble * Fbm2(u / 420.0, v / 140.0, m_seed + 11);
        if (vv < 0) vv *= m_eccentric;
        // The depth below the face shrinks steadily along the board and wanders a little, never so fast
        // that an arch turns back on itself (that would paint a mirrored eye).
        double depth = m_depth + m_taper * (700.0 - u) +
                       m_ringWidth * 0.5 * (ValueNoise(u / 260.0, 0.5, m_seed + 17) * 2.0 - 1.0);
        // Further along, the saw stays a couple of rings above the heart (a soft lower limit), so the
        // far pieces of a board are calm and never cut through the heart itself.
        const double above = 2.0 * m_ringWidth, over = depth - above;
        depth = above + 0.5 * (over + std::sqrt(over * over + above * above));
        ring = std::sqrt(vv * vv + depth * depth) / m_ringWidth;
    }
    // Good and poor years: rings of uneven width, so the figure is not evenly striped. The change is
    // slow enough in the ring number that the rings never fold back.
    if (!m_oak) ring += 0.55 * (ValueNoise(ring * 0.45, 2.5, m_seed + 19) - 0.5);
    return knotWeight > 0.0 ? ring * (1.0 - knotWeight) + knotRings * knotWeight : ring;
}

WoodSample WoodPattern::at(double u, double v) const
{
    u /= m_scale;
    v /= m_scale;
    WoodSample s;
    double knot = 0.0;
    const double ring = ringCoordinate(u, v, &knot);
    const double f = ring - std::floor(ring);
    // Earlywood darkens slowly into latewood, then the next year starts abruptly (softened by a pixel).
    double late = SmoothStep(m_oak ? 0.35 : 0.58, 0.93, f) * (1.0 - SmoothStep(0.93, 1.0, f));
    late *= 0.75 + 0.5 * ValueNoise(u / 90.0, ring * 0.7, m_seed + 23);
    s.late = float(std::clamp(late, 0.0, 1.0));
    s.knot = float(knot);
    if (m_oak) {
        // Oak is ring-porous: the large pores of each spring lie in a band, and on the face they are
        // fine streaks along the grain, a couple of pixels wide so they survive being drawn smaller.
        const double early = 1.0 - SmoothStep(0.1, 0.38, f);
        const double streak = ValueNoise(u / 48.0, v / 2.2, m_seed + 31);
        const double fine = ValueNoise(u / 16.0, v / 1.6, m_seed + 33);
        s.pore = float(SmoothStep(0.5, 0.8, streak) * (0.3 + 0.7 * early) * (0.75 + 0.25 * fine));
        // Medullary rays: on a quarter-sawn face broad glossy flecks, a little askew to the grain; on a
        // flat-sawn face only short, narrow ones.
        const bool quarter = m_cut == Cut::Quarter;
        const double cellU = quarter ? 90.0 : 36.0, cellV = quarter ? 16.0 : 7.0;
        const double cu = u / cellU, cv = v / cellV;
        const int iu = int(std::floor(cu)), iv = int(std::floor(cv));
        double fleck = 0.0;
        for (int du = -1; du <= 1; ++du) {
            for (int dv = -1; dv <= 1; ++dv) {
                const int a = iu + du, b = iv + dv;
                const quint32 h = Hash(a, b, m_seed + 41);
                if ((h & 0xFFFF) > (quarter ? 0.5 : 0.2) * 0xFFFF) continue;
                const double fu = (a + ((h >> 16) & 0xFF) / 255.0) * cellU;
                const double fv = (b + 0.2 + 0.6 * ((h >> 24) & 0xFF) / 255.0) * cellV;
                const quint32 h2 = Hash(a, b, m_seed + 44);
                const double len =
                    quarter ? 24.0 + 70.0 * (h2 & 0xFF) / 255.0 : 6.0 + 12.0 * (h2 & 0xFF) / 255.0;
                const double wid =
                    quarter ? 2.5 + 4.5 * ((h2 >> 8) & 0xFF) / 255.0 : 1.2 + 0.8 * ((h2 >> 8) & 0xFF) / 255.0;
                const double tilt = quarter ? (((h2 >> 16) & 0xFF) / 255.0 - 0.5) * 0.16 : 0.0;
                const double x = (u - fu) / len, y = (v - fv - (u - fu) * tilt) / wid;
                const double e = x * x + y * y;
                if (e < 1.0) fleck = std::max(fleck, (1.0 - e * e) * (quarter ? 1.0 : 0.6));
            }
        }
        s.fleck = float(fleck);
    }
    s.fibre = float((ValueNoise(u / 45.0, v / 1.8, m_seed + 51) - 0.5) * 2.0);
    s.gain = float(1.0 + 0.035 * (ValueNoise(u / 420.0, v / 260.0, m_seed + 61) * 2.0 - 1.0));
    return s;
}

WoodFinish::WoodFinish(const QString &houtsoort, int kleur)
{
    const FinishColours &f = Colours(houtsoort == QLatin1String("eiken"), kleur);
    std::copy(f.early, f.early + 3, m_early);
    std::copy(f.late, f.late + 3, m_late);
    std::copy(f.pore, f.pore + 3, m_pore);
    std::copy(f.fleck, f.fleck + 3, m_fleck);
    std::copy(f.knot, f.knot + 3, m_knot);
    m_lateStrength = f.lateStrength;
    m_poreStrength = f.poreStrength;
    m_fleckStrength = f.fleckStrength;
    m_fibre = f.fibre;
}

QRgb WoodFinish::colour(const WoodSample &s) const
{
    float c[3] = {m_early[0], m_early[1], m_early[2]};
    Lerp(c, m_late, std::min(1.0f, s.late * m_lateStrength));
    if (s.pore > 0) Lerp(c, m_pore, s.pore * m_poreStrength);
    if (s.fleck > 0) Lerp(c, m_fleck, s.fleck * m_fleckStrength);
    if (s.knot > 0) Lerp(c, m_knot, s.knot * 0.85f);
    const float gain = s.gain * (1.0f + s.fibre * m_fibre);
    auto ch = [gain](float x) { return std::clamp(int(x * gain + 0.5f), 0, 255); };
    return qRgb(ch(c[0]), ch(c[1]), ch(c[2]));
}

WoodSurface::WoodSurface(const QString &houtsoort, int kleur, quint32 seed, Cut cut, double scale)
    : m_pattern(houtsoort, seed, cut, scale), m_finish(houtsoort, kleur)
{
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

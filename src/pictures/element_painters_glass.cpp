// Glass tops in their seven tints and brushed stainless steel.
#include "pictures/element_painters_families.h"
#include <QColor>
#include <algorithm>

namespace
{

// Mixes the two lattice coordinates and the seed into 32 bits with multiply and xor-shift rounds.
// The same inputs always give the same value, so a seed always gives back the same texture.
quint32 Hash(qint32 x, qint32 y, quint32 seed)
{
    quint32 h = quint32(x) * 0x9E3779B1U ^ (quint32(y) * 0x85EBCA77U + seed);
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Value noise in [0, 1]. Each integer lattice corner takes the low 16 bits of its hash, scaled to
// 0..1. The fraction inside the cell is eased with 3t²−2t³ and the four corners are blended
// bilinearly, so the result is continuous across cells. For example, tx = 0.25 eases to 0.156.
double Noise(double x, double y, quint32 seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const qint32 ix = qint32(fx), iy = qint32(fy);
    auto v = [&](int dx, int dy) { return (Hash(ix + dx, iy + dy, seed) & 0xFFFF) / 65535.0; };
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = v(0, 0) + (v(1, 0) - v(0, 0)) * tx;
    const double b = v(0, 1) + (v(1, 1) - v(0, 1)) * tx;
    return a + (b - a) * ty;
}

// The glass colours of the tops, variants 4 to 10: black, blue, white, aubergine, red, orange, yellow.
const QColor kGlass[7] = {QColor(37, 48, 49), QColor(4, 69, 135),  QColor(252, 249, 237), QColor(84, 35, 51),
                          QColor(169, 7, 25), QColor(252, 86, 15), QColor(253, 246, 91)};

} // namespace

void PaintGlassTints(const SetPainter &p)
{
    const QSize s = p.pixels("imgGlas");
    for (int variant : p.variants("imgGlas")) {
        // Variant 4 maps to index 0. Variants below 4 take the first colour and variants above 10
        // take the last.
        const QColor tint = kGlass[std::clamp(variant - 4, 0, 6)];
        QImage img(s, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < s.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < s.width(); ++x) {
                const double fx = (x + 0.5) / s.width(), fy = (y + 0.5) / s.height();
                // Deeper colour towards the lower edge, a diagonal reflection, a bright polished top edge.
                double light = 1.0 - 0.16 * fy;
                // A Gaussian streak along the diagonal fx + fy = 0.7, with width 0.16. At fx + fy
                // = 0.86 it is e⁻¹ ≈ 0.37, which adds about 0.08 of white.
                const double band = std::exp(-std::pow((fx + fy - 0.7) / 0.16, 2.0));
                double white = 0.22 * band + (y == 0 ? 0.45 : 0.0) + (y == s.height() - 1 ? -0.2 : 0.0);
                auto ch = [&](int c) {
                    double v = c * light;
                    // A positive white blends the channel towards 255 by that fraction. A negative
                    // white, as on the bottom row, darkens it proportionally, by up to about 20%.
                    v = white >= 0 ? v + (255 - v) * white : v * (1 + white);
                    return std::clamp(int(v + 0.5), 0, 255);
                };
                // qRgb sets alpha to 255, so the pixel is opaque and the premultiplied format
                // needs no scaling.
                line[x] = qRgb(ch(tint.red()), ch(tint.green()), ch(tint.blue()));
            }
        }
        p.give("imgGlas", variant, img);
    }
}

void PaintSteelSet(const SetPainter &p)
{
    for (bool vertical : {true, false}) {
        const QString array = vertical ? "imgRvsver" : "imgRvshor";
        const QSize s = p.pixels(array);
        QImage img(s, QImage::Format_ARGB32_Premultiplied);
        const quint32 seed = p.seed(array);
        for (int y = 0; y < s.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < s.width(); ++x) {
                // along: the brushing direction; across: perpendicular to it.
                const double along = vertical ? y : x, across = vertical ? x : y;
                const double acrossSize = vertical ? s.width() : s.height();
                // Coordinates are stretched about 130 times more along the brushing than across
                // it, so the fine noise forms long streaks under a pixel wide.
                const double fine = Noise(across / 0.7, along / 90.0, seed) - 0.5;
                const double mid = Noise(across / 3.0, along / 240.0, seed + 7) - 0.5;
                // Soft reflections of the room, running with the brushing.
                const double f = across / acrossSize;
                const double sheen = 0.10 * std::sin(f * 2.0 * M_PI * 1.3 + 0.6) +
                                     0.06 * std::sin(f * 9.0 + 1.0) +
                                     0.05 * (Noise(along / 400.0, 0.5, seed + 9) - 0.5);
                // Base grey 196. The sheen swings it by roughly ±40 and the noise adds up to ±16.
                // The result is then tinted slightly blue: red g−3, blue g+3.
                const double v = 196.0 * (1.0 + sheen) + 20.0 * fine + 12.0 * mid;
                const int g = std::clamp(int(v + 0.5), 0, 255);
                line[x] =
                    qRgb(std::clamp(g - 3, 0, 255), std::clamp(g - 1, 0, 255), std::clamp(g + 3, 0, 255));
            }
        }
        // Each steel array receives one picture, under variant 0 only.
        p.give(array, 0, img);
    }
}

// Feet, the crown ornament and the table legs: turned or square pieces, transparent around their shape.
#include "pictures/element_painters_families.h"
#include "pictures/tafelpootvormen.h"

namespace
{

using S = LatheSegment;

// Paints every variant of a turned or square piece and hands them over.
void Turned(const SetPainter &p, const QString &array, const QList<S> &segments,
            const std::function<void(Relief &)> &adjust = {})
{
    Relief r = LatheRelief(p.pixels(array), segments);
    if (adjust) adjust(r);
    // Feet and legs are turned from narrow squares: fine, straight grain.
    const WoodPattern wood(p.houtsoort(), p.seed(array), Cut::Quarter, 0.55);
    p.giveAll(array, r.render({&wood}, p.finishes(array)));
}

// A fine dark line across the piece where two parts of a turning meet.
void Groove(Relief &r, double fy)
{
    const int y = int(fy * r.height());
    if (y < 0 || y >= r.height()) return;
    for (int x = 0; x < r.width(); ++x)
        r.tone[r.index(x, y)] *= 0.8f;
}

} // namespace

void PaintFeet(const SetPainter &p)
{
    // Block foot, its lower part bevelled back ("schuin afgevlakt").
    Turned(p, "imgBlokpoot",
           {{0.0, 0.55, 1.0, 1.0, S::Straight, true}, {0.55, 1.0, 1.0, 0.64, S::Straight, true}},
           [](Relief &r) {
               for (int y = int(0.55 * r.height()); y < r.height(); ++y)
                   for (int x = 0; x < r.width(); ++x)
                       r.heightMap[r.index(x, y)] -= float((y - 0.55 * r.height()) * 0.3);
               Groove(r, 0.55);
           });
    // Small bun foot: a collar under the cabinet, a neck and a squat bun.
    Turned(p, "imgBolpoot",
           {{0.0, 0.13, 0.8, 0.8}, {0.13, 0.22, 0.5, 0.55, S::Cove}, {0.22, 1.12, 0.5, 0.98, S::Ball}},
           [](Relief &r) { Groove(r, 0.13); });
    // Large bun foot: a rounder ball under a thin plate.
    Turned(p, "imgBolpootgroot",
           {{0.0, 0.08, 0.66, 0.66}, {0.08, 0.14, 0.44, 0.44}, {0.14, 1.1, 0.42, 1.0, S::Ball}},
           [](Relief &r) { Groove(r, 0.08); });
    // Tapered square foot.
    Turned(p, "imgTapsepoot1",
           {{0.0, 0.12, 1.0, 1.0, S::Straight, true}, {0.12, 1.0, 0.9, 0.52, S::Straight, true}},
           [](Relief &r) { Groove(r, 0.12); });
    // Turned tapered foot with a collar and a small toe ring.
    Turned(p, "imgTapsepoot2",
           {{0.0, 0.1, 0.95, 0.95},
            {0.1, 0.17, 0.72, 0.78, S::Cove},
            {0.17, 0.86, 0.8, 0.46},
            {0.86, 0.93, 0.46, 0.58, S::Ball},
            {0.93, 1.0, 0.44, 0.42}});
}

void PaintOrnament(const SetPainter &p)
{
    // A turned finial on a square plinth block: spire, ball, urn, rings.
    Turned(p, "imgOrnament",
           {{0.0, 0.1, 0.04, 0.16},
            {0.1, 0.19, 0.14, 0.36, S::Ball},
            {0.19, 0.24, 0.16, 0.2, S::Cove},
            {0.24, 0.54, 0.24, 0.86, S::Ball},
            {0.54, 0.59, 0.36, 0.36},
            {0.59, 0.65, 0.5, 0.7, S::Ball},
            {0.65, 0.72, 0.36, 0.4, S::Cove},
            {0.72, 0.76, 0.8, 0.8},
            {0.76, 1.0, 0.9, 0.9, S::Straight, true}},
           [](Relief &r) { Groove(r, 0.76); });
}

namespace
{
// A square piece whose sides follow edges(fy): its left and right edge in pixels at that part of the
// height, so one side can run straight while the other slants.
Relief SquareRelief(QSize size, const std::function<std::pair<double, double>(double fy)> &edges)
{
    Relief relief(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        const auto [left, right] = edges((y + 0.5) / size.height());
        const double half = std::max(0.5, (right - left) / 2);
        const double round = std::min(3.0, half * 0.3);
        for (int x = 0; x < size.width(); ++x) {
            const int i = relief.index(x, y);
            const double inside = std::min(x + 0.5 - left, right - (x + 0.5));
            relief.alpha[i] = float(Clamp01(inside + 0.5));
            if (inside <= -0.5) {
                relief.alpha[i] = 0.0f;
                continue;
            }
            const double e = Clamp01(inside / std::max(0.5, round));
            relief.heightMap[i] = float(half * 0.6 * std::sqrt(std::max(0.0, 1.0 - (1 - e) * (1 - e))));
            relief.layer[i] = 0;
            relief.u[i] = float(y + 0.5);
            relief.v[i] = float(x + 0.5 - (left + right) / 2 + 500.0);
        }
    }
    return relief;
}

// One unit of a turned leg's point list in pixels of its picture. A leg picture is three times the
// leg's size on the sheet (30 twips to the centimetre), at 7.5 twips a pixel.
constexpr double kProfielPixels = kProfieleenheid * 30 * 3 / kTwipsPerPixel;

// The relief of a leg as the table printout draws it. A turned profile is laid from the top of the
// picture to its bottom; across, its units keep their size, as on paper.
Relief LegRelief(QSize size, const Pootkeuze &poot, bool mirrored)
{
    const double w = size.width(), half = w / 2;
    switch (poot.vorm) {
    case Pootvorm::Draaiprofiel: {
        const auto &punten = poot.profiel.punten;
        const double lengte = punten.empty() ? 1 : std::max(1, punten.back().y);
        const auto straal = [&](int x) { return std::max(0.0, 1.0 - x * kProfielPixels / half); };
        QList<LatheSegment> segments;
        for (size_t i = 1; i < punten.size(); ++i) {
            const Punt &a = punten[i - 1], &b = punten[i];
            if (b.y <= a.y) continue;
            // The block at the top, where the rails are fixed, is square; below it the leg is turned.
            const bool blok = a.x == 0 && b.x == 0 && segments.isEmpty();
            segments.append(
                {a.y / lengte, b.y / lengte, straal(a.x), straal(b.x), LatheSegment::Straight, blok});
        }
        Relief r = LatheRelief(size, segments);
        if (!segments.isEmpty() && segments.first().square) Groove(r, segments.first().y1);
        for (const Punt &ring : poot.profiel.ringen)
            Groove(r, ring.y / lengte);
        return r;
    }
    case Pootvorm::Taps:
        return LatheRelief(size, {{0.0, 1.0, 1.0, 0.6, LatheSegment::Straight, true}});
    case Pootvorm::BinnenTaps: {
        // Straight on the outer side; below the break the inner side slants in to the foot.
        Relief r = SquareRelief(size, [&](double fy) {
            const double t = fy <= poot.breuk ? 0 : (fy - poot.breuk) / std::max(1e-6, 1 - poot.breuk);
            const double binnen = w - t * (1 - poot.voet) * w;
            return mirrored ? std::pair{w - binnen, w} : std::pair{0.0, binnen};
        });
        Groove(r, poot.breuk);
        return r;
    }
    case Pootvorm::Rechthoek:
    case Pootvorm::Geen:
        break;
    }
    return LatheRelief(size, {{0.0, 1.0, 1.0, 1.0, LatheSegment::Straight, true}});
}
} // namespace

void PaintTableLegSet(const SetPainter &p)
{
    // Each leg picture shows the leg of one number in its wood; the "a" pictures are the mirrored legs
    // the right-hand side of a pine table shows.
    struct Leg {
        const char *array;
        int nummer;
        bool mirrored;
    };
    const QList<Leg> pine = {{"imgTafelpoot1", 1, false}, {"imgTafelpoot1a", 1, true},
                             {"imgTafelpoot2", 2, false}, {"imgTafelpoot2a", 2, true},
                             {"imgTafelpoot3", 3, false}, {"imgTafelpoot7", 5, false},
                             {"imgTafelpoot7a", 5, true}, {"imgTafelpoot9", 6, false}};
    const QList<Leg> oak = {{"imgTafelpoot1", 1, false},
                            {"imgTafelpoot3", 3, false},
                            {"imgTafelpoot4", 4, false},
                            {"imgTafelpoot9", 7, false},
                            {"imgTafelpoot11", 9, false}};
    for (const Leg &leg : p.oak() ? oak : pine) {
        const Relief r = LegRelief(p.pixels(leg.array), KiesPoot(p.houtsoort(), leg.nummer), leg.mirrored);
        // Legs are cut from narrow squares: fine, straight grain.
        const WoodPattern wood(p.houtsoort(), p.seed(leg.array), Cut::Quarter, 0.55);
        p.giveAll(leg.array, r.render({&wood}, p.finishes(leg.array)));
    }
}

// Feet, the crown ornament and the table legs: turned or square pieces, transparent around their shape.
#include "pictures/element_painters_families.h"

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

void PaintTableLegSet(const SetPainter &p)
{
    // Turned leg: square block for the rails, vase, rings, taper and foot.
    const QList<S> turned = {{0.0, 0.2, 0.74, 0.74, S::Straight, true}, {0.2, 0.23, 0.74, 0.5, S::Cove},
                             {0.23, 0.26, 0.5, 0.7, S::Ball},           {0.26, 0.3, 0.44, 0.44},
                             {0.3, 0.6, 0.46, 0.92, S::Ball},           {0.6, 0.64, 0.36, 0.38},
                             {0.64, 0.68, 0.42, 0.64, S::Ball},         {0.68, 0.91, 0.48, 0.34},
                             {0.91, 0.95, 0.34, 0.5, S::Ball},          {0.95, 1.0, 0.42, 0.38}};
    // Heavier oak turning: block, long column with rings and a bulb low down.
    const QList<S> turnedOak = {{0.0, 0.19, 0.78, 0.78, S::Straight, true},
                                {0.19, 0.22, 0.78, 0.56, S::Cove},
                                {0.22, 0.25, 0.56, 0.74, S::Ball},
                                {0.25, 0.52, 0.5, 0.44},
                                {0.52, 0.55, 0.5, 0.66, S::Ball},
                                {0.55, 0.82, 0.48, 0.96, S::Ball},
                                {0.82, 0.86, 0.4, 0.4},
                                {0.86, 0.9, 0.44, 0.6, S::Ball},
                                {0.9, 1.0, 0.46, 0.4}};
    const QList<S> tapered = {{0.0, 0.2, 0.95, 0.95, S::Straight, true},
                              {0.2, 1.0, 0.95, 0.52, S::Straight, true}};
    const QList<S> roundTaper = {{0.0, 0.2, 0.95, 0.95, S::Straight, true},
                                 {0.2, 0.24, 0.95, 0.7, S::Cove},
                                 {0.24, 0.27, 0.72, 0.82, S::Ball},
                                 {0.27, 1.0, 0.76, 0.44}};
    const QList<S> square = {{0.0, 0.965, 0.9, 0.9, S::Straight, true},
                             {0.965, 1.0, 0.9, 0.78, S::Straight, true}};
    const QList<S> squareFoot = {{0.0, 0.86, 0.7, 0.7, S::Straight, true},
                                 {0.86, 1.0, 0.9, 0.9, S::Straight, true}};
    struct Leg {
        const char *array;
        const QList<S> *segments;
        double groove; // where the block ends
    };
    const QList<Leg> pine = {{"imgTafelpoot1", &turned, 0.2},      {"imgTafelpoot2", &tapered, 0.2},
                             {"imgTafelpoot2a", &roundTaper, 0.2}, {"imgTafelpoot3", &square, -1},
                             {"imgTafelpoot7", &turned, 0.2},      {"imgTafelpoot7a", &tapered, 0.2},
                             {"imgTafelpoot9", &square, -1}};
    const QList<Leg> oak = {{"imgTafelpoot1", &turnedOak, 0.19},
                            {"imgTafelpoot3", &tapered, 0.2},
                            {"imgTafelpoot4", &square, -1},
                            {"imgTafelpoot9", &squareFoot, 0.86},
                            {"imgTafelpoot11", &turnedOak, 0.19}};
    for (const Leg &leg : p.oak() ? oak : pine)
        Turned(p, leg.array, *leg.segments, [&leg](Relief &r) {
            if (leg.groove > 0) Groove(r, leg.groove);
        });
}

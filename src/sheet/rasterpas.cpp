/*
 * Compares a design's outer width and height with the start grid, both rounded to whole
 * millimetres, and words the result in Dutch.
 */
#include "sheet/rasterpas.h"
#include "sheet/bladregels.h"
#include <QStringList>
#include <cmath>

Rasterpas VergelijkMetRaster(const Buitenmaten &maten, QSizeF rasterCm)
{
    const auto mm = [](double cm) { return std::lround(cm * 10); };
    const long teBreed = mm(maten.Breedte) - mm(rasterCm.width());
    const long teHoog = mm(maten.Hoogte) - mm(rasterCm.height());
    QStringList delen;
    // Example: 120.06 cm against a grid of 120 rounds to 1201 and 1200 mm, which gives "0,1 cm te
    // breed".
    if (teBreed > 0) delen << Nederlands().toString(teBreed / 10.0, 'f', 1) + QStringLiteral(" cm te breed");
    if (teHoog > 0) delen << Nederlands().toString(teHoog / 10.0, 'f', 1) + QStringLiteral(" cm te hoog");
    if (delen.isEmpty()) return Rasterpas{true, QStringLiteral("Past in het beginraster")};
    return Rasterpas{false, delen.join(QStringLiteral(" en ")) + QStringLiteral(" voor het beginraster")};
}

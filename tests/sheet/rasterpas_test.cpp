/*
 * Checks VergelijkMetRaster, which compares a design's outer size with the starting grid and
 * returns whether it fits, together with a Dutch message that gives the overshoot in centimetres
 * with one decimal.
 */
#include "sheet/rasterpas.h"
#include <gtest/gtest.h>

namespace
{

// The design's outer size against the space the customer has, to the millimetre the panel shows.
TEST(RasterpasTest, SaysWhetherTheDesignFitsAndByHowMuchItDoesNot)
{
    // Maten are ordered height, width, depth, but raster is ordered width, height. So {180, 120,
    // 50} against {150, 200} compares width 120 with 150 and height 180 with 200.
    struct Geval {
        const char *wat;
        Buitenmaten maten; // height, width, depth in cm
        QSizeF raster;     // width, height in cm
        bool past;
        const char *tekst;
    };
    // The cases work out as follows. 154.5 - 150 gives "4,5", and 0.04 cm over is under half a
    // millimetre, so it still fits. 1100 - 50 gives "1.050,0", with a dot for thousands and a
    // comma for the decimals. When both sizes are too large, width comes before height.
    const Geval gevallen[] = {
        {"past ruim", {180, 120, 50}, {150, 200}, true, "Past in het beginraster"},
        {"precies even groot", {200, 150, 50}, {150, 200}, true, "Past in het beginraster"},
        {"minder dan een halve millimeter te groot telt niet",
         {200.04, 150.04, 50},
         {150, 200},
         true,
         "Past in het beginraster"},
        {"te breed", {180, 154.5, 50}, {150, 200}, false, "4,5 cm te breed voor het beginraster"},
        {"te hoog", {202, 120, 50}, {150, 200}, false, "2,0 cm te hoog voor het beginraster"},
        {"allebei",
         {202, 154.5, 50},
         {150, 200},
         false,
         "4,5 cm te breed en 2,0 cm te hoog voor het beginraster"},
        {"een millimeter", {100, 72.6, 50}, {72.5, 120}, false, "0,1 cm te breed voor het beginraster"},
        {"duizendtallen", {100, 1100, 50}, {50, 120}, false, "1.050,0 cm te breed voor het beginraster"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Rasterpas pas = VergelijkMetRaster(g.maten, g.raster);
        EXPECT_EQ(pas.Past, g.past);
        EXPECT_EQ(pas.Tekst, QString::fromUtf8(g.tekst));
    }
}

} // namespace

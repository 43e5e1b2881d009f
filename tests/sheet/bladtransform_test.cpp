/*
 * Checks how Bladtransform converts between view pixels and sheet twips: the scale at each zoom,
 * zooming about the pointer within the 25% to 400% limits and its steps, and fitting a design into
 * the free part of the view.
 */
#include "sheet/bladtransform.h"
#include <cmath>
#include <gtest/gtest.h>

namespace
{

TEST(BladtransformTest, TwipsAndPixelsAtEachZoom)
{
    // Twips per pixel is 15 divided by the zoom: at 0.25 a pixel is 60 twips, so pixel (10, 20) is
    // twips (600, 1200).
    struct Geval {
        double zoom;
        double twipsPerPixel;
        QPointF pixel, twips; // with the sheet's corner in the view's corner
    };
    const Geval gevallen[] = {
        {0.25, 60, {10, 20}, {600, 1200}},
        {1.0, 15, {10, 20}, {150, 300}},
        {2.0, 7.5, {10, 20}, {75, 150}},
        {4.0, 3.75, {10, 20}, {37.5, 75}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.zoom);
        Bladtransform t;
        t.ZoomOm(g.zoom, QPointF());
        EXPECT_DOUBLE_EQ(t.TwipsPerPixel(), g.twipsPerPixel);
        EXPECT_EQ(t.NaarTwips(g.pixel), g.twips);
        EXPECT_EQ(t.NaarPixels(g.twips), g.pixel);
        // At zoom 2 the 300 x 150 twips become 40 x 20 pixels.
        EXPECT_EQ(t.NaarPixels(QRectF(g.twips, QSizeF(300, 150))).size(),
                  QSizeF(300 / g.twipsPerPixel, 150 / g.twipsPerPixel));
    }
}

TEST(BladtransformTest, ZoomingKeepsThePointUnderThePointerAndStaysBetweenTheLimits)
{
    Bladtransform t;
    const QPointF muis(400, 300);
    // The sheet point under the pointer before any zoom; every zoom about muis below is checked
    // against it.
    const QPointF onder = t.NaarTwips(muis);
    // Within half a pixel: the sheet's corner keeps to whole pixels.
    const auto dichtbij = [&](const Bladtransform &b) {
        const QPointF d = b.NaarTwips(muis) - onder;
        return std::abs(d.x()) <= b.TwipsPerPixel() / 2 && std::abs(d.y()) <= b.TwipsPerPixel() / 2;
    };
    t.ZoomOm(2.0, muis);
    EXPECT_TRUE(dichtbij(t));
    t.ZoomOm(t.Stap(+1), muis);
    EXPECT_DOUBLE_EQ(t.Zoom(), 3.0);
    EXPECT_TRUE(dichtbij(t));
    const QPointF hoek = t.NaarPixels(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(hoek.x(), std::round(hoek.x()));
    EXPECT_DOUBLE_EQ(hoek.y(), std::round(hoek.y()));
    // Zooms past either limit are clamped, and Stap goes no further at the limit.
    t.ZoomOm(10, muis);
    EXPECT_DOUBLE_EQ(t.Zoom(), 4.0);
    EXPECT_DOUBLE_EQ(t.Stap(+1), 4.0) << "no step beyond 400%";
    t.ZoomOm(0.01, muis);
    EXPECT_DOUBLE_EQ(t.Zoom(), 0.25);
    EXPECT_DOUBLE_EQ(t.Stap(-1), 0.25);
    // From between two steps, each direction goes to the nearest step that way.
    t.ZoomOm(0.9, muis);
    EXPECT_DOUBLE_EQ(t.Stap(+1), 1.0);
    EXPECT_DOUBLE_EQ(t.Stap(-1), 0.75);
    // The expected (6000, 4500) is (400, 300) times 15, which holds only with the sheet's corner
    // back in the view's corner after WareGrootte.
    t.WareGrootte();
    EXPECT_DOUBLE_EQ(t.Zoom(), 1.0);
    EXPECT_EQ(t.NaarTwips(muis), QPointF(6000, 4500));
}

TEST(BladtransformTest, FittingPutsTheWholeDesignInTheFreePartOfTheView)
{
    const QRectF vrij(170, 40, 1000, 600); // pixels beside the palettes and under the toolbar
    // The third design, 600 x 450 twips, is only 160 x 120 pixels even at 400%, so it cannot fill
    // the view.
    const struct {
        QRectF ontwerp;
    } gevallen[] = {
        {QRectF(3000, 1500, 4500, 6000)}, {QRectF(2000, 1000, 30000, 3000)}, {QRectF(5000, 5000, 600, 450)}};
    for (const auto &g : gevallen) {
        Bladtransform t;
        t.Passend(g.ontwerp, vrij);
        const QRectF op = t.NaarPixels(g.ontwerp);
        // The containment and fill checks apply only below the 400% limit.
        if (t.Zoom() < 4.0) {
            EXPECT_TRUE(vrij.contains(op))
                << op.x() << "," << op.y() << " " << op.width() << "x" << op.height();
            // It fills the free part in one direction, with no more than its margin to spare.
            EXPECT_GT(std::max(op.width() / vrij.width(), op.height() / vrij.height()), 0.85);
        }
        EXPECT_NEAR(op.center().x(), vrij.center().x(), 1.5);
        EXPECT_NEAR(op.center().y(), vrij.center().y(), 1.5);
    }
}

} // namespace

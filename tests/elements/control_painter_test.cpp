/*
 * Tests ControlPainter, which draws a control's parts onto a QPainter. Its constructor takes the
 * number of twips per pixel, so at 15 a 1500-twip control is 100 pixels. PartsControl is a visible
 * test control whose parts are added through ensurePart. Solid, Canvas and At build one-colour
 * pictures and white canvases and read pixels back. The tests cover stretching and stacking order,
 * natural size, clipping to the control and to its container, hidden controls, rectangles,
 * ellipses, lines, labels, seams between antialiased pieces at fractional and HiDPI positions, and
 * picture windows.
 */
#include "elements/control_painter.h"
#include <gtest/gtest.h>

namespace
{

struct PartsControl : ElementControl {
    explicit PartsControl(double w = 1500, double h = 1500) : ElementControl("cntTest", "imgTest", 0)
    {
        // Moving to the origin sets the size the part rectangles are clipped to. The control is
        // made visible because the clipping test shows a hidden control draws nothing.
        Move(0, 0, w, h);
        setVisible(true);
    }
    ControlPart &add(const QString &name, QRectF rect, PartKind kind = PartKind::Picture)
    {
        // The first test adds hidden twice and expects no green, so a second add with the same
        // name must reach the same part.
        ControlPart &p = ensurePart(name, 0, kind);
        p.rect = rect;
        return p;
    }
};

// Parts stretch their picture over their rectangle, so a 2 x 2 image fills any area.
Picture Solid(QColor c, QSize px = QSize(2, 2))
{
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return Picture(img);
}

QImage Canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

QColor At(const QImage &img, int x, int y)
{
    return img.pixelColor(x, y);
}

TEST(ControlPainterTest, StretchesPicturesBackToFrontAtTheScale)
{
    PartsControl c;
    c.add("blue", {0, 0, 600, 600}).picture = Solid(Qt::blue);
    c.add("red", {300, 300, 600, 600}).picture = Solid(Qt::red);
    c.add("hidden", {0, 0, 1500, 1500}).picture = Solid(Qt::green);
    c.add("hidden", {0, 0, 1500, 1500}).visible = false;

    // px maps twips to pixels after the origin offset of 10: 150 twips is pixel 20 at scale 15 and
    // pixel 30 at scale 7.5.
    for (double scale : {15.0, 7.5}) {
        QImage img = Canvas(300, 300);
        QPainter p(&img);
        ControlPainter(scale).paint(p, c, QPointF(10, 10));
        p.end();
        auto px = [&](double twips) { return int(10 + twips / scale); };
        EXPECT_EQ(At(img, px(150), px(150)), QColor(Qt::blue)) << scale;
        EXPECT_EQ(At(img, px(450), px(450)), QColor(Qt::red)) << scale; // the later part is in front
        EXPECT_EQ(At(img, px(850), px(850)), QColor(Qt::red)) << scale;
        // Outside both visible parts, where only the hidden green part would reach.
        EXPECT_EQ(At(img, px(1200), px(150)), QColor(Qt::white)) << scale;
        // Before the origin offset of 10 pixels, so nothing is drawn there.
        EXPECT_EQ(At(img, 5, 5), QColor(Qt::white)) << scale;
    }
}

TEST(ControlPainterTest, NaturalPartsTakeTheirPictureSize)
{
    PartsControl c;
    ControlPart &knob = c.add("knob", {300, 300, 1200, 1200});
    knob.natural = true;
    QImage black(44, 22, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    // A natural part ignores its rectangle's size and uses the picture's twip size from the
    // rectangle's corner: (300, 300) twips is (20, 20) px, and 330 x 165 twips at 15 is 22 x 11
    // px.
    knob.picture = Picture(black, QSizeF(330, 165));
    QImage img = Canvas(100, 100);
    QPainter p(&img);
    ControlPainter(15).paint(p, c);
    p.end();
    EXPECT_EQ(At(img, 20 + 10, 20 + 5), QColor(Qt::black));  // inside 22 x 11 at (20, 20)
    EXPECT_EQ(At(img, 20 + 30, 20 + 5), QColor(Qt::white));  // beyond 330 twips
    EXPECT_EQ(At(img, 20 + 10, 20 + 15), QColor(Qt::white)); // beyond 165 twips
}

TEST(ControlPainterTest, ClipsToTheControlAndHostedControlsToTheirContainer)
{
    // 3000 twips at 15 is a 200-pixel sheet.
    ElementControl sheet("sheet", "Picture1", 0);
    sheet.Move(0, 0, 3000, 3000);
    PartsControl host(1500, 1500), guest(1500, 1500), hidden(3000, 3000);
    host.setLeft(300);
    host.setTop(300);
    host.add("wood", {-300, -300, 3000, 3000}).picture = Solid(Qt::yellow); // larger than the host
    // The host starts at 300 twips, which is 20 px, and spans 100 px to 120. The guest sits 750
    // twips, or 50 px, inside it at 70 px and would reach 170 px unclipped.
    guest.setLeft(750);
    guest.setTop(750);
    guest.add("shelf", {0, 0, 1500, 1500}).picture = Solid(Qt::red); // runs out of the host
    hidden.add("all", {0, 0, 3000, 3000}).picture = Solid(Qt::green);
    hidden.setVisible(false);
    host.setContainer(&sheet);
    hidden.setContainer(&sheet);
    guest.setContainer(&host);

    QImage img = Canvas(200, 200);
    QPainter p(&img);
    // Only host and hidden are children of the sheet; guest is drawn because paintChildren also
    // draws each child's own guests inside its clip.
    ControlPainter(15).paintChildren(p, sheet);
    p.end();
    EXPECT_EQ(At(img, 10, 10), QColor(Qt::white)); // the host starts at 20 px
    EXPECT_EQ(At(img, 25, 25), QColor(Qt::yellow));
    EXPECT_EQ(At(img, 125, 25), QColor(Qt::white)); // host ends at 120 px
    EXPECT_EQ(At(img, 80, 80), QColor(Qt::red));    // guest at 20 + 50 px
    EXPECT_EQ(At(img, 115, 115), QColor(Qt::red));
    EXPECT_EQ(At(img, 130, 130), QColor(Qt::white)); // guest clipped at the host's edge

    // Front-to-back order of the sheet: the hidden control stays hidden even in front.
    hidden.setVisible(true);
    // ZOrderBack moves hidden to the start of the sheet's children, so it is drawn first: the
    // host's yellow covers it at (25, 25) and green shows only outside the host.
    hidden.ZOrderBack();
    QImage again = Canvas(200, 200);
    QPainter q(&again);
    ControlPainter(15).paintChildren(q, sheet);
    q.end();
    EXPECT_EQ(At(again, 10, 10), QColor(Qt::green));
    EXPECT_EQ(At(again, 25, 25), QColor(Qt::yellow));
}

TEST(ControlPainterTest, DrawsShapesLinesAndLabels)
{
    // 3000 x 1500 twips is 200 x 100 px at scale 15.
    PartsControl c(3000, 1500);
    ControlPart &rect = c.add("rect", {0, 0, 1500, 750}, PartKind::Rectangle);
    rect.filled = true;
    rect.fillColor = Qt::blue;
    ControlPart &ellipse = c.add("ellipse", {1500, 0, 1500, 1500}, PartKind::Ellipse);
    ellipse.filled = true;
    ellipse.fillColor = Qt::red;
    // A line part draws its QLineF, not its empty rectangle: y 1200 twips is 80 px and a width of
    // 60 twips is 4 px.
    ControlPart &line = c.add("line", {}, PartKind::Line);
    line.line = QLineF(0, 1200, 1500, 1200);
    line.lineWidthTwips = 60;
    line.lineColor = Qt::green;
    ControlPart &label = c.add("label", {0, 750, 1500, 300}, PartKind::Label);
    label.filled = true;
    label.fillColor = Qt::white;
    label.bordered = true;
    label.lineColor = Qt::black;
    label.text = "88888";
    label.alignment = Qt::AlignCenter;

    QImage img = Canvas(200, 100);
    // A gray ground tells undrawn pixels apart from white fills such as the label's.
    img.fill(Qt::gray);
    QPainter p(&img);
    ControlPainter(15).paint(p, c);
    p.end();
    EXPECT_EQ(At(img, 50, 25), QColor(Qt::blue));
    EXPECT_EQ(At(img, 150, 50), QColor(Qt::red)); // centre of the ellipse
    // The ellipse's box starts at 1500 twips, which is 100 px, so (102, 2) lies in its corner,
    // outside the curve.
    EXPECT_EQ(At(img, 102, 2), QColor(Qt::gray)); // corner outside the ellipse
    EXPECT_EQ(At(img, 50, 80), QColor(Qt::green));
    // The label: white ground, a black border, and dark text pixels in the middle.
    EXPECT_EQ(At(img, 5, 55), QColor(Qt::white));
    // The label's top edge at 750 twips falls on pixel 50, and the border may land on row 49 or
    // 50, so the darker of the two is tested.
    EXPECT_LT(std::min(At(img, 50, 49).lightness(), At(img, 50, 50).lightness()), 80);
    int dark = 0;
    // Text rendering varies by font, so the test only asks for some dark pixels inside the label's
    // middle.
    for (int x = 35; x < 65; ++x)
        for (int y = 52; y < 68; ++y)
            dark += At(img, x, y).lightness() < 128;
    EXPECT_GT(dark, 10);
}

TEST(ControlPainterTest, StretchedPiecesMeetWithoutALightSeam)
{
    // Two pieces of one part meet at a fractional pixel, on a painter that antialiases, at 100 % and
    // 200 % and on a HiDPI image: no pixel along the join may let the white background through.
    const QColor wood(120, 70, 40);
    struct Case {
        // join is where the two pieces meet, in twips; twipsPerUnit is the scale; ratio is the
        // image's device pixel ratio; origin is the logical offset. For example, 1007.5 twips at
        // 15 from an origin of 3.3 meets at 70.47 px.
        double join, twipsPerUnit, ratio;
        QPointF origin;
    };
    const Case cases[] = {
        {1003, 15, 1, {0, 0}},    {1007.5, 15, 1, {3.3, 2.6}}, {1011, 7.5, 1, {0.4, 0}},
        {1003, 15, 2, {0.25, 0}}, {1011, 7.5, 2, {1.7, 0.5}},  {997, 20, 1, {0, 0}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.join << " at " << k.twipsPerUnit << " x" << k.ratio);
        PartsControl c(2000, 600);
        c.add("imgLinks", {0, 0, k.join, 600}).picture = Solid(wood, QSize(8, 8));
        c.add("imgRechts", {k.join, 0, 2000 - k.join, 600}).picture = Solid(wood, QSize(8, 8));
        // The image is sized in device pixels: 2100 x 700 twips converted to logical pixels, times
        // the ratio.
        QImage img(int(2100 / k.twipsPerUnit * k.ratio), int(700 / k.twipsPerUnit * k.ratio),
                   QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(k.ratio);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        ControlPainter(k.twipsPerUnit).paint(p, c, k.origin);
        p.end();
        // Device pixels wholly inside the control, on a row through its middle.
        const double left = k.origin.x() * k.ratio, right = (k.origin.x() + 2000 / k.twipsPerUnit) * k.ratio;
        const int y = int((k.origin.y() + 300 / k.twipsPerUnit) * k.ratio);
        int lighter = 0;
        for (int x = int(std::ceil(left)) + 1; x < int(std::floor(right)) - 1; ++x) {
            const QColor got = img.pixelColor(x, y);
            // Allows 2 per channel of rounding; anything lighter than that shows background
            // through a seam.
            if (got.red() > wood.red() + 2 || got.green() > wood.green() + 2 || got.blue() > wood.blue() + 2)
                ++lighter;
        }
        EXPECT_EQ(lighter, 0);
    }
}

TEST(ControlPainterTest, PictureWindowShowsThatPartOfThePicture)
{
    // A picture of four quarters; the window of its lower right quarter fills the whole part.
    QImage quarters(4, 4, QImage::Format_ARGB32_Premultiplied);
    quarters.fill(Qt::red);
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            quarters.setPixelColor(x, y, Qt::blue);
    PartsControl c(1500, 1500);
    ControlPart &part = c.add("imgPaneel", {0, 0, 1500, 1500});
    part.picture = Picture(quarters);
    // The window is given in fractions of the picture: (0.5, 0.5, 0.5, 0.5) is the lower right
    // quarter, stretched over the whole part, so even the corner pixels must be blue.
    part.pictureWindow = QRectF(0.5, 0.5, 0.5, 0.5);
    QImage img = Canvas(100, 100);
    QPainter p(&img);
    ControlPainter(15).paint(p, c);
    p.end();
    for (const QPoint at : {QPoint(2, 2), QPoint(50, 50), QPoint(97, 97), QPoint(2, 97)})
        EXPECT_EQ(At(img, at.x(), at.y()), QColor(Qt::blue)) << at.x() << "," << at.y();
}

} // namespace

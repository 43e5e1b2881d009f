// The wood painter and the contact sheet: deterministic boards with the grain where it is asked for.
#include "pictures/contact_sheet.h"
#include "pictures/wood_painter.h"
#include <gtest/gtest.h>

namespace
{

// Mean colour difference between neighbours along x and along y.
std::pair<double, double> Steps(const QImage &img)
{
    double sx = 0, sy = 0;
    int n = 0;
    // The loops stop one short of the last row and column, so every visited pixel has both a right
    // and a lower neighbour; a 240x120 board gives 239 * 119 = 28441 pairs each way.
    for (int y = 0; y + 1 < img.height(); ++y)
        for (int x = 0; x + 1 < img.width(); ++x) {
            const QRgb c = img.pixel(x, y), r = img.pixel(x + 1, y), d = img.pixel(x, y + 1);
            // qGray turns each pixel into one brightness, so every step is a grey difference
            // between 0 and 255.
            sx += std::abs(qGray(c) - qGray(r));
            sy += std::abs(qGray(c) - qGray(d));
            ++n;
        }
    return {sx / n, sy / n};
}

TEST(WoodPainter, GrainRunsTheWayItIsAskedForInEveryFinish)
{
    for (const char *wood : {"grenen", "eiken"}) {
        for (int kleur = 0; kleur < 3; ++kleur) {
            SCOPED_TRACE(std::string(wood) + " " + std::to_string(kleur));
            // Each board is long along its grain: 240 wide for horizontal grain and 240 tall for
            // vertical. Both use the same seed, 7.
            const QImage h = PaintWood(QSize(240, 120), wood, kleur, Grain::Horizontal, 7);
            const QImage v = PaintWood(QSize(120, 240), wood, kleur, Grain::Vertical, 7);
            ASSERT_EQ(h.size(), QSize(240, 120));
            ASSERT_EQ(v.size(), QSize(120, 240));
            const auto [hx, hy] = Steps(h);
            const auto [vx, vy] = Steps(v);
            // Along the grain the colour changes far less than across it.
            EXPECT_LT(hx * 1.5, hy);
            EXPECT_LT(vy * 1.5, vx);
        }
    }
}

TEST(WoodPainter, SameArgumentsSameBoardOtherSeedOtherBoard)
{
    const QImage a =
        PaintWood(QSize(160, 90), "eiken", 2, Grain::Horizontal, WoodSeed("frmElementenEiken", "lade"));
    const QImage b =
        PaintWood(QSize(160, 90), "eiken", 2, Grain::Horizontal, WoodSeed("frmElementenEiken", "lade"));
    const QImage c =
        PaintWood(QSize(160, 90), "eiken", 2, Grain::Horizontal, WoodSeed("frmElementenEiken", "plank"));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The two strings must not just be joined: "a"+"bc" and "ab"+"c" would both become "abc" and
    // give the same seed.
    EXPECT_NE(WoodSeed("a", "bc"), WoodSeed("ab", "c"));
}

TEST(WoodPainter, BaseColourFollowsTheFinish)
{
    // The flat fill other painters use must sit inside the painted board's colours.
    for (const char *wood : {"grenen", "eiken"})
        for (int kleur = 0; kleur < 3; ++kleur) {
            SCOPED_TRACE(std::string(wood) + " " + std::to_string(kleur));
            const QImage img = PaintWood(QSize(200, 100), wood, kleur, Grain::Horizontal, 3);
            double sum = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    sum += qGray(img.pixel(x, y));
            // Mean grey over all 200 * 100 = 20000 pixels.
            const double mean = sum / (img.width() * img.height());
            // The base colour's grey must be within 18 levels of that mean, so a mean of 120
            // allows 102 to 138.
            EXPECT_NEAR(qGray(WoodBaseColor(wood, kleur).rgb()), mean, 18.0);
        }
}

NamedPicture Swatch(const QString &set, const QString &label, QColor colour)
{
    // A flat 40x20 swatch, 800 pixels of one colour.
    QImage img(40, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour);
    return {set, label, Picture(img)};
}

TEST(ContactSheet, GroupsBySetWhateverTheOrderAndGrowsByRows)
{
    const NamedPicture a1 = Swatch("A", "a1", Qt::red), a2 = Swatch("A", "a2", Qt::green),
                       b1 = Swatch("B", "b1", Qt::blue);
    const QImage mixed = RenderContactSheet({a1, b1, a2});
    const QImage grouped = RenderContactSheet({a1, a2, b1});
    // The same swatches in either order must give identical sheets, so the input order within a
    // set does not change the layout.
    EXPECT_EQ(mixed, grouped);

    NamedPictures many;
    for (int i = 0; i < 20; ++i)
        many << Swatch("A", QString::number(i), Qt::red);
    // Twenty swatches of one set need more rows than three swatches, so the sheet grows taller.
    EXPECT_GT(RenderContactSheet(many).height(), grouped.height());

    // The thumbnails themselves are on the sheet.
    int red = 0;
    for (int y = 0; y < grouped.height(); ++y)
        for (int x = 0; x < grouped.width(); ++x)
            red += grouped.pixel(x, y) == QColor(Qt::red).rgb();
    // More than 500 of the red swatch's 800 pixels must appear exactly red. This leaves room for
    // thumbnails that are scaled or partly covered.
    EXPECT_GT(red, 500);
}

} // namespace

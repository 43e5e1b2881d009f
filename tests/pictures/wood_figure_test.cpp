// What a customer sees in the wood: finishes that match their names, panels that read as boards cut
// from a tree, oak with its pores and rays, compartment backs that survive stretching, fine grain on
// small parts and mouldings whose profile shows.
#include "pictures/element_painters.h"
#include "pictures/finish_painters.h"
#include "pictures/wood_painter.h"
#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace
{

using SetPictures = std::map<std::pair<QString, int>, QImage>;

// Every picture of one set, by array and variant (painting a set takes a fraction of a second).
const SetPictures &Painted(const QString &set)
{
    static std::map<QString, SetPictures> cache;
    auto it = cache.find(set);
    if (it == cache.end()) {
        SetPictures pictures;
        PaintElementSet(set, [&](const QString &array, int variant, const QImage &image) {
            pictures[{array, variant}] = image;
        });
        it = cache.emplace(set, std::move(pictures)).first;
    }
    return it->second;
}

QImage Piece(const QString &set, const QString &array, int variant)
{
    const SetPictures &pictures = Painted(set);
    const auto it = pictures.find({array, variant});
    return it == pictures.end() ? QImage() : it->second;
}

// Grey levels of an image as a plain table, for the measures below.
struct Grey {
    int w = 0, h = 0;
    std::vector<double> g;
    explicit Grey(const QImage &img) : w(img.width()), h(img.height()), g(size_t(w) * h)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                g[size_t(y) * w + x] = qGray(img.pixel(x, y));
    }
    double at(int x, int y) const { return g[size_t(y) * w + x]; }
};

// Mean grey step between neighbours along x and along y.
std::pair<double, double> Steps(const Grey &img)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y + 1 < img.h; ++y)
        for (int x = 0; x + 1 < img.w; ++x) {
            sx += std::abs(img.at(x, y) - img.at(x + 1, y));
            sy += std::abs(img.at(x, y) - img.at(x, y + 1));
            ++n;
        }
    return {sx / n, sy / n};
}

// Correlation of a picture with its own mirror image (left-right): near 1 for a symmetric figure.
double MirrorCorrelation(const Grey &img, int margin)
{
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    int n = 0;
    for (int y = margin; y < img.h - margin; ++y)
        for (int x = margin; x < img.w - margin; ++x) {
            const double a = img.at(x, y), b = img.at(img.w - 1 - x, y);
            sa += a;
            sb += b;
            saa += a * a;
            sbb += b * b;
            sab += a * b;
            ++n;
        }
    const double cov = sab / n - (sa / n) * (sb / n);
    const double va = saa / n - (sa / n) * (sa / n), vb = sbb / n - (sb / n) * (sb / n);
    return cov / std::sqrt(std::max(1e-9, va * vb));
}

// The mean colour of the pixels of an image that count (a predicate on each pixel).
QColor MeanColour(const QImage &img, const std::function<bool(QColor)> &counts = {})
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() < 255 || (counts && !counts(c))) continue;
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

bool RedHue(const QColor &c)
{
    const int hue = c.hslHue();
    return hue >= 0 && (hue < 15 || hue > 345);
}

TEST(WoodFinishes, EachFinishLooksLikeItsNameOnTheChipAndOnTheWood)
{
    // Hue in degrees (-1: any), HSL lightness and saturation as fractions.
    struct Case {
        const char *wood;
        int kleur;
        const char *name;
        int hueMin, hueMax;
        double lightMin, lightMax, satMin, satMax;
    };
    const Case cases[] = {
        {"grenen", 0, "Geloogd Grenen", 30, 55, 0.62, 0.92, 0.15, 0.75},
        {"grenen", 1, "Creme Wit", 30, 60, 0.8, 1.0, 0.1, 0.8},
        {"grenen", 2, "Grenen Rood", -15, 14, 0.25, 0.6, 0.35, 1.0},
        {"eiken", 0, "Eiken Naturel", 25, 45, 0.4, 0.75, 0.3, 0.8},
        {"eiken", 1, "Eiken Wit", 20, 60, 0.65, 0.95, 0.0, 0.35},
        {"eiken", 2, "Eiken Donker", 15, 40, 0.1, 0.35, 0.2, 0.8},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const QColor chip = WoodBaseColor(k.wood, k.kleur);
        const QColor wood = MeanColour(PaintWood(QSize(240, 160), k.wood, k.kleur, Grain::Vertical, 11));
        for (const QColor &c : {chip, wood}) {
            int hue = c.hslHue();
            if (hue > 180) hue -= 360; // reds either side of 0 degrees
            EXPECT_GE(hue, k.hueMin) << c.name().toStdString();
            EXPECT_LE(hue, k.hueMax) << c.name().toStdString();
            EXPECT_GE(c.lightnessF(), k.lightMin) << c.name().toStdString();
            EXPECT_LE(c.lightnessF(), k.lightMax) << c.name().toStdString();
            EXPECT_GE(c.hslSaturationF(), k.satMin) << c.name().toStdString();
            EXPECT_LE(c.hslSaturationF(), k.satMax) << c.name().toStdString();
        }
    }
}

TEST(WoodFinishes, RedPineSampleCardShowsRedWood)
{
    // The sample card of "Grenen Rood" in the style dialog: its boards, not only its chip, are red.
    const QImage card = PaintFinishSample("grenen", 2);
    ASSERT_FALSE(card.isNull());
    const QColor wood = MeanColour(card, [](QColor c) { return c.hslSaturationF() > 0.3; });
    EXPECT_TRUE(RedHue(wood)) << "hue " << wood.hslHue();
}

TEST(ElementPictures, PanelsReadAsABoardWithoutAMirroredFigureInTheMiddle)
{
    for (const char *set : {"frmElementenDeurcontra", "frmElementenEikenDeurcontra", "frmElementenDeurvlak",
                            "frmElementenEikenDeurvlak"}) {
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(std::string(set) + " " + std::to_string(variant));
            const QImage panel = Piece(set, "imgDeur5", variant);
            ASSERT_FALSE(panel.isNull());
            const Grey grey(panel);
            // A symmetric bow-tie or eye correlates strongly with its mirror image; a board does not.
            EXPECT_LT(MirrorCorrelation(grey, 10), 0.35);
            // The darkest spot (a knot or the closing of an arch) lies away from the middle.
            const int block = 12;
            double darkest = 1e9;
            QPoint where;
            for (int y = 10; y + block <= grey.h - 10; y += 4)
                for (int x = 10; x + block <= grey.w - 10; x += 4) {
                    double sum = 0;
                    for (int yy = y; yy < y + block; ++yy)
                        for (int xx = x; xx < x + block; ++xx)
                            sum += grey.at(xx, yy);
                    if (sum < darkest) {
                        darkest = sum;
                        where = QPoint(x + block / 2, y + block / 2);
                    }
                }
            EXPECT_FALSE(std::abs(where.x() - grey.w / 2) < grey.w * 0.12 &&
                         std::abs(where.y() - grey.h / 2) < grey.h * 0.12)
                << "darkest at " << where.x() << "," << where.y();
        }
    }
}

// How far fine detail runs along the grain (vertical): the correlation of the across-grain detail (the
// step to the right-hand neighbour) with the same detail `lag` pixels further down. Long streaks keep
// their detail over that distance; dots and short dashes do not.
double Streakiness(const Grey &img, int lag)
{
    auto detail = [&](int x, int y) { return img.at(x + 1, y) - img.at(x, y); };
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    int n = 0;
    for (int y = 10; y + lag < img.h - 10; ++y)
        for (int x = 10; x + 1 < img.w - 10; ++x) {
            const double a = detail(x, y), b = detail(x, y + lag);
            sa += a;
            sb += b;
            saa += a * a;
            sbb += b * b;
            sab += a * b;
            ++n;
        }
    const double cov = sab / n - (sa / n) * (sb / n);
    const double va = saa / n - (sa / n) * (sa / n), vb = sbb / n - (sb / n) * (sb / n);
    return cov / std::sqrt(std::max(1e-9, va * vb));
}

TEST(ElementPictures, OakPoresAreFineStreaksAlongTheGrain)
{
    // The panel picture and the panel as it is shown at 100 % on the sheet (a door of 60 x 140 cm).
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        const QImage panel = Piece("frmElementenEikenDeurcontra", "imgDeur5", variant);
        ASSERT_FALSE(panel.isNull());
        for (const QImage &shown :
             {panel, panel.scaled(156, 370, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)}) {
            const Grey grey(shown);
            const auto [across, along] = Steps(grey);
            // Grain vertical: the colour changes far less along the grain than across it ...
            EXPECT_LT(along, across * 0.45) << along << " " << across;
            // ... and along it pores are streaks, not dots.
            EXPECT_GT(Streakiness(grey, 12), 0.6);
        }
    }
}

TEST(ElementPictures, CompartmentBacksStayStraightGrainedWhenStretched)
{
    // The plain back fills compartments of any shape; the romantic back is shown in strips 420 twips
    // wide (56 pixels at 100 %) of any height. The grain keeps its direction in all of them.
    struct Case {
        const char *array;
        bool grainAcross; // the grain runs left to right in the picture
        QList<QSize> shownAs;
    };
    const Case cases[] = {
        {"imgOpenvak1", true, {QSize(240, 60), QSize(60, 300), QSize(120, 120)}},
        {"imgOpenvak", false, {QSize(56, 60), QSize(56, 300)}},
    };
    for (const char *set : {"frmElementenGrenen", "frmElementenEiken"})
        for (const Case &k : cases)
            for (int variant = 0; variant < 3; ++variant)
                for (const QSize size : k.shownAs) {
                    SCOPED_TRACE(std::string(set) + " " + k.array + " " + std::to_string(variant) + " " +
                                 std::to_string(size.width()) + "x" + std::to_string(size.height()));
                    const QImage picture = Piece(set, k.array, variant);
                    ASSERT_FALSE(picture.isNull());
                    const QImage shown =
                        picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    const auto [sx, sy] = Steps(Grey(shown));
                    const double along = k.grainAcross ? sx : sy, across = k.grainAcross ? sy : sx;
                    EXPECT_LT(along, across * 0.6) << along << " " << across;
                }
}

// Mean grey step across the grain, over rows from..to (fractions of the height) of a horizontal run.
double StepsAcrossRows(const Grey &img, double from, double to)
{
    double sum = 0;
    int n = 0;
    for (int y = int(from * img.h); y + 1 < int(to * img.h); ++y)
        for (int x = 0; x < img.w; ++x) {
            sum += std::abs(img.at(x, y) - img.at(x, y + 1));
            ++n;
        }
    return n ? sum / n : 0.0;
}

TEST(ElementPictures, SmallPartsCarryFinerGrainThanTheDoorPanels)
{
    // Across its flat face a plinth must change tone more often per pixel than a door panel does across
    // its width: the same wood, drawn at the size of the furniture.
    struct Case {
        const char *plinthSet, *panelSet;
    };
    for (const Case k : {Case{"frmElementenPlint", "frmElementenDeurcontra"},
                         Case{"frmElementenEikenPlint", "frmElementenEikenDeurcontra"}})
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(std::string(k.plinthSet) + " " + std::to_string(variant));
            const Grey plinth(Piece(k.plinthSet, "imgHogeplint2", variant));
            const Grey panel(Piece(k.panelSet, "imgDeur5", variant));
            const double plinthSteps = StepsAcrossRows(plinth, 0.35, 0.9);
            const double panelSteps = Steps(panel).first;
            EXPECT_GT(plinthSteps, panelSteps * 1.4) << plinthSteps << " " << panelSteps;
        }
}

TEST(ElementPictures, MouldingsShowTheirProfileAsBandsAlongTheRun)
{
    for (const char *set : {"frmElementenPlint", "frmElementenEikenPlint"})
        for (const char *array : {"imgHogeplint2", "imgKopplint2", "imgKoplijst2", "imgKopschuin2"})
            for (int variant = 0; variant < 3; ++variant) {
                SCOPED_TRACE(std::string(set) + " " + array + " " + std::to_string(variant));
                const Grey run(Piece(set, array, variant));
                ASSERT_GT(run.h, 10);
                // Row means change with the section (light on what faces up, shade in the hollows) ...
                double rowMin = 1e9, rowMax = -1e9;
                for (int y = 1; y + 1 < run.h; ++y) {
                    double sum = 0;
                    for (int x = 0; x < run.w; ++x)
                        sum += run.at(x, y);
                    rowMin = std::min(rowMin, sum / run.w);
                    rowMax = std::max(rowMax, sum / run.w);
                }
                // ... while along the run the tone stays even: no blotches or arches across the bands.
                double blockMin = 1e9, blockMax = -1e9;
                const int block = 40;
                for (int x = 0; x + block <= run.w; x += block) {
                    double sum = 0;
                    for (int y = 0; y < run.h; ++y)
                        for (int xx = x; xx < x + block; ++xx)
                            sum += run.at(xx, y);
                    blockMin = std::min(blockMin, sum / (block * run.h));
                    blockMax = std::max(blockMax, sum / (block * run.h));
                }
                EXPECT_GT(rowMax - rowMin, 40.0);
                EXPECT_GT(rowMax - rowMin, 3.0 * (blockMax - blockMin))
                    << rowMax - rowMin << " " << blockMax - blockMin;
            }
}

} // namespace

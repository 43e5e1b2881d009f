/*
 * Checks the gallery renderer with a section built by hand from plain coloured rectangles, where
 * exact pixel counts prove the scale from twips to pixels and that the section's build function
 * gets the given source. It then builds the door sections from the real libraries, checks that
 * together they hold every door variant, and renders them.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/gallery.h"
#include "pictures/hardware_pictures.h"
#include <gtest/gtest.h>

namespace
{

// A test control with one filled rectangle part covering its whole w × h area, so all of its
// pixels take one colour.
struct Swatch : ElementControl {
    Swatch(QColor c, double w, double h) : ElementControl("cntTest", "imgTest", 0)
    {
        ControlPart &p = ensurePart("fill", 0, PartKind::Rectangle);
        p.rect = QRectF(0, 0, w, h);
        p.filled = true;
        p.fillColor = c;
        Move(0, 0, w, h);
    }
};

// Counts only pixels exactly equal to c; an edge drawn in a blended shade would not be counted.
int CountColour(const QImage &img, QColor c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

TEST(GalleryTest, AddedSectionIsBuiltFromTheSourceAndDrawnAtScale)
{
    ControlPictureSource source;
    // The section's build function records designStijl() of the source it is given, which proves
    // the renderer passes this source through.
    source.stijl = [] { return QStringLiteral("romantisch"); };
    QString seenStijl;
    std::vector<GallerySection> sections;
    sections.push_back(
        GallerySection{"Proef", [&](const ControlPictureSource &s) {
                           seenStijl = s.designStijl();
                           std::vector<GalleryRow> rows(1);
                           rows[0].title = "rij";
                           rows[0].items.push_back({"rood", std::make_unique<Swatch>(Qt::red, 1500, 3000)});
                           rows[0].items.push_back({"blauw", std::make_unique<Swatch>(Qt::blue, 3000, 1500)});
                           return rows;
                       }});
    // At scale 15 the 1500 × 3000 twips red swatch becomes 100 × 200 pixels, so exactly 20000 red
    // pixels are expected; the blue one is 200 × 100, also 20000.
    const QImage image = RenderGallery(source, sections, 15);
    EXPECT_EQ(seenStijl, QStringLiteral("romantisch"));
    EXPECT_EQ(CountColour(image, Qt::red), 100 * 200);
    EXPECT_EQ(CountColour(image, Qt::blue), 200 * 100);
}

TEST(GalleryTest, DoorSectionsCoverEveryKindProfileGlassAndState)
{
    clsElementen elementen;
    clsAfwerking afwerking;
    Beslagplaatjes beslag;
    const ControlPictureSource source = GallerySource(elementen, afwerking, beslag);
    const std::vector<GallerySection> sections = DoorGallerySections();
    ASSERT_EQ(sections.size(), 3u);
    QSet<QString> variants;
    // Only the first two of the three door sections are walked for variants, and each must build
    // exactly 20 rows.
    for (size_t s = 0; s < 2; ++s) {
        const std::vector<GalleryRow> rows = sections[s].build(source);
        ASSERT_EQ(rows.size(), 20u);
        for (const GalleryRow &row : rows)
            for (const GalleryItem &item : row.items)
                variants.insert(QStringLiteral("%1/%2/%3/%4")
                                    .arg(item.control->Soort())
                                    .arg(item.control->Glas())
                                    .arg(item.control->Status())
                                    .arg(item.control->houtsoort()));
    }
    EXPECT_EQ(variants.size(), 24 * 5 * 2 * 2); // Soort 0..23, five glass values, closed and open, two woods

    const QImage image = RenderGallery(source, sections, 20);
    if (!qEnvironmentVariableIsEmpty("HORTELBRINK_GALLERY_OUT"))
        image.save(qEnvironmentVariable("HORTELBRINK_GALLERY_OUT"));
    ASSERT_FALSE(image.isNull());
    // The lower bound is 2 × 20 × 4500 / 20 = 9000 pixels.
    EXPECT_GT(image.height(), 2 * 20 * 4500 / 20);
}

} // namespace

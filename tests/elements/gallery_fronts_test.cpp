/*
 * Builds every fronts gallery section from freshly constructed element, finish and hardware
 * libraries and walks each built control. It checks that no visible picture part is left without a
 * picture, and that each expected combination of type, Soort, Status, wood and colour is shown. A
 * second test draws all sections into one image and checks that it is tall enough. The fixture's
 * source is made from the three library members declared above it, so those members already exist
 * when it is initialised.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/gallery_fronts.h"
#include "pictures/hardware_pictures.h"
#include <QSet>
#include <gtest/gtest.h>

namespace
{

struct GalleryFrontsFixture : ::testing::Test {
    clsElementen elementen{PictureOverrides(QStringList())};
    clsAfwerking afwerking{PictureOverrides(QStringList())};
    Beslagplaatjes beslag{PictureOverrides(QStringList())};
    ControlPictureSource source = GallerySource(elementen, afwerking, beslag);
};

TEST_F(GalleryFrontsFixture, EveryKindInEveryFinishShowsItsPictures)
{
    const std::vector<GallerySection> sections = FrontsGallerySections();
    ASSERT_EQ(sections.size(), 6u);
    QSet<QString> seen;
    QStringList empty;
    bool modernStrips = false;
    for (const GallerySection &section : sections) {
        for (const GalleryRow &row : section.build(source)) {
            for (const GalleryItem &item : row.items) {
                const ElementControl &c = *item.control;
                // Each control becomes one key, "type Soort Status houtsoort Kleur", for example
                // "cntKlep 4 1 eiken 2", which the coverage loops below look up.
                seen.insert(QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(c.typeName())
                                .arg(c.Soort())
                                .arg(c.Status())
                                .arg(c.houtsoort())
                                .arg(c.Kleur()));
                for (const ControlPart &p : c.parts()) {
                    // A visible picture part with an empty picture means the library gave nothing
                    // for that variant; section, caption, part name and index are collected so one
                    // failure message lists every gap at once.
                    if (p.kind == PartKind::Picture && p.visible && p.picture.isEmpty())
                        empty << QStringLiteral("%1 / %2: %3 %4")
                                     .arg(section.title, item.caption, p.name)
                                     .arg(p.index);
                    // At least one visible part with this name must turn up somewhere in the whole
                    // gallery; the flag is checked only after all sections are walked.
                    if (p.name == QLatin1String("imgVerticaalgeleiding1") && p.visible) modernStrips = true;
                }
            }
        }
    }
    EXPECT_TRUE(empty.isEmpty()) << empty.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(modernStrips);

    for (const char *wood : {"grenen", "eiken"}) {
        for (int kleur = 0; kleur < 3; ++kleur) {
            // These Soort values must appear both with Status 0 and 1; the kinds in the next loop,
            // the drawers and the shutters are checked as their loops list.
            for (int soort : {0, 1, 2, 4, 5, 7, 8, 9, 12, 17})
                for (int status : {0, 1})
                    EXPECT_TRUE(seen.contains(
                        QStringLiteral("cntKlep %1 %2 %3 %4").arg(soort).arg(status).arg(wood).arg(kleur)))
                        << soort << " " << status << " " << wood << " " << kleur;
            for (int soort : {3, 6, 10, 11, 13, 18})
                EXPECT_TRUE(
                    seen.contains(QStringLiteral("cntKlep %1 0 %2 %3").arg(soort).arg(wood).arg(kleur)));
            for (int soort : {0, 1})
                EXPECT_TRUE(
                    seen.contains(QStringLiteral("cntLade %1 0 %2 %3").arg(soort).arg(wood).arg(kleur)));
            for (int soort : {0, 1, 2})
                for (int status : {0, 1})
                    EXPECT_TRUE(seen.contains(QStringLiteral("cntRolluik %1 %2 %3 %4")
                                                  .arg(soort)
                                                  .arg(status)
                                                  .arg(wood)
                                                  .arg(kleur)));
        }
    }
}

TEST_F(GalleryFrontsFixture, RendersEverySection)
{
    // Drawn at scale 20; when HORTELBRINK_GALLERY_OUT is set, the image is also saved to that path
    // so it can be looked at.
    const QImage image = RenderGallery(source, FrontsGallerySections(), 20);
    if (!qEnvironmentVariableIsEmpty("HORTELBRINK_GALLERY_OUT"))
        image.save(qEnvironmentVariable("HORTELBRINK_GALLERY_OUT"));
    ASSERT_FALSE(image.isNull());
    // Six sections, each with two rows of shutters 2400 twips high.
    EXPECT_GT(image.height(), 6 * 2 * 2400 / 20);
}

} // namespace

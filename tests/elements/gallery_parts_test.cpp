/*
 * Builds the seven parts gallery sections from the element, finish and hardware libraries and
 * checks every visible picture part of each control for a picture, excusing only what
 * leegBijOntwerp lists. It then checks that each listed Soort of cntKoplijst, cntPootje, cntPlint,
 * cntPlank and cntBlad appears in both woods and all three colours. A second test renders the
 * sections and checks the image height.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/gallery_parts.h"
#include "pictures/hardware_pictures.h"
#include <QSet>
#include <gtest/gtest.h>

namespace
{

struct GalleryPartsFixture : ::testing::Test {
    clsElementen elementen;
    clsAfwerking afwerking;
    Beslagplaatjes beslag;
    ControlPictureSource source = GallerySource(elementen, afwerking, beslag);
};

// Pictures the library does not hold by design: profile 3's end pieces, oak legs 2a and 5a, and the
// compartment without back (its background shows instead).
bool leegBijOntwerp(const ElementControl &c, const ControlPart &p)
{
    // For cntBlad only Soort 7 is excused, and then only its parts imgTafelblad1 and
    // imgTafelblad3; any other empty part of it still fails.
    if (c.typeName() == QLatin1String("cntBlad") && c.Soort() == 7)
        return p.name == QLatin1String("imgTafelblad1") || p.name == QLatin1String("imgTafelblad3");
    // Only oak legs are excused, and only when SoortTekst reads "2a" or "5a"; the same kinds in
    // pine must have all their pictures.
    if (c.typeName() == QLatin1String("cntTafelpoot") && c.houtsoort() == QLatin1String("eiken"))
        return c.SoortTekst() == QLatin1String("2a") || c.SoortTekst() == QLatin1String("5a");
    // Every cntOpenvak with Soort 2 or higher has all of its empty pictures excused, not a single
    // named part.
    if (c.typeName() == QLatin1String("cntOpenvak")) return c.Soort() >= 2;
    return false;
}

TEST_F(GalleryPartsFixture, EveryKindInEveryFinishShowsItsPictures)
{
    const std::vector<GallerySection> secties = PartsGallerySections();
    ASSERT_EQ(secties.size(), 7u);
    QSet<QString> gezien;
    QStringList leeg;
    for (const GallerySection &sectie : secties) {
        for (const GalleryRow &rij : sectie.build(source)) {
            for (const GalleryItem &item : rij.items) {
                const ElementControl &c = *item.control;
                // The key uses SoortTekst so kinds such as "2a" stay apart; the coverage loops
                // below expect it to read as the plain number for the kinds they check, e.g.
                // "cntPootje 3 grenen 1".
                gezien.insert(QStringLiteral("%1 %2 %3 %4")
                                  .arg(c.typeName(), c.SoortTekst(), c.houtsoort())
                                  .arg(c.Kleur()));
                for (const ControlPart &p : c.parts())
                    if (p.kind == PartKind::Picture && p.visible && p.picture.isEmpty() &&
                        !leegBijOntwerp(c, p))
                        leeg << QStringLiteral("%1 %2 Soort %3 %4: %5")
                                    .arg(sectie.title, item.caption, c.SoortTekst(), c.houtsoort(), p.name);
            }
        }
    }
    // All unexcused gaps are joined one per line into the failure message.
    EXPECT_TRUE(leeg.isEmpty()) << leeg.join(QLatin1Char('\n')).toStdString();

    // Every Soort of the cabinet parts appears in both woods and all three colours.
    for (const char *hout : {"grenen", "eiken"}) {
        for (int kleur = 0; kleur < 3; ++kleur) {
            // cntKoplijst is checked for Soort 0 to 11 inclusive, cntPootje 0 to 7 and cntPlint 0
            // to 5; cntPlank and cntBlad only for the values listed.
            for (int soort = 0; soort <= 11; ++soort)
                EXPECT_TRUE(
                    gezien.contains(QStringLiteral("cntKoplijst %1 %2 %3").arg(soort).arg(hout).arg(kleur)));
            for (int soort = 0; soort < 8; ++soort)
                EXPECT_TRUE(
                    gezien.contains(QStringLiteral("cntPootje %1 %2 %3").arg(soort).arg(hout).arg(kleur)));
            for (int soort = 0; soort <= 5; ++soort)
                EXPECT_TRUE(
                    gezien.contains(QStringLiteral("cntPlint %1 %2 %3").arg(soort).arg(hout).arg(kleur)));
            for (int soort : {0, 1, 2, 3, 11, 12, 13})
                EXPECT_TRUE(
                    gezien.contains(QStringLiteral("cntPlank %1 %2 %3").arg(soort).arg(hout).arg(kleur)));
            for (int soort : {0, 1, 2, 3, 4, 5, 7})
                EXPECT_TRUE(
                    gezien.contains(QStringLiteral("cntBlad %1 %2 %3").arg(soort).arg(hout).arg(kleur)));
        }
    }
}

TEST_F(GalleryPartsFixture, RendersEverySection)
{
    // At scale 20 the lower bound checked below comes to 6 × 3375 / 20 = 1012 pixels in integer
    // arithmetic.
    const QImage beeld = RenderGallery(source, PartsGallerySections(), 20);
    if (!qEnvironmentVariableIsEmpty("HORTELBRINK_GALLERY_OUT"))
        beeld.save(qEnvironmentVariable("HORTELBRINK_GALLERY_OUT"));
    ASSERT_FALSE(beeld.isNull());
    // Six finish sections each hold a row of legs 3375 twips high.
    EXPECT_GT(beeld.height(), 6 * 3375 / 20);
}

} // namespace

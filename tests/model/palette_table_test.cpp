/*
 * Checks the palette tables: the profile offset, the lookup from a button and picture number to a
 * palette item, and the kind each picture creates under a profile. It also covers the picture file
 * name for a wood and the list of buttons with their pictures. Items come back as pointers into
 * the table, or as nullptr when the button or picture does not exist.
 */
#include "model/palette_table.h"
#include <gtest/gtest.h>

namespace
{

TEST(PaletteTableTest, ProfileOffsetOfANewDoor)
{
    // Only the three exact lower-case names get 0, 6 and 12. Anything else, including "Contra" and
    // an empty name, gets 18, so the match is case-sensitive.
    const std::pair<const char *, int> cases[] = {{"contra", 0}, {"pen", 6},     {"bossing", 12},
                                                  {"", 18},      {"Contra", 18}, {"profiel", 18}};
    for (const auto &[profiel, offset] : cases)
        EXPECT_EQ(ProfielOffset(QString::fromLatin1(profiel)), offset) << profiel;
}

TEST(PaletteTableTest, PicturesCreateTheirKinds)
{
    // One palette button and picture, with the caption, kind, preset sizes, oak picture name and
    // picture number expected for it.
    struct Case {
        const char *knop;
        int plaatje;
        const char *bijschrift;
        int onderdeel;
        const char *profiel;
        int soort;
        double h, b, d;
        const char *eikenPlaatje; // picture asked for in oak
        int plaatjeNummer;
    };
    // For the door rows the expected Soort is the picture number plus the profile offset: 0+0,
    // 1+6=7, 2+12=14, and 3+18=21 for the unknown "anders". The other rows are only checked under
    // "pen". A zero size means the item gives no preset. PlaatjeNummer can differ from the button
    // position, as the drawer rows 1, 2, 3 giving 3, 1, 2 show.
    const Case cases[] = {
        {"Deuren", 0, "Linksdraaiende deur", 13, "contra", 0, 0, 0, 0, "eikendeur", 0},
        {"Deuren", 1, "Rechtsdraaiende deur", 14, "pen", 7, 0, 0, 0, "eikendeur", 1},
        {"Deuren", 2, "2 Dubbele deuren", 15, "bossing", 14, 0, 0, 0, "eikendeur", 2},
        {"Deuren", 3, "2 Dubbele inschuifdeuren", 16, "anders", 21, 0, 0, 0, "eikendeur", 3},
        {"Open ruimte", 0, "Open ruimte", 5, "pen", 1, 0, 0, 0, "eikenopenruimte", 0},
        {"Open ruimte", 1, "Boeken ruimte", 5, "pen", 1, 100, 80, 0, "eikenopenruimte", 1},
        {"Kleppen", 3, "Dubbele uitzet kleppen", 17, "pen", 0, 0, 0, 0, "eikenklep", 3},
        {"Rolluiken", 0, "Rolluik horizontaal", 10, "pen", 1, 0, 0, 0, "eikenrolluik", 0},
        {"Rolluiken", 1, "Rolluik verticaal", 9, "pen", 0, 0, 0, 0, "eikenrolluik", 1},
        {"Laden", 0, "CD lade", 0, "pen", 0, 0, 0, 0, "eikenlade", 0},
        {"Laden", 1, "DVD lade", 0, "pen", 0, 0, 24, 0, "eikenlade", 3},
        {"Laden", 2, "Lade", 0, "pen", 0, 0, 54, 0, "eikenlade", 1},
        {"Laden", 3, "Dossierlade", 4, "pen", 0, 0, 0, 0, "eikenlade", 2},
        {"Werkbladen", 1, "Werkblad", 19, "pen", 0, 0, 0, 0, "eikenwerkblad", 1},
        {"Schuifdeuren", 1, "3 schuifdeuren", 21, "pen", 0, 0, 0, 0, "eikenschuifdeur", 1},
        {"TV/Audio apparatuur", 0, "", 30, "pen", 1, 50, 90, 0, "audiotv", 0},
        {"TV/Audio apparatuur", 3, "", 30, "pen", 4, 40, 25, 0, "audiotv", 3},
        {"Computers", 1, "", 34, "pen", 2, 38, 19, 0, "computer", 1},
        {"Computer apparatuur", 2, "", 35, "pen", 3, 5, 48, 0, "extracomputer", 2},
        {"Boeken/CDs/DVDs", 0, "", 38, "pen", 1, 0, 0, 0, "boeken", 0},
        {"Boeken/CDs/DVDs", 1, "", 38, "pen", 2, 32, 0, 0, "ordner", 0},
        {"Boeken/CDs/DVDs", 2, "", 38, "pen", 3, 12.4, 0, 0, "cds", 0},
        {"Boeken/CDs/DVDs", 3, "", 38, "pen", 4, 19.1, 0, 0, "cds", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.knop) + " " + std::to_string(c.plaatje));
        // A missing item stops this case before the dereferences below.
        const PaletteItem *p = PaletteItemVan(QString::fromLatin1(c.knop), c.plaatje);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Bijschrift, QString::fromLatin1(c.bijschrift));
        EXPECT_EQ(p->Onderdeel, c.onderdeel);
        EXPECT_EQ(PaletteSoort(*p, QString::fromLatin1(c.profiel)), c.soort);
        EXPECT_DOUBLE_EQ(p->Hoogte, c.h);
        EXPECT_DOUBLE_EQ(p->Breedte, c.b);
        EXPECT_DOUBLE_EQ(p->Diepte, c.d);
        // Front pictures get the wood name in front, as "eiken" plus "deur" gives "eikendeur".
        // Appliance and book pictures keep their own name whatever the wood.
        EXPECT_EQ(PalettePlaatjeNaam(*p, QStringLiteral("eiken")), QString::fromLatin1(c.eikenPlaatje));
        EXPECT_EQ(p->PlaatjeNummer, c.plaatjeNummer);
        // MetLegplanken is set only for the second picture of "Open ruimte"; every other item has
        // it false.
        EXPECT_EQ(p->MetLegplanken, c.plaatje == 1 && QLatin1String(c.knop) == QLatin1String("Open ruimte"));
    }
}

TEST(PaletteTableTest, PineHasNoPrefixAndEveryButtonHasItsPictures)
{
    const PaletteItem *deur = PaletteItemVan(QStringLiteral("Deuren"), 0);
    ASSERT_NE(deur, nullptr);
    // Pine and an empty wood name both leave the base picture name without a prefix.
    EXPECT_EQ(PalettePlaatjeNaam(*deur, QStringLiteral("grenen")), QStringLiteral("deur"));
    EXPECT_EQ(PalettePlaatjeNaam(*deur, QString()), QStringLiteral("deur"));
    // A picture number past the button's count and an unknown button both give nullptr.
    EXPECT_EQ(PaletteItemVan(QStringLiteral("Rolluiken"), 2), nullptr);
    EXPECT_EQ(PaletteItemVan(QStringLiteral("Onbekend"), 0), nullptr);

    // Each button with its number of pictures, in the order PaletteKnoppen must return them.
    const std::pair<const char *, int> knoppen[] = {
        {"Deuren", 4},    {"Open ruimte", 2},         {"Kleppen", 4},        {"Rolluiken", 2},
        {"Laden", 4},     {"Werkbladen", 2},          {"Schuifdeuren", 2},   {"TV/Audio apparatuur", 4},
        {"Computers", 4}, {"Computer apparatuur", 4}, {"Boeken/CDs/DVDs", 4}};
    QList<QString> verwacht;
    for (const auto &[knop, aantal] : knoppen) {
        verwacht.append(QString::fromLatin1(knop));
        const QList<PaletteItem> items = PaletteVanKnop(QString::fromLatin1(knop));
        ASSERT_EQ(items.size(), aantal) << knop;
        // The items of a button come back ordered by picture number, from 0 up.
        for (int i = 0; i < aantal; ++i)
            EXPECT_EQ(items[i].Plaatje, i) << knop;
    }
    // QList equality compares order as well, so the buttons must come back in this sequence.
    EXPECT_EQ(PaletteKnoppen(), verwacht);
}

} // namespace

/*
 * Checks the part catalogue on four points: the centimetre conversion, the default row
 * FillCatalogue writes for each listed kind, which kinds stay empty, and the kind ranges. Every
 * row is compared as a whole Element. So any field the table does not set must keep its default
 * value. SoortVanNaam is checked as the exact inverse of the name in each row.
 */
#include "model/onderdelencatalogus.h"
#include <gtest/gtest.h>

namespace
{

TEST(OnderdelencatalogusTest, CentimetresBecomeWholeSheetTwips)
{
    // Each expected value is the centimetres times 30, rounded to the nearest whole number. For
    // example, 16.8 gives 504 and 43.5 gives 1305. At the small end, 0.01 gives 0.3, so 0, and
    // 0.02 gives 0.6, so 1.
    const std::pair<double, int> cases[] = {
        {16.8, 504},  {2.8, 84},    {1.8, 54},   {3.8, 114}, {6.4, 192}, {9, 270},  {43.5, 1305},
        {47.3, 1419}, {37.8, 1134}, {10.5, 315}, {4.2, 126}, {1.5, 45},  {0.01, 0}, {0.02, 1}};
    for (const auto &[cm, twips] : cases)
        EXPECT_EQ(CmNaarTwips(cm), twips) << cm;
}

TEST(OnderdelencatalogusTest, RowsHoldTheFactoryDefaults)
{
    // Row holds the values of one Element in the order the table lists them. kind serves both as
    // the index passed to Rij and as the expected Onderdeel.
    struct Row {
        int kind;
        const char *naam;
        const char *besturing;
        int soort, hoogte, breedte, diepte, beslag;
        int margeLinks, margeRechts, margeBoven, margeOnder;
        double bCorr, hCorr, dCorr;
        double maxBreedte, minBreedte, minHoogte;
        int apparaat;
    };
    // Only a sample of the filled kinds is listed here. The next test covers the rest by their
    // shared rules.
    const Row rows[] = {
        {0, "lade1", "imgLade1", 0, 504, 504, 1134, 9, 0, 0, 0, 0, 3.6, 1.7, 3.6, 0, 0, 0, 0},
        {3, "openvak1", "imgOpenvak1", 2, 504, 2178, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {4, "ladedossier", "imgLadedossier", 0, 960, 1305, 1419, 9, 0, 0, 0, 0, 7.5, 2.3, 5.4, 0, 0, 0, 0},
        {5, "openvak", "imgOpenvak", 1, 504, 2178, 1200, 0, 0, 0, 0, 0, 0, 0, 0.8, 0, 0, 0, 0},
        {6, "klep1", "imgKlep", 0, 495, 2055, 1500, 5, 0, 0, 0, 54, 0, 3, 3.6, 0, 0, 0, 0},
        {8, "klep3", "imgKlep2", 0, 660, 1230, 1500, 5, 0, 0, 84, 0, 0, 3, 3.6, 0, 0, 0, 0},
        {9, "rolluikver", "imgRolluikVerticaal", 0, 1560, 1200, 1500, 5, 0, 0, 192, 0, 0, 9, 3.6, 0, 0, 0, 0},
        {10, "rolluikhor", "imgRolluikHorizontaal", 1, 1500, 2670, 1500, 9, 270, 270, 0, 0, 18, 0, 3.6, 0, 0,
         0, 0},
        {12, "verbinding", "imgVerbinding", 0, 255, 2100, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {13, "deur1", "imgDeur1", 0, 1500, 1350, 1500, 9, 84, 0, 0, 0, 0, 0, 3.6, 0, 0, 0, 0},
        {14, "deur2", "imgDeur2", 0, 1500, 1350, 1500, 9, 0, 84, 0, 0, 0, 0, 3.6, 0, 0, 0, 0},
        {16, "deur4", "imgDeur4", 0, 1500, 2700, 1500, 9, 270, 270, 0, 0, 18, 0, 3.6, 0, 0, 29, 0},
        {17, "klep4", "imgKlep3", 0, 660, 2460, 1500, 5, 0, 0, 84, 0, 0, 3, 3.6, 0, 0, 0, 0},
        {18, "werkblad1", "imgWerkblad1", 0, 390, 3180, 1500, 5, 114, 114, 0, 54, 6, 3, 3.6, 0, 0, 0, 0},
        {21, "deur6", "imgDeur6", 0, 1500, 3600, 1500, 14, 0, 0, 0, 0, 0, 0, 6.4, 0, 0, 0, 0},
        {30, "audiotv", "picAudioTV", 0, 1050, 1350, 1410, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
        {34, "computer", "picComputer", 0, 960, 600, 1410, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
        {35, "extracomputer", "picExtraComputer", 0, 510, 1200, 1410, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6},
        {38, "boek", "picBoeken", 0, 750, 960, 660, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {54, "tussenschot", "imgTussenschot", 3, 300, 54, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 1.8, 1.8, 0, 0},
        {55, "interieurlade", "imgInterieurlade", 0, 450, 450, 1200, 9, 0, 0, 0, 0, 3.6, 1.7, 3.6, 0, 0, 0,
         0},
        {56, "glasplank", "imgGlasplank", 0, 54, 1800, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {61, "kop", "imgKop", 0, 84, 900, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {62, "plint", "imgPlint", 0, 105, 900, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {65, "ornament", "imgOrnament", 0, 315, 126, 45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    Onderdelencatalogus cat;
    // Rij returns only empty Elements until FillCatalogue has run, as the next test shows, so the
    // fill must come first.
    cat.FillCatalogue();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.naam);
        // Index, Nummer, Scharnieren and any other field not set here stay at their defaults. The
        // equality below therefore also proves that FillCatalogue leaves them untouched.
        Element e;
        e.Naam = QString::fromLatin1(r.naam);
        e.Besturing = QString::fromLatin1(r.besturing);
        e.Onderdeel = qint16(r.kind);
        e.Soort = qint16(r.soort);
        e.Hoogte = qint16(r.hoogte);
        e.Breedte = qint16(r.breedte);
        e.Diepte = qint16(r.diepte);
        e.Beslag = qint16(r.beslag);
        // Every filled row belongs to group 1.
        e.Groep = 1;
        e.MargeLinks = qint16(r.margeLinks);
        e.MargeRechts = qint16(r.margeRechts);
        e.MargeBoven = qint16(r.margeBoven);
        e.MargeOnder = qint16(r.margeOnder);
        e.BreedteCorrectie = r.bCorr;
        e.HoogteCorrectie = r.hCorr;
        e.DiepteCorrectie = r.dCorr;
        e.MaxBreedte = r.maxBreedte;
        e.MinBreedte = r.minBreedte;
        e.MinHoogte = r.minHoogte;
        e.Apparaatnummer = qint16(r.apparaat);
        // Whole-element equality, so one wrong margin or correction fails the row.
        EXPECT_EQ(cat.Rij(r.kind), e);
        // The reverse lookup must give back the same kind for the row's name.
        EXPECT_EQ(cat.SoortVanNaam(e.Naam), r.kind);
    }
}

TEST(OnderdelencatalogusTest, EveryListedKindIsFilledAndTheRestStaysEmpty)
{
    Onderdelencatalogus cat;
    // A catalogue that was never filled answers with an empty Element, not with stale data.
    EXPECT_EQ(cat.Rij(13), Element()); // nothing before start-up fills it
    cat.FillCatalogue();
    // A second fill must overwrite, not append, so the row count stays at 71.
    cat.FillCatalogue(); // filling twice changes nothing
    ASSERT_EQ(cat.Rijen().size(), 71);
    // These 37 kinds get a row; every other index from 0 to 70 must stay a default Element.
    const QList<int> gevuld = {0,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               21, 30, 34, 35, 38, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65};
    for (int kind = 0; kind < 71; ++kind) {
        SCOPED_TRACE(kind);
        const Element &e = cat.Rij(kind);
        if (gevuld.contains(kind)) {
            EXPECT_FALSE(e.Naam.isEmpty());
            EXPECT_FALSE(e.Besturing.isEmpty());
            EXPECT_EQ(e.Onderdeel, kind);
            EXPECT_EQ(e.Groep, 1);
            EXPECT_GT(e.Hoogte, 0);
            EXPECT_GT(e.Breedte, 0);
            EXPECT_EQ(e.Index, 0);
            EXPECT_EQ(e.Nummer, 0);
            EXPECT_EQ(e.Scharnieren, 0);
        } else {
            EXPECT_EQ(e, Element());
        }
    }
    // Indices just outside 0..70 give an empty Element instead of failing.
    EXPECT_EQ(cat.Rij(-1), Element());
    EXPECT_EQ(cat.Rij(71), Element());
    // "deur1g" only begins like a known name, and the lookup wants the whole name. Both it and an
    // empty name give -1.
    EXPECT_EQ(cat.SoortVanNaam(QStringLiteral("deur1g")), -1);
    EXPECT_EQ(cat.SoortVanNaam(QString()), -1);
}

TEST(OnderdelencatalogusTest, KindRanges)
{
    struct Case {
        int kind;
        bool front, attribute, fitting, construction;
    };
    // Each range is checked at both ends: fronts 0–29, attributes 30–39, fittings 50–59,
    // construction 60–69. The values -1, 40–49 and 70 fall in no range.
    const Case cases[] = {
        {-1, false, false, false, false}, {0, true, false, false, false},  {29, true, false, false, false},
        {30, false, true, false, false},  {39, false, true, false, false}, {40, false, false, false, false},
        {49, false, false, false, false}, {50, false, false, true, false}, {59, false, false, true, false},
        {60, false, false, false, true},  {69, false, false, false, true}, {70, false, false, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(IsVoorkant(c.kind), c.front);
        EXPECT_EQ(IsAttribuut(c.kind), c.attribute);
        EXPECT_EQ(IsInterieur(c.kind), c.fitting);
        EXPECT_EQ(IsConstructie(c.kind), c.construction);
    }
}

} // namespace

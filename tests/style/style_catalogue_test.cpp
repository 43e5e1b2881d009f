// Vocabulary lookups: captions against codes, top thickness rules, base kinds and the hardware columns.
#include "style/style_catalogue.h"
#include <gtest/gtest.h>

TEST(StyleCatalogueTest, CaptionsAndCodesTranslateBothWays)
{
    struct Case {
        const char *caption;
        const char *code;
        QString (*naarCode)(const QString &);
        QString (*naarCaption)(const QString &);
    };
    const Case cases[] = {
        {"Geprofileerd raamwerk met vlak paneel", "contra", DeurprofielCode, DeurprofielCaption},
        {"Geheel strak en vlak", "vlak", DeurprofielCode, DeurprofielCaption},
        {"Geprofileerd raamwerk met kussen paneel", "bossing", DeurprofielCode, DeurprofielCaption},
        {"Blad strak", "rechtblad", BladCode, BladCaption},
        {"Kaplijst", "koplijst", BladCode, BladCaption},
        {"Terugvallende strook", "inkeping", BladCode, BladCaption},
        {"Blad met schuine hoek", "kopschuin", BladCode, BladCaption},
        {"Plintlijst", "kopplint", BladCode, BladCaption},
        {"Oranje Glas", "oranjeglas", BladCode, BladCaption},
        {"Geen onderstel", "geenplint", OnderstelCode, OnderstelCaption},
        {"Blokpoot schuin afgevlakt", "blokpoten", OnderstelCode, OnderstelCaption},
        {"Bolpoot klein", "bolpotenklein", OnderstelCode, OnderstelCaption},
        {"Plintlijst", "hogeplint", OnderstelCode, OnderstelCaption},
        {"Plintlijst terugvallend", "invallendeplint", OnderstelCode, OnderstelCaption},
        {"Eiken", "eiken", HoutsoortCode, HoutsoortCaption},
        {"Grenen", "grenen", HoutsoortCode, HoutsoortCaption},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.naarCode(QString::fromUtf8(c.caption)), QString::fromUtf8(c.code));
        EXPECT_EQ(c.naarCaption(QString::fromUtf8(c.code)), QString::fromUtf8(c.caption));
    }
    // Codes are compared exactly: a capitalised code is not a code.
    EXPECT_EQ(DeurprofielCaption("Contra"), QString());
    EXPECT_EQ(OnderstelCode("plintlijst"), QString());
    // A code missing from the list gives an empty QString rather than a fallback caption.
    EXPECT_EQ(BladCaption("romantisch"), QString());
}

TEST(StyleCatalogueTest, ListPositionsMatchTheDialogLists)
{
    // Positions are zero-based indexes into each dialog list, and a code missing from the list
    // gives -1.
    EXPECT_EQ(HoutsoortPositie("eiken"), 0);
    EXPECT_EQ(HoutsoortPositie("grenen"), 1);
    EXPECT_EQ(HoutsoortPositie("mahonie"), -1);
    EXPECT_EQ(DeurprofielPositie("contra"), 0);
    EXPECT_EQ(DeurprofielPositie("vlak"), 3);
    EXPECT_EQ(OnderstelPositie("geenplint"), 0);
    EXPECT_EQ(OnderstelPositie("tapsepoten"), 7);
    EXPECT_EQ(OnderstelPositie("invallendeplint"), 9);
    // Hardware and hinge positions are looked up by caption, not by code, and the lookup is
    // case-sensitive.
    EXPECT_EQ(BeslagPositie("Geen beslag"), 0);
    EXPECT_EQ(BeslagPositie("RvS greep strak klein"), 8);
    EXPECT_EQ(ScharnierPositie("Keuken scharnieren"), 2);
    EXPECT_EQ(ScharnierPositie("keuken scharnieren"), -1);

    // The dialog order holds seven top captions. Each must resolve back to a top through its
    // caption, and none of them may be a glass code.
    const QList<QString> dialoog = Bladdialoogvolgorde();
    ASSERT_EQ(dialoog.size(), 7);
    EXPECT_EQ(dialoog.front(), "Geen blad");
    EXPECT_EQ(dialoog.back(), "Blad met schuine hoek");
    for (const QString &caption : dialoog) {
        SCOPED_TRACE(caption.toStdString());
        const Bladkeuze *b = ZoekBladCaption(caption);
        // ASSERT ends this iteration before a null result would be dereferenced on the next line.
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(IsGlasbladCode(b->Code));
    }
}

TEST(StyleCatalogueTest, FinishesFollowTheWood)
{
    // Finishes are listed per wood code. The index is a position in that wood's own list, so the
    // same index names a different finish for each wood.
    struct Case {
        const char *hout;
        int index;
        const char *caption;
        const char *code;
    };
    const Case cases[] = {
        {"grenen", 0, "Geloogd Grenen", "beitslak"},
        {"grenen", 2, "Grenen Rood", "oudrood"},
        {"eiken", 1, "Eiken Wit", "waswit"},
        {"eiken", 2, "Eiken Donker", "donkereiken"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // ZoekAfwerking and indexing the list returned by Afwerkingen must agree on the same
        // entry.
        const Afwerkingkeuze *a = ZoekAfwerking(c.hout, c.index);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(a->Code, QString::fromUtf8(c.code));
        EXPECT_EQ(Afwerkingen(c.hout).at(c.index).Code, QString::fromUtf8(c.code));
    }
    // Index 3 is past the end of the eiken list. "Eiken" shows that wood codes are case-sensitive.
    // An unknown wood gives an empty list rather than null.
    EXPECT_EQ(ZoekAfwerking("eiken", 3), nullptr);
    EXPECT_EQ(ZoekAfwerking("Eiken", 0), nullptr);
    EXPECT_TRUE(Afwerkingen("beuken").isEmpty());
}

TEST(StyleCatalogueTest, TopThicknessIsFixedOrResetWhenOutOfRange)
{
    // Bladdikte takes a top code and a typed thickness. It either keeps the typed value when it
    // lies in that code's range or replaces it with a default.
    struct Case {
        const char *code;
        double getypt;
        double verwacht;
    };
    // Worked cases: rechtblad keeps 1.0 and 4.0, so both ends of its range count, but it resets
    // 0.9 to 2.8. koplijst resets 2.9 to 5.5. kopplint resets 1.9 to 11. geenblad gives 0.
    // sierlijst and inkeping give 1.2, and glass gives 1.5, for both typed values shown.
    const Case cases[] = {
        {"rechtblad", 0.9, 2.8}, {"rechtblad", 1.0, 1.0}, {"rechtblad", 4.0, 4.0}, {"profiel", 4.1, 2.8},
        {"kopschuin", 3.3, 3.3}, {"koplijst", 2.9, 5.5},  {"koplijst", 9.0, 9.0},  {"kopplint", 1.9, 11},
        {"kopplint", 15, 15},    {"geenblad", 3.0, 0.0},  {"sierlijst", 2.0, 1.2}, {"inkeping", 0.0, 1.2},
        {"zwartglas", 2.8, 1.5}, {"geelglas", 1.0, 1.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.getypt));
        EXPECT_DOUBLE_EQ(Bladdikte(c.code, c.getypt), c.verwacht);
    }
}

TEST(StyleCatalogueTest, GlassTopsAreMarkedByTheirCaptionAndShowAColour)
{
    // Glass tops carry an optional display colour instead of a preview name.
    struct Case {
        const char *code;
        QColor kleur;
    };
    const Case cases[] = {{"zwartglas", QColor(37, 48, 49)},
                          {"witglas", QColor(252, 249, 237)},
                          {"roodglas", QColor(169, 7, 25)},
                          {"geelglas", QColor(253, 246, 91)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Bladkeuze *b = ZoekBlad(c.code);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(IsGlasbladCaption(b->Caption));
        // has_value is asserted first so that dereferencing the optional is valid.
        ASSERT_TRUE(b->Kleur.has_value());
        EXPECT_EQ(*b->Kleur, c.kleur);
        EXPECT_TRUE(b->Preview.isEmpty());
    }
    // Only a capital "Glas" ending marks glass; the context menu spells it lower case.
    EXPECT_FALSE(IsGlasbladCaption("Zwart glas"));
    EXPECT_FALSE(IsGlasbladCaption("Plintlijst"));
    // A non-glass top has no colour. Its Preview name can differ from its code: kopplint shows
    // koplijst and inkeping shows strook.
    EXPECT_FALSE(ZoekBlad("kopplint")->Kleur.has_value());
    EXPECT_EQ(ZoekBlad("kopplint")->Preview, "koplijst");
    EXPECT_EQ(ZoekBlad("inkeping")->Preview, "strook");
}

TEST(StyleCatalogueTest, ContextMenuCaptionsStandForTopCodes)
{
    // BladCode also accepts the context-menu captions. "Tussenstrook" maps to the same code as the
    // dialog caption "Terugvallende strook", and the lower-case "glas" captions still map to glass
    // codes.
    const std::pair<const char *, const char *> cases[] = {
        {"Tussenstrook", "inkeping"}, {"Zwart glas", "zwartglas"}, {"Blauw glas", "blauwglas"},
        {"Paars glas", "paarsglas"},  {"Geel glas", "geelglas"},
    };
    for (const auto &[caption, code] : cases) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(BladCode(caption), QString::fromUtf8(code));
        EXPECT_NE(ZoekBlad(code), nullptr);
    }
    // The menu has eight entries, and "Groen glas" is not one of them.
    EXPECT_EQ(Bladmenu().size(), 8);
    EXPECT_EQ(BladCode("Groen glas"), QString());
}

TEST(StyleCatalogueTest, BaseKindsSplitIntoPlinthsFeetAndNone)
{
    struct Case {
        const char *code;
        bool plint;
        bool poot;
    };
    // No code is both a plinth and a foot kind. "plint" is only a Preview name, not a base code,
    // so it is neither, and neither are geenplint and the empty string.
    const Case cases[] = {
        {"geenplint", false, false},      {"blokpoten", false, true},     {"blokken", false, true},
        {"rvspoten", false, true},        {"rvspotenklein", false, true}, {"bolpoten", false, true},
        {"bolpotenklein", false, true},   {"tapsepoten", false, true},    {"hogeplint", true, false},
        {"invallendeplint", true, false}, {"plint", false, false},        {"", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(IsPlintOnderstel(c.code), c.plint);
        EXPECT_EQ(IsPootOnderstel(c.code), c.poot);
    }
    // Base previews are names of their own, not the base codes.
    EXPECT_EQ(ZoekOnderstel("hogeplint")->Preview, "plint");
    EXPECT_EQ(ZoekOnderstel("geenplint")->Preview, "geenonderstel");
}

TEST(StyleCatalogueTest, HardwareColumnsFollowThePositionRule)
{
    // There are nine hardware entries. Position 0, "Geen beslag", holds 0 in both columns.
    ASSERT_EQ(Beslagen().size(), 9);
    EXPECT_EQ(Beslagen()[0].LadesKleppen, qint16(0));
    EXPECT_EQ(Beslagen()[0].Deuren, qint16(0));
    for (int p = 1; p <= 8; ++p) {
        SCOPED_TRACE(p);
        // The drawer/flap column is position plus 4, so position 8 gives 12. The door column is
        // position plus 14, so position 8 gives 22.
        EXPECT_EQ(Beslagen()[p].LadesKleppen, qint16(p + 4));
        // Recessed and label grips have no door version.
        if (p == 1 || p == 4) {
            EXPECT_FALSE(Beslagen()[p].Deuren.has_value());
        } else {
            EXPECT_EQ(Beslagen()[p].Deuren, qint16(p + 14));
        }
    }
    EXPECT_EQ(Beslagen()[6].Preview, "modernegreep");
    // A hinge's Waarde equals its position in the list, so positions and stored values are
    // interchangeable.
    for (int p = 0; p < Scharnieren().size(); ++p)
        EXPECT_EQ(Scharnieren()[p].Waarde, p);
}

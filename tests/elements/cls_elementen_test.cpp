// The element picture library: name rules, shared pictures, stored sizes, set lifecycle and previews.
#include "elements/cls_elementen.h"
#include "pictures/element_painters.h"
#include "pictures/picture_workshop.h"
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace
{

// One library for the read-only cases: painting every set is the slow part, so it is done once.
class ElementenTest : public ::testing::Test
{
  protected:
    // Runs once before all ElementenTest cases. The library and directory live in static pointers,
    // so they outlive the individual tests until TearDownTestSuite deletes them.
    static void SetUpTestSuite()
    {
        // QTemporaryDir removes its directory when it is destroyed, so deleting it in
        // TearDownTestSuite also removes the photographs.
        overrideDir = new QTemporaryDir;
        // Photographs for variants the painters never make: they show where a redirect really goes.
        for (const auto &[set, array, variant] :
             {std::tuple{"frmElementenEiken", "imgPlank", 6}, std::tuple{"frmElementenGrenen", "imgPlank", 6},
              std::tuple{"frmElementenEiken", "imgLade1", 5},
              std::tuple{"frmElementenGrenen", "imgLade1", 5}}) {
            QDir(overrideDir->path()).mkpath(QLatin1String(set));
            QImage img(4, 4, QImage::Format_ARGB32);
            // The fill depends on the variant (red 120 for variant 6, 100 for variant 5). The oak
            // and pine photographs of one variant therefore have identical pixels, and only object
            // identity can tell them apart.
            img.fill(QColor(variant * 20, 10, 10));
            // File names follow <set>/<array>_<variant>.png, for example
            // frmElementenEiken/imgPlank_6.png.
            img.save(overrideDir->filePath(QStringLiteral("%1/%2_%3.png").arg(set, array).arg(variant)));
        }
        // The library is built only after the photographs are saved, so it can find them.
        lib = new clsElementen(PictureOverrides(QStringList{overrideDir->path()}));
    }
    static void TearDownTestSuite()
    {
        // The library is deleted before the directory its overrides point into.
        delete lib;
        delete overrideDir;
    }
    static clsElementen *lib;
    static QTemporaryDir *overrideDir;
};
clsElementen *ElementenTest::lib = nullptr;
QTemporaryDir *ElementenTest::overrideDir = nullptr;

// One name lookup: the colour index passed to Getelement, the name, and the set, array and variant
// it must resolve to.
struct NameCase {
    qint16 kleur;
    const char *name;
    const char *set; // nullptr: the empty picture
    const char *array;
    int variant;
};

TEST_F(ElementenTest, NamesMapToTheirArrayAndVariant)
{
    // Some mappings here are not literal. "deurbossing1" resolves to imgDeur1, but
    // "eikendeurbossing6" to imgDeurbossing6. "openvak" resolves to imgOpenvak1, while
    // "openvakromantisch" resolves to imgOpenvak. Glass accepts colours 6 and 10 as variants.
    // Names are matched exactly: a capital letter, an unknown wood, a missing or out-of-range
    // number, and a negative colour all give the empty picture.
    const std::vector<NameCase> cases = {
        {0, "lade1", "frmElementenGrenen", "imgLade1", 0},
        {2, "eikenlade9", "frmElementenEiken", "imgLade9", 2},
        {1, "deurvlak5", "frmElementenDeurvlak", "imgDeur5", 1},
        {1, "eikendeurvlak3", "frmElementenEikenDeurvlak", "imgDeur3", 1},
        {2, "deurcontra7", "frmElementenDeurcontra", "imgDeur7", 2},
        {0, "eikendeurcontra5", "frmElementenEikenDeurcontra", "imgDeur5", 0},
        {1, "deurpen2", "frmElementenDeur", "imgDeurpen2", 1},
        {1, "eikendeurpen8", "frmElementenEikenDeur", "imgDeurpen8", 1},
        {0, "deurbossing1", "frmElementenDeur", "imgDeur1", 0},
        {2, "eikendeurbossing6", "frmElementenEikenDeur", "imgDeurbossing6", 2},
        // the panel picture serves three names per wood
        {1, "deurpen5", "frmElementenDeurcontra", "imgDeur5", 1},
        {1, "deurbossing5", "frmElementenDeurcontra", "imgDeur5", 1},
        {2, "blok", "frmElementenDeurcontra", "imgDeur5", 2},
        {2, "eikendeurpen5", "frmElementenEikenDeurcontra", "imgDeur5", 2},
        {0, "eikenblok", "frmElementenEikenDeurcontra", "imgDeur5", 0},
        {1, "deurcontradubbel2", "frmElementenDeurcontra", "imgContradubbel2", 1},
        {2, "eikendeurcontradubbel3", "frmElementenEikenDeurcontra", "imgContradubbel3", 2},
        {0, "deurpendubbel1", "frmElementenDeur", "imgPendubbel1", 0},
        {1, "eikendeurpendubbel2", "frmElementenEikenDeur", "imgPendubbel2", 1},
        // variant-0 rows ignore the colour
        {2, "tussenschot2", "frmElementenPlint", "imgTussenschot2", 0},
        {1, "eikentussenschot3", "frmElementenEikenPlint", "imgTussenschot3", 0},
        {2, "rvsver", "frmElementen", "imgRvsver", 0},
        {1, "rvspoot", "frmElementen", "imgRvsver", 0},
        {2, "rvspootklein", "frmElementen", "imgRvsver", 0},
        {1, "eikenrvspoot", "frmElementen", "imgRvsver", 0},
        {5, "rvshor", "frmElementen", "imgRvshor", 0},
        {1, "hogeplint1", "frmElementenPlint", "imgHogeplint1", 1},
        {2, "eikenkopplint2", "frmElementenEikenPlint", "imgKopplint2", 2},
        {0, "koplijst3", "frmElementenPlint", "imgKoplijst3", 0},
        {1, "eikenkopschuin1", "frmElementenEikenPlint", "imgKopschuin1", 1},
        {1, "openvak", "frmElementenGrenen", "imgOpenvak1", 1},
        {1, "openvakromantisch", "frmElementenGrenen", "imgOpenvak", 1},
        {2, "eikenopenvak", "frmElementenEiken", "imgOpenvak1", 2},
        {0, "eikenopenvakromantisch", "frmElementenEiken", "imgOpenvak", 0},
        {0, "ornament", "frmElementenGrenen", "imgOrnament", 0},
        {1, "plank1", "frmElementenGrenen", "imgPlank1", 1},
        {2, "eikenbolpootgroot", "frmElementenEiken", "imgBolpootgroot", 2},
        {1, "tapsepoot2", "frmElementenGrenen", "imgTapsepoot2", 1},
        {6, "glas", "frmElementenEiken", "imgGlas", 6},
        {6, "eikenglas", "frmElementenEiken", "imgGlas", 6},
        {10, "glas", "frmElementenEiken", "imgGlas", 10},
        {1, "tafelblad5", "frmElementenTafelblad", "imgBlad5", 1},
        {2, "eikentafelblad1", "frmElementenEikenTafelblad", "imgBlad1", 2},
        {1, "tafelbladkop13", "frmElementenTafel", "imgTafelbladkop13", 1},
        {0, "eikentafelbladkop2", "frmElementenEikenTafel", "imgTafelbladkop2", 0},
        // a glass colour on a plain name is served from the oak family, with that variant
        {6, "plank", "frmElementenEiken", "imgPlank", 6},
        {5, "lade1", "frmElementenEiken", "imgLade1", 5},
        // table legs are never redirected: stainless whatever the colour
        {2, "tafelpoot9", "frmElementen", "imgRvsver", 0},
        {5, "rvspoot", "frmElementen", "imgRvsver", 0}, // looked up as "eikenrvspoot"
        {5, "tafelpoot9", "frmElementen", "imgRvsver", 0},
        // the empty picture
        {0, "beukenlade1", nullptr, nullptr, 0},
        {5, "beukenlade1", nullptr, nullptr, 0},
        {0, "Lade1", nullptr, nullptr, 0},
        {0, "lade10", nullptr, nullptr, 0},
        {0, "deurpen", nullptr, nullptr, 0},
        {0, "kast", nullptr, nullptr, 0},
        {0, "", nullptr, nullptr, 0},
        {0, "tafelbladkop31", nullptr, nullptr, 0},
        {0, "eikentafelpoot2a", nullptr, nullptr, 0},
        {0, "eikentafelpoot5a", nullptr, nullptr, 0},
        {0, "eikenrvspootklein", nullptr, nullptr, 0},
        {3, "deurpen5", nullptr, nullptr, 0}, // no variant 3
        {2, "glas", nullptr, nullptr, 0},     // glass holds variants 4 to 10 only
        {-1, "lade1", nullptr, nullptr, 0},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.name)).arg(c.kleur).toStdString());
        // Every lookup is compared by identity with lib->picture, so a name that reached a
        // different array with equal pixels would still fail.
        const Picture got = lib->Getelement(c.kleur, QLatin1String(c.name));
        if (!c.set) {
            EXPECT_TRUE(got.isEmpty());
            continue;
        }
        const Picture expected = lib->picture(QLatin1String(c.set), QLatin1String(c.array), c.variant);
        // Asserting the target is non-empty makes each case check a picture that really exists,
        // not two failed lookups.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_TRUE(got.sameAs(expected));
    }
}

TEST_F(ElementenTest, RedirectGoesToTheOakFamilyNotThePineOne)
{
    // Both woods hold a variant-6 plank photograph with the same pixels, so only sameAs shows
    // which family the redirect reached.
    const Picture plank = lib->Getelement(6, "plank");
    EXPECT_FALSE(plank.sameAs(lib->picture("frmElementenGrenen", "imgPlank", 6)));
    EXPECT_TRUE(plank.sameAs(lib->picture("frmElementenEiken", "imgPlank", 6)));
    // Colour 3 is not yet a glass colour: a plain name stays pine (and has no variant 3).
    EXPECT_TRUE(lib->Getelement(3, "plank").isEmpty());
    // Colour 2 is an ordinary wood colour, so the plain name stays in the pine set.
    EXPECT_TRUE(lib->Getelement(2, "plank").sameAs(lib->picture("frmElementenGrenen", "imgPlank", 2)));
}

TEST_F(ElementenTest, TableLegTypesPerWood)
{
    // Types marked steel are expected to give the shared stainless picture, frmElementen/imgRvsver
    // variant 0, instead of a leg array.
    const char *steel = "";
    // Pine types 4, 6, 7 and 8 share imgTafelpoot9, type 5 uses imgTafelpoot7, and types 9 to 12
    // are stainless.
    const std::map<QString, const char *> pine = {{"1", "imgTafelpoot1"}, {"1a", "imgTafelpoot1a"},
                                                  {"2", "imgTafelpoot2"}, {"2a", "imgTafelpoot2a"},
                                                  {"3", "imgTafelpoot3"}, {"4", "imgTafelpoot9"},
                                                  {"5", "imgTafelpoot7"}, {"5a", "imgTafelpoot7a"},
                                                  {"6", "imgTafelpoot9"}, {"7", "imgTafelpoot9"},
                                                  {"8", "imgTafelpoot9"}, {"9", steel},
                                                  {"10", steel},          {"11", steel},
                                                  {"12", steel}};
    // Oak has no "a" types. Types 1, 6, 10 and 11 share imgTafelpoot1, type 9 uses imgTafelpoot11,
    // and types 2, 5, 8 and 12 are stainless.
    const std::map<QString, const char *> oak = {{"1", "imgTafelpoot1"},
                                                 {"2", steel},
                                                 {"3", "imgTafelpoot3"},
                                                 {"4", "imgTafelpoot4"},
                                                 {"5", steel},
                                                 {"6", "imgTafelpoot1"},
                                                 {"7", "imgTafelpoot9"},
                                                 {"8", steel},
                                                 {"9", "imgTafelpoot11"},
                                                 {"10", "imgTafelpoot1"},
                                                 {"11", "imgTafelpoot1"},
                                                 {"12", steel}};
    const Picture stainless = lib->picture("frmElementen", "imgRvsver", 0);
    // Pine names carry no prefix and oak names carry "eiken"; the oak leg set is spelled
    // frmElementenEikentafelpoten, with a lower-case t.
    for (const auto &[wood, table, set] :
         {std::tuple{QString(), &pine, "frmElementenTafelpoten"},
          std::tuple{QStringLiteral("eiken"), &oak, "frmElementenEikentafelpoten"}}) {
        for (const auto &[type, array] : *table) {
            SCOPED_TRACE((wood + "tafelpoot" + type).toStdString());
            // Colour 1 is used throughout, so a leg array is expected at variant 1; stainless
            // holds only variant 0.
            const Picture got = lib->Getelement(1, wood + "tafelpoot" + type);
            if (*array)
                EXPECT_TRUE(got.sameAs(lib->picture(set, array, 1)));
            else
                EXPECT_TRUE(got.sameAs(stainless));
        }
    }
}

TEST_F(ElementenTest, SamePictureIsTheSameObject)
{
    const Picture a = lib->Getelement(1, "deurpen5");
    const Picture b = lib->Getelement(1, "deurcontra5");
    const Picture c = lib->Getelement(1, "deurpen5");
    EXPECT_TRUE(a.sameAs(b));
    EXPECT_TRUE(a.sameAs(c));
    // Not a copy of the image either: the pixels are the very same memory.
    EXPECT_EQ(a.image().constBits(), c.image().constBits());
    // Colour 2 is another variant of the same array, so it must be another object.
    EXPECT_FALSE(a.sameAs(lib->Getelement(2, "deurpen5")));
    // Both names resolve to frmElementenEiken/imgGlas variant 6.
    EXPECT_TRUE(lib->Getelement(6, "glas").sameAs(lib->Getelement(6, "eikenglas")));
}

// Stored sizes in twips, array by array, and the variants each array holds.
struct ArrayCase {
    QString set;
    QString array;
    // The stored width and height, in twips.
    double w, h;
    // The variants that must exist; every other variant from 0 to 10 must return the empty
    // picture.
    std::vector<int> variants;
};

std::vector<ArrayCase> StoredArrays()
{
    const std::vector<int> wood = {0, 1, 2};
    std::vector<ArrayCase> all;
    // Pieces are numbered 1 to 9 row by row in a 3 by 3 grid. Corners take cw by ch, pieces 2 and
    // 8 run by ch, pieces 4 and 6 cw by side, and piece 5 run by side. For example, imgLade with
    // 150, 150, 1530, 1500 gives imgLade5 at 1530 by 1500.
    auto nine = [&](const char *set, const QString &base, double cw, double ch, double run, double side,
                    bool middle, double mw = 0, double mh = 0) {
        const double ws[3] = {cw, run, cw}, hs[3] = {ch, side, ch};
        for (int n = 1; n <= 9; ++n) {
            // Sets built without a middle hold only the eight border pieces, so piece 5 must be
            // empty there.
            if (n == 5 && !middle) continue;
            // A centre size is used only when mw is given. Oak door panels take 3435 by 3510
            // instead of the 4095 by 4260 the grid would give.
            const bool m = n == 5 && mw > 0;
            all.push_back(
                {set, base + QString::number(n), m ? mw : ws[(n - 1) % 3], m ? mh : hs[(n - 1) / 3], wood});
        }
    };
    for (const char *set : {"frmElementenGrenen", "frmElementenEiken"}) {
        // The wood is read from the set name; the few pieces below that differ per wood depend on
        // it.
        const bool oak = QString::fromLatin1(set).contains(QLatin1String("Eiken"));
        nine(set, "imgLade", 150, 150, 1530, 1500, true);
        all.push_back({set, "imgOpenvak", 1020, 9000, wood});
        all.push_back({set, "imgOpenvak1", 900, 9000, wood});
        all.push_back({set, "imgOrnament", 285, 630, wood});
        all.push_back({set, "imgPlank", 8700, 90, wood});
        all.push_back({set, "imgPlank1", 90, 8700, wood});
        all.push_back({set, "imgBlokpoot", 630, 855, wood});
        all.push_back({set, "imgBolpoot", 570, oak ? 405.0 : 450.0, wood});
        all.push_back({set, "imgBolpootgroot", 570, oak ? 405.0 : 435.0, wood});
        all.push_back({set, "imgTapsepoot1", oak ? 570.0 : 540.0, oak ? 570.0 : 540.0, wood});
        all.push_back({set, "imgTapsepoot2", oak ? 570.0 : 540.0, oak ? 570.0 : 540.0, wood});
    }
    // Glass exists only in the oak set and holds variants 4 to 10, not the three wood finishes.
    all.push_back({"frmElementenEiken", "imgGlas", 150, 150, {4, 5, 6, 7, 8, 9, 10}});
    nine("frmElementenDeurvlak", "imgDeur", 150, 150, 1500, 1530, true);
    nine("frmElementenEikenDeurvlak", "imgDeur", 150, 150, 1500, 1530, true);
    nine("frmElementenDeurcontra", "imgDeur", 660, 660, 1155, 4665, true);
    nine("frmElementenEikenDeurcontra", "imgDeur", 660, 660, 4095, 4260, true, 3435, 3510);
    // In the double panels, pieces 1 and 3 are the 660-twip ends and piece 2 takes the wood's run
    // length.
    for (const auto &[set, run] :
         {std::pair{"frmElementenDeurcontra", 1155.0}, {"frmElementenEikenDeurcontra", 4095.0}}) {
        all.push_back({set, "imgContradubbel1", 660, 825, wood});
        all.push_back({set, "imgContradubbel2", run, 825, wood});
        all.push_back({set, "imgContradubbel3", 660, 825, wood});
    }
    // The frame-only door sets have no middle piece.
    nine("frmElementenDeur", "imgDeurpen", 510, 510, 1455, 4965, false);
    nine("frmElementenDeur", "imgDeur", 285, 285, 585, 4095, false);
    nine("frmElementenEikenDeur", "imgDeurpen", 510, 510, 4395, 4560, false);
    nine("frmElementenEikenDeur", "imgDeurbossing", 330, 375, 3435, 3510, false);
    for (const auto &[set, run] :
         {std::pair{"frmElementenDeur", 1455.0}, {"frmElementenEikenDeur", 4395.0}}) {
        all.push_back({set, "imgPendubbel1", 510, 645, wood});
        all.push_back({set, "imgPendubbel2", run, 645, wood});
        all.push_back({set, "imgPendubbel3", 510, 645, wood});
    }
    // Each skirting family has three pieces. The ends are f.end wide and piece 2 runs f.run in
    // pine or f.oakRun in oak, for example imgKoplijst2 at 8340 in pine and 3450 in oak.
    for (const char *set : {"frmElementenPlint", "frmElementenEikenPlint"}) {
        const bool oak = QString::fromLatin1(set).contains(QLatin1String("Eiken"));
        struct Family {
            const char *base;
            double end, run, oakRun, h;
        };
        for (const Family &f :
             {Family{"imgHogeplint", 150, 8700, 3825, 570}, Family{"imgKopplint", 150, 8700, 3825, 570},
              Family{"imgKoplijst", 330, 8340, 3450, 330}, Family{"imgKopschuin", 510, 7980, 3135, 510}}) {
            for (int n = 1; n <= 3; ++n)
                all.push_back({set, QLatin1String(f.base) + QString::number(n),
                               n == 2 ? (oak ? f.oakRun : f.run) : f.end, f.h, wood});
        }
        // Partitions hold variant 0 only, which is why partition names ignore the colour.
        all.push_back({set, "imgTussenschot1", 900, 480, {0}});
        all.push_back({set, "imgTussenschot2", 2355, 480, {0}});
        all.push_back({set, "imgTussenschot3", 900, 480, {0}});
    }
    nine("frmElementenTafelblad", "imgBlad", 285, 285, 8430, 3720, true);
    nine("frmElementenEikenTafelblad", "imgBlad", 285, 285, 8505, 4110, true);
    // The numbered table-top edges share 1920 by 1245, and piece 2 runs 11310 twips.
    for (const char *set : {"frmElementenTafel", "frmElementenEikenTafel"}) {
        for (const char *a : {"imgTafelbladkop1", "imgTafelbladkop3", "imgTafelbladkop11",
                              "imgTafelbladkop13", "imgTafelbladkop21", "imgTafelbladkop23"})
            all.push_back({set, a, 1920, 1245, wood});
        all.push_back({set, "imgTafelbladkop2", 11310, 1245, wood});
    }
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot1", 1080, 6750, wood});
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot1a", 1080, 6750, wood});
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot2", 810, 6750, wood});
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot2a", 810, 6750, wood});
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot3", 900, 6750, wood});
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot7", 810, 3870, wood});
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot7a", 810, 3870, wood});
    all.push_back({"frmElementenTafelpoten", "imgTafelpoot9", 900, 3870, wood});
    all.push_back({"frmElementenEikentafelpoten", "imgTafelpoot1", 1080, 6750, wood});
    all.push_back({"frmElementenEikentafelpoten", "imgTafelpoot3", 810, 6750, wood});
    all.push_back({"frmElementenEikentafelpoten", "imgTafelpoot4", 630, 6750, wood});
    all.push_back({"frmElementenEikentafelpoten", "imgTafelpoot9", 630, 4410, wood});
    all.push_back({"frmElementenEikentafelpoten", "imgTafelpoot11", 810, 3870, wood});
    // The two stainless pictures are each other's transpose and hold variant 0 only.
    all.push_back({"frmElementen", "imgRvsver", 3000, 4875, {0}});
    all.push_back({"frmElementen", "imgRvshor", 4875, 3000, {0}});
    // All previews share the palette size. Sliding doors, open space and worktop hold two
    // variants; the others hold four.
    for (const char *set : {"frmPreviewelementen", "frmPreviewelementenEiken"}) {
        all.push_back({set, "imgDeuren", 2055, 1095, {0, 1, 2, 3}});
        all.push_back({set, "imgSchuifdeuren", 2055, 1095, {0, 1}});
        all.push_back({set, "imgLade", 2055, 1095, {0, 1, 2, 3}});
        all.push_back({set, "imgKlep", 2055, 1095, {0, 1, 2, 3}});
        all.push_back({set, "imgOpenruimte", 2055, 1095, {0, 1}});
        all.push_back({set, "imgRolluik", 2055, 1095, {0, 1, 2, 3}});
        all.push_back({set, "imgWerkblad", 2055, 1095, {0, 1}});
    }
    return all;
}

TEST_F(ElementenTest, EveryArrayAtItsStoredSizeWithExactlyItsVariants)
{
    size_t pictures = 0;
    for (const ArrayCase &c : StoredArrays()) {
        SCOPED_TRACE((c.set + " " + c.array).toStdString());
        // Variants run to 10 because glass goes that high.
        for (int variant = 0; variant <= 10; ++variant) {
            const Picture p = lib->picture(c.set, c.array, variant);
            const bool stored = std::find(c.variants.begin(), c.variants.end(), variant) != c.variants.end();
            // The suite's photographs add variants that the painted arrays do not hold, so they
            // would break the rule that each array holds exactly its variants.
            if ((c.array == "imgPlank" && variant == 6) || (c.array == "imgLade1" && variant == 5))
                continue; // the suite's own photographs
            // ASSERT_EQ ends the whole test at the first array whose variants differ.
            ASSERT_EQ(p.isEmpty(), !stored) << "variant " << variant;
            if (!stored) continue;
            ++pictures;
            EXPECT_DOUBLE_EQ(p.widthTwips(), c.w);
            EXPECT_DOUBLE_EQ(p.heightTwips(), c.h);
            // Painted at 7.5 twips per pixel, so grain and proportions are those of the stored size.
            EXPECT_EQ(p.image().width(), qRound(c.w / kTwipsPerPixel));
            EXPECT_EQ(p.image().height(), qRound(c.h / kTwipsPerPixel));
        }
    }
    // The review list holds exactly these pictures.
    EXPECT_EQ(size_t(lib->AllPictures().size()), pictures);
}

TEST_F(ElementenTest, FinishesLookAsTheirNamesSay)
{
    // Every second pixel in both directions is sampled. The lambda returns the mean red, green and
    // blue, and a luminance weighted 0.3, 0.59 and 0.11.
    auto mean = [](const Picture &p) {
        const QImage img = p.image().convertToFormat(QImage::Format_ARGB32);
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb c = img.pixel(x, y);
                r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
            }
        return std::tuple{r / n, g / n, b / n, (0.3 * r + 0.59 * g + 0.11 * b) / n};
    };
    // Pine: "Geloogd Grenen", "Creme Wit", "Grenen Rood"; oak: "Eiken Naturel", "Eiken Wit", "Eiken Donker".
    const auto [pr0, pg0, pb0, pl0] = mean(lib->Getelement(0, "deurcontra5"));
    const auto [pr1, pg1, pb1, pl1] = mean(lib->Getelement(1, "deurcontra5"));
    const auto [pr2, pg2, pb2, pl2] = mean(lib->Getelement(2, "deurcontra5"));
    EXPECT_GT(pl1, pl0);                  // cream is the lightest
    EXPECT_GT(pl0, pl2 + 30);             // red pine is much darker
    EXPECT_GT(pr2 - pb2, pr0 - pb0 + 40); // and red
    const auto [or0, og0, ob0, ol0] = mean(lib->Getelement(0, "eikendeurcontra5"));
    const auto [or1, og1, ob1, ol1] = mean(lib->Getelement(1, "eikendeurcontra5"));
    const auto [or2, og2, ob2, ol2] = mean(lib->Getelement(2, "eikendeurcontra5"));
    EXPECT_GT(ol1, ol0);      // white oak is lighter than natural
    EXPECT_LT(or1 - ob1, 40); // and nearly grey
    EXPECT_GT(or0 - ob0, 60); // natural oak is honey-coloured
    EXPECT_LT(ol2, ol0 - 70); // dark oak is dark
}

TEST_F(ElementenTest, ShapedPiecesAreCutOutAndBoardsAreSolid)
{
    // Shaped pieces must have a transparent corner and an opaque body.
    for (const char *name : {"bolpoot", "eikenbolpootgroot", "tapsepoot1", "ornament", "tafelpoot2",
                             "eikentafelpoot9", "tafelbladkop11", "eikentafelblad1"}) {
        SCOPED_TRACE(name);
        const QImage img = lib->Getelement(0, name).image();
        ASSERT_FALSE(img.isNull());
        // The rounded corner of the table top lies at its top left; the others stand on their foot.
        const bool top = QLatin1String(name) == QLatin1String("eikentafelblad1");
        // The corner checked is bottom left, (0, height - 1), except for the table top, which is
        // checked at (0, 0).
        EXPECT_EQ(qAlpha(img.pixel(0, top ? 0 : img.height() - 1)), 0) << "corner is see-through";
        // The body is checked at the horizontal middle, three quarters of the way down.
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() * 3 / 4)), 255)
            << "the piece itself is solid";
    }
    // For boards, every seventh pixel in both directions must be fully opaque; ASSERT stops at the
    // first gap.
    for (const char *name : {"deurcontra5", "eikenlade5", "plank", "hogeplint2", "rvsver", "eikenopenvak"}) {
        SCOPED_TRACE(name);
        const QImage img = lib->Getelement(0, name).image();
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                ASSERT_EQ(qAlpha(img.pixel(x, y)), 255);
    }
}

// How different neighbouring columns are, on average over the rows.
double ColumnStep(const QImage &a, int ax, const QImage &b, int bx)
{
    // Sums the absolute red, green and blue differences row by row and averages them. Only the
    // rows both images have are compared.
    double sum = 0;
    const int rows = std::min(a.height(), b.height());
    for (int y = 0; y < rows; ++y) {
        const QRgb p = a.pixel(ax, y), q = b.pixel(bx, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / rows;
}

TEST_F(ElementenTest, NeighbouringPiecesJoinWithoutASeam)
{
    // left piece | right piece, side by side as the controls lay them out.
    const std::vector<std::pair<const char *, const char *>> joins = {
        {"lade4", "lade5"},
        {"lade5", "lade6"},
        {"eikenlade1", "eikenlade2"},
        {"deurvlak2", "deurvlak3"},
        {"eikendeurvlak7", "eikendeurvlak8"},
        {"deurcontra1", "deurcontra2"},
        {"eikendeurcontra8", "eikendeurcontra9"},
        {"deurpen2", "deurpen3"},
        {"tafelblad5", "tafelblad6"},
        {"eikentafelblad4", "eikentafelblad5"},
        {"hogeplint1", "hogeplint2"},
        {"eikenkoplijst2", "eikenkoplijst3"},
        {"deurcontradubbel1", "deurcontradubbel2"},
        {"eikendeurpendubbel2", "eikendeurpendubbel3"}};
    // Each pair is laid side by side: the last column of the left piece meets the first column of
    // the right.
    for (const auto &[left, right] : joins) {
        SCOPED_TRACE(std::string(left) + " | " + right);
        // Checked in two finishes, colours 0 and 2, since the grain colour differs.
        for (qint16 kleur : {0, 2}) {
            const QImage a = lib->Getelement(kleur, left).image(), b = lib->Getelement(kleur, right).image();
            // The pieces must be equally tall to join along a whole edge.
            ASSERT_EQ(a.height(), b.height());
            const double across = ColumnStep(a, a.width() - 1, b, 0);
            const double within =
                (ColumnStep(a, a.width() - 2, a, a.width() - 1) + ColumnStep(b, 0, b, 1)) / 2;
            // The step across the join may be at most twice the step just inside the pieces plus
            // 6. For example, an inner step of 5 allows 16 across.
            EXPECT_LE(across, 2.0 * within + 6.0);
        }
    }
    // The romantic back repeats side by side: where one strip meets the next, the boards join exactly as
    // the two boards inside a strip do (a groove and a bead), not with an extra seam.
    const QImage strip = lib->Getelement(1, "openvakromantisch").image();
    // The two boards of a strip meet at its horizontal middle.
    const int half = strip.width() / 2;
    const double innerJoint = ColumnStep(strip, half - 1, strip, half);
    // Wrapping from the strip's last column to its first must step within 10% of the inner joint.
    EXPECT_NEAR(ColumnStep(strip, strip.width() - 1, strip, 0), innerJoint, 0.1 * innerJoint);
    const double besideJoint = ColumnStep(strip, half, strip, half + 1);
    // The step just beside a joint is compared the same way, with 4 extra for noise.
    EXPECT_NEAR(ColumnStep(strip, 0, strip, 1), besideJoint, 0.1 * besideJoint + 4.0);
}

TEST(ElementenLifecycle, StartSetsInOrderWithMessagesBetweenAndReleaseUnloads)
{
    clsElementen lib(PictureOverrides(QStringList{}));
    EXPECT_TRUE(lib.loadedSets().isEmpty()) << "nothing is painted before it is needed";
    QList<int> loadedAtPump;
    // MaakStartsetsGereed calls the callback after each set it makes. Recording the loaded count
    // then gives 1 to 8, one set per call.
    lib.MaakStartsetsGereed([&] { loadedAtPump << int(lib.loadedSets().size()); });
    EXPECT_EQ(lib.loadedSets(), clsElementen::StartSets());
    EXPECT_EQ(clsElementen::StartSets(),
              QStringList({"frmElementenGrenen", "frmElementenEiken", "frmElementenEikenDeur",
                           "frmElementenEikenDeurvlak", "frmElementenEikenDeurcontra", "frmElementenDeur",
                           "frmElementenDeurvlak", "frmElementenDeurcontra"}));
    EXPECT_EQ(loadedAtPump, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    // Table tops are not a start set.
    EXPECT_FALSE(lib.isLoaded("frmElementenTafelblad"));

    // The first table-top lookup loads its set on demand, bringing the count to 9.
    const Picture before = lib.Getelement(0, "tafelblad5");
    EXPECT_TRUE(lib.isLoaded("frmElementenTafelblad"));
    EXPECT_EQ(lib.loadedSets().size(), 9);

    lib.Release();
    EXPECT_TRUE(lib.loadedSets().isEmpty());
    EXPECT_FALSE(lib.isLoaded("frmElementenGrenen"));
    // Made again on next use: a new object with the same (deterministic) pixels.
    const Picture after = lib.Getelement(0, "tafelblad5");
    EXPECT_FALSE(after.sameAs(before));
    EXPECT_EQ(after.image(), before.image());
    // After Release, only the set actually used is made again.
    EXPECT_EQ(lib.loadedSets(), QStringList({"frmElementenTafelblad"}));
}

// Behind the start screen the sets the workers made are taken over one a call. A set nobody ordered is
// left to its first use rather than painted there, where it would hold up the window.
TEST(ElementenLifecycle, TakingOverWhatTheWorkersMadeNeverPaintsOnTheCallersThread)
{
    auto workshop = std::make_shared<PictureWorkshop>(PictureDiskCache(), 1);
    clsElementen lib(PictureOverrides(QStringList{}), workshop);
    // Before any order is placed, taking over returns false and loads nothing.
    EXPECT_FALSE(lib.NeemVolgendeSetOver()) << "nothing was ordered";
    EXPECT_TRUE(lib.loadedSets().isEmpty());

    lib.orderAllSets();
    // Waiting for the workshop lets the loop below see every finished set.
    workshop->waitForOrders();
    int genomen = 0;
    // The cap of 100 stops the loop if taking over never reported an end.
    while (genomen < 100 && lib.NeemVolgendeSetOver()) {
        ++genomen;
        EXPECT_EQ(lib.loadedSets().size(), genomen) << "one set a call";
    }
    QStringList besteld;
    // The expected list is every set from ElementSets except the preview sets, which are not
    // ordered here.
    for (const ElementSetInfo &info : ElementSets())
        if (!info.set.startsWith(QLatin1String("frmPreviewelementen"))) besteld << info.set;
    QStringList geladen = lib.loadedSets();
    // Both lists are sorted because the test does not fix the order in which sets are taken over.
    geladen.sort();
    besteld.sort();
    EXPECT_EQ(geladen, besteld);
}

TEST(ElementenOverrides, APhotographOnDiskReplacesThePaintedPicture)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("frmElementenGrenen");
    QImage photo(30, 40, QImage::Format_ARGB32);
    photo.fill(QColor(10, 200, 30));
    // This file name serves the name "lade5" at colour 1 in the pine set.
    ASSERT_TRUE(photo.save(dir.filePath("frmElementenGrenen/imgLade5_1.png")));
    clsElementen lib(PictureOverrides(QStringList{dir.path()}));
    const Picture p = lib.Getelement(1, "lade5");
    EXPECT_EQ(p.image().size(), photo.size());
    EXPECT_EQ(p.image().pixel(5, 5), photo.pixel(5, 5));
    // It stands in for the painted picture at the stored size, and is shared like any other.
    EXPECT_DOUBLE_EQ(p.widthTwips(), 1530);
    EXPECT_DOUBLE_EQ(p.heightTwips(), 1500);
    EXPECT_TRUE(p.sameAs(lib.Getelement(1, "lade5")));
    // Colour 0 has no photograph, so it stays painted at its own size.
    EXPECT_NE(lib.Getelement(0, "lade5").image().size(), photo.size());
}

TEST(ElementenPreviews, NamesSelectArraysOfBothWoodsFromTheSource)
{
    clsElementen lib(PictureOverrides(QStringList{}));
    std::map<QString, Picture> made;
    int calls = 0;
    // The source counts its calls and keeps each picture it returns under "set/array/variant". The
    // red channel is calls % 256, so the first 256 pictures differ.
    lib.setPreviewSource([&](const QString &set, const QString &array, int variant) {
        ++calls;
        const QString key = set + "/" + array + "/" + QString::number(variant);
        QImage img(274, 146, QImage::Format_ARGB32);
        img.fill(QColor(calls % 256, 0, 0));
        // The stored picture itself is returned, so later sameAs checks compare against what the
        // library received.
        return made[key] = Picture(img);
    });
    struct PreviewCase {
        qint16 index;
        const char *name;
        const char *key; // nullptr: no picture
    };
    // "eiken" selects the oak preview set, and the short names choose arrays, such as "deur" for
    // imgDeuren. Names must match exactly, and each index must be within that array's variants.
    const std::vector<PreviewCase> cases = {
        {2, "eikenklep", "frmPreviewelementenEiken/imgKlep/2"},
        {0, "deur", "frmPreviewelementen/imgDeuren/0"},
        {3, "eikendeur", "frmPreviewelementenEiken/imgDeuren/3"},
        {1, "schuifdeur", "frmPreviewelementen/imgSchuifdeuren/1"},
        {3, "lade", "frmPreviewelementen/imgLade/3"},
        {1, "eikenopenruimte", "frmPreviewelementenEiken/imgOpenruimte/1"},
        {2, "rolluik", "frmPreviewelementen/imgRolluik/2"},
        {1, "eikenwerkblad", "frmPreviewelementenEiken/imgWerkblad/1"},
        {0, "kast", nullptr},
        {0, "Deur", nullptr},
        {0, "deuren", nullptr},
        {0, "eiken", nullptr},
        {2, "schuifdeur", nullptr}, // sliding doors have two previews
        {4, "deur", nullptr},
        {-1, "deur", nullptr},
    };
    for (const PreviewCase &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        const Picture got = lib.getPreview(c.index, QLatin1String(c.name));
        if (!c.key) {
            EXPECT_TRUE(got.isEmpty());
            continue;
        }
        // A missing key means the source was never asked for that preview.
        ASSERT_TRUE(made.count(QLatin1String(c.key)));
        EXPECT_TRUE(got.sameAs(made[QLatin1String(c.key)]));
    }
    // No colour index and no redirect: a high index is just an index.
    EXPECT_TRUE(lib.getPreview(5, "klep").isEmpty());
    // Asked once per set, then shared.
    const int before = calls;
    // Asking twice must neither call the source again nor make a new object.
    EXPECT_TRUE(lib.getPreview(2, "eikenklep").sameAs(lib.getPreview(2, "eikenklep")));
    EXPECT_EQ(calls, before);
}

// A palette asks for four previews; only those are drawn. The rest follow one at a time when a caller
// spreads them out, a photograph still wins over the source, and what the source cannot draw is painted.
TEST(ElementenPreviews, EachPreviewIsDrawnWhenFirstAskedOrOneAtATime)
{
    QTemporaryDir fotos;
    ASSERT_TRUE(QDir(fotos.path()).mkpath("frmPreviewelementen"));
    QImage foto(274, 146, QImage::Format_ARGB32);
    foto.fill(Qt::green);
    // A photograph stands in for imgLade variant 1 of the pine previews.
    ASSERT_TRUE(foto.save(fotos.filePath("frmPreviewelementen/imgLade_1.png")));
    clsElementen lib(PictureOverrides(QStringList{fotos.path()}));
    QStringList gevraagd;
    lib.setPreviewSource([&](const QString &set, const QString &array, int variant) {
        gevraagd << set + "/" + array + "/" + QString::number(variant);
        // The source cannot draw roller shutters: the painters' picture stands in.
        if (array == "imgRolluik") return Picture();
        QImage img(274, 146, QImage::Format_ARGB32);
        img.fill(Qt::red);
        return Picture(img);
    });

    // The first palette lookup asks the source for that one preview only.
    EXPECT_FALSE(lib.getPreview(0, "deur").isEmpty());
    EXPECT_EQ(gevraagd, QStringList{"frmPreviewelementen/imgDeuren/0"});
    // The photograph answers without consulting the source.
    EXPECT_EQ(lib.getPreview(1, "lade").image().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(gevraagd.size(), 1) << "a photograph needs no drawing";
    const Picture rolluik = lib.getPreview(2, "rolluik");
    ASSERT_FALSE(rolluik.isEmpty());
    // The source returned nothing for roller shutters, so the painted picture is used; its centre
    // is not the source's red.
    EXPECT_NE(rolluik.image().pixelColor(137, 73), QColor(Qt::red));

    // The rest of the set, one per call, each asked of the source once; then nothing is left.
    int stappen = 0;
    // Each call finishes one more preview of the set and returns false once none is left. The cap
    // of 100 guards against a loop that never ends.
    while (lib.MaakVolgendePreviewGereed("frmPreviewelementen"))
        ASSERT_LT(++stappen, 100);
    EXPECT_GT(stappen, 10);
    // No key may appear twice, so each preview was asked of the source at most once.
    EXPECT_EQ(gevraagd.size(), QSet<QString>(gevraagd.begin(), gevraagd.end()).size())
        << gevraagd.join(' ').toStdString();
    EXPECT_FALSE(gevraagd.contains("frmPreviewelementen/imgLade/1"));
    EXPECT_TRUE(gevraagd.contains("frmPreviewelementen/imgKlep/3"));
    EXPECT_FALSE(gevraagd.contains("frmPreviewelementenEiken/imgKlep/3")) << "only the set asked for";
    const int na = gevraagd.size();
    EXPECT_FALSE(lib.getPreview(3, "klep").isEmpty());
    EXPECT_FALSE(lib.getPreview(1, "rolluik").isEmpty());
    // Previews finished earlier are served without asking the source again.
    EXPECT_EQ(gevraagd.size(), na);
    // The call applies only to preview sets; an element set returns false.
    EXPECT_FALSE(lib.MaakVolgendePreviewGereed("frmElementenGrenen")) << "not a preview set";
}

TEST(ElementenPreviews, WithoutASourceAPlaceholderOfTheRightSize)
{
    clsElementen lib(PictureOverrides(QStringList{}));
    for (const char *name :
         {"deur", "eikenschuifdeur", "lade", "eikenklep", "openruimte", "rolluik", "eikenwerkblad"}) {
        SCOPED_TRACE(name);
        const Picture p = lib.getPreview(1, QLatin1String(name));
        // Without a source, every preview name still gets a placeholder at the palette size.
        ASSERT_FALSE(p.isEmpty());
        EXPECT_DOUBLE_EQ(p.widthTwips(), 2055);
        EXPECT_DOUBLE_EQ(p.heightTwips(), 1095);
        EXPECT_EQ(p.image().size(), QSize(274, 146));
        // Something is drawn in the middle.
        EXPECT_GT(qAlpha(p.image().pixel(137, 73)), 0);
    }
}

} // namespace

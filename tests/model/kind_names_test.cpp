/*
 * Checks the mapping between element names, control array names, descriptions and array classes.
 * ArrayVoorNaam turns a name into its array; for "kop" and "pootje" the top and base settings
 * decide. NaamVoorArray turns an array and a glass number back into a name. Getomschrijving gives
 * a name's description, and BesturingsKlasse gives an array's class. One case runs every named row
 * of a filled Onderdelencatalogus through both directions, and another checks that
 * AlleBesturingsArrays lists no name twice.
 */
#include "model/kind_names.h"
#include "model/onderdelencatalogus.h"
#include <QSet>
#include <gtest/gtest.h>

namespace
{

// A door's digit picks imgDeurN and any letter after it is dropped, so "deur3h" gives imgDeur3; an
// unknown door such as "deur7" gives nothing. Fittings named part_host_index map by their part.
// Flap arrays are one behind the names: klep1 uses imgKlep and klep2 uses imgKlep1. Whole words
// must match, so "lade", "boeken", "plintje" and "openvak2" give an empty string.
TEST(KindNamesTest, ArrayForKindName)
{
    // Each case gives the name, the top setting, the base setting and the expected array, which is
    // empty when there is none. "kopbeitslak" follows "kop", and "geenblad" or an empty top
    // setting gives no top array.
    struct Case {
        const char *naam, *blad, *onderstel, *array;
    };
    const Case cases[] = {
        {"deur1", "", "", "imgDeur1"},
        {"deur3h", "", "", "imgDeur3"},
        {"deur6d", "", "", "imgDeur6"},
        {"deur7", "", "", ""},
        {"lade1", "", "", "imgLade1"},
        {"ladedossier", "", "", "imgLadedossier"},
        {"lade", "", "", ""},
        {"legplank_deur1_0", "", "", "imgLegplank"},
        {"glasplank_klep3_2", "", "", "imgGlasplank"},
        {"tussenschot", "", "", "imgTussenschot"},
        {"interieurlade_deur3_1", "", "", "imgInterieurlade"},
        {"uittrekla_werkblad1_0", "", "", "imgUittrekla"},
        {"draaiplateau_deur3_0", "", "", "imgDraaiplateau"},
        {"schuifplank_deur2_0", "", "", "imgSchuifplank"},
        {"klep1", "", "", "imgKlep"},
        {"klep2", "", "", "imgKlep1"},
        {"klep3g", "", "", "imgKlep2"},
        {"klep4g", "", "", "imgKlep3"},
        {"werkblad1", "", "", "imgWerkblad1"},
        {"werkblad2", "", "", "imgWerkblad2"},
        {"openvak", "", "", "imgOpenvak"},
        {"openvak1", "", "", "imgOpenvak1"},
        {"openvak2", "", "", ""},
        {"rolluikhor", "", "", "imgRolluikHorizontaal"},
        {"rolluikver", "", "", "imgRolluikVerticaal"},
        {"bovenstuk", "", "", "imgBovenstuk"},
        {"verbinding", "", "", "imgVerbinding"},
        {"achterkant", "", "", "imgAchterkant"},
        {"plint", "", "", "imgPlint"},
        {"plintje", "", "", ""},
        {"ornament", "", "", "imgOrnament"},
        {"sierlijst", "", "", "imgSierlijst"},
        {"audiotv", "", "", "picAudioTV"},
        {"computer", "", "", "picComputer"},
        {"extracomputer", "", "", "picExtraComputer"},
        {"boek", "", "", "picBoeken"},
        {"boeken", "", "", ""},
        // The top board follows the group's top setting.
        {"kop", "rechtblad", "", "imgKop"},
        {"kopbeitslak", "rechtblad", "", "imgKop"},
        {"kop", "rechtbladglas", "", "imgKop"},
        {"kop", "glas", "", "imgKop"},
        {"kop", "profiel", "", "imgKop1"},
        {"kop", "romantisch", "", "imgKop2"},
        {"kop", "sierlijst", "", "imgKop2"},
        {"kop", "koplijst", "", "imgKop2"},
        {"kop", "kopschuin", "", "imgKop2"},
        {"kop", "kopplint", "", "imgKop2"},
        {"kop", "geenblad", "", ""},
        {"kop", "", "blokpoten", ""},
        // Feet follow the base setting; only the exact name "pootje" does.
        {"pootje", "", "blokpoten", "imgPootje"},
        {"pootje", "", "bolpotenklein", "imgPootje1"},
        {"pootje", "", "bolpoten", "imgPootje2"},
        {"pootje", "", "blokken", "imgPootje3"},
        {"pootje", "", "rvspoten", "imgPootje4"},
        {"pootje", "", "rvspotenklein", "imgPootje5"},
        {"pootje", "", "tapsepoten", "imgPootje6"},
        {"pootje", "", "plint", ""},
        {"pootje", "rechtblad", "", ""},
        {"pootjes", "", "blokpoten", ""},
        {"", "rechtblad", "blokpoten", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " / " + c.blad + " / " + c.onderstel);
        EXPECT_EQ(ArrayVoorNaam(QString::fromLatin1(c.naam), QString::fromLatin1(c.blad),
                                QString::fromLatin1(c.onderstel)),
                  QString::fromLatin1(c.array));
    }
}

// The glass number picks a suffix that depends on the family. On doors 1 adds g, 2 adds r, 3 adds
// h and 4 adds d, while deur5 with 5 adds nothing. On flaps 1 adds g only from imgKlep2 up, and
// imgKlep3 with 2 gives plain klep4. Drawers, shelves, worktops and kop give the plain name for 1.
// Only the base variants of kop and pootje map back to a name, and no table array does.
TEST(KindNamesTest, KindNameOfArrayWithGlassSuffix)
{
    struct Case {
        const char *array;
        int glas;
        const char *naam;
    };
    const Case cases[] = {
        {"imgDeur1", 0, "deur1"},
        {"imgDeur1", 1, "deur1g"},
        {"imgDeur3", 3, "deur3h"},
        {"imgDeur4", 2, "deur4r"},
        {"imgDeur6", 4, "deur6d"},
        {"imgDeur5", 5, "deur5"},
        {"imgKlep", 1, "klep1"},
        {"imgKlep1", 1, "klep2"},
        {"imgKlep2", 0, "klep3"},
        {"imgKlep2", 1, "klep3g"},
        {"imgKlep3", 1, "klep4g"},
        {"imgKlep3", 2, "klep4"},
        {"imgLade1", 1, "lade1"},
        {"imgLadedossier", 0, "ladedossier"},
        {"imgLegplank", 1, "legplank"},
        {"imgInterieurlade", 0, "interieurlade"},
        {"imgWerkblad1", 1, "werkblad1"},
        {"imgOpenvak", 0, "openvak"},
        {"imgOpenvak1", 0, "openvak1"},
        {"imgRolluikHorizontaal", 0, "rolluikhor"},
        {"imgBovenstuk", 0, "bovenstuk"},
        {"imgKop", 1, "kop"},
        {"imgPootje", 0, "pootje"},
        {"picAudioTV", 0, "audiotv"},
        {"picBoeken", 0, "boek"},
        {"imgKop1", 0, ""},
        {"imgKop2", 0, ""},
        {"imgPootje1", 0, ""},
        {"imgPootje6", 0, ""},
        {"imgTafellade1", 0, ""},
        {"imgTafelblad2", 0, ""},
        {"Picture1", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.glas));
        EXPECT_EQ(NaamVoorArray(QString::fromLatin1(c.array), c.glas), QString::fromLatin1(c.naam));
    }
}

// Every named catalogue row must lead to its own Besturing and back to its name with glass 0, and
// that array must have a class.
TEST(KindNamesTest, EveryCatalogueKindLeadsToItsArrayAndBack)
{
    Onderdelencatalogus cat;
    cat.FillCatalogue();
    for (const Element &e : cat.Rijen()) {
        // Rows with an empty name are skipped.
        if (e.Naam.isEmpty()) continue;
        SCOPED_TRACE(e.Naam.toStdString());
        // Settings under which "kop" and "pootje" lead to the catalogue's own array.
        EXPECT_EQ(ArrayVoorNaam(e.Naam, QStringLiteral("rechtblad"), QStringLiteral("blokpoten")),
                  e.Besturing);
        EXPECT_EQ(NaamVoorArray(e.Besturing, 0), e.Naam);
        EXPECT_FALSE(BesturingsKlasse(e.Besturing).isEmpty());
    }
}

// A door's digit gives the count and kind, and its letter adds the glass phrase, so "deur4r" reads
// "2 inschuifdeuren met rookglas". An unknown letter or digit gives nothing, and so does "klep1g".
// Fittings are described by their part, with or without a host suffix, and both kop names share
// "blad". An empty or unknown name gives an empty string.
TEST(KindNamesTest, Descriptions)
{
    const std::pair<const char *, const char *> cases[] = {
        {"deur1", "deur"},
        {"deur2", "deur"},
        {"deur3", "2 deuren"},
        {"deur4", "2 inschuifdeuren"},
        {"deur5", "2 schuifdeuren"},
        {"deur6", "3 schuifdeuren"},
        {"deur1g", "deur met glas"},
        {"deur3g", "2 deuren met glas"},
        {"deur2h", "deur met glas en hout"},
        {"deur4r", "2 inschuifdeuren met rookglas"},
        {"deur6d", "3 schuifdeuren met ramen"},
        {"deur1x", ""},
        {"deur7", ""},
        {"lade1", "lade"},
        {"ladedossier", "dossierlade"},
        {"klep1", "klep1"},
        {"klep2", "uitschuifklep"},
        {"klep3", "uitzetklep"},
        {"klep4", "2 uitzetkleppen"},
        {"klep3g", "uitzetklep met glas"},
        {"klep4g", "2 uitzetkleppen met glas"},
        {"klep1g", ""},
        {"openvak", "open vak"},
        {"openvak1", "open vak zonder achterkant"},
        {"rolluikhor", "rolluik"},
        {"rolluikver", "rolluik"},
        {"bovenstuk", "bovenstuk"},
        {"werkblad1", "werkblad met laden"},
        {"werkblad2", "werkblad"},
        {"schuifplank_deur1_0", "uitschuifbare legplank"},
        {"legplank_deur3_1", "verstelbare legplank"},
        {"glasplank", "verstelbare glasplank"},
        {"tussenschot_openvak_0", "tussenschot"},
        {"interieurlade_deur1_0", "lade"},
        {"uittrekla_werkblad1_0", "uitschuifbaar werkblad"},
        {"draaiplateau_deur3_0", "tv draaiplateau"},
        {"audiotv", "audio/tv apparaat"},
        {"computer", "computer / monitor / box"},
        {"extracomputer", "printer/scanner/keyboard/muis"},
        {"boek", "boeken"},
        {"pootje", "pootje"},
        {"plint", "plint"},
        {"ornament", "ornament"},
        {"sierlijst", "sierlijst"},
        {"kop", "blad"},
        {"kopbeitslak", "blad"},
        {"achterkant", "kastdeel"},
        {"", ""},
        {"tafel", ""},
    };
    for (const auto &[naam, omschrijving] : cases)
        EXPECT_EQ(Getomschrijving(QString::fromLatin1(naam)), QString::fromUtf8(omschrijving)) << naam;
}

// Arrays share classes by family rather than each having its own. imgWerkblad2 and imgVerbinding
// share cntKlep with the flaps, imgKop1 shares cntPlint, and imgKop2 has cntKoplijst. Table arrays
// have classes even though no name maps to them. imgTafelpoot2, imgDeur7 and Picture1 give an
// empty class.
TEST(KindNamesTest, ArrayClasses)
{
    const std::pair<const char *, const char *> cases[] = {
        {"imgDeur1", "cntDeur"},
        {"imgDeur6", "cntDeur"},
        {"imgLade1", "cntLade"},
        {"imgInterieurlade", "cntLade"},
        {"imgTafellade1", "cntLade"},
        {"imgTafellade3", "cntLade"},
        {"imgKlep", "cntKlep"},
        {"imgWerkblad2", "cntKlep"},
        {"imgVerbinding", "cntKlep"},
        {"imgOpenvak1", "cntOpenvak"},
        {"imgBovenstuk", "cntRolluik"},
        {"imgKop", "cntPlank"},
        {"imgSierlijst", "cntPlank"},
        {"imgUittrekla", "cntWerkblad"},
        {"imgDraaiplateau", "cntWerkblad"},
        {"imgKop1", "cntPlint"},
        {"imgPlint", "cntPlint"},
        {"imgKop2", "cntKoplijst"},
        {"imgPootje", "cntPootje"},
        {"imgPootje6", "cntPootje"},
        {"imgAchterkant", "cntAchterkant"},
        {"imgOrnament", "cntOrnament"},
        {"picAudioTV", "cntAparatuur"},
        {"picExtraComputer", "cntAparatuur"},
        {"picBoeken", "cntBoek"},
        {"imgTafelpoot1", "cntTafelpoot"},
        {"imgTafelpoot4", "cntTafelpoot"},
        {"imgTafelblad1", "cntBlad"},
        {"imgTafelblad4", "cntBlad"},
        {"imgTafelstijl3", "cntBlad"},
        {"imgTafelpoot2", ""},
        {"imgDeur7", ""},
        {"Picture1", ""},
    };
    for (const auto &[array, klasse] : cases)
        EXPECT_EQ(BesturingsKlasse(QString::fromLatin1(array)), QString::fromLatin1(klasse)) << array;

    // Collecting the names in a set and comparing its size with the list's length finds any name
    // listed twice.
    QSet<QString> namen;
    for (const BesturingsArray &a : AlleBesturingsArrays())
        namen.insert(a.naam);
    EXPECT_EQ(namen.size(), AlleBesturingsArrays().size()) << "an array is listed twice";
}

} // namespace

/*
 * Tests ControlArrays, which builds one ControlArray per known name, all on one shared Picture1
 * sheet. The first test checks that the names match AlleBesturingsArrays and each class matches
 * BesturingsKlasse, with member 0 hidden on the sheet. The second checks that some names map to
 * classes they share, and that lookups by name give nullptr for an unknown name, for the sheet's
 * own name and for an empty one. The third checks the Aparaat value carried by member 0 and copied
 * into a loaded member.
 */
#include "elements/control_arrays.h"
#include "model/kind_names.h"
#include <gtest/gtest.h>

namespace
{

TEST(ControlArraysTest, EveryArrayHasItsClassAndAHiddenMemberZeroOnTheSheet)
{
    ControlArrays arrays;
    EXPECT_EQ(arrays.Picture1().typeName(), QStringLiteral("sheet"));
    EXPECT_EQ(arrays.Picture1().arrayName(), QStringLiteral("Picture1"));

    const QStringList namen = arrays.names();
    EXPECT_EQ(namen.size(), AlleBesturingsArrays().size());
    // Nothing is loaded yet, so the sheet holds exactly one child per array: its member 0.
    EXPECT_EQ(arrays.Picture1().children().size(), size_t(namen.size()));
    for (const QString &naam : namen) {
        SCOPED_TRACE(naam.toStdString());
        ControlArray *a = arrays.array(naam);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->typeName(), BesturingsKlasse(naam));
        ElementControl *nul = a->member(0);
        ASSERT_NE(nul, nullptr);
        EXPECT_EQ(nul->typeName(), a->typeName());
        EXPECT_FALSE(nul->Visible());
        EXPECT_EQ(nul->container(), &arrays.Picture1());
    }
}

TEST(ControlArraysTest, ArraysOfTheCabinetAndTableViews)
{
    ControlArrays arrays;
    // Name and expected class pairs; several names share one class, as the four imgTafelblad and
    // three imgTafelstijl names all give cntBlad.
    const std::pair<const char *, const char *> cases[] = {
        {"imgDeur3", "cntDeur"},           {"imgKlep", "cntKlep"},
        {"imgOpenvak1", "cntOpenvak"},     {"imgKop2", "cntKoplijst"},
        {"imgPootje6", "cntPootje"},       {"picBoeken", "cntBoek"},
        {"imgTafellade1", "cntLade"},      {"imgTafellade3", "cntLade"},
        {"imgTafelpoot1", "cntTafelpoot"}, {"imgTafelpoot3", "cntTafelpoot"},
        {"imgTafelpoot4", "cntTafelpoot"}, {"imgTafelblad1", "cntBlad"},
        {"imgTafelblad2", "cntBlad"},      {"imgTafelblad3", "cntBlad"},
        {"imgTafelblad4", "cntBlad"},      {"imgTafelstijl1", "cntBlad"},
        {"imgTafelstijl3", "cntBlad"},     {"imgTafelstijl4", "cntBlad"},
    };
    for (const auto &[naam, klasse] : cases) {
        ControlArray *a = arrays.array(QString::fromLatin1(naam));
        ASSERT_NE(a, nullptr) << naam;
        EXPECT_EQ(a->typeName(), QString::fromLatin1(klasse)) << naam;
    }
    // imgTafelpoot1, 3 and 4 exist but 2 does not, so a lookup of a missing name gives nullptr.
    EXPECT_EQ(arrays.array(QStringLiteral("imgTafelpoot2")), nullptr);
    // The sheet is reached only through Picture1(), not by name lookup.
    EXPECT_EQ(arrays.array(QStringLiteral("Picture1")), nullptr);
    EXPECT_EQ(arrays.array(QString()), nullptr);
}

TEST(ControlArraysTest, ApplianceArraysKnowWhatTheyShowAndPassItOn)
{
    ControlArrays arrays;
    // The empty strings are arrays whose members carry no Aparaat value.
    const std::pair<const char *, const char *> cases[] = {{"picAudioTV", "audiotv"},
                                                           {"picComputer", "computer"},
                                                           {"picExtraComputer", "extracomputer"},
                                                           {"picBoeken", ""},
                                                           {"imgDeur1", ""}};
    for (const auto &[naam, aparaat] : cases) {
        ControlArray *a = arrays.array(QString::fromLatin1(naam));
        ASSERT_NE(a, nullptr) << naam;
        EXPECT_EQ(a->member(0)->Aparaat(), QString::fromLatin1(aparaat)) << naam;
        // Load(4) on a fresh array must give the same value, since a loaded member copies member
        // 0.
        EXPECT_EQ(a->Load(4).Aparaat(), QString::fromLatin1(aparaat)) << naam;
    }
}

} // namespace

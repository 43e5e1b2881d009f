/*
 * Tests ControlArray, which at construction puts a hidden member 0 on the given container and then
 * loads and unloads further members by index. Each test gets a fresh sheet control and one array
 * hosted on it. FoutNummer runs a call and returns the number of any Fout it throws, so each error
 * case fits on one line. The tests cover copying member 0's settings at Load, the error numbers
 * for reloading, for unloading member 0 and for bad indexes, and a guest losing its container when
 * its host is unloaded.
 */
#include "core/fout.h"
#include "elements/control_array.h"
#include <functional>
#include <gtest/gtest.h>

namespace
{

class ControlArrayTest : public ::testing::Test
{
  protected:
    ElementControl sheet{QStringLiteral("sheet"), QStringLiteral("Picture1"), 0};
    // Built with &sheet, so member 0 and every loaded member become children of sheet; the unload
    // test counts on that when it expects three children after two loads.
    ControlArray deuren{QStringLiteral("imgDeur1"), QStringLiteral("cntDeur"), &sheet};
};

// Returns 0 when f throws nothing, so 0 means no error. A thrown Fout must also carry a non-empty
// description. Any other exception type passes through.
int FoutNummer(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Fout &fout) {
        EXPECT_FALSE(fout.Description.isEmpty());
        return fout.Number;
    }
    return 0;
}

TEST_F(ControlArrayTest, MemberZeroExistsHiddenOnTheSheet)
{
    ElementControl *nul = deuren.member(0);
    ASSERT_NE(nul, nullptr);
    EXPECT_EQ(nul->arrayName(), QStringLiteral("imgDeur1"));
    EXPECT_EQ(nul->typeName(), QStringLiteral("cntDeur"));
    EXPECT_EQ(nul->index(), 0);
    EXPECT_FALSE(nul->Visible());
    EXPECT_EQ(nul->container(), &sheet);
    // count is the number of loaded members and UBound is the highest loaded index; with only
    // member 0 these are 1 and 0.
    EXPECT_EQ(deuren.count(), 1);
    EXPECT_EQ(deuren.UBound(), 0);
    EXPECT_FALSE(deuren.isLoaded(1));
    EXPECT_EQ(deuren.member(1), nullptr);
}

TEST_F(ControlArrayTest, LoadedMemberCopiesMemberZerosSettings)
{
    ElementControl &nul = *deuren.member(0);
    nul.setSoort(7);
    nul.setKleur(2);
    nul.sethoutsoort(QStringLiteral("eiken"));
    nul.setBeslag(9);
    nul.setScharnieren(3);
    nul.setStatus(1);
    nul.setGlas(4);
    nul.setDetail(5);
    nul.setAparaat(QStringLiteral("computer"));
    nul.setEnabled(true);
    nul.setVisible(true);

    // Indexes may leave gaps: loading 3 with 1 and 2 absent gives count 2, UBound 3 and indexes
    // {0, 3}.
    ElementControl &drie = deuren.Load(3);
    EXPECT_EQ(&drie, deuren.member(3));
    EXPECT_EQ(drie.index(), 3);
    EXPECT_EQ(drie.arrayName(), QStringLiteral("imgDeur1"));
    EXPECT_EQ(drie.typeName(), QStringLiteral("cntDeur"));
    EXPECT_EQ(drie.Soort(), 7);
    EXPECT_EQ(drie.Kleur(), 2);
    EXPECT_EQ(drie.houtsoort(), QStringLiteral("eiken"));
    EXPECT_EQ(drie.Beslag(), 9);
    EXPECT_EQ(drie.Scharnieren(), 3);
    EXPECT_EQ(drie.Status(), 1);
    EXPECT_EQ(drie.Glas(), 4);
    EXPECT_EQ(drie.Detail(), 5);
    EXPECT_EQ(drie.Aparaat(), QStringLiteral("computer"));
    EXPECT_TRUE(drie.Enabled());
    EXPECT_FALSE(drie.Visible()); // never visible, whatever member 0 is
    EXPECT_EQ(drie.container(), &sheet);
    EXPECT_EQ(deuren.UBound(), 3);
    EXPECT_EQ(deuren.count(), 2);
    EXPECT_EQ(deuren.indexes(), (std::vector<int>{0, 3}));

    // Later changes of member 0 do not reach a member already loaded.
    nul.setGlas(0);
    EXPECT_EQ(drie.Glas(), 4);
}

TEST_F(ControlArrayTest, LoadingALoadedMemberIsError360)
{
    deuren.Load(1);
    ElementControl *een = deuren.member(1);
    een->setSoort(11);
    // A refused Load must leave the existing member 1 in place, with the same pointer and its
    // Soort of 11.
    try {
        deuren.Load(1);
        FAIL() << "no error";
    } catch (const Fout &f) {
        EXPECT_EQ(f.Number, 360);
        EXPECT_EQ(f.Description, QStringLiteral("Object al geladen"));
    }
    EXPECT_EQ(deuren.member(1), een); // the existing member stays
    EXPECT_EQ(een->Soort(), 11);
    // Member 0 counts as loaded, so loading it again also gives 360.
    EXPECT_EQ(FoutNummer([&] { deuren.Load(0); }), 360);
}

TEST_F(ControlArrayTest, UnloadDestroysAndAllowsLoadingAgain)
{
    deuren.Load(1);
    deuren.Load(2);
    // Member 0 plus the loaded members 1 and 2.
    ASSERT_EQ(sheet.children().size(), 3u);
    deuren.Unload(2);
    EXPECT_FALSE(deuren.isLoaded(2));
    EXPECT_EQ(deuren.UBound(), 1);
    EXPECT_EQ(sheet.children().size(), 2u); // gone from the sheet as well
    // Once unloaded, the index can be loaded again without error.
    EXPECT_NO_THROW(deuren.Load(2));

    // Member 0 cannot be unloaded: the call gives 362 and the member stays.
    EXPECT_EQ(FoutNummer([&] { deuren.Unload(0); }), 362);
    EXPECT_TRUE(deuren.isLoaded(0));
    // Unloading an index that was never loaded (5) and loading a negative index both give 340.
    EXPECT_EQ(FoutNummer([&] { deuren.Unload(5); }), 340);
    EXPECT_EQ(FoutNummer([&] { deuren.Load(-1); }), 340);
}

TEST_F(ControlArrayTest, HostedMemberSurvivesItsHostBeingUnloaded)
{
    ControlArray planken{QStringLiteral("imgLegplank"), QStringLiteral("cntPlank"), &sheet};
    ElementControl &deur = deuren.Load(1);
    ElementControl &plank = planken.Load(1);
    // The plank leaves the sheet and is hosted by a member of another array.
    plank.setContainer(&deur);
    // Unloading destroys the host. The guest survives it with a null container and can be placed
    // on the sheet again.
    deuren.Unload(1);
    EXPECT_EQ(plank.container(), nullptr);
    plank.setContainer(&sheet);
    EXPECT_EQ(plank.container(), &sheet);
}

} // namespace

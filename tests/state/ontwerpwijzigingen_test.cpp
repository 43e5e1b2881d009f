// The one owner of "modified" and of the open undo step: nested commands make one step named by the
// outermost, every way out of a command closes its step, and followers hear each change of state.
#include "state/ontwerpwijzigingen.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

class OntwerpwijzigingenTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        w.stapBegint = [this] { ++begonnen; };
        w.stapKlaar = [this](const QString &naam) { klaar.push_back(naam); };
    }
    Ontwerpwijzigingen w;
    int begonnen = 0;
    std::vector<QString> klaar;
};

TEST_F(OntwerpwijzigingenTest, NestedCommandsMakeOneStepNamedByTheOutermost)
{
    {
        Ongedaanstap plakken(w, QStringLiteral("plakken"));
        {
            Ongedaanstap plaatsen(w, QStringLiteral("plaatsen"));
            EXPECT_TRUE(w.StapOpen());
        }
        EXPECT_TRUE(klaar.empty()) << "the inner command does not end the step";
    }
    EXPECT_FALSE(w.StapOpen());
    EXPECT_EQ(begonnen, 1);
    ASSERT_EQ(klaar.size(), 1u);
    EXPECT_EQ(klaar[0], QStringLiteral("plakken"));
}

TEST_F(OntwerpwijzigingenTest, ACommandThatLearnsWhatItDidRenamesItsStep)
{
    {
        Ongedaanstap sleep(w, QStringLiteral("verplaatsen"));
        w.HernoemStap(QStringLiteral("verwijderen"));
    }
    // Outside a step there is nothing to rename, and the next step starts with its own name.
    w.HernoemStap(QStringLiteral("verwijderen"));
    {
        Ongedaanstap ander(w, QStringLiteral("maten wijzigen"));
    }
    EXPECT_EQ(klaar, (std::vector<QString>{QStringLiteral("verwijderen"), QStringLiteral("maten wijzigen")}));
}

TEST_F(OntwerpwijzigingenTest, AThrownCommandStillClosesItsStep)
{
    try {
        Ongedaanstap stap(w, QStringLiteral("in stijl zetten"));
        throw std::runtime_error("mislukt");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(w.StapOpen());
    ASSERT_EQ(klaar.size(), 1u);
    // A stray close never goes below zero and records nothing.
    w.SluitStap();
    EXPECT_EQ(klaar.size(), 1u);
    {
        Ongedaanstap volgende(w, QStringLiteral("plaatsen"));
    }
    EXPECT_EQ(klaar.size(), 2u);
}

TEST_F(OntwerpwijzigingenTest, FollowersHearOnlyRealChangesOfModified)
{
    int gehoord = 0;
    w.Volg([&] { ++gehoord; });
    EXPECT_FALSE(w.Gewijzigd());
    w.MarkeerGewijzigd();
    w.MarkeerGewijzigd();
    EXPECT_TRUE(w.Gewijzigd());
    EXPECT_EQ(gehoord, 1);
    w.ZetGewijzigd(false);
    EXPECT_FALSE(w.Gewijzigd());
    w.MarkeerOngewijzigd();
    EXPECT_EQ(gehoord, 2);
}

} // namespace

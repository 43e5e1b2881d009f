// A few hundred random user actions through the real windows, with the checks after each; and the
// checks themselves shown to catch a design that no longer holds together.
#include "elements/control_arrays.h"
#include "hoofdvenster_fixture.h"
#include "willekeurige_acties.h"
#include <QTemporaryDir>
#include <functional>

namespace
{
// Puts the seed and the action number first and the log tail on the lines after it, so a failed
// run's message holds all that a replay with the same seed needs.
std::string Verslag(quint32 zaad, const Sessieuitkomst &u)
{
    return QStringLiteral("zaad %1, actie %2: %3\n%4")
        .arg(zaad)
        .arg(u.acties)
        .arg(u.fout, u.logstaart.join(QLatin1Char('\n')))
        .toStdString();
}
} // namespace

TEST(WillekeurigeActies, ARandomSessionKeepsTheDesignWhole)
{
    const quint32 zaad = 20261214;
    QTemporaryDir werkmap;
    // A fixed seed makes every run do the same 300 actions; checking acties as well as geslaagd
    // shows that no broken check cut the session short.
    const Sessieuitkomst u = DraaiWillekeurigeSessie(zaad, 300, werkmap.path());
    EXPECT_TRUE(u.geslaagd) << Verslag(zaad, u);
    EXPECT_EQ(u.acties, 300) << Verslag(zaad, u);
}

class ControlesTest : public HoofdvensterTest
{
};

TEST_F(ControlesTest, EachCheckCatchesTheFaultItIsFor)
{
    BeginKastZonderStartscherm();
    ASSERT_NE(blad().plaatsen().PlaatsNieuwOnderdeel(15, 0, 600, 600, 0, 0, 0), nullptr);
    ASSERT_NE(blad().plaatsen().PlaatsNieuwOnderdeel(0, 0, 4000, 600, 0, 0, 0), nullptr);
    // A copy taken before any case changes the table, so each herstel can put the door's record
    // back exactly.
    const Element origineel =
        programma->Tabel.Slots()[programma->Tabel.FindSlot(QStringLiteral("deur3"), 0, false)];
    // The record of the door as it now stands (adding and removing records moves them).
    const auto record = [&](int index) -> Element & {
        // Looks the door up by name and by the index it has now; if the lookup fails, qMax keeps
        // it from reading at -1 and the EXPECT reports it.
        const int slot = programma->Tabel.FindSlot(origineel.Naam, index, false);
        EXPECT_GE(slot, 0);
        return programma->Tabel.Slots()[qMax(slot, 0)];
    };
    ElementControl *besturing =
        blad().besturingen().Getbesturing(origineel.Naam, origineel.Index, origineel.Groep);
    ASSERT_NE(besturing, nullptr);
    WillekeurigeGebruiker gebruiker(*programma, *venster, 1, dir.path());
    // The untouched design must pass first, or the contains() checks below could match a message
    // about some other fault.
    ASSERT_EQ(gebruiker.Controleer(), QString());

    struct Geval {
        const char *fout;
        std::function<void()> breek, herstel;
        const char *melding;
    };
    // Kept so the out-of-range case can put the control back where it was.
    const double links = besturing->Left();
    const Geval gevallen[] = {
        {"two records on one control", [&] { programma->Tabel.AddElement(origineel); },
         [&] { programma->Tabel.RemoveElement(origineel); }, "delen besturing"},
        {"a record whose control was never loaded", [&] { record(0).Index = 9; },
         [&] { record(9) = origineel; }, "heeft geen besturing"},
        {"a control past the representable range", [&] { besturing->setLeft(40000); },
         [&] { besturing->setLeft(links); }, "buiten het bereik"},
        {"a limit other than the one reading takes from the catalogue", [&] { record(0).MaxBreedte = 1; },
         [&] { record(0) = origineel; }, "teruggelezen element"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.fout);
        // Each case breaks one thing, expects the text that names that fault, then repairs it and
        // expects an empty result, so a repair that falls short fails in its own case.
        g.breek();
        EXPECT_TRUE(gebruiker.Controleer().contains(QLatin1String(g.melding)))
            << gebruiker.Controleer().toStdString();
        g.herstel();
        EXPECT_EQ(gebruiker.Controleer(), QString());
    }
}

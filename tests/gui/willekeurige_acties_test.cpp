// A few hundred random user actions through the real windows, with the checks after each; and the
// checks themselves shown to catch a design that no longer holds together.
#include "elements/control_arrays.h"
#include "hoofdvenster_fixture.h"
#include "willekeurige_acties.h"
#include <QTemporaryDir>
#include <functional>

namespace
{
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
    Element &eerste = programma->Tabel.Slots()[programma->Tabel.FindSlot(QStringLiteral("deur3"), 0, false)];
    ElementControl *besturing = blad().besturingen().Getbesturing(eerste.Naam, eerste.Index, eerste.Groep);
    ASSERT_NE(besturing, nullptr);
    WillekeurigeGebruiker gebruiker(*programma, *venster, 1, dir.path());
    ASSERT_EQ(gebruiker.Controleer(), QString());

    struct Geval {
        const char *fout;
        std::function<void()> breek, herstel;
        const char *melding;
    };
    const Element origineel = eerste;
    const double links = besturing->Left();
    const Geval gevallen[] = {
        {"two records on one control", [&] { programma->Tabel.AddElement(origineel); },
         [&] { programma->Tabel.RemoveElement(origineel); }, "delen besturing"},
        {"a record whose control was never loaded", [&] { eerste.Index = 9; }, [&] { eerste = origineel; },
         "heeft geen besturing"},
        {"a control past the representable range", [&] { besturing->setLeft(40000); },
         [&] { besturing->setLeft(links); }, "buiten het bereik"},
        {"a limit other than the one reading takes from the catalogue", [&] { eerste.MaxBreedte = 1; },
         [&] { eerste = origineel; }, "teruggelezen element"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.fout);
        g.breek();
        EXPECT_TRUE(gebruiker.Controleer().contains(QLatin1String(g.melding)))
            << gebruiker.Controleer().toStdString();
        g.herstel();
        EXPECT_EQ(gebruiker.Controleer(), QString());
    }
}

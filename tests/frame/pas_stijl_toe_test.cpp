// Applying a chosen style to a styled design: the style values, the elements and their controls, and the
// frame built again.
#include "elements/element_control.h"
#include "frame/frame_removal.h"
#include "frame/pas_stijl_toe.h"
#include "frame_fixture.h"
#include "style/stijlkeuze.h"

namespace
{
// Makes QStrings from UTF-8 literals, used for choice texts and typed values such as "12,3".
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class PasStijlToeTest : public FrameFixture
{
  protected:
    // A door over a drawer in group 1, styled with the new-design style and a built frame.
    void SetUp() override
    {
        // A door and a drawer under it; the frame is built and the sheet marked styled, so every
        // test starts from a built frame.
        deur = plaats(13, 3000, 1000, 1500, 1350);
        lade = plaats(0, 3000, 2600, 450, 1350);
        ASSERT_NE(deur, nullptr);
        ASSERT_NE(lade, nullptr);
        bouw();
        blad.ZetGestyled(true);
        ASSERT_TRUE(FrameGebouwd(blad));
    }
    // A style choice read from the current style, the table's slots and whether the frame is
    // built, opened at step stap.
    Stijlkeuze open(int stap)
    {
        return Stijlkeuze::VanOntwerp(p.Stijl, p.Tabel.Slots(), FrameGebouwd(blad), stap);
    }
    void pasToe(const Stijlkeuze &k, int stap)
    {
        // Applies what the choice holds for stap; each busy report goes into bezig and any sheet
        // message fails the test.
        PasStijlToe(blad, k.Toepassen(stap), [this](bool b) { bezig.push_back(b); });
        for (const Bladmelding &m : meldingen)
            ADD_FAILURE() << m.tekst.toStdString();
    }
    const Element &record(ElementControl *c)
    {
        // The copy is static; each call overwrites it and returns a reference to it, so a returned
        // record is only good until the next call.
        static Element e;
        e = blad.besturingen().ElementVan(*c);
        return e;
    }

    ElementControl *deur = nullptr;
    ElementControl *lade = nullptr;
};

TEST_F(PasStijlToeTest, ANewBaseGivesTheNewFeetAndSizesAndTheFrameIsBuiltAgain)
{
    ASSERT_FALSE(constructie(QStringLiteral("plint")).isEmpty()); // the new design stands on a plinth
    Stijlkeuze k = open(4);
    k.KiesOnderstel(S("RvS poot groot"));
    k.Typ(Maatveld::Onderstelhoogte, S("12,3"));
    pasToe(k, 4);

    const Groepsstijl &g = p.Stijl.Groep(1);
    EXPECT_EQ(g.Onderstel, QStringLiteral("rvspoten"));
    // Each foot record carries the same 369 height and Soort 4.
    EXPECT_EQ(g.Hoogtepoten, 369); // 12,3 cm x 30
    EXPECT_TRUE(constructie(QStringLiteral("plint")).isEmpty());
    const QList<Element> poten = constructie(QStringLiteral("pootje"));
    ASSERT_GE(poten.size(), 2);
    for (const Element &e : poten) {
        EXPECT_EQ(e.Soort, 4);
        EXPECT_EQ(e.Hoogte, 369);
    }
    EXPECT_EQ(constructie(QStringLiteral("achterkant")).size(), 1);
    EXPECT_TRUE(FrameGebouwd(blad));
    EXPECT_EQ(p.Modus(), Ontwerpmodus::Wijzigen);
    // Applying reports busy on and off twice in a row.
    EXPECT_EQ(bezig, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PasStijlToeTest, BallFeetKeepTheirOwnPlinthHeight)
{
    Stijlkeuze k = open(4);
    k.KiesOnderstel(S("Bolpoot groot"));
    pasToe(k, 4);
    const Groepsstijl &g = p.Stijl.Groep(1);
    // Ball feet bring plinth height 105 and foot sizes 270 and 255 of their own.
    EXPECT_EQ(g.Hoogteplint, 105);
    EXPECT_EQ(g.Hoogtepoten, 270);
    EXPECT_EQ(g.Breedtepoten, 255);
    const QList<Element> plint = constructie(QStringLiteral("plint"));
    ASSERT_EQ(plint.size(), 1);
    EXPECT_EQ(plint.first().Hoogte, 105);
}

TEST_F(PasStijlToeTest, WoodAndFinishReachEveryControl)
{
    p.Stijl.Houtsoort = QStringLiteral("grenen");
    p.Stijl.Kleurindex = 2;
    p.Stijl.Kleurnaam = S("Grenen Rood");
    Stijlkeuze k = open(1);
    k.KiesHoutsoort(S("Eiken"));
    pasToe(k, 1);

    EXPECT_EQ(p.Stijl.Houtsoort, QStringLiteral("eiken"));
    // Kleurindex 2 is kept across the wood change, and the finish becomes donkereiken.
    EXPECT_EQ(p.Stijl.Kleurindex, 2);
    EXPECT_EQ(p.Stijl.Afwerking, QStringLiteral("donkereiken"));
    EXPECT_EQ(p.Stijl.Stijlregel(), S("Huidige Stijl: Eiken met een Eiken Donker afwerking"));
    for (ElementControl *c : {deur, lade}) {
        EXPECT_EQ(c->houtsoort(), QStringLiteral("eiken"));
        EXPECT_EQ(c->Kleur(), 2);
    }
    const auto kast = deel(QStringLiteral("achterkant"), 0);
    ASSERT_TRUE(kast);
    // The carcass control, looked up in group 1, must get the new wood and colour too, not only
    // the door and drawer.
    ElementControl *kastControl = blad.besturingen().Getbesturing(kast->Naam, kast->Index, 1);
    ASSERT_NE(kastControl, nullptr);
    EXPECT_EQ(kastControl->houtsoort(), QStringLiteral("eiken"));
    EXPECT_EQ(kastControl->Kleur(), 2);
}

TEST_F(PasStijlToeTest, ProfileHardwareAndHingesReachRecordsAndControls)
{
    Stijlkeuze k = open(2);
    k.KiesDeurprofiel(S("Geheel strak en vlak"));
    pasToe(k, 2);
    EXPECT_EQ(p.Stijl.Groep(1).Deurprofiel, QStringLiteral("vlak"));
    // After a profile change the door's control and its record must agree on Soort.
    EXPECT_EQ(deur->Soort(), record(deur).Soort);
    EXPECT_GE(deur->Soort(), 18); // the vlak block of doors

    k = open(7);
    k.KiesBeslag(S("Ring"));
    pasToe(k, 7);
    // Choosing Ring gives the drawer Beslag 7 and the door 17, in both record and control.
    EXPECT_EQ(record(lade).Beslag, 7);
    EXPECT_EQ(lade->Beslag(), 7);
    EXPECT_EQ(record(deur).Beslag, 17);
    EXPECT_EQ(deur->Beslag(), 17);

    k = open(9);
    k.KiesScharnier(S("RvS scharnieren"));
    pasToe(k, 9);
    // Hinges reach both the door's record and its control.
    EXPECT_EQ(record(deur).Scharnieren, 1);
    EXPECT_EQ(deur->Scharnieren(), 1);
}

TEST_F(PasStijlToeTest, TopSizesAndCrownGoIntoTheGroupAndTheOldCrownTextIsCleared)
{
    p.Stijl.Koptekst = QStringLiteral("Oud");
    p.Stijl.Kopkleur = 255;
    Stijlkeuze k = open(3);
    k.KiesBlad(S("Kaplijst"));
    k.Typ(Maatveld::Bladdikte, S("6,27"));
    k.ZetTijdloos(true);
    pasToe(k, 3);

    const Groepsstijl &g = p.Stijl.Groep(1);
    EXPECT_EQ(g.Blad, QStringLiteral("koplijst"));
    EXPECT_EQ(g.Hoogteblad, 188); // 6,27 cm x 30 = 188,1
    EXPECT_EQ(g.Tijdloos, QStringLiteral("1"));
    // The chosen top brings a front overhang of 6.3 and none at the back; the old Koptekst and
    // Kopkleur are cleared, and the crown adds two ornaments.
    EXPECT_DOUBLE_EQ(g.Overstekvoorkant, 6.3);
    EXPECT_DOUBLE_EQ(g.Overstekachterkant, 0);
    EXPECT_TRUE(p.Stijl.Koptekst.isEmpty());
    EXPECT_EQ(p.Stijl.Kopkleur, 0);
    EXPECT_EQ(constructie(QStringLiteral("ornament")).size(), 2);
}

TEST_F(PasStijlToeTest, FrameSizesWidenTheCarcass)
{
    const auto voor = deel(QStringLiteral("achterkant"), 0);
    ASSERT_TRUE(voor);
    Stijlkeuze k = open(6);
    k.Typ(Maatveld::Breedtestijlzijkantlinks, S("10"));
    pasToe(k, 6);
    EXPECT_DOUBLE_EQ(p.Stijl.Groep(1).Breedtestijlzijkantlinks, 10.0);
    const auto na = deel(QStringLiteral("achterkant"), 0);
    ASSERT_TRUE(na);
    // The expected growth takes the left stile as 5.4 before; the carcass widens by the 4.6
    // difference converted with Twips.
    EXPECT_EQ(na->Breedte - voor->Breedte, Twips(10.0 - 5.4));
}
} // namespace

#include "blad_fixture.h"
#include "elements/element_control.h"
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "model/kind_names.h"
#include "sheet/interieur.h"
#include "sheet/maatpaneel.h"
#include "sheet/onderdeel_opdrachten.h"
#include <QBuffer>
#include <functional>

namespace
{

class OpdrachtenTest : public BladFixture
{
  protected:
    Onderdeelopdrachten &opdrachten() { return blad.opdrachten(); }

    // A left click at (x, y) in the control's own twips: selects it and shows its handles.
    void klik(ElementControl &c, double x = 50, double y = 50)
    {
        blad.slepen().ElementMouseDown(c, Qt::LeftButton, false, x, y);
        blad.slepen().ElementMouseUp(c, Qt::LeftButton, false, x, y);
    }
    int aantal(const QString &naam) const
    {
        int n = 0;
        for (const Element &e : p.Tabel.Slots())
            if (e.Naam == naam) ++n;
        return n;
    }
};

// ---- Open and close ----

TEST_F(OpdrachtenTest, OpeningShowsThePanelThatWasClicked)
{
    struct Geval {
        const char *wat;
        int k;
        double x; // last mouse-down, control twips; the doors are 2700 and 3600 wide
        double y;
        qint16 status;
    };
    const Geval gevallen[] = {
        {"three sliding doors near the right edge", 21, 3500, 500, 3},
        {"three sliding doors, just inside the right third", 21, 2500, 500, 3},
        {"three sliding doors, middle third", 21, 1800, 500, 2},
        {"three sliding doors, just inside the middle third", 21, 1300, 500, 2},
        {"three sliding doors, just inside the left third", 21, 1100, 500, 1},
        {"three sliding doors, left third", 21, 300, 500, 1},
        {"three sliding doors, clicked below them", 21, 3500, 1600, 1},
        {"two sliding doors, right half", 20, 2000, 500, 2},
        {"two sliding doors, left half", 20, 1000, 500, 1},
        {"two sliding doors, just right of the middle", 20, 1400, 500, 2},
        {"two sliding doors, just left of the middle", 20, 1300, 500, 1},
        {"two sliding doors, clicked beside them", 20, 2800, 500, 1},
        {"double door", 15, 2500, 500, 1},
        {"worktop", 19, 100, 100, 1},
        {"roller shutter", 9, 100, 100, 1},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        ElementControl *c = plaats(g.k, 3000, 1000);
        ASSERT_NE(c, nullptr);
        klik(*c, 50, 50);
        // The mouse-down that counts is the last one, wherever it fell.
        blad.Startpunt = QPointF(g.x, g.y);
        opdrachten().Open();
        EXPECT_EQ(c->Status(), g.status);
        EXPECT_TRUE(p.Tabel.Geopend(g.k, c->index()));

        opdrachten().Sluit();
        EXPECT_EQ(c->Status(), 0);
        EXPECT_FALSE(p.Tabel.Geopend(g.k, c->index()));
    }
}

TEST_F(OpdrachtenTest, ComponentsThatDoNotOpenStayAsTheyAre)
{
    for (int k : {0, 5, 11}) { // drawer, open compartment, top section
        SCOPED_TRACE(k);
        ElementControl *c = plaats(k, 3000, 1000);
        ASSERT_NE(c, nullptr);
        klik(*c);
        opdrachten().Open();
        EXPECT_EQ(c->Status(), 0);
        p.Wijzigingen().MarkeerOngewijzigd();
        opdrachten().Sluit();
        EXPECT_EQ(c->Status(), 0);
    }
}

TEST_F(OpdrachtenTest, OpeningAndClosingShowAndHideTheShelves)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    ElementControl *plank = voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54);
    ASSERT_NE(plank, nullptr);
    klik(*deur);
    opdrachten().Sluit();
    EXPECT_FALSE(plank->Visible());
    opdrachten().Open();
    EXPECT_TRUE(plank->Visible());
}

// ---- Delete ----

// A double door with a shelf and a television on it, and a second door with its own shelf.
class VerwijderTest : public OpdrachtenTest
{
  protected:
    void SetUp() override
    {
        deur = plaats(15, 3000, 1000, 1500, 2700);
        plank = voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54);
        plaats(30, 3200, 1100, 0, 0, 3);
        andere = plaats(15, 7000, 1000, 1500, 2700);
        andereplank = voegInterieurToe(QStringLiteral("legplank_deur3_1"), 50, 1, 84, 700, 2532, 54);
        ASSERT_EQ(andere, member("imgDeur3", 1));
        ASSERT_EQ(slot(QStringLiteral("audiotv"), 0)->Ouder, QStringLiteral("deur3"));
        nummer = slot(QStringLiteral("deur3"), 0)->Nummer;
        ASSERT_GT(nummer, 0);
    }
    ElementControl *deur = nullptr, *plank = nullptr, *andere = nullptr, *andereplank = nullptr;
    qint16 nummer = 0;
};

TEST_F(VerwijderTest, DeletingADoorTakesItsShelvesAndAttributesAlongAndFreesItsNumber)
{
    klik(*deur);
    blad.opdrachten().Open();
    p.Wijzigingen().MarkeerOngewijzigd();
    opdrachten().Verwijder();

    EXPECT_TRUE(p.Gewijzigd());
    EXPECT_EQ(slot(QStringLiteral("deur3"), 0), nullptr);
    EXPECT_EQ(slot(QStringLiteral("legplank_deur3_0"), 0), nullptr);
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0), nullptr);
    EXPECT_FALSE(p.Tabel.Bezet(15, 0));
    EXPECT_FALSE(p.Tabel.Bezet(30, 0));
    EXPECT_FALSE(p.Tabel.Geopend(15, 0));
    EXPECT_FALSE(p.Tabel.Nummers(nummer));
    EXPECT_FALSE(deur->Visible());
    EXPECT_EQ(deur->rect().topLeft(), QPointF(0, 0));
    EXPECT_FALSE(plank->Visible());
    EXPECT_FALSE(member("picAudioTV", 0)->Visible());
    // Member 0 of the shelves lives on: back on the sheet, no longer inside the deleted door.
    EXPECT_EQ(plank->container(), &p.Besturingen().Picture1());

    // The selection went to the sheet; label, handles and inner sizes are cleared.
    EXPECT_EQ(blad.Geselecteerd(), &p.Besturingen().Picture1());
    EXPECT_FALSE(blad.HandlesZichtbaar());
    EXPECT_TRUE(blad.Onderdeellabel().isEmpty());
    for (const QString &m : blad.Paneel().Maten)
        EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(blad.Paneel().MeubelBreedte, QStringLiteral("90,0"));

    // The other door and its shelf stay.
    ASSERT_NE(slot(QStringLiteral("deur3"), 1), nullptr);
    EXPECT_NE(slot(QStringLiteral("legplank_deur3_1"), 1), nullptr);
    EXPECT_TRUE(andereplank->Visible());

    // The next new door takes the free number and the free control.
    ElementControl *nieuw = plaats(13, 9000, 1000);
    ASSERT_NE(slot(QStringLiteral("deur1"), 0), nullptr);
    EXPECT_EQ(slot(QStringLiteral("deur1"), 0)->Nummer, nummer);
    ElementControl *nieuweDubbele = plaats(15, 9000, 3000, 1500, 2700);
    EXPECT_EQ(nieuweDubbele, deur);
    EXPECT_EQ(nieuw->Status(), 0);
    EXPECT_EQ(deur->Status(), 0);
}

TEST_F(VerwijderTest, DeletingAMemberAboveZeroDestroysItsControls)
{
    klik(*andere);
    opdrachten().Verwijder();
    EXPECT_EQ(member("imgDeur3", 1), nullptr);
    EXPECT_EQ(member("imgLegplank", 1), nullptr);
    EXPECT_EQ(slot(QStringLiteral("legplank_deur3_1"), 1), nullptr);
    // The first door is untouched.
    EXPECT_NE(slot(QStringLiteral("legplank_deur3_0"), 0), nullptr);
    EXPECT_NE(slot(QStringLiteral("audiotv"), 0), nullptr);
}

TEST_F(VerwijderTest, DeletingAShelfSelectsItsDoor)
{
    klik(*plank);
    opdrachten().Verwijder();
    EXPECT_EQ(slot(QStringLiteral("legplank_deur3_0"), 0), nullptr);
    EXPECT_NE(slot(QStringLiteral("deur3"), 0), nullptr);
    EXPECT_EQ(blad.Geselecteerd(), deur);
    EXPECT_FALSE(blad.HandlesZichtbaar());
    EXPECT_TRUE(deur->Visible());
}

TEST_F(VerwijderTest, CommandsWaitForTheHandlesAndEndAnyDrag)
{
    const std::pair<const char *, std::function<void()>> opdrachtenZonderHandles[] = {
        {"Verwijder", [&] { opdrachten().Verwijder(); }},
        {"Open", [&] { opdrachten().Open(); }},
        {"Knippen", [&] { opdrachten().Knippen(); }},
        {"Kopieren", [&] { opdrachten().Kopieren(); }},
        {"Houten Knop", [&] { opdrachten().Beslag(1); }},
        {"Glas", [&] { opdrachten().PaneelInDeur(2); }},
        {"Verplaats naar groep 1", [&] { opdrachten().VerplaatsNaarGroep(1); }},
    };
    const auto tabel = p.Tabel.Slots();
    for (const auto &[wat, opdracht] : opdrachtenZonderHandles) {
        SCOPED_TRACE(wat);
        klik(*deur);
        blad.VerbergHandles();
        blad.Verplaatsen = true;
        blad.Vergroten = true;
        p.Wijzigingen().MarkeerOngewijzigd();
        opdracht();
        EXPECT_FALSE(blad.Verplaatsen);
        EXPECT_FALSE(blad.Vergroten);
        EXPECT_FALSE(p.Gewijzigd());
        EXPECT_EQ(p.Tabel.Slots(), tabel);
        EXPECT_TRUE(deur->Visible());
        EXPECT_EQ(deur->Status(), 0);
        EXPECT_EQ(deur->Glas(), 0);
        EXPECT_TRUE(opdrachten().Klembord().isFree());
    }
}

// ---- Cut, copy, paste ----

TEST_F(OpdrachtenTest, CutAndTwoPastesMakeTwoCopiesAndDeleteTheCutDoorOnce)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    klik(*deur);
    opdrachten().PaneelInDeur(2); // glass
    opdrachten().Beslag(6);       // large steel handle
    opdrachten().Knippen();
    EXPECT_EQ(opdrachten().KlembordModus(), QStringLiteral("knippen"));
    EXPECT_EQ(opdrachten().Klembord().Naam, QStringLiteral("deur3g"));
    // Nothing is removed by cutting.
    EXPECT_NE(slot(QStringLiteral("deur3g"), 0), nullptr);

    blad.slepen().SheetMouseDown(Qt::LeftButton, 6000, 2000);
    opdrachten().Plakken();
    ASSERT_NE(member("imgDeur3", 1), nullptr);
    ElementControl *eerste = member("imgDeur3", 1);
    EXPECT_EQ(eerste->rect(), QRectF(6000, 2000, 2700, 1500));
    EXPECT_EQ(slot(QStringLiteral("deur3g"), 0), nullptr) << "the cut door goes at the first paste";
    EXPECT_FALSE(deur->Visible());

    // The second paste lands 500 twips from the selected first copy, and deletes nothing.
    klik(*eerste);
    opdrachten().Plakken();
    ElementControl *tweede = member("imgDeur3", 0);
    EXPECT_TRUE(tweede->Visible());
    EXPECT_EQ(tweede->rect(), QRectF(6500, 2500, 2700, 1500));
    EXPECT_TRUE(eerste->Visible());
    EXPECT_EQ(aantal(QStringLiteral("deur3g")), 2);

    // The second copy now holds the cut door's name and control; a third paste leaves it alone.
    opdrachten().Plakken();
    EXPECT_TRUE(tweede->Visible());
    EXPECT_EQ(aantal(QStringLiteral("deur3g")), 3);

    for (ElementControl *c : {eerste, tweede}) {
        const Element *e = slot(QStringLiteral("deur3g"), c->index());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(c->Glas(), 1);
        EXPECT_EQ(c->Beslag(), 21);
        EXPECT_EQ(e->Beslag, 21);
        EXPECT_EQ(e->Hoogte, 1500);
        EXPECT_EQ(e->Breedte, 2700);
        EXPECT_EQ(e->Left, qint16(c->Left()));
        EXPECT_EQ(e->Top, qint16(c->Top()));
    }
}

TEST_F(OpdrachtenTest, PasteDeletesOnlyTheVeryComponentThatWasCut)
{
    struct Geval {
        const char *wat;
        int paneel; // "Paneel in deur" button pressed before cutting (-1: none)
        // What happens between "Knippen" and "Plakken"; gives the door that then stands on the
        // cut door's control (nullptr: the cut door itself).
        std::function<ElementControl *(ElementControl &geknipt)> tussendoor;
    };
    const Geval gevallen[] = {
        {"deleted, and a new door took its control", -1,
         [this](ElementControl &geknipt) {
             klik(geknipt);
             opdrachten().Verwijder();
             ElementControl *nieuw = plaats(15, 6000, 1000, 1500, 2700);
             EXPECT_EQ(nieuw, &geknipt) << "the new door takes the freed control";
             return nieuw;
         }},
        {"moved after cutting", -1,
         [this](ElementControl &geknipt) {
             sleep(geknipt, 600, 300);
             return nullptr;
         }},
        {"made wood again after cutting", 2,
         [this](ElementControl &geknipt) {
             klik(geknipt);
             opdrachten().PaneelInDeur(0);
             return nullptr;
         }},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        blad.besturingen().WisBesturingen();
        blad.Leegmaken();
        p.Tabel.Reset();
        ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
        ASSERT_EQ(deur, member("imgDeur3", 0));
        klik(*deur);
        if (g.paneel >= 0) opdrachten().PaneelInDeur(g.paneel);
        opdrachten().Beslag(6); // large steel handle, code 21
        opdrachten().Knippen();
        const qint16 glasBijKnippen = deur->Glas();

        ElementControl *ander = g.tussendoor(*deur);
        // The door that was cut gives its glass as it is now; once it is gone, as it was when cut.
        const qint16 glas = ander ? glasBijKnippen : deur->Glas();
        blad.slepen().SheetMouseDown(Qt::LeftButton, 9000, 2000);
        opdrachten().Plakken();

        ElementControl *kopie = member("imgDeur3", 1);
        ASSERT_NE(kopie, nullptr);
        EXPECT_TRUE(kopie->Visible());
        EXPECT_EQ(kopie->rect().topLeft(), QPointF(9000, 2000));
        // The copy is the door that was cut, not the one that stands in its place now.
        EXPECT_EQ(kopie->Glas(), glas);
        EXPECT_EQ(kopie->Beslag(), 21);
        const Element *kopierecord = slot(Getnaam(*kopie), 1);
        ASSERT_NE(kopierecord, nullptr);
        EXPECT_EQ(kopierecord->Naam, Getnaam(*kopie)) << "the record's name follows the glass";
        const int deuren = p.Tabel.CountElements(QStringLiteral("type"), QStringLiteral("deur3"));
        if (ander) {
            EXPECT_TRUE(ander->Visible()) << "a door that was never cut stays";
            EXPECT_EQ(ander->rect().topLeft(), QPointF(6000, 1000));
            EXPECT_NE(slot(QStringLiteral("deur3"), 0), nullptr);
            EXPECT_NE(ander->Beslag(), 21);
            EXPECT_EQ(deuren, 2);
        } else {
            EXPECT_FALSE(deur->Visible()) << "the cut door goes at the paste";
            EXPECT_EQ(slot(QStringLiteral("deur3"), 0), nullptr);
            EXPECT_EQ(deuren, 1);
        }
    }
}

TEST_F(OpdrachtenTest, PasteGoesBesideTheSelectionOrWhereTheSheetWasClicked)
{
    ElementControl *lade = plaats(4, 3000, 1000);
    klik(*lade);
    opdrachten().Kopieren();
    EXPECT_EQ(opdrachten().KlembordModus(), QStringLiteral("kopieren"));

    // Nothing selected: the last click on the empty sheet, in whole twips.
    blad.slepen().SheetMouseDown(Qt::RightButton, 7000.4, 2500.6);
    ASSERT_FALSE(blad.HandlesZichtbaar());
    opdrachten().Plakken();
    ElementControl *kopie = member("imgLadedossier", 1);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->rect().topLeft(), QPointF(7000, 2501));
    EXPECT_EQ(blad.Geselecteerd(), kopie);

    // A copy never deletes; the copy of the copy goes 500 twips right and down.
    opdrachten().Plakken();
    ElementControl *derde = member("imgLadedossier", 2);
    ASSERT_NE(derde, nullptr);
    EXPECT_EQ(derde->rect().topLeft(), QPointF(7500, 3001));
    EXPECT_EQ(aantal(QStringLiteral("ladedossier")), 3);
    EXPECT_TRUE(lade->Visible());
}

// A pasted appliance lies on the front it lands on, as one dragged there does; reading the design
// back finds that front too, so the record must already know it.
TEST_F(OpdrachtenTest, APastedAttributeLiesOnTheFrontItLandsOn)
{
    ElementControl *deur = plaats(13, 3000, 1000);
    ASSERT_NE(deur, nullptr);
    deur->setWidth(3000);
    deur->setHeight(3000);
    ElementControl *computer = plaats(34, 9000, 4000);
    ASSERT_NE(computer, nullptr);
    klik(*computer);
    opdrachten().Kopieren();
    klik(*deur);
    opdrachten().Plakken();
    ElementControl *kopie = blad.Geselecteerd();
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie, computer);
    const Element e = p.Tabel.FindElement(QStringLiteral("computer"), kopie->index(), false);
    ASSERT_FALSE(e.isFree());
    Element daar = e;
    blad.besturingen().ZoekOuder(daar);
    ASSERT_FALSE(daar.Ouder.isEmpty()) << "the copy should have landed on the door";
    EXPECT_EQ(e.Ouder, daar.Ouder);
    EXPECT_EQ(e.OuderIndex, daar.OuderIndex);
}

TEST_F(OpdrachtenTest, PasteWithAnEmptyClipboardDoesNothing)
{
    blad.slepen().SheetMouseDown(Qt::LeftButton, 7000, 2500);
    opdrachten().Plakken();
    EXPECT_EQ(p.Tabel.CountElements(), 0);
}

// A table design keeps no cabinet parts: with the table views up, the menu's keys change nothing.
TEST_F(OpdrachtenTest, TheSheetsCommandsDoNothingWhileTheTableViewsShow)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    klik(*deur);
    opdrachten().Kopieren();
    ASSERT_FALSE(opdrachten().Klembord().isFree());
    blad.Tafelweergave = true;
    const auto tabel = p.Tabel.Slots();
    const std::pair<const char *, std::function<void()>> opdrachten_[] = {
        {"Plakken", [&] { opdrachten().Plakken(); }},
        {"Knippen", [&] { opdrachten().Knippen(); }},
        {"Verwijder", [&] { opdrachten().Verwijder(); }},
    };
    for (const auto &[wat, opdracht] : opdrachten_) {
        SCOPED_TRACE(wat);
        opdracht();
        EXPECT_EQ(p.Tabel.Slots(), tabel);
        EXPECT_TRUE(deur->Visible());
    }
    EXPECT_EQ(opdrachten().KlembordModus(), QStringLiteral("kopieren"));
}

// A foot copied under a base with feet has no control to go in under a base without them.
TEST_F(OpdrachtenTest, AFootIsNotPastedUnderABaseWithoutFeet)
{
    p.Stijl.Huidig().Onderstel = QStringLiteral("blokpoten");
    ElementControl *poot = plaats(63, 3000, 3000);
    ASSERT_NE(poot, nullptr);
    klik(*poot);
    opdrachten().Kopieren();
    ASSERT_EQ(opdrachten().Klembord().Naam, QStringLiteral("pootje"));

    p.Stijl.Huidig().Onderstel = QStringLiteral("plint");
    const auto tabel = p.Tabel.Slots();
    blad.slepen().SheetMouseDown(Qt::LeftButton, 6000, 2000);
    opdrachten().Plakken();
    EXPECT_EQ(p.Tabel.Slots(), tabel);
    EXPECT_TRUE(meldingen.empty()) << meldingen.front().tekst.toStdString();

    // Under feet again, the same clipboard gives a second foot with its own control.
    p.Stijl.Huidig().Onderstel = QStringLiteral("blokpoten");
    blad.slepen().SheetMouseDown(Qt::LeftButton, 6000, 2000);
    opdrachten().Plakken();
    EXPECT_EQ(aantal(QStringLiteral("pootje")), 2);
    for (const Element &e : p.Tabel.Slots()) {
        if (e.Naam != QLatin1String("pootje")) continue;
        EXPECT_NE(blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep), nullptr) << e.Index;
    }
}

// ---- Groups ----

TEST_F(OpdrachtenTest, GroupItemsOnlyWithMoreThanOneGroupAndMovingChangesTheGroup)
{
    ElementControl *deur = plaats(13, 3000, 1000);
    EXPECT_TRUE(opdrachten().Groepitems().isEmpty());

    blad.groepen().NieuweGroep();
    blad.groepen().NieuweGroep();
    blad.groepen().KiesGroep(1);
    klik(*deur);
    QList<Groepitem> items = opdrachten().Groepitems();
    ASSERT_EQ(items.size(), 3);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(items[g - 1].groep, g);
        EXPECT_EQ(items[g - 1].zichtbaar, g != 1) << g;
    }

    opdrachten().VerplaatsNaarGroep(3);
    EXPECT_EQ(slot(QStringLiteral("deur1"), 0)->Groep, 3);
    EXPECT_EQ(p.Stijl.HuidigeGroep, 3);
    items = opdrachten().Groepitems();
    EXPECT_FALSE(items[2].zichtbaar);
    EXPECT_TRUE(items[0].zichtbaar);
}

// A frame-built part is named and drawn for its own group; moved, reading the design would give
// another group its height.
TEST_F(OpdrachtenTest, AFrameBuiltPartStaysInItsGroup)
{
    p.Stijl.Huidig().Onderstel = QStringLiteral("blokpoten");
    ElementControl *poot = plaats(63, 3000, 3000);
    ElementControl *deur = plaats(13, 6000, 1000);
    ASSERT_TRUE(poot && deur);
    blad.groepen().NieuweGroep();
    p.Stijl.Huidig().Onderstel = QStringLiteral("blokpoten");
    blad.groepen().KiesGroep(1);

    klik(*poot);
    opdrachten().VerplaatsNaarGroep(2);
    EXPECT_EQ(slot(QStringLiteral("pootje"), 0)->Groep, 1);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen.front().tekst,
              QStringLiteral(
                  "Dit onderdeel hoort bij de uitvoering van groep 1 en kan niet naar een andere groep."));

    // A front moves as before.
    klik(*deur);
    opdrachten().VerplaatsNaarGroep(2);
    EXPECT_EQ(slot(QStringLiteral("deur1"), 0)->Groep, 2);
    EXPECT_EQ(meldingen.size(), 1u);
}

// ---- Hardware ----

TEST_F(OpdrachtenTest, HardwareItemsSetTheCodeOfTheirArray)
{
    struct Geval {
        int k;
        int item;
        int code; // -1: the item leaves the hardware as it was
    };
    const Geval gevallen[] = {
        {13, 1, 16},  {13, 0, -1}, {13, 3, -1}, {13, 8, 14}, {13, 9, 15}, {13, 10, 0}, // door
        {21, 7, 22},                                                                   // sliding doors
        {10, 5, 20},  {10, 8, -1}, {10, 10, 0},                                        // horizontal shutter
        {9, 0, 5},    {0, 3, 8},   {4, 6, 11},  {6, 7, 12},  {17, 2, 7},  {19, 10, 0}, // grips
        {18, 10, -1}, {18, 8, 0},  {18, 9, -1}, {18, 1, 6},                            // worktop with drawers
        {11, 1, -1},                                                                   // top section
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(testing::Message() << "kind " << g.k << " item " << g.item);
        ElementControl *c = plaats(g.k, 3000, 1000);
        ASSERT_NE(c, nullptr);
        klik(*c);
        // A hardware value no item gives, to see whether the item changed it.
        c->setBeslag(13);
        const QString naam = Getnaam(*c);
        Element e = *slot(naam, c->index());
        e.Beslag = 13;
        p.Tabel.StoreElement(e, naam, c->index(), false);
        p.Wijzigingen().MarkeerOngewijzigd();

        opdrachten().Beslag(g.item);
        const int verwacht = g.code < 0 ? 13 : g.code;
        EXPECT_EQ(c->Beslag(), verwacht);
        EXPECT_EQ(slot(naam, c->index())->Beslag, verwacht);
        EXPECT_EQ(p.Gewijzigd(), g.code >= 0);
        EXPECT_EQ(Onderdeelopdrachten::Beslagcode(c->arrayName(), g.item).has_value(), g.code >= 0);
    }
}

TEST_F(OpdrachtenTest, HardwareItemsAreOfferedForFrontsAndInnerDrawersOnly)
{
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    struct Geval {
        const char *wat;
        ElementControl *c;
        bool zichtbaar;
    };
    const Geval gevallen[] = {
        {"door", deur, true},
        {"drawer", plaats(0, 7000, 1000), true},
        {"open compartment", plaats(5, 7000, 3000), false},
        {"open compartment without back", plaats(3, 10000, 3000), false},
        {"television", plaats(30, 12000, 3000, 0, 0, 3), false},
        {"shelf", voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54), false},
        {"inner drawer", voegInterieurToe(QStringLiteral("interieurlade_deur3_0"), 55, 0, 84, 900, 450, 450),
         true},
    };
    for (const Geval &g : gevallen) {
        ASSERT_NE(g.c, nullptr) << g.wat;
        EXPECT_EQ(opdrachten().BeslagitemsZichtbaar(*g.c), g.zichtbaar) << g.wat;
    }
    EXPECT_EQ(Onderdeelopdrachten::Beslagitems().size(), 11);
    EXPECT_EQ(Onderdeelopdrachten::Beslagitems().front(), QStringLiteral("Komgreep"));
    EXPECT_EQ(Onderdeelopdrachten::Beslagitems().back(), QStringLiteral("Geen beslag"));
}

// ---- Door panel ----

TEST_F(OpdrachtenTest, DoorPanelButtonsRenameAndGlaze)
{
    struct Geval {
        int k;
        int eerst;        // button pressed first (-1: none)
        int knop;         // then this one
        const char *naam; // the element's name afterwards
        qint16 glas;
    };
    const Geval gevallen[] = {
        {15, 3, 2, "deur3g", 1}, // "deur3h" + "Glas"
        {15, 2, 0, "deur3", 0},  // back to wood
        {15, -1, 1, "deur3d", 4}, {13, -1, 3, "deur1h", 3}, {8, -1, 2, "klep3g", 1},
        {17, -1, 3, "klep4h", 3}, {8, -1, 1, "klep3", 0}, // glazing bars only in doors
        {0, -1, 2, "lade1", 0},                           // a drawer has no panel
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        ElementControl *c = plaats(g.k, 3000, 1000);
        ASSERT_NE(c, nullptr);
        klik(*c);
        if (g.eerst >= 0) opdrachten().PaneelInDeur(g.eerst);
        const QString voor = slot(Getnaam(*c), c->index())->Naam;
        opdrachten().PaneelInDeur(g.knop);
        const QString naam = QString::fromLatin1(g.naam);
        const Element *e = slot(naam, c->index());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Naam, naam);
        EXPECT_EQ(c->Glas(), g.glas);
        int records = 0;
        for (const Element &r : p.Tabel.Slots())
            if (r.Onderdeel == g.k && r.Index == c->index()) ++records;
        EXPECT_EQ(records, 1) << "stored over the old record";
        if (voor != naam) {
            EXPECT_EQ(blad.Onderdeellabel(), QStringLiteral("Onderdeel: ") + Getomschrijving(naam));
        }
        c->setLeft(0); // out of the way of the next case
        blad.VerbergHandles();
    }
}

// A double door, open, with a shelf, a partition and a television on it, beside a second door with
// a shelf of its own.
class PaneelTest : public OpdrachtenTest
{
  protected:
    void SetUp() override
    {
        deur = plaats(15, 3000, 1000, 1500, 2700);
        klik(*deur);
        opdrachten().Open();
        blad.interieur().VoegToe(0); // "Legplank"
        klik(*deur);
        blad.interieur().VoegToe(4); // "Tussenschot"
        plaats(30, 3200, 1100, 0, 0, 3);
        andere = plaats(15, 7000, 1000, 1500, 2700);
        voegInterieurToe(QStringLiteral("legplank_deur3_1"), 50, 1, 84, 700, 2532, 54);
        ASSERT_NE(slot(QStringLiteral("legplank_deur3_0"), 0), nullptr);
        ASSERT_NE(slot(QStringLiteral("tussenschot_deur3_0"), 0), nullptr);
    }
    // The records that stand in or on the door: its fittings and the television.
    int inDeur() const
    {
        int n = 0;
        for (const Element &e : p.Tabel.Slots())
            if (e.Onderdeel >= 30 && e.Onderdeel <= 59 && e.Index == 0) ++n;
        return n;
    }
    ElementControl *deur = nullptr, *andere = nullptr;
};

TEST_F(PaneelTest, APanelChangeTakesTheDoorsFittingsAlong)
{
    struct Geval {
        int knop;
        const char *naam;
    };
    const Geval gevallen[] = {{2, "deur3g"}, {1, "deur3d"}, {3, "deur3h"}, {0, "deur3"}, {2, "deur3g"}};
    for (const Geval &g : gevallen) {
        const QString naam = QString::fromLatin1(g.naam);
        SCOPED_TRACE(g.naam);
        klik(*deur);
        opdrachten().PaneelInDeur(g.knop);
        ASSERT_NE(slot(naam, 0), nullptr);
        for (const char *soort : {"legplank", "tussenschot"}) {
            const QString fitting = QLatin1String(soort) + QLatin1Char('_') + naam + QStringLiteral("_0");
            const Element *f = slot(fitting, 0);
            ASSERT_NE(f, nullptr) << fitting.toStdString();
            EXPECT_EQ(f->Naam, fitting);
            EXPECT_EQ(blad.besturingen().Getbesturing(fitting, 0, 0)->container(), deur);
        }
        EXPECT_EQ(inDeur(), 3);
        // The other door's shelf keeps its own host.
        EXPECT_NE(slot(QStringLiteral("legplank_deur3_1"), 1), nullptr);

        // Every rule that finds the fittings by their host's name still does: a new shelf stacks
        // above the first, a depth change reaches them.
        const qint16 diepte = qint16(1200 + 30 * (&g - gevallen));
        klik(*deur);
        blad.maatpaneel().ZetTekst(2, Maatpaneel::Formaat(diepte / 30.0 - slot(naam, 0)->DiepteCorrectie));
        EXPECT_EQ(slot(naam, 0)->Diepte, diepte);
        EXPECT_EQ(slot(QStringLiteral("legplank_") + naam + QStringLiteral("_0"), 0)->Diepte, diepte);
        EXPECT_EQ(slot(QStringLiteral("tussenschot_") + naam + QStringLiteral("_0"), 0)->Diepte, diepte);
    }

    klik(*deur);
    blad.interieur().VoegToe(0);
    const Element *tweede = slot(QStringLiteral("legplank_deur3g_0"), 2);
    ASSERT_NE(tweede, nullptr) << "the second shelf goes to control 2";
    EXPECT_EQ(tweede->Top, slot(QStringLiteral("legplank_deur3g_0"), 0)->Top - 400);

    // Deleting the glass door leaves nothing of it behind in the table.
    klik(*deur);
    opdrachten().Verwijder();
    EXPECT_EQ(inDeur(), 0);
    EXPECT_EQ(slot(QStringLiteral("deur3"), 0), nullptr);
    EXPECT_NE(slot(QStringLiteral("legplank_deur3_1"), 1), nullptr);
    EXPECT_TRUE(andere->Visible());
}

TEST_F(OpdrachtenTest, ADesignWithAShelfUnderItsDoorsFormerNameOpensWithTheShelfInTheDoor)
{
    // Saved while a shelf could keep the name its door had before the door got glass.
    ElementControl *deur = plaats(15, 3000, 1000, 1500, 2700);
    Element e = *slot(QStringLiteral("deur3"), 0);
    e.Naam = QStringLiteral("deur3g");
    p.Tabel.StoreElement(e, QStringLiteral("deur3"), 0, false);
    voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SchrijfOntwerpNaar(blad, buffer);

    ASSERT_TRUE(LeesOntwerpGegevens(blad, bytes, Leesmodus::Openen));
    ASSERT_EQ(deur, member("imgDeur3", 0));
    EXPECT_EQ(deur->Glas(), 1);
    const Element *plank = slot(QStringLiteral("legplank_deur3g_0"), 0);
    ASSERT_NE(plank, nullptr) << "the shelf opens under its door's present name";
    EXPECT_EQ(blad.besturingen().Getbesturing(plank->Naam, 0, 0)->container(), deur);

    // So the door takes it along when it goes.
    klik(*deur);
    opdrachten().Verwijder();
    EXPECT_EQ(p.Tabel.CountElements(), 0);
}

} // namespace

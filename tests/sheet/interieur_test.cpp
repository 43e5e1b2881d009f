// Interior fittings: the open and host checks, where each fitting lands, stacking shelves, the space
// check after a host changed size, and showing and hiding a host's fittings.
#include "blad_fixture.h"
#include "elements/element_control.h"
#include "sheet/interieur.h"
#include <algorithm>

namespace
{

// Gives each test the sheet fixture plus helpers that open a host, collect a host's fitting
// records, delete a fitting and read messages and stacking order, so every test can check both the
// controls and the element table after each call.
class InterieurTest : public BladFixture
{
  protected:
    Interieur &interieur() { return blad.interieur(); }

    // Opens a host as the command "Openen" leaves it: the flag in the table and the control's Status.
    void open(ElementControl &host, int kind)
    {
        // Sets the table flag for this kind and host index together with the control's Status 1;
        // the first test shows VoegToe refusing with a message before this call and placing the
        // shelf after it.
        p.Tabel.SetGeopend(kind, host.index(), true);
        host.setStatus(1);
    }

    // Selects a control with a click (handles shown).
    void kies(ElementControl &c) { sleep(c, 0, 0); }

    // The fitting records of one host, lowest first.
    std::vector<Element> fittingsVan(const QString &achter)
    {
        // Scans every slot and keeps occupied interior records whose name ends in the suffix, so
        // "_openvak_0" gathers shelves and glass shelves of that host alike; the sort puts the
        // largest Top first, the lowest on screen, so tops 300, 1100, 700 come out as 1100, 700,
        // 300.
        std::vector<Element> lijst;
        for (const Element &e : p.Tabel.Slots())
            if (!e.isFree() && e.Naam.endsWith(achter) && IsInterieur(e.Onderdeel)) lijst.push_back(e);
        std::sort(lijst.begin(), lijst.end(),
                  [](const Element &a, const Element &b) { return a.Top > b.Top; });
        return lijst;
    }

    // Takes a fitting out the way deleting does: control hidden (and destroyed), slot and record freed.
    void verwijder(const Element &e)
    {
        // The control is found by the fitting's name and index; clearing the occupied flag and
        // removing the record then free both the control index and the gap, which the stacking
        // test uses when it adds a shelf afterwards.
        blad.besturingen().HideBesturing(blad.besturingen().Getbesturing(e.Naam, e.Index, 0), e.Naam, 0);
        p.Tabel.SetBezet(e.Onderdeel, e.Index, false);
        p.Tabel.RemoveElement(e);
    }

    // Keeps the texts in the order the messages arrived, so a whole list can be compared at once
    // and any extra message fails the comparison.
    QStringList teksten() const
    {
        QStringList t;
        for (const Bladmelding &m : meldingen)
            t << m.tekst;
        return t;
    }

    // Index of a control in its container's front-to-back order (higher is more in front).
    static int volgorde(const ElementControl &c)
    {
        // std::find gives the end when the control is not among its container's children, which
        // makes the result equal to the child count.
        const auto &kinderen = c.container()->children();
        return int(std::find(kinderen.begin(), kinderen.end(), &c) - kinderen.begin());
    }
};

TEST_F(InterieurTest, AClosedHostAsksToBeOpenedFirstAndTakesTheShelfOnceOpen)
{
    struct Geval {
        int kind;
        const char *naam; // kind name as the fitting's name carries it
        const char *melding;
    };
    // Each host kind with the message VoegToe(0) shows while it is closed; a null message marks
    // the open compartments (kinds 5 and 3), which take the shelf at once, so the retry after
    // opening is skipped for them.
    const Geval gevallen[] = {
        {13, "deur1", "U moet de deur eerst openen"},
        {14, "deur2", "U moet de deur eerst openen"},
        {15, "deur3", "U moet de deuren eerst openen"},
        {16, "deur4", "U moet de deuren eerst openen"},
        {20, "deur5", "U moet de deuren eerst openen"},
        {21, "deur6", "U moet de deuren eerst openen"},
        {9, "rolluikver", "U moet het rolluik eerst openen"},
        {10, "rolluikhor", "U moet het rolluik eerst openen"},
        {6, "klep1", "U moet de klep eerst openen"},
        {7, "klep2", "U moet de klep eerst openen"},
        {8, "klep3", "U moet de klep eerst openen"},
        {17, "klep4", "U moet de klep eerst openen"},
        {5, "openvak", nullptr},
        {3, "openvak1", nullptr},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Tall enough for a shelf in every host.
        ElementControl *host = plaats(g.kind, 4000, 1000, 1500, 1800);
        ASSERT_NE(host, nullptr);
        const QString naam = QStringLiteral("legplank_") + QLatin1String(g.naam) + QStringLiteral("_0");
        meldingen.clear();
        // Marked unchanged so that a refusal can be shown to leave the design unchanged.
        p.Wijzigingen().MarkeerOngewijzigd();

        interieur().VoegToe(0);
        if (g.melding) {
            EXPECT_EQ(teksten(), QStringList{QString::fromLatin1(g.melding)});
            EXPECT_EQ(slot(naam, 0), nullptr);
            EXPECT_FALSE(p.Gewijzigd());
            EXPECT_TRUE(host->children().empty());
            open(*host, g.kind);
            meldingen.clear();
            interieur().VoegToe(0);
        }
        EXPECT_TRUE(meldingen.empty());
        // The record is found by its built name; its Index then leads to the control in
        // imgLegplank, which must sit in this host and be shown.
        const int s = p.Tabel.FindSlot(naam, 0, true);
        ASSERT_GE(s, 0);
        const Element e = p.Tabel.Slots()[s];
        ElementControl *plank = member("imgLegplank", e.Index);
        ASSERT_NE(plank, nullptr);
        EXPECT_EQ(plank->container(), host);
        EXPECT_TRUE(plank->Visible());
        EXPECT_TRUE(p.Gewijzigd());

        // Out of the way for the next host.
        host->setVisible(false);
        host->setLeft(-10000);
    }
}

TEST_F(InterieurTest, ShelvesStackUpwardFromTheBottomUntilThereIsNoRoom)
{
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    const qint16 diepte = slot(QStringLiteral("openvak"), 0)->Diepte;
    // Four adds in a 1500 high, 2400 wide compartment: the first three stack 400 twips apart,
    // moving up, and the fourth finds no room.
    for (int n = 0; n < 4; ++n)
        interieur().VoegToe(0);

    const std::vector<Element> planken = fittingsVan(QStringLiteral("_openvak_0"));
    ASSERT_EQ(planken.size(), 3u);
    const int tops[] = {1100, 700, 300};
    for (int n = 0; n < 3; ++n) {
        const Element &e = planken[n];
        EXPECT_EQ(e.Naam, QStringLiteral("legplank_openvak_0"));
        EXPECT_EQ(e.Onderdeel, 50);
        EXPECT_EQ(e.Top, tops[n]);
        EXPECT_EQ(e.Left, 0);
        EXPECT_EQ(e.Breedte, 2400);
        EXPECT_EQ(e.Hoogte, 54);
        // Shelf depth is the host's depth less 120 twips; each shelf spans the full 2400 width
        // from Left 0 in this compartment.
        EXPECT_EQ(e.Diepte, diepte - 120);
        EXPECT_EQ(e.Groep, 1);
        const ElementControl *c = member("imgLegplank", e.Index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->rect(), QRectF(0, tops[n], 2400, 54));
    }
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Er is geen ruimte om deze legplank te plaatsen")});
    // The refused fourth shelf leaves control index 3 unclaimed.
    EXPECT_FALSE(p.Tabel.Bezet(50, 3));

    // Taking out the middle shelf leaves the lowest gap, which the next shelf fills.
    const Element midden = planken[1];
    verwijder(midden);
    interieur().VoegToe(0);
    const std::vector<Element> daarna = fittingsVan(QStringLiteral("_openvak_0"));
    ASSERT_EQ(daarna.size(), 3u);
    // The list is sorted lowest first, so its middle entry is the refilled gap at 700 rather than
    // a new shelf higher up.
    EXPECT_EQ(daarna[1].Top, 700);
}

TEST_F(InterieurTest, GlassShelvesStackOnTheirOwnAndShowGlass)
{
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    interieur().VoegToe(0); // a wooden shelf at 1100 does not push the glass ones up
    for (int n = 0; n < 4; ++n)
        interieur().VoegToe(6);

    std::vector<int> tops;
    for (const Element &e : fittingsVan(QStringLiteral("_openvak_0"))) {
        // Skips the wooden shelf (Onderdeel 50); the glass tops start at 1100 again, so glass
        // shelves stack only against other glass shelves.
        if (e.Onderdeel != 56) continue;
        EXPECT_EQ(e.Naam, QStringLiteral("glasplank_openvak_0"));
        EXPECT_EQ(e.Hoogte, 24);
        const ElementControl *c = member("imgGlasplank", e.Index);
        ASSERT_NE(c, nullptr);
        // The glass control carries Soort 12 while its record keeps Soort 0, as the margin test
        // also checks.
        EXPECT_EQ(c->Soort(), 12) << "index " << e.Index;
        EXPECT_EQ(c->Height(), 24);
        tops.push_back(e.Top);
    }
    EXPECT_EQ(tops, (std::vector<int>{1100, 700, 300}));
    EXPECT_EQ(teksten(), QStringList{QStringLiteral("Er is geen ruimte om deze glasplank te plaatsen")});
}

TEST_F(InterieurTest, EachFittingLandsWhereItsKindGoesInsideTheMargins)
{
    blad.groepen().NieuweGroep();
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    // Margins on every side, so each rule shows which one it uses.
    Element &host = p.Tabel.Slots()[p.Tabel.FindSlot(QStringLiteral("openvak"), 0, false)];
    host.MargeLinks = 60;
    host.MargeRechts = 90;
    host.MargeBoven = 120;
    host.MargeOnder = 150;
    host.Diepte = 1500;
    // After NieuweGroep and KiesGroep(1), every fitting below is expected to record Groep 2.
    blad.groepen().KiesGroep(1);

    struct Geval {
        int knop;
        const char *array;
        const char *naam;
        QRectF rect;
        qint16 soort; // the control's; -1: its own default
    };
    // Inner area: 2250 wide from 60, 1230 high from 120.
    const Geval gevallen[] = {
        {0, "imgLegplank", "legplank_openvak_0", QRectF(60, 1100, 2250, 54), 0},
        {6, "imgGlasplank", "glasplank_openvak_0", QRectF(60, 1100, 2250, 24), 12},
        {3, "imgSchuifplank", "schuifplank_openvak_0", QRectF(60, 1100, 2250, 54), 11},
        {4, "imgTussenschot", "tussenschot_openvak_0", QRectF(1173, 120, 54, 1230), 3},
        {5, "imgInterieurlade", "interieurlade_openvak_0", QRectF(60, 900, 2250, 450), -1},
        {2, "imgUittrekla", "uittrekla_openvak_0", QRectF(60, 900, 2250, 450), 0},
    };
    // Traced: inner width is 2400-60-90 = 2250 and inner height 1500-120-150 = 1230, so the 450
    // high drawers end at 900+450 = 1350, the inner bottom; the partition sits at 2400/2-27 =
    // 1173, centred on the host's full width rather than its inner width, yet spans the inner
    // height from 120.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        interieur().VoegToe(g.knop);
        const ElementControl *c = member(g.array, 0);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->container(), vak);
        EXPECT_TRUE(c->Visible());
        EXPECT_EQ(c->rect(), g.rect);
        if (g.soort >= 0) {
            EXPECT_EQ(c->Soort(), g.soort);
        }
        const Element *e = slot(QString::fromLatin1(g.naam), 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(QRectF(e->Left, e->Top, e->Breedte, e->Hoogte), g.rect);
        // 1380 is the host depth of 1500 less 120, the same cut the stacking test shows.
        EXPECT_EQ(e->Diepte, 1380);
        EXPECT_EQ(e->Groep, 2);
        // No margin or correction is copied from the host; each fitting starts with zeros.
        EXPECT_EQ(e->MargeLinks + e->MargeRechts + e->MargeBoven + e->MargeOnder, 0);
        EXPECT_EQ(e->BreedteCorrectie + e->HoogteCorrectie + e->DiepteCorrectie, 0.0);
    }
    const Element *schot = slot(QStringLiteral("tussenschot_openvak_0"), 0);
    EXPECT_EQ(schot->Soort, 3);
    // 1.8 is the 54 twip partition width in cm at 30 twips per cm, set as both limits, which the
    // dimensions panel tests show keeps the width fixed.
    EXPECT_DOUBLE_EQ(schot->MaxBreedte, 1.8);
    EXPECT_DOUBLE_EQ(schot->MinBreedte, 1.8);
    const Element *schuif = slot(QStringLiteral("schuifplank_openvak_0"), 0);
    EXPECT_EQ(schuif->Soort, 0);
    EXPECT_DOUBLE_EQ(schuif->MaxBreedte, 75.0);
    EXPECT_DOUBLE_EQ(schuif->MaxHoogte, 41.0);
    EXPECT_EQ(slot(QStringLiteral("interieurlade_openvak_0"), 0)->Beslag, 9);
    EXPECT_EQ(slot(QStringLiteral("glasplank_openvak_0"), 0)->Soort, 0);
}

TEST_F(InterieurTest, APullOutWorktopNeedsAWideHostAndRestsOnItsInnerBottom)
{
    struct Geval {
        int kind;
        const char *naam;
        qint16 hoogte, breedte;
        int top; // -1: refused
    };
    const Geval gevallen[] = {
        {13, "deur1", 1500, 1350, -1},           {14, "deur2", 1500, 1350, -1},
        {15, "deur3", 1500, 2700, 1050},         {21, "deur6", 1500, 3600, 1050},
        {6, "klep1", 900, 2055, 900 - 450 - 54}, // above its inner bottom margin of 1.8 cm
        {9, "rolluikver", 1500, 1200, 1050},     {5, "openvak", 1500, 2400, 1050},
    };
    // Single doors (kinds 13 and 14) refuse the worktop without a message even when open; the
    // other hosts take it. On the 1500 high hosts it lands at 1500-450 = 1050, resting on the
    // bottom; klep1 is 900 high with a 54 twip inner bottom margin, so 900-450-54 = 396.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        ElementControl *host = plaats(g.kind, 4000, 1000, g.hoogte, g.breedte);
        ASSERT_NE(host, nullptr);
        // Only kinds for which GeopendLijst is non-negative are opened; the open compartment goes
        // through unopened.
        if (ElementTable::GeopendLijst(g.kind) >= 0) open(*host, g.kind);
        p.Wijzigingen().MarkeerOngewijzigd();
        interieur().VoegToe(2);
        const QString naam = QStringLiteral("uittrekla_") + QLatin1String(g.naam) + QStringLiteral("_0");
        const int s = p.Tabel.FindSlot(naam, 0, true);
        EXPECT_TRUE(meldingen.empty());
        // The design counts as changed once the host is open, taken or not.
        EXPECT_TRUE(p.Gewijzigd());
        if (g.top < 0) {
            EXPECT_LT(s, 0);
            EXPECT_TRUE(host->children().empty());
        } else {
            ASSERT_GE(s, 0);
            const Element e = p.Tabel.Slots()[s];
            const Element h = *slot(QLatin1String(g.naam), 0);
            EXPECT_EQ(e.Top, g.top);
            EXPECT_EQ(e.Hoogte, 450);
            // Left and width are checked against the host's own side margins read back from its
            // record, so the same check covers hosts with and without margins.
            EXPECT_EQ(e.Left, h.MargeLinks);
            EXPECT_EQ(e.Breedte, g.breedte - h.MargeLinks - h.MargeRechts);
            EXPECT_EQ(member("imgUittrekla", e.Index)->container(), host);
        }
        host->setVisible(false);
        host->setLeft(-10000);
    }
}

TEST_F(InterieurTest, ANarrowerOrLowerHostRefitsEveryKindOfFitting)
{
    ElementControl *deur = plaats(15, 4000, 1000, 1500, 2700); // margins 2.8 cm left and right
    ASSERT_NE(deur, nullptr);
    open(*deur, 15);
    // Two shelves (at 1100 and 700), a worktop, a partition and an inner drawer; the door's side
    // margins of 84 twips leave 2700-168 = 2532 inside.
    for (int knop : {0, 0, 2, 4, 5})
        interieur().VoegToe(knop);
    ElementControl *plateau =
        voegInterieurToe(QStringLiteral("draaiplateau_deur3_0"), 51, 0, 300, 1400, 1950, 180);
    ASSERT_EQ(plateau->container(), deur);
    // The door must still be the selection when Ruimtecontrole is called below.
    ASSERT_EQ(blad.Geselecteerd(), deur);
    ElementControl *hoog = member("imgLegplank", 1);
    ElementControl *laag = member("imgLegplank", 0);
    ElementControl *werkblad = member("imgUittrekla", 0);
    ElementControl *schot = member("imgTussenschot", 0);
    ElementControl *lade = member("imgInterieurlade", 0);
    ASSERT_TRUE(hoog && laag && werkblad && schot && lade);
    ASSERT_EQ(hoog->Top(), 700);
    ASSERT_EQ(lade->rect(), QRectF(84, 1050, 2532, 450));
    const auto record = [&](const char *naam) { return *slot(QLatin1String(naam), 0); };

    // 3 cm narrower.
    deur->setWidth(2610);
    // The argument is the width change, 2610-2700 = -90; shelves and the worktop shrink by it,
    // 2532-90 = 2442.
    interieur().Ruimtecontrole(-90);
    EXPECT_EQ(laag->rect(), QRectF(84, 1100, 2442, 54));
    EXPECT_EQ(hoog->rect(), QRectF(84, 700, 2442, 54));
    EXPECT_EQ(slot(QStringLiteral("legplank_deur3_0"), 1)->Breedte, 2442);
    EXPECT_EQ(werkblad->Width(), 2442);
    EXPECT_EQ(record("uittrekla").Breedte, 2442);
    // The inner drawer keeps its width and stays against the inner right side.
    EXPECT_EQ(lade->rect(), QRectF(2610 - 84 - 2532, 1050, 2532, 450));
    EXPECT_EQ(record("interieurlade").Left, 2610 - 84 - 2532);
    EXPECT_DOUBLE_EQ(record("interieurlade").MaxBreedte, (2610 - 168) / 30.0);
    EXPECT_DOUBLE_EQ(record("interieurlade").MaxHoogte, 50.0);
    // The partition keeps Left 1323, half the old 2700 width less half its 54 width.
    EXPECT_EQ(schot->rect(), QRectF(1323, 0, 54, 1500));
    EXPECT_DOUBLE_EQ(record("tussenschot").MaxBreedte, 1.8);
    EXPECT_DOUBLE_EQ(record("tussenschot").MaxHoogte, 50.0);
    // The turntable recentres at (2610-1950)/2 = 330 and sits at 1290, 210 above the bottom.
    EXPECT_EQ(plateau->Left(), (2610 - 1950) / 2);
    EXPECT_EQ(plateau->Top(), 1500 - 210);

    // 13.3 cm lower: what hangs below the new bottom comes up, the partition shortens to the host.
    deur->setHeight(1100);
    // A zero width change: only the height moved, so the shelf widths stay 2442.
    interieur().Ruimtecontrole(0);
    // The low shelf at 1100 no longer fits and comes up to 1010, the worktop to 1001 and the
    // drawer to 650, while the shelf at 700 still fits and stays.
    EXPECT_EQ(laag->Top(), 1100 - 90);
    EXPECT_EQ(hoog->Top(), 700);
    EXPECT_EQ(werkblad->Top(), 1100 - 99);
    EXPECT_EQ(lade->Top(), 1100 - 450);
    EXPECT_EQ(record("interieurlade").Top, 1100 - 450);
    EXPECT_DOUBLE_EQ(record("interieurlade").MaxHoogte, 1100 / 30.0);
    EXPECT_EQ(schot->Height(), 1100);
    EXPECT_EQ(record("tussenschot").Hoogte, 1100);
    EXPECT_EQ(plateau->Top(), 1100 - 210);
    EXPECT_EQ(laag->Width(), 2442);
}

TEST_F(InterieurTest, APartitionPastTheRightSideMovesBackIn)
{
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    interieur().VoegToe(4);
    ElementControl *schot = member("imgTussenschot", 0);
    schot->setLeft(2300);
    vak->setWidth(2100);
    // Narrowing by 300 leaves the partition at 2300, past the new 2100 edge, so it moves to
    // 2100-54 = 2046 with its right side on the host's right side, and the record follows.
    interieur().Ruimtecontrole(-300);
    EXPECT_EQ(schot->rect(), QRectF(2100 - 54, 0, 54, 1500));
    EXPECT_EQ(slot(QStringLiteral("tussenschot_openvak_0"), 0)->Left, 2100 - 54);
}

TEST_F(InterieurTest, AFittingThatIsSelectedPassesTheCommandToItsHost)
{
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    interieur().VoegToe(0);
    ElementControl *plank = member("imgLegplank", 0);
    kies(*plank);
    ASSERT_EQ(blad.Geselecteerd(), plank);
    // Setting Verplaatsen beforehand shows that handing the command to the host also clears it.
    blad.Verplaatsen = true;
    interieur().VoegToe(5);
    EXPECT_EQ(blad.Geselecteerd(), vak);
    EXPECT_FALSE(blad.Verplaatsen);
    EXPECT_EQ(member("imgInterieurlade", 0)->container(), vak);
    EXPECT_NE(slot(QStringLiteral("interieurlade_openvak_0"), 0), nullptr);
}

TEST_F(InterieurTest, NothingIsAddedWithoutHandlesOrAFreeControlIndex)
{
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    // Counting records before and after each attempt shows whether anything was added.
    const int gebruikt = p.Tabel.CountElements();

    // Selected, but the handles are hidden (as while a move is under way).
    blad.VerbergHandles();
    p.Wijzigingen().MarkeerOngewijzigd();
    interieur().VoegToe(0);
    EXPECT_EQ(p.Tabel.CountElements(), gebruikt);
    EXPECT_FALSE(p.Gewijzigd());

    // The empty sheet clicked: nothing selected.
    blad.slepen().SheetMouseDown(Qt::LeftButton, 100, 100);
    interieur().VoegToe(0);
    EXPECT_EQ(p.Tabel.CountElements(), gebruikt);

    // Every shelf control index up to the table's end is in use.
    kies(*vak);
    // Marks shelf kind 50 occupied at every index up to UpperBound, leaving no free index; that
    // refusal shows no message, unlike the no-room case.
    for (int j = 0; j <= p.Tabel.UpperBound(); ++j)
        p.Tabel.SetBezet(50, j, true);
    interieur().VoegToe(0);
    EXPECT_EQ(p.Tabel.CountElements(), gebruikt);
    EXPECT_TRUE(meldingen.empty());
    // A button without a fitting does nothing either.
    interieur().VoegToe(1);
    EXPECT_EQ(p.Tabel.CountElements(), gebruikt);
}

TEST_F(InterieurTest, ShowingAndHidingTouchesOnlyTheSelectedHostAndWhatCoversItWhole)
{
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ElementControl *deur = plaats(15, 8000, 1000, 1500, 2700);
    ASSERT_TRUE(vak && deur);
    open(*deur, 15);
    interieur().VoegToe(0);
    ElementControl *deurplank = member("imgLegplank", 0);
    kies(*vak);
    interieur().VoegToe(0);
    interieur().VoegToe(4);
    ElementControl *vakplank = member("imgLegplank", 1);
    ElementControl *schot = member("imgTussenschot", 0);
    ASSERT_TRUE(deurplank && vakplank && schot);
    ASSERT_EQ(vakplank->container(), vak);

    // Two attributes (kinds 30 and 34); one is moved to span 3900,900 to 6500,2600, around the
    // compartment's 4000,1000 to 6400,2500, and the other to lie only partly on it.
    ElementControl *groot = plaats(30, 12000, 5000, 300, 600, 1);
    ElementControl *klein = plaats(34, 12000, 6000, 300, 600, 1);
    ASSERT_TRUE(groot && klein);
    groot->Move(3900, 900, 2600, 1700); // covers the compartment whole
    klein->Move(4500, 1200, 600, 600);  // only part of it
    groot->ZOrderFront();
    klein->ZOrderFront();
    kies(*vak);
    const int kleinVoor = volgorde(*klein);

    // ToonFittings(1) hides only the selected compartment's shelf and partition, leaves the door's
    // shelf shown, and sends the fully covering attribute to the back, index 0; the partly
    // covering one keeps its place.
    interieur().ToonFittings(1);
    EXPECT_FALSE(vakplank->Visible());
    EXPECT_FALSE(schot->Visible());
    EXPECT_TRUE(deurplank->Visible());
    EXPECT_EQ(volgorde(*groot), 0);
    EXPECT_EQ(volgorde(*klein), kleinVoor);

    interieur().ToonFittings(0);
    EXPECT_TRUE(vakplank->Visible());
    EXPECT_TRUE(schot->Visible());
    // The covering one comes out front again; the other stays where it was, now just behind it.
    EXPECT_EQ(volgorde(*groot), kleinVoor);
    EXPECT_EQ(volgorde(*klein), kleinVoor - 1);
    EXPECT_TRUE(deurplank->Visible());
}

TEST_F(InterieurTest, ShelvesTheUserMovedStillLeaveTheNextOneTheLowestFreeGap)
{
    ElementControl *vak = plaats(5, 4000, 1000, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    interieur().VoegToe(0);
    interieur().VoegToe(0);
    ElementControl *eerste = member("imgLegplank", 0);
    ElementControl *tweede = member("imgLegplank", 1);
    ASSERT_EQ(eerste->Top(), 1100);
    ASSERT_EQ(tweede->Top(), 700);
    // The first shelf goes down to 300 and the second takes its old place, so the table holds the
    // lower one first.
    sleep(*eerste, 0, -800);
    sleep(*tweede, 0, 400);
    ASSERT_EQ(slot(QStringLiteral("legplank_openvak_0"), 0)->Top, 300);
    ASSERT_EQ(slot(QStringLiteral("legplank_openvak_0"), 1)->Top, 1100);

    kies(*vak);
    // The places at 1100 and 300 are taken, so the next shelf goes to 700, the lowest free one,
    // although the records are no longer in stacking order.
    interieur().VoegToe(0);
    EXPECT_EQ(slot(QStringLiteral("legplank_openvak_0"), 2)->Top, 700);
}

} // namespace

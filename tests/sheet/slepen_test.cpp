/*
 * Tests the sheet's drag, handle and measuring-tape behaviour through the same mouse entry points
 * a view would call. Each test then checks both the on-screen controls and the element-table
 * records, which must agree. Moves follow the press, move, release order of blad.slepen() or
 * blad.handles(). The helper sleep is used as a whole drag by the given offset, and its optional
 * last argument is the Shift flag. SlepenTest starts every test with a double door at (3000, 1000)
 * to host fittings and attributes, while HandleTest places its own door in each case. Sizes are in
 * twips at 30 per centimetre, so 3 twips is a millimetre.
 */
#include "blad_fixture.h"
#include "sheet/bladregels.h"

namespace
{

// A double door (kind 15, margins 84 left and right) of 2700 x 1500 twips at (3000, 1000).
class SlepenTest : public BladFixture
{
  protected:
    // plaats takes the kind, then Left and Top, then the height before the width, as HandleTest's
    // single door of width 1350 shows; a null result would make every later step dereference
    // nothing.
    void SetUp() override
    {
        deur = plaats(15, 3000, 1000, 1500, 2700);
        ASSERT_NE(deur, nullptr);
    }
    // Host of every fitting these tests add under a "_deur3_0" name, and the part that the handle,
    // menu and timer tests select.
    ElementControl *deur = nullptr;
};

TEST_F(SlepenTest, ShelvesAndPartitionsSnapToTheInnerSidesOfTheirHost)
{
    // One fitting per row: its kind, start place and size inside the door, the drag offset, and
    // the place and size that both the record and the control must have after the drop.
    struct Case {
        const char *naam;
        int k;
        qint16 left, top, breedte, hoogte;
        double dx, dy;
        qint16 left2, top2, breedte2, hoogte2;
    };
    // Worked for the first row: 400 - 256 = 144 lies 60 twips (2 cm) from the inner left edge at
    // 84, so Left becomes 84; the second lands on 204, 120 away, and keeps it. The 2.9 cm row
    // lands on 171, 87 away, and snaps; the 3 cm row lands on 174, exactly 90 away, and does not,
    // so the snap needs a distance strictly below 90.
    const Case cases[] = {
        // 2 cm right of the inner left edge snaps to it; 4 cm stays.
        {"legplank_deur3_0", 50, 400, 700, 1500, 54, -256, 0, 84, 700, 1500, 54},
        {"legplank_deur3_0", 50, 400, 700, 1500, 54, -196, 0, 204, 700, 1500, 54},
        // The snap distance is 3 cm: 2.9 cm snaps, 3 cm stays.
        {"legplank_deur3_0", 50, 400, 700, 1500, 54, -229, 0, 84, 700, 1500, 54},
        {"legplank_deur3_0", 50, 400, 700, 1500, 54, -226, 0, 174, 700, 1500, 54},
        // A right end 2 cm short of the inner right edge (2616) is widened to it; 4 cm short stays.
        {"glasplank_deur3_0", 56, 400, 700, 1500, 24, 656, 0, 1056, 700, 1560, 24},
        {"glasplank_deur3_0", 56, 400, 700, 1500, 24, 596, 0, 996, 700, 1500, 24},
        // Into the left margin: the move is refused.
        {"schuifplank_deur3_0", 53, 400, 700, 1500, 54, -350, 0, 400, 700, 1500, 54},
        // A partition 2 cm above the inner bottom reaches down to it; 2 cm below the top goes up to it.
        {"tussenschot_deur3_0", 54, 1000, 200, 54, 1000, 0, 240, 1000, 440, 54, 1060},
        {"tussenschot_deur3_0", 54, 1000, 200, 54, 1000, 0, -140, 1000, 0, 54, 1000},
        {"tussenschot_deur3_0", 54, 1000, 200, 54, 1000, 0, 180, 1000, 380, 54, 1000},
    };
    // For the partitions the inner bottom is the door's full height 1500. Moved to 440, a
    // partition's bottom at 1440 is 60 short, so it is stretched to 1060. Moved to 60, it is
    // shifted to 0 with its height unchanged. Moved to 380, its bottom at 1380 is 120 short and it
    // stays.
    for (const Case &c : cases) {
        // Doubles print with six decimals, so a failure names the fitting and the exact offset
        // tried.
        SCOPED_TRACE(std::string(c.naam) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        const QString naam = QString::fromLatin1(c.naam);
        // voegInterieurToe takes name, kind, index, then Left, Top, width and height in the host's
        // coordinates; every row uses index 0, which is why each case frees it again at the end.
        ElementControl *f = voegInterieurToe(naam, c.k, 0, c.left, c.top, c.breedte, c.hoogte);
        ASSERT_NE(f, nullptr);
        // The snap edges are the door's, so the fitting's control must first be placed inside the
        // door.
        ASSERT_EQ(f->container(), deur);
        sleep(*f, c.dx, c.dy);
        const Element *e = slot(naam, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Left, c.left2);
        EXPECT_EQ(e->Top, c.top2);
        EXPECT_EQ(e->Breedte, c.breedte2);
        EXPECT_EQ(e->Hoogte, c.hoogte2);
        // The control's rect is in the host's coordinates too, so screen and record must agree
        // after the snap.
        EXPECT_EQ(f->rect(), QRectF(c.left2, c.top2, c.breedte2, c.hoogte2));
        // Clean up for the next case.
        p.Tabel.RemoveElement(Element(*e));
        p.Tabel.SetBezet(c.k, 0, false);
    }
}

TEST_F(SlepenTest, InnerDrawersAndPullOutWorktopsStayInsideTheirHost)
{
    // Only the place during the move is checked here, read from the control while the button is
    // still down.
    struct Case {
        const char *naam;
        int k;
        qint16 left, top, breedte, hoogte;
        double dx, dy;
        double left2, top2;
    };
    // The door's side margins are 84, so a 450-wide inner drawer may end at most at 2700 - 84 =
    // 2616. Left 2100 ends at 2550 and is allowed; Left 2300 ends at 2750, and the move is
    // refused, leaving 1000. A move to exactly 84 is refused too, so the drawer must stay strictly
    // right of the margin. The worktop's dx of 100 is dropped.
    const Case cases[] = {
        {"interieurlade_deur3_0", 55, 1000, 500, 450, 450, 1100, 0, 2100, 500}, // 2100 + 450 + 84 < 2700
        {"interieurlade_deur3_0", 55, 1000, 500, 450, 450, 1300, 0, 1000, 500}, // would pass the right margin
        {"interieurlade_deur3_0", 55, 1000, 500, 450, 450, -916, 0, 1000, 500}, // 84 is not above the margin
        {"interieurlade_deur3_0", 55, 1000, 500, 450, 450, 0, 700, 1000, 1200}, // 1200 + 210 < 1500
        {"uittrekla_deur3_0", 52, 84, 600, 2532, 450, 100, 300, 84, 900},       // only vertical
        {"uittrekla_deur3_0", 52, 84, 600, 2532, 450, 0, 500, 84, 600}, // 1100 + 498 passes the bottom
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        const QString naam = QString::fromLatin1(c.naam);
        ElementControl *f = voegInterieurToe(naam, c.k, 0, c.left, c.top, c.breedte, c.hoogte);
        ASSERT_NE(f, nullptr);
        // Unlike sleep, press, move and release are sent one at a time, so the place can be read
        // before the release; press and move points differ by exactly the row's offset.
        blad.slepen().ElementMouseDown(*f, Qt::LeftButton, false, 10, 10);
        blad.slepen().ElementMouseMove(*f, Qt::LeftButton, false, 10 + c.dx, 10 + c.dy);
        EXPECT_EQ(f->Left(), c.left2);
        EXPECT_EQ(f->Top(), c.top2);
        // The release is sent at the press point, and the cleanup after it frees index 0 of the
        // kind for the next row.
        blad.slepen().ElementMouseUp(*f, Qt::LeftButton, false, 10, 10);
        p.Tabel.RemoveElement(Element(*slot(naam, 0)));
        p.Tabel.SetBezet(c.k, 0, false);
    }
}

TEST_F(SlepenTest, ADrawerDroppedOnThePaletteDisappearsWithItsFittings)
{
    // The component palette spans x 0 to 2535 and the attribute palette starts at 17000; the last
    // argument shows the attribute palette, which the member-zero test below turns off.
    blad.slepen().ZetPaletten(QRectF(0, -120, 2535, 9000), QRectF(17000, -120, 2535, 9000), true);
    // A plain drawer at member 0 that must survive the drop.
    ElementControl *blijft = plaats(0, 6000, 1000);
    // A new drawer from the palette becomes member 1, since member 0 is taken.
    ElementControl *lade = blad.plaatsen().PlaatsNieuwOnderdeel(0, 0, 6000, 3000, 0, 0, 0);
    ASSERT_EQ(lade, member("imgLade1", 1));
    // After a zero drag the new drawer has a record at index 1 whose number is registered in the
    // table.
    sleep(*lade, 0, 0);
    const qint16 nummer = slot(QStringLiteral("lade1"), 1)->Nummer;
    ASSERT_TRUE(p.Tabel.Nummers(nummer));
    // One shelf inside the new drawer and one in the door at index 2, so the test can tell a
    // fitting of the dropped host from any other.
    ElementControl *plank = voegInterieurToe(QStringLiteral("legplank_lade1_1"), 50, 1, 0, 100, 400, 54);
    ASSERT_EQ(plank->container(), lade);
    voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 2, 84, 100, 400, 54);

    sleep(*lade, -5000, 0); // left edge at 1000, over the component palette

    // The dropped drawer loses its record, control, occupancy and number, and so does the fitting
    // it hosted.
    EXPECT_EQ(slot(QStringLiteral("lade1"), 1), nullptr);
    EXPECT_EQ(member("imgLade1", 1), nullptr);
    EXPECT_FALSE(p.Tabel.Bezet(0, 1));
    EXPECT_FALSE(p.Tabel.Nummers(nummer));
    EXPECT_EQ(slot(QStringLiteral("legplank_lade1_1"), 1), nullptr);
    EXPECT_EQ(member("imgLegplank", 1), nullptr);
    EXPECT_FALSE(p.Tabel.Bezet(50, 1));
    // Everything else stays.
    EXPECT_NE(slot(QStringLiteral("lade1"), 0), nullptr);
    EXPECT_EQ(member("imgLade1", 0), blijft);
    EXPECT_NE(slot(QStringLiteral("legplank_deur3_0"), 2), nullptr);
    EXPECT_NE(slot(QStringLiteral("deur3"), 0), nullptr);
    // The sheet takes the selection.
    EXPECT_EQ(blad.Geselecteerd(), &p.Besturingen().Picture1());
    // With the sheet selected, no handles are drawn, and the label and width box no longer show
    // the removed drawer.
    EXPECT_FALSE(blad.HandlesZichtbaar());
    EXPECT_EQ(blad.Onderdeellabel(), QString());
    EXPECT_EQ(blad.Paneel().Maten[1], QString());
}

// The appliance rode along with its front onto the palette; left there, it lay off the sheet for good.
TEST_F(SlepenTest, AFrontDroppedOnThePaletteTakesWhatLiesOnItAlong)
{
    blad.slepen().ZetPaletten(QRectF(0, -120, 2535, 9000), QRectF(17000, -120, 2535, 9000), true);
    ElementControl *deur = plaats(13, 6000, 1000);
    // This appliance lies on the single door, so its record names deur1 as Ouder; the next one, at
    // 12000, lies apart from it.
    ElementControl *tv = plaats(30, 6300, 1300);
    ElementControl *losseTv = plaats(30, 12000, 1300);
    ASSERT_TRUE(deur && tv && losseTv);
    ASSERT_EQ(slot(QStringLiteral("audiotv"), tv->index())->Ouder, QStringLiteral("deur1"));
    // The indices are kept because the controls may be gone after the drop.
    const int tvIndex = tv->index(), deurIndex = deur->index();

    sleep(*deur, -5000, 0);

    EXPECT_EQ(slot(QStringLiteral("deur1"), deurIndex), nullptr);
    EXPECT_EQ(slot(QStringLiteral("audiotv"), tvIndex), nullptr);
    const ElementControl *weg = member("picAudioTV", tvIndex);
    // The appliance's control may be either removed or only hidden; both count as gone.
    EXPECT_TRUE(!weg || !weg->Visible());
    EXPECT_FALSE(p.Tabel.Bezet(30, tvIndex));
    // Counting records by name shows that only the loose appliance's record is left.
    int tvs = 0;
    for (const Element &e : p.Tabel.Slots())
        if (e.Naam == QLatin1String("audiotv")) ++tvs;
    EXPECT_EQ(tvs, 1) << "only the appliance beside the door stays";
    EXPECT_TRUE(losseTv->Visible());
    // The loose appliance keeps its place, because the drop carried only what lay on the door.
    EXPECT_EQ(losseTv->rect().topLeft(), QPointF(12000, 1300));
}

TEST_F(SlepenTest, AMemberZeroDroppedOnTheAttributePaletteIsHiddenNotDestroyed)
{
    blad.slepen().ZetPaletten(QRectF(0, -120, 2535, 9000), QRectF(17000, -120, 2535, 9000), true);
    // Placed loose on the sheet, the appliance becomes member 0 of its kind.
    ElementControl *tv = plaats(30, 12000, 1000, 300, 600, 1);
    ASSERT_EQ(tv, member("picAudioTV", 0));
    // The new Left is 17100 - width, so the right edge lands at 17100, which overlaps the
    // attribute palette starting at 17000.
    sleep(*tv, 16900 - 12000 - tv->Width() + 200, 0);
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0), nullptr);
    EXPECT_EQ(member("picAudioTV", 0), tv);
    // Member 0 loses its record but keeps its control, which is hidden and parked at (0, 0).
    EXPECT_FALSE(tv->Visible());
    EXPECT_EQ(tv->rect().topLeft(), QPointF(0, 0));

    // With the attribute palette hidden the same drop keeps the attribute.
    blad.slepen().ZetPaletten(QRectF(0, -120, 2535, 9000), QRectF(17000, -120, 2535, 9000), false);
    // Placing the appliance again reuses index 0, because the earlier record was removed.
    tv = plaats(30, 12000, 1000, 300, 600, 1);
    sleep(*tv, 16900 - 12000 - tv->Width() + 200, 0);
    EXPECT_NE(slot(QStringLiteral("audiotv"), 0), nullptr);
}

TEST_F(SlepenTest, ShiftDragMovesTheCurrentGroupExceptTheTopLeftCorner)
{
    ElementControl *hoek = plaats(0, 300, 300); // top-left corner inside the 498-twip square
    // At x 499 this single door lies just outside the corner square, so it moves with the group.
    ElementControl *rand = plaats(13, 499, 200);
    // A new group is opened, so the next part does not belong to the group of the door and the two
    // parts above.
    blad.groepen().NieuweGroep();
    ElementControl *ander = plaats(14, 9000, 1000);

    // Shift makes the drag move the current group; the door's group becomes current because the
    // door is the part pressed.
    sleep(*deur, 150, 60, true);

    EXPECT_EQ(deur->rect().topLeft(), QPointF(3150, 1060));
    EXPECT_EQ(rand->rect().topLeft(), QPointF(649, 260));
    EXPECT_EQ(hoek->rect().topLeft(), QPointF(300, 300));
    EXPECT_EQ(ander->rect().topLeft(), QPointF(9000, 1000));
    // The records follow the controls: the group moved 150 right and 60 down, and the corner part
    // kept 300.
    EXPECT_EQ(slot(QStringLiteral("deur3"), 0)->Left, 3150);
    EXPECT_EQ(slot(QStringLiteral("deur1"), 0)->Top, 260);
    EXPECT_EQ(slot(QStringLiteral("lade1"), 0)->Left, 300);
    EXPECT_EQ(p.Stijl.HuidigeGroep, 1); // selecting the door made its group current
}

// A part parked in the corner stays put while it leads the group, so the pointer's place in it keeps
// growing; and the group must come back onto the sheet however the release is handed over (the
// cornice hands its moves over as group moves, its release not; a user may let go of Shift first).
TEST_F(SlepenTest, AGroupLedByAPartInTheCornerFollowsThePointerAndLandsOnTheSheet)
{
    ElementControl *hoek = plaats(0, 300, 300);
    const QPointF deurVoor = deur->rect().topLeft();
    // The corner part never moves, so each move's offset from the press point keeps growing: 300,
    // 600, then 900 to the right, and 100, 200, then 300 down. The door follows the full offset.
    blad.slepen().ElementMouseDown(*hoek, Qt::LeftButton, true, 50, 50);
    for (int i = 1; i <= 3; ++i)
        blad.slepen().ElementMouseMove(*hoek, Qt::LeftButton, true, 50 + 300 * i, 50 + 100 * i);
    // The release comes without Shift but still ends the group move, and the door's record matches
    // its control.
    blad.slepen().ElementMouseUp(*hoek, Qt::LeftButton, false, 50 + 900, 50 + 300);
    EXPECT_EQ(deur->rect().topLeft(), deurVoor + QPointF(900, 300));
    EXPECT_EQ(hoek->rect().topLeft(), QPointF(300, 300));
    EXPECT_EQ(QPointF(slot(QStringLiteral("deur3"), 0)->Left, slot(QStringLiteral("deur3"), 0)->Top),
              deur->rect().topLeft());

    // Far past the sheet's edge: the group is pulled back as one.
    blad.slepen().ElementMouseDown(*hoek, Qt::LeftButton, true, 50, 50);
    // 40000 twips to the right takes the door far past the sheet; on release the group is brought
    // back so the door's right edge is within kBruikbareMaat, and its record agrees.
    blad.slepen().ElementMouseMove(*hoek, Qt::LeftButton, true, 50 + 40000, 50);
    blad.slepen().ElementMouseUp(*hoek, Qt::LeftButton, false, 50 + 40000, 50);
    EXPECT_LE(deur->rect().right(), kBruikbareMaat);
    EXPECT_EQ(slot(QStringLiteral("deur3"), 0)->Left, deur->rect().left());
}

TEST_F(SlepenTest, FeetMoveOnlySideways)
{
    // The group's feet style is set before the foot of group 1 is added with its control.
    p.Stijl.Groep(1).Onderstel = QStringLiteral("blokpoten");
    ASSERT_NE(VoegToeMetBesturing(blad,
                                  Element{.Naam = QStringLiteral("pootje"),
                                          .Onderdeel = 63,
                                          .Hoogte = 150,
                                          .Breedte = 150,
                                          .Diepte = 900,
                                          .Left = 3000,
                                          .Top = 2500,
                                          .Groep = 1},
                                  1),
              nullptr);
    ElementControl *poot = member("imgPootje", 0);
    // The vertical 90 is dropped, and the foot moves only 90 to the right.
    sleep(*poot, 90, 90);
    EXPECT_EQ(poot->rect().topLeft(), QPointF(3090, 2500));
    EXPECT_EQ(slot(QStringLiteral("pootje"), 0)->Left, 3090);
    EXPECT_EQ(slot(QStringLiteral("pootje"), 0)->Top, 2500);
}

TEST_F(SlepenTest, AttributesOnAComponentMoveWithItAtOnce)
{
    // Placed over the door, the appliance's record names deur3 as its Ouder.
    ElementControl *tv = plaats(30, 3500, 1200, 300, 600, 1);
    ASSERT_EQ(slot(QStringLiteral("audiotv"), 0)->Ouder, QStringLiteral("deur3"));
    const QPointF tvStart = tv->rect().topLeft();
    blad.slepen().ElementMouseDown(*deur, Qt::LeftButton, false, 50, 50);
    // Checked during the move, before release: the appliance has already moved the full 300 in
    // both its control and its record.
    blad.slepen().ElementMouseMove(*deur, Qt::LeftButton, false, 350, 50);
    EXPECT_EQ(tv->rect().topLeft(), tvStart + QPointF(300, 0));
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0)->Left, tvStart.x() + 300);
    // Released at the press point, the door's record still reads 3300, so the release point does
    // not set where the door lands.
    blad.slepen().ElementMouseUp(*deur, Qt::LeftButton, false, 50, 50);
    EXPECT_EQ(slot(QStringLiteral("deur3"), 0)->Left, 3300);
}

// The attribute records the catalogue kind ("deur3") while the glass door is named "deur3g": it must
// still move with the door.
TEST_F(SlepenTest, AttributesOnAGlassDoorMoveWithIt)
{
    // The door becomes glass and its record is renamed deur3g, while the appliance placed next
    // still records deur3 as Ouder.
    deur->setGlas(1);
    p.Tabel.Slots()[p.Tabel.FindSlot(QStringLiteral("deur3"), 0, false)].Naam = QStringLiteral("deur3g");
    ElementControl *tv = plaats(30, 3500, 1200, 300, 600, 1);
    ASSERT_EQ(slot(QStringLiteral("audiotv"), 0)->Ouder, QStringLiteral("deur3"));
    const QPointF tvStart = tv->rect().topLeft();
    sleep(*deur, 300, 0);
    EXPECT_EQ(tv->rect().topLeft(), tvStart + QPointF(300, 0));
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0)->Left, tvStart.x() + 300);
}

TEST_F(SlepenTest, AfterTheFrameIsBuiltComponentsStayButAttributesMove)
{
    ElementControl *tv = plaats(30, 12000, 1000, 300, 600, 1);
    // With the frame built, a front stays put and the size boxes become read-only; an attribute
    // still moves, and selecting it makes the boxes editable again.
    blad.ZetGestyled(true);
    sleep(*deur, 300, 300);
    EXPECT_EQ(deur->rect().topLeft(), QPointF(3000, 1000));
    EXPECT_FALSE(blad.Paneel().MatenBewerkbaar);
    sleep(*tv, 300, 300);
    EXPECT_EQ(tv->rect().topLeft(), QPointF(12300, 1300));
    EXPECT_TRUE(blad.Paneel().MatenBewerkbaar);
}

TEST_F(SlepenTest, PressingAComponentFillsThePanelAndTheLabel)
{
    p.Stijl.Groep(1).Deurprofiel = QStringLiteral("contra");
    // A press alone, with no move, fills the panel. Sizes are twips divided by 30 and written with
    // a decimal comma: 1500 becomes 50,0 and 2700 becomes 90,0.
    blad.slepen().ElementMouseDown(*deur, Qt::LeftButton, false, 10, 10);
    const Paneelwaarden &w = blad.Paneel();
    EXPECT_EQ(w.OnderdeelHoogte, QStringLiteral("50,0"));
    EXPECT_EQ(w.OnderdeelBreedte, QStringLiteral("90,0"));
    EXPECT_EQ(w.OnderdeelDiepte, QStringLiteral("50,0"));
    EXPECT_EQ(w.Maten[0], QStringLiteral("50,0"));
    EXPECT_EQ(w.Maten[1], QStringLiteral("90,0"));
    EXPECT_EQ(w.Maten[2], QStringLiteral("46,4")); // depth correction 3.6
    // A door gets the panel-in-door and open-close options; the drawer pressed below gets neither.
    EXPECT_TRUE(w.PaneelInDeur);
    EXPECT_TRUE(w.OpenenSluiten);
    EXPECT_EQ(blad.Onderdeellabel(), QStringLiteral("Onderdeel: 2 deuren"));
    blad.slepen().ElementMouseUp(*deur, Qt::LeftButton, false, 10, 10);
    // After the release, the delete and open commands are enabled for the selected door.
    EXPECT_TRUE(blad.Opdrachtstatus().Verwijder);
    EXPECT_TRUE(blad.Opdrachtstatus().Open);

    ElementControl *lade = plaats(0, 9000, 1000);
    blad.slepen().ElementMouseDown(*lade, Qt::LeftButton, false, 10, 10);
    EXPECT_FALSE(blad.Paneel().PaneelInDeur);
    EXPECT_FALSE(blad.Paneel().OpenenSluiten);
    EXPECT_EQ(blad.Paneel().Maten[1], QStringLiteral("13,2")); // 16.8 - 3.6
}

TEST_F(SlepenTest, TheRightButtonOpensTheContextMenuAndEndsTheMove)
{
    ElementControl *gekregen = nullptr;
    QPointF waar;
    // The callback stores the control and the point the menu is asked for.
    blad.contextmenu = [&](ElementControl &c, QPointF pos) {
        gekregen = &c;
        waar = pos;
    };
    // A right press does not start a move.
    blad.slepen().ElementMouseDown(*deur, Qt::RightButton, false, 40, 70);
    EXPECT_FALSE(blad.Verplaatsen);
    blad.slepen().ElementMouseUp(*deur, Qt::RightButton, false, 40, 70);
    EXPECT_EQ(gekregen, deur);
    // The press at (40, 70) inside the door is reported in sheet coordinates: 3000 + 40 and 1000 +
    // 70.
    EXPECT_EQ(waar, QPointF(3040, 1070));
    EXPECT_TRUE(blad.HandlesZichtbaar());
}

TEST_F(SlepenTest, TheTimerHidesTheHandlesWhileAComponentMoves)
{
    // A drag of nothing selects the door and shows its handles.
    sleep(*deur, 0, 0);
    ASSERT_TRUE(blad.HandlesZichtbaar());
    blad.slepen().ElementMouseDown(*deur, Qt::LeftButton, false, 10, 10);
    // A tick during a press hides the handles; after the release they return, and a later tick
    // leaves them shown.
    blad.slepen().Tik();
    EXPECT_FALSE(blad.HandlesZichtbaar());
    blad.slepen().ElementMouseUp(*deur, Qt::LeftButton, false, 10, 10);
    EXPECT_TRUE(blad.HandlesZichtbaar());
    blad.slepen().Tik();
    EXPECT_TRUE(blad.HandlesZichtbaar());

    // Pressing empty sheet drops the selection, hides the handles and records the press point as
    // Klikpunt.
    blad.slepen().SheetMouseDown(Qt::LeftButton, 700, 800);
    EXPECT_FALSE(blad.HandlesZichtbaar());
    EXPECT_EQ(blad.Geselecteerd(), nullptr);
    EXPECT_EQ(blad.Klikpunt, QPointF(700, 800));
}

TEST_F(SlepenTest, HandlesSurroundTheSelectedComponent)
{
    // Handles are 100 square. Left and top ones start 99 before the edge, and right and bottom
    // ones start at the edge. Side handles are centred: 1000 + 750 - 49.5 = 1700.5 and 3000 + 1350
    // - 49.5 = 4300.5. Numbering runs from the top-left corner down the left side, along the
    // bottom, up the right side and back along the top.
    sleep(*deur, 0, 0);
    struct Case {
        int handle;
        double x, y;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {0, 2901, 901, Qt::SizeFDiagCursor},  {1, 2901, 1700.5, Qt::SizeHorCursor},
        {2, 2901, 2500, Qt::SizeBDiagCursor}, {3, 3000 + 1300.5, 2500, Qt::SizeVerCursor},
        {4, 5700, 2500, Qt::SizeFDiagCursor}, {5, 5700, 1700.5, Qt::SizeHorCursor},
        {6, 5700, 901, Qt::SizeBDiagCursor},  {7, 3000 + 1300.5, 901, Qt::SizeVerCursor},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(blad.handles().Rect(c.handle), QRectF(c.x, c.y, 100, 100)) << c.handle;
        EXPECT_EQ(blad.handles().Cursor(c.handle), c.cursor) << c.handle;
    }
    // A fitting's handles are placed on the sheet through its host.
    ElementControl *schot = voegInterieurToe(QStringLiteral("tussenschot_deur3_0"), 54, 0, 1000, 0, 54, 1500);
    // The partition's handle 0 sits at the door's place plus its own, (4000, 1000), less 99. Its
    // side handle offers no resize cursor.
    sleep(*schot, 0, 0);
    EXPECT_EQ(blad.handles().Rect(0), QRectF(3000 + 1000 - 99, 1000 - 99, 100, 100));
    EXPECT_EQ(blad.handles().Cursor(1), Qt::ArrowCursor);
}

class HandleTest : public BladFixture
{
};

TEST_F(HandleTest, HandlesResizeInTenthsOfACentimetreAndNeverToOneCentimetre)
{
    struct Case {
        int k;
        int handle;
        double dx, dy;
        QRectF na; // control rect afterwards
    };
    // A single door of 1350 x 1500 at (3000, 1000); a sliding-in double door (MinHoogte 29 cm) of 2700 x
    // 1500.
    const Case cases[] = {
        {13, 5, 10, 0, QRectF(3000, 1000, 1359, 1500)}, // rounded toward zero to 9
        {13, 5, -10, 0, QRectF(3000, 1000, 1341, 1500)},
        {13, 5, -1320, 0, QRectF(3000, 1000, 1350, 1500)}, // 1 cm: refused
        {13, 5, -1317, 0, QRectF(3000, 1000, 33, 1500)},   // 1.1 cm
        {13, 1, 300, 0, QRectF(3300, 1000, 1050, 1500)},   // left edge moves in
        {13, 1, 1320, 0, QRectF(3000, 1000, 1350, 1500)},
        {13, 3, 0, 151, QRectF(3000, 1000, 1350, 1650)},
        {16, 7, 0, 600, QRectF(3000, 1600, 2700, 900)},    // 30 cm: above MinHoogte
        {16, 7, 0, 660, QRectF(3000, 1000, 2700, 1500)},   // 28 cm: refused on the top side
        {16, 0, 300, 660, QRectF(3300, 1000, 2400, 1500)}, // the corner still moves sideways
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " handle " + std::to_string(c.handle) + " " +
                     std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Each case starts from an empty table, so the door is again member 0 at its start size.
        p.Tabel.Reset();
        ElementControl *d = plaats(c.k, 3000, 1000, 1500, c.k == 13 ? 1350 : 2700);
        ASSERT_NE(d, nullptr);
        // The drag starts at the handle's centre, so dx and dy are the pointer's offset from it.
        const QPointF start = blad.handles().Rect(c.handle).center();
        blad.handles().MouseDown(c.handle, start.x(), start.y());
        // Vergroten marks a resize in progress and is cleared again on release.
        ASSERT_TRUE(blad.Vergroten);
        blad.handles().MouseMove(c.handle, start.x() + c.dx, start.y() + c.dy);
        EXPECT_EQ(d->rect(), c.na);
        blad.handles().MouseUp(c.handle, start.x() + c.dx, start.y() + c.dy);
        EXPECT_FALSE(blad.Vergroten);
        // Kind 13 is recorded as deur1 and kind 16 as deur4.
        const Element *e = slot(c.k == 13 ? QStringLiteral("deur1") : QStringLiteral("deur4"), 0);
        EXPECT_EQ(QRectF(e->Left, e->Top, e->Breedte, e->Hoogte), c.na);
    }
}

TEST_F(HandleTest, StepsAddUpOverSeveralMoves)
{
    ElementControl *d = plaats(13, 3000, 1000, 1500, 1350);
    const QPointF start = blad.handles().Rect(4).center();
    blad.handles().MouseDown(4, start.x(), start.y());
    for (int i = 1; i <= 10; ++i)
        blad.handles().MouseMove(4, start.x() + 2 * i, start.y() + i);
    // 20 twips to the right make six steps of 3 and leave 2 pending; 10 down make three steps.
    EXPECT_EQ(d->Width(), 1368);
    EXPECT_EQ(d->Height(), 1509);
    // The width box already shows 1368 / 30 = 45,6 during the drag.
    EXPECT_EQ(blad.Paneel().Maten[1], QStringLiteral("45,6"));
}

TEST_F(HandleTest, AHandleDragAfterTheBoxWasEmptiedStartsFromTheComponentsOwnSize)
{
    struct Case {
        int box; // txtMaten the user emptied
        int handle;
        double dx, dy;
        QSizeF na;
    };
    // A door of 1350 x 1500: the step is added to its size, not to the empty box.
    const Case cases[] = {
        {1, 5, 30, 0, {1380, 1500}},
        {0, 3, 0, 30, {1350, 1530}},
        {1, 4, 30, 30, {1380, 1530}}, // the other box still holds its number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("handle " + std::to_string(c.handle));
        p.Tabel.Reset();
        ElementControl *d = plaats(13, 3000, 1000, 1500, 1350);
        ASSERT_NE(d, nullptr);
        // Emptying one size box must not make the step start from zero.
        blad.Paneel().Maten[c.box].clear();
        const QPointF start = blad.handles().Rect(c.handle).center();
        blad.handles().MouseDown(c.handle, start.x(), start.y());
        blad.handles().MouseMove(c.handle, start.x() + c.dx, start.y() + c.dy);
        blad.handles().MouseUp(c.handle, start.x() + c.dx, start.y() + c.dy);
        EXPECT_EQ(d->rect().size(), c.na);
        const Element *e = slot(QStringLiteral("deur1"), 0);
        EXPECT_EQ(QSizeF(e->Breedte, e->Hoogte), c.na);
    }
}

TEST_F(HandleTest, WithoutEditingTheHandlesDoNothing)
{
    ElementControl *d = plaats(13, 3000, 1000, 1500, 1350);
    blad.ZetGestyled(true);
    blad.slepen().ElementMouseDown(*d, Qt::LeftButton, false, 10, 10);
    blad.slepen().ElementMouseUp(*d, Qt::LeftButton, false, 10, 10);
    // Once styled, a selected part's handles show no resize cursor, and a press does not start a
    // resize.
    EXPECT_EQ(blad.handles().Cursor(5), Qt::ArrowCursor);
    const QPointF start = blad.handles().Rect(5).center();
    blad.handles().MouseDown(5, start.x(), start.y());
    EXPECT_FALSE(blad.Vergroten);
    blad.handles().MouseMove(5, start.x() + 300, start.y());
    EXPECT_EQ(d->Width(), 1350);
}

TEST_F(HandleTest, TheMeasuringTapeReportsTheLongerDirection)
{
    struct Case {
        QPointF van, naar;
        QRectF lint;
        const char *tekst;
    };
    // The longer distance decides, and a tie (here 0 and 0) is reported as vertical. The tape
    // starts at the lesser coordinate and is 30 wide across the measured direction. 300 twips read
    // as 10cm and 100 as 3,333333cm.
    const Case cases[] = {
        {{1000, 1000}, {1300, 1090}, {1000, 1000, 300, 30}, "Horizontale afstand is 10cm"},
        {{1000, 1000}, {700, 1050}, {700, 1000, 300, 30}, "Horizontale afstand is 10cm"},
        {{1000, 1000}, {1020, 1450}, {1000, 1000, 30, 450}, "Verticale afstand is 15cm"},
        {{1000, 1000}, {1100, 1000}, {1000, 1000, 100, 30}, "Horizontale afstand is 3,333333cm"},
        {{1000, 1000}, {1000, 1000}, {1000, 1000, 30, 0}, "Verticale afstand is 0cm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tekst);
        // Clearing the messages lets each case expect exactly one report.
        meldingen.clear();
        // Start arms the tape; after the release it is neither active nor visible.
        blad.meetlint().Start();
        ASSERT_TRUE(blad.meetlint().Actief());
        blad.slepen().SheetMouseDown(Qt::LeftButton, c.van.x(), c.van.y());
        // On press the tape is a 30-square at the press point.
        EXPECT_EQ(blad.meetlint().Rect(), QRectF(c.van, QSizeF(30, 30)));
        blad.slepen().SheetMouseMove(Qt::LeftButton, c.naar.x(), c.naar.y());
        EXPECT_EQ(blad.meetlint().Rect(), c.lint);
        EXPECT_TRUE(blad.meetlint().Zichtbaar());
        blad.slepen().SheetMouseUp(Qt::LeftButton, c.naar.x(), c.naar.y());
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, QString::fromLatin1(c.tekst));
        EXPECT_FALSE(blad.meetlint().Actief());
        EXPECT_FALSE(blad.meetlint().Zichtbaar());
    }
}

TEST_F(HandleTest, TheTapeStartsOnAComponentButNotOnAnAttribute)
{
    ElementControl *d = plaats(13, 3000, 1000, 1500, 1350);
    ElementControl *tv = plaats(30, 9000, 1000, 300, 600, 1);
    blad.meetlint().Start();
    // A press on an attribute does not start the tape.
    blad.slepen().ElementMouseDown(*tv, Qt::LeftButton, false, 10, 10);
    EXPECT_FALSE(blad.meetlint().Zichtbaar());
    // On a component, the press point (100, 60) becomes sheet coordinates (3100, 1060).
    blad.slepen().ElementMouseDown(*d, Qt::LeftButton, false, 100, 60);
    EXPECT_EQ(blad.meetlint().Rect(), QRectF(3100, 1060, 30, 30));
    blad.slepen().ElementMouseMove(*d, Qt::LeftButton, false, 100, 660);
    // 600 twips down read as 20cm, and the measuring drag leaves the door where it was.
    blad.slepen().ElementMouseUp(*d, Qt::LeftButton, false, 100, 660);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, QStringLiteral("Verticale afstand is 20cm"));
    EXPECT_FALSE(blad.Verplaatsen); // measuring is no move
    EXPECT_EQ(d->rect().topLeft(), QPointF(3000, 1000));
}

TEST_F(HandleTest, TheTapeStartsOnNoInteriorFitting)
{
    // A fitting's place is inside its host: measuring from it would start at the wrong point.
    struct Case {
        const char *naam;
        int k;
        qint16 breedte, hoogte;
    };
    const Case cases[] = {
        {"legplank_deur1_0", 50, 1000, 54},
        {"tussenschot_deur1_0", 54, 54, 1000},
        {"interieurlade_deur1_0", 55, 1000, 450},
        {"glasplank_deur1_0", 56, 1000, 24},
    };
    ElementControl *d = plaats(13, 3000, 1000, 1500, 1350);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.naam);
        // Each fitting gets a fresh table and a fresh door, so it is always added at index 0
        // inside deur1.
        p.Tabel.Reset();
        d = plaats(13, 3000, 1000, 1500, 1350);
        ElementControl *f =
            voegInterieurToe(QString::fromLatin1(c.naam), c.k, 0, 100, 300, c.breedte, c.hoogte);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->container(), d);
        blad.meetlint().Start();
        blad.slepen().ElementMouseDown(*f, Qt::LeftButton, false, 10, 10);
        EXPECT_FALSE(blad.meetlint().Zichtbaar());
        blad.slepen().ElementMouseUp(*f, Qt::LeftButton, false, 10, 10);
    }
    // The door around them is a start point, at its own place on the sheet.
    blad.meetlint().Start();
    blad.slepen().ElementMouseDown(*d, Qt::LeftButton, false, 100, 60);
    EXPECT_TRUE(blad.meetlint().Zichtbaar());
    EXPECT_EQ(blad.meetlint().Rect(), QRectF(3100, 1060, 30, 30));
}

} // namespace

/*
 * Tests placing new parts on the sheet. A palette drag is described by a PaletSleep and passed to
 * PaletSleepStart. That call creates the table record and its control in the current group, and
 * returns the control together with the point inside it where the mouse holds it. The same press
 * then carries on as a move through slepen's ElementMouseMove and ElementMouseUp, and those write
 * the final place into the record. The fixture's blad, p, slot, member and plaats give access to
 * the sheet, the project table and the control arrays.
 */
#include "blad_fixture.h"
#include <algorithm>

namespace
{

class PlaatsenTest : public BladFixture
{
  protected:
    // The window hands over the gripped point of the preview on the sheet; here the mouse is there.
    Overdracht sleepVanPalet(bool attribuut, int palet, int plaatje, QPointF greep = QPointF(1020, 2330))
    {
        // Grip and mouse are the same point, so every check below can expect the control's
        // top-left at greep minus (200, 200) and punt at (200, 200).
        PaletSleep s;
        s.attribuut = attribuut;
        s.palet = palet;
        s.plaatje = plaatje;
        s.greep = greep;
        s.muisOpBlad = greep;
        return blad.plaatsen().PaletSleepStart(s);
    }
};

TEST_F(PlaatsenTest, DraggingTheFileDrawerCreatesItInTheCurrentGroupUnderTheMouse)
{
    // The record's Groep must come from the current group, which is 2 after this call.
    blad.groepen().NieuweGroep(); // group 2 is current
    const Overdracht o = sleepVanPalet(false, 4, 3);
    ASSERT_NE(o.control, nullptr);
    EXPECT_EQ(o.control, member("imgLadedossier", 0));

    const Element *e = slot(QStringLiteral("ladedossier"), 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Onderdeel, 4);
    EXPECT_EQ(e->Hoogte, 960);
    EXPECT_EQ(e->Breedte, 1305);
    EXPECT_EQ(e->Diepte, 1419);
    EXPECT_EQ(e->Groep, 2);
    EXPECT_EQ(e->Beslag, 9);
    EXPECT_EQ(e->Nummer, 1);
    // The record gets its place on the drop; the control is about 200 twips up-left of the mouse.
    EXPECT_EQ(e->Left, 0);
    // The default greep (1020, 2330) is written as 900 + 120 and 450 + 2000 - 120. Less the 200
    // offset, that gives a top-left of (820, 2130), with the size taken as Breedte by Hoogte.
    EXPECT_EQ(o.control->rect(), QRectF(900 + 120 - 200, 450 + 2000 - 120 - 200, 1305, 960));
    // punt is where the mouse sits inside the new control, and the move below is measured from it.
    EXPECT_EQ(o.punt, QPointF(200, 200));
    EXPECT_TRUE(p.Gewijzigd());

    // The press goes on as a move of the new control.
    EXPECT_EQ(blad.Geselecteerd(), o.control);
    EXPECT_TRUE(blad.Verplaatsen);
    EXPECT_EQ(blad.Onderdeellabel(), QStringLiteral("Onderdeel: dossierlade"));
    // The mouse goes from punt (200, 200) to (3200, 800) in control coordinates, which is 3000
    // right and 600 down. After the up, Left is 820 + 3000 = 3820 and Top is 2130 + 600 = 2730.
    blad.slepen().ElementMouseMove(*o.control, Qt::LeftButton, false, 200 + 3000, 200 + 600);
    blad.slepen().ElementMouseUp(*o.control, Qt::LeftButton, false, 200, 200);
    e = slot(QStringLiteral("ladedossier"), 0);
    EXPECT_EQ(e->Left, 820 + 3000);
    EXPECT_EQ(e->Top, 2130 + 600);
    // Mouse up ends the move and brings the selection handles back.
    EXPECT_FALSE(blad.Verplaatsen);
    EXPECT_TRUE(blad.HandlesZichtbaar());
}

TEST_F(PlaatsenTest, ADragFromAPaletteEndsMeasuringAndDropsThePartWhereItShows)
{
    // Measuring is active when the drag starts, so the check below shows that PaletSleepStart
    // switched it off.
    blad.meetlint().Start();
    const Overdracht o = sleepVanPalet(false, 4, 3);
    ASSERT_NE(o.control, nullptr);
    EXPECT_FALSE(blad.meetlint().Actief());
    blad.slepen().ElementMouseMove(*o.control, Qt::LeftButton, false, 200 + 3000, 200 + 600);
    blad.slepen().ElementMouseUp(*o.control, Qt::LeftButton, false, 200, 200);
    const Element *e = slot(QStringLiteral("ladedossier"), 0);
    ASSERT_NE(e, nullptr);
    // Record and control must agree after the drop.
    EXPECT_EQ(QPointF(e->Left, e->Top), o.control->rect().topLeft());
    EXPECT_EQ(e->Left, 820 + 3000);
    // gtest evaluates the streamed message only when the check fails, so front() is only read from
    // a non-empty list.
    EXPECT_TRUE(meldingen.empty()) << meldingen.front().tekst.toStdString();
}

TEST_F(PlaatsenTest, EachPaletteTakesItsPartGrippedTwoHundredTwipsInFromItsCorner)
{
    struct Case {
        bool attribuut;
        int palet;
        const char *naam;
    };
    // All palettes share one grip point and picture 0, so the same offset check covers each of
    // them.
    const QPointF greep(17420, 1530);
    const Case cases[] = {
        {false, 0, "deur1"},        {true, 0, "audiotv"}, {true, 1, "computer"},
        {true, 2, "extracomputer"}, {true, 3, "boek"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.naam);
        const Overdracht o = sleepVanPalet(c.attribuut, c.palet, 0, greep);
        ASSERT_NE(o.control, nullptr);
        EXPECT_EQ(o.control->rect().topLeft(), greep - QPointF(200, 200));
        EXPECT_EQ(o.punt, QPointF(200, 200));
        EXPECT_NE(slot(QString::fromLatin1(c.naam), 0), nullptr);
        // Each drag is ended before the next one, so no move is still open when the next case
        // starts.
        blad.slepen().ElementMouseUp(*o.control, Qt::LeftButton, false, o.punt.x(), o.punt.y());
    }
}

TEST_F(PlaatsenTest, APreviewWithoutAComponentCreatesNothing)
{
    const Overdracht o = sleepVanPalet(false, 5, 2); // "Werkbladen" has two pictures
    // Nothing may be created and the project must stay unchanged, not even a record without a
    // control.
    EXPECT_EQ(o.control, nullptr);
    EXPECT_EQ(p.Tabel.CountElements(), 0);
    EXPECT_FALSE(p.Gewijzigd());
}

TEST_F(PlaatsenTest, ASecondDoorOfAKindGetsIndexOneAndANewControl)
{
    // With the "pen" profile, deur3 gets soort 8, the value passed in and checked below.
    p.Stijl.Groep(1).Deurprofiel = QStringLiteral("pen");
    ElementControl *eerste = plaats(15, 3000, 1000, 0, 0, 8);
    // Member 1 does not exist yet, so the second placement has to create it.
    ASSERT_EQ(member("imgDeur3", 1), nullptr);
    ElementControl *tweede = plaats(15, 6000, 1000, 0, 0, 8);
    ElementControl *ander = plaats(13, 9000, 1000, 0, 0, 6);

    EXPECT_EQ(eerste, member("imgDeur3", 0));
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede, member("imgDeur3", 1));
    EXPECT_NE(tweede, eerste);
    EXPECT_EQ(ander, member("imgDeur1", 0));
    // The new member draws from the same picture source as the rest of the project.
    EXPECT_EQ(tweede->pictureSource(), &p.Plaatjesbron());
    EXPECT_TRUE(tweede->Visible());

    const Element *e = slot(QStringLiteral("deur3"), 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Beslag, 19); // the door's hardware code came back from the control
    EXPECT_EQ(e->Soort, 8);
    EXPECT_EQ(e->Nummer, 2);
    EXPECT_EQ(tweede->Soort(), 8);
    // Index 1 of kind 15 is now marked as taken in the table.
    EXPECT_TRUE(p.Tabel.Bezet(15, 1));
}

TEST_F(PlaatsenTest, ANewFrontTakesTheDepthOfTheCabinetOnTheSheet)
{
    plaats(15, 3000, 1000);
    // The existing door's record is changed in place, so the next placement sees the new depth.
    Element &bestaand = p.Tabel.Slots()[p.Tabel.FindSlot(QStringLiteral("deur3"), 0, false)];
    bestaand.Diepte = 1800; // 60 cm
    // Kind 13 is a front, so its depth is taken from the cabinet's 1800 and not from the
    // catalogue.
    plaats(13, 6000, 1000);
    EXPECT_EQ(slot(QStringLiteral("deur1"), 0)->Diepte, 1800);
    // A drawer (kind 0) keeps the catalogue's depth; so does a given depth.
    plaats(0, 9000, 1000);
    EXPECT_EQ(slot(QStringLiteral("lade1"), 0)->Diepte, p.Catalogus.Rij(0).Diepte);
    // The last argument gives the depth, and 1200 wins over both the cabinet and the catalogue.
    blad.plaatsen().PlaatsNieuwOnderdeel(14, 0, 200, 200, 0, 0, 1200);
    EXPECT_EQ(slot(QStringLiteral("deur2"), 0)->Diepte, 1200);
}

TEST_F(PlaatsenTest, TheBookcasePresetAddsThreeShelvesEightHundredTwipsApart)
{
    // Palette 1, picture 1 is the bookcase preset; its compartment is 2400 wide and 3000 high.
    const Overdracht o = sleepVanPalet(false, 1, 1);
    ASSERT_NE(o.control, nullptr);
    EXPECT_EQ(o.control, member("imgOpenvak", 0));
    EXPECT_EQ(o.control->Height(), 3000);
    EXPECT_EQ(o.control->Width(), 2400);

    // The shelf name carries its host, openvak, with index 0, and the three shelves are indexes 0
    // to 2 of it.
    const QString naam = QStringLiteral("legplank_openvak_0");
    QList<qint16> tops;
    for (int i = 0; i < 3; ++i) {
        const Element *e = slot(naam, i);
        ASSERT_NE(e, nullptr) << i;
        tops.append(e->Top);
        EXPECT_EQ(e->Hoogte, 54);
        EXPECT_EQ(e->Breedte, 2400);
        // Shelves sit 120 shallower than catalogue row 5's depth.
        EXPECT_EQ(e->Diepte, p.Catalogus.Rij(5).Diepte - 120);
        ElementControl *plank = blad.besturingen().Getbesturing(naam, i, 0);
        ASSERT_NE(plank, nullptr);
        // Each shelf hangs inside the compartment's control, and its Top is relative to that
        // control.
        EXPECT_EQ(plank->container(), o.control);
        EXPECT_EQ(plank->Top(), e->Top);
        EXPECT_TRUE(plank->Visible());
    }
    // Tops are sorted because only their positions are checked here, not the order the shelves
    // were made in. 600, 1400 and 2200 are 800 apart in the 3000-high compartment.
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (QList<qint16>{600, 1400, 2200}));
    // The move of the compartment still goes on.
    EXPECT_EQ(blad.Geselecteerd(), o.control);
    EXPECT_TRUE(blad.Verplaatsen);
}

} // namespace

/*
 * Exercises the design sheet's group commands and start grid through BladFixture, whose vraag hook
 * records each message box and returns queued answers. Removing a group is checked for its
 * confirmation box, the renumbering of later groups, the freeing of slots, control indexes and
 * numbers, and the hiding of removed controls; answering no must leave the design and its changed
 * flag alone. Other tests cover the labels ToonGroep shows, how NieuweGroep copies the style and
 * lays out the option buttons, which group new components join, and the grid's size, centring,
 * labels and input checks.
 */
#include "blad_fixture.h"
#include <QSet>

namespace
{

// Three groups: group 1 a door and a drawer, group 2 a door with a shelf and a television and a second
// drawer, group 3 two doors.
class GroepenTest : public BladFixture
{
  protected:
    // Each NieuweGroep makes the next group current, so the components placed after it join that
    // group: group 1 ends with 2 elements, group 2 with 4 (door, shelf, television, drawer) and
    // group 3 with 2.
    void SetUp() override
    {
        plaats(13, 3000, 1000);
        plaats(0, 3000, 2600);
        blad.groepen().NieuweGroep();
        // A style value for group 2, checked after removing group 3 to show that a surviving group
        // keeps its own style.
        p.Stijl.Groep(2).Blad = QStringLiteral("profiel");
        groep2deur = plaats(15, 6000, 1000, 1500, 2700);
        // The shelf goes inside deur3 index 0, so removing that door's group must take the shelf
        // along.
        voegInterieurToe(QStringLiteral("legplank_deur3_0"), 50, 0, 84, 700, 2532, 54);
        plaats(30, 6200, 1100, 0, 0, 3);
        groep2lade = plaats(0, 6000, 2600);
        blad.groepen().NieuweGroep();
        plaats(14, 10000, 1000);
        plaats(15, 12000, 1000, 1500, 2700);
        // The second drawer overall, so it holds control index 1 of imgLade1.
        ASSERT_EQ(groep2lade, member("imgLade1", 1));
        ASSERT_EQ(slot(QStringLiteral("audiotv"), 0)->Ouder, QStringLiteral("deur3"));
        ASSERT_EQ(p.Stijl.AantalGroepen, 3);
    }
    // Counts occupied slots with group number g; free slots are skipped, so removed elements don't
    // count.
    int inGroep(int g)
    {
        int n = 0;
        for (const Element &e : p.Tabel.Slots())
            if (!e.isFree() && e.Groep == g) ++n;
        return n;
    }
    ElementControl *groep2deur = nullptr;
    ElementControl *groep2lade = nullptr;
};

TEST_F(GroepenTest, RemovingTheMiddleGroupRenumbersTheLastAndLeavesNoFreeSlots)
{
    blad.groepen().KiesGroep(2);
    // Read before the removal: this drawer's number must be free again afterwards.
    const qint16 ladeNummer = slot(QStringLiteral("lade1"), 1)->Nummer;
    // The answer to the confirmation box; with nothing queued the fixture answers Ok.
    antwoorden.push_back(Antwoord::Ja);
    ASSERT_TRUE(blad.groepen().VerwijderGroep());

    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(
        meldingen[0].tekst,
        QStringLiteral("Weet u zeker dat u deze groep met de bijbehorende elementen wilt verwijderen?"));
    EXPECT_EQ(meldingen[0].titel, QStringLiteral("Groep verwijderen"));
    EXPECT_EQ(meldingen[0].knoppen, Bladmelding::Knoppen::JaNee);
    EXPECT_EQ(meldingen[0].icoon, Bladmelding::Icoon::Vraag);

    EXPECT_EQ(p.Stijl.AantalGroepen, 2);
    EXPECT_EQ(p.Stijl.HuidigeGroep, 2);
    EXPECT_EQ(inGroep(1), 2);
    EXPECT_EQ(inGroep(2), 2); // the former group 3
    EXPECT_EQ(inGroep(3), 0);
    EXPECT_NE(slot(QStringLiteral("deur2"), 0), nullptr);
    EXPECT_EQ(slot(QStringLiteral("deur2"), 0)->Groep, 2);
    // The group-3 double door (index 1) stays; the removed one (index 0) is gone with its contents.
    EXPECT_EQ(slot(QStringLiteral("deur3"), 1)->Groep, 2);
    EXPECT_EQ(p.Tabel.FindSlot(QStringLiteral("deur3"), 0, false), -1);
    EXPECT_EQ(slot(QStringLiteral("legplank_deur3_0"), 0), nullptr);
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0), nullptr);
    // Index 0 of kinds 15, 30 and 50 is no longer occupied, so new components may use it again.
    EXPECT_FALSE(p.Tabel.Bezet(15, 0));
    EXPECT_FALSE(p.Tabel.Bezet(30, 0));
    EXPECT_FALSE(p.Tabel.Bezet(50, 0));
    EXPECT_FALSE(p.Tabel.Nummers(ladeNummer));
    EXPECT_EQ(member("imgLade1", 1), nullptr);
    EXPECT_FALSE(member("imgDeur3", 0)->Visible());
    EXPECT_FALSE(member("picAudioTV", 0)->Visible());

    // Every slot holds an element.
    EXPECT_EQ(p.Tabel.UpperBound() + 1, 4);
    for (const Element &e : p.Tabel.Slots())
        EXPECT_FALSE(e.isFree());
    EXPECT_TRUE(p.Gewijzigd());
    EXPECT_FALSE(blad.HandlesZichtbaar());

    // Two options remain; the buttons follow the last.
    EXPECT_TRUE(blad.groepen().GroepKnoppenZichtbaar());
    // The show button sits 240 twips right of the last remaining option.
    EXPECT_EQ(blad.groepen().ToonGroepKnop().left(), blad.groepen().GroepOptie(2).right() + 240);
}

TEST_F(GroepenTest, AnsweringNoRemovesNothing)
{
    blad.groepen().KiesGroep(2);
    const int voor = p.Tabel.CountElements();
    // Cleared first, so that Gewijzigd being false below shows the refused removal recorded no
    // change.
    p.Wijzigingen().MarkeerOngewijzigd();
    antwoorden.push_back(Antwoord::Nee);
    EXPECT_FALSE(blad.groepen().VerwijderGroep());
    EXPECT_EQ(p.Tabel.CountElements(), voor);
    EXPECT_EQ(p.Stijl.AantalGroepen, 3);
    EXPECT_FALSE(p.Gewijzigd());
}

TEST_F(GroepenTest, RemovingTheLastGroupKeepsTheOtherNumbers)
{
    blad.groepen().KiesGroep(3);
    antwoorden.push_back(Antwoord::Ja);
    ASSERT_TRUE(blad.groepen().VerwijderGroep());
    EXPECT_EQ(inGroep(1), 2);
    EXPECT_EQ(inGroep(2), 4);
    EXPECT_EQ(p.Stijl.AantalGroepen, 2);
    EXPECT_EQ(p.Stijl.HuidigeGroep, 2);
    EXPECT_EQ(p.Stijl.Groep(2).Blad, QStringLiteral("profiel"));
}

// Control indexes and numbers are not slot numbers: cutting the table after a removal must keep the
// flags of what is left, or new components would share a control or a number with old ones.
TEST_F(BladFixture, RemovingAGroupKeepsTheFlagsOfHighControlIndexes)
{
    // Six single doors take control indexes 0 to 5 in group 1; the seventh, in group 2, gets index
    // 6 and is marked opened.
    for (int i = 0; i < 6; ++i)
        plaats(13, qint16(1000 + 1800 * i), 1000);
    blad.groepen().NieuweGroep();
    ElementControl *hoog = plaats(13, 1000, 4000);
    ASSERT_EQ(hoog, member("imgDeur1", 6));
    p.Tabel.SetGeopend(13, 6, true);
    blad.groepen().KiesGroep(1);
    antwoorden.push_back(Antwoord::Ja);
    // Removing group 1 leaves only the index-6 door, yet its occupied and opened flags must still
    // hold at index 6.
    ASSERT_TRUE(blad.groepen().VerwijderGroep());
    ASSERT_EQ(p.Tabel.CountElements(), 1);
    EXPECT_TRUE(p.Tabel.Bezet(13, 6));
    EXPECT_TRUE(p.Tabel.Geopend(13, 6));

    // Seven new doors beside the survivor: none may share an index or a number with another,
    // giving eight distinct indexes.
    for (int i = 0; i < 7; ++i)
        plaats(13, qint16(1000 + 1800 * i), 6000);
    QSet<int> indexen, nummers;
    for (const Element &e : p.Tabel.Slots()) {
        if (e.isFree()) continue;
        EXPECT_FALSE(indexen.contains(e.Index)) << "control index " << e.Index << " given twice";
        EXPECT_FALSE(nummers.contains(e.Nummer)) << "number " << e.Nummer << " given twice";
        indexen.insert(e.Index);
        nummers.insert(e.Nummer);
    }
    EXPECT_EQ(indexen.size(), 8);
}

TEST_F(GroepenTest, ShowingAGroupLabelsItsFrontComponents)
{
    // ToonGroep labels the current group's door and drawer with the group number; the group-1 door
    // stays unlabelled.
    blad.groepen().KiesGroep(2);
    blad.groepen().ToonGroep();
    const ControlPart &label = groep2deur->part(QStringLiteral("lblGroep"));
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.text, QStringLiteral("2"));
    EXPECT_TRUE(groep2lade->part(QStringLiteral("lblGroep")).visible);
    EXPECT_FALSE(member("imgDeur1", 0)->part(QStringLiteral("lblGroep")).visible);

    blad.groepen().VerbergGroepen();
    EXPECT_FALSE(groep2deur->part(QStringLiteral("lblGroep")).visible);
    EXPECT_FALSE(groep2lade->part(QStringLiteral("lblGroep")).visible);
}

class NieuweGroepTest : public BladFixture
{
};

TEST_F(NieuweGroepTest, ANewGroupCopiesThePreviousStyleAndBecomesCurrent)
{
    EXPECT_FALSE(blad.groepen().GroepKnoppenZichtbaar());
    // With a single group the buttons are hidden, but option 1 already has its place.
    EXPECT_EQ(blad.groepen().GroepOptie(1), QRectF(2520, 480, 1215, 255));

    p.Stijl.Groep(1).Blad = QStringLiteral("kopschuin");
    p.Stijl.Groep(1).Tijdloos = QStringLiteral("1");
    p.Stijl.Stijl = QStringLiteral("rustiek");
    // NieuweGroep copies the top (Blad), but the test expects Tijdloos to follow the design style:
    // "0" under rustiek, "1" under romantisch.
    blad.groepen().NieuweGroep();
    EXPECT_EQ(p.Stijl.AantalGroepen, 2);
    EXPECT_EQ(p.Stijl.HuidigeGroep, 2);
    EXPECT_EQ(p.Stijl.Groep(2).Blad, QStringLiteral("kopschuin"));
    EXPECT_EQ(p.Stijl.Groep(2).Tijdloos, QStringLiteral("0"));
    EXPECT_TRUE(blad.groepen().GroepKnoppenZichtbaar());
    // Options are 1215 wide with 200 between them: option 2 starts at 2520 + 1215 + 200 = 3935,
    // and the show button at its right edge plus 240, which is 5390.
    EXPECT_EQ(blad.groepen().GroepOptie(2), QRectF(2520 + 1215 + 200, 480, 1215, 255));
    EXPECT_EQ(blad.groepen().ToonGroepKnop(), QRectF(2520 + 2 * 1215 + 200 + 240, 480, 1575, 255));
    EXPECT_EQ(blad.groepen().VerwijderGroepKnop().left(), blad.groepen().ToonGroepKnop().right() + 120);

    p.Stijl.Stijl = QStringLiteral("romantisch");
    blad.groepen().NieuweGroep();
    EXPECT_EQ(p.Stijl.Groep(3).Tijdloos, QStringLiteral("1"));

    blad.groepen().KiesGroep(1);
    EXPECT_EQ(p.Stijl.HuidigeGroep, 1);
    // A group number above AantalGroepen leaves the current group unchanged.
    blad.groepen().KiesGroep(4); // no such group
    EXPECT_EQ(p.Stijl.HuidigeGroep, 1);
}

TEST_F(NieuweGroepTest, NewComponentsGoIntoTheCurrentGroup)
{
    // After NieuweGroep group 2 is current, so deur1 joins it; after KiesGroep(1), deur2 joins
    // group 1.
    blad.groepen().NieuweGroep();
    plaats(13, 3000, 1000);
    blad.groepen().KiesGroep(1);
    plaats(14, 6000, 1000);
    EXPECT_EQ(slot(QStringLiteral("deur1"), 0)->Groep, 2);
    EXPECT_EQ(slot(QStringLiteral("deur2"), 0)->Groep, 1);
}

class RasterTest : public BladFixture
{
};

TEST_F(RasterTest, AGridOfOneHundredByEightyIsCentredAndLabelled)
{
    ASSERT_FALSE(blad.raster().Zichtbaar());
    // At 30 twips per cm, 100 cm high by 80 cm wide is 2400 x 3000 twips, centred on the 12000 x
    // 9000 sheet at ((12000 - 2400) / 2, (9000 - 3000) / 2) = (4800, 3000).
    ASSERT_TRUE(blad.raster().Maak(QStringLiteral("100"), QStringLiteral("80"), 12000, 9000));
    EXPECT_TRUE(blad.raster().Zichtbaar());
    EXPECT_EQ(blad.raster().Rect(), QRectF(4800, 3000, 2400, 3000));
    // The width label sits directly above the grid, 195 high; the height label sits 120 right of
    // it, centred on the grid's height.
    EXPECT_EQ(blad.raster().BreedteLabel(195), QRectF(4800, 3000 - 195, 2400, 195));
    EXPECT_EQ(blad.raster().HoogteLabel(500, 195), QRectF(7200 + 120, 3000 + (3000 - 195) / 2.0, 500, 195));
    EXPECT_EQ(blad.raster().Hoogte(), QStringLiteral("100"));
    EXPECT_EQ(blad.raster().Breedte(), QStringLiteral("80"));
    EXPECT_TRUE(meldingen.empty());

    blad.raster().Verwijder();
    EXPECT_FALSE(blad.raster().Zichtbaar());
    EXPECT_EQ(blad.raster().Hoogte(), QStringLiteral("100")); // the dialog shows them again
}

TEST_F(RasterTest, BoxesWithoutAValidNumberAreRefused)
{
    ASSERT_TRUE(blad.raster().Maak(QStringLiteral("100"), QStringLiteral("80"), 12000, 9000));
    struct Case {
        const char *hoogte, *breedte;
        const char *vak; // named in the message
    };
    // Empty, non-numeric, zero, negative and twice-dotted entries are each refused with one
    // message naming the bad box.
    const Case cases[] = {
        {"", "80", "Hoogte"},  {"abc", "80", "Hoogte"},  {"100", "8o", "Breedte"},
        {"0", "80", "Hoogte"}, {"100", "-5", "Breedte"}, {"1.2.3", "80", "Hoogte"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hoogte) + " x " + c.breedte);
        meldingen.clear();
        EXPECT_FALSE(
            blad.raster().Maak(QString::fromLatin1(c.hoogte), QString::fromLatin1(c.breedte), 12000, 9000));
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_TRUE(meldingen[0].tekst.startsWith(QStringLiteral("Vul bij ") + QString::fromLatin1(c.vak) +
                                                  QStringLiteral(" een getal groter dan 0 in")))
            << meldingen[0].tekst.toStdString();
        EXPECT_EQ(meldingen[0].titel, QStringLiteral("Beginraster"));
        // The grid drawn before stays as it was.
        EXPECT_EQ(blad.raster().Rect(), QRectF(4800, 3000, 2400, 3000));
        EXPECT_EQ(blad.raster().Hoogte(), QStringLiteral("100"));
    }
}

TEST_F(RasterTest, DecimalsMayBeTypedWithACommaOrAFullStop)
{
    // 72,5 cm high and 40.5 cm wide give 2175 and 1215 twips at 30 per cm; the height text is kept
    // as it was typed.
    ASSERT_TRUE(blad.raster().Maak(QStringLiteral("72,5"), QStringLiteral("40.5"), 12000, 9000));
    EXPECT_EQ(blad.raster().Rect().size(), QSizeF(1215, 2175));
    EXPECT_EQ(blad.raster().Hoogte(), QStringLiteral("72,5"));
}

} // namespace

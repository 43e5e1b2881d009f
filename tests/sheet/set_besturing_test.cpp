/*
 * Tests how SetBesturing sets up one element's control from a Besturingsopzet. The element's name
 * and index pick a member of a control array. Kind, glass, hardware, hinges, colour and size are
 * then set on that member, and the resulting values are written back into the opzet and into the
 * element's table record, if one exists. Fittings whose name carries a host are hung inside that
 * host's control, and the host is created when it is missing. Other tests cover loading, hiding
 * and placing members, and how ZoekOuder links an attribute to the front under it.
 */
#include "blad_fixture.h"

namespace
{

class SetBesturingTest : public BladFixture
{
  protected:
    // Adds element (naam, index) of kind k to the table, then sets its control up.
    struct Uitkomst {
        bool gelukt;
        qint16 breedte, hoogte, beslag, scharnieren;
    };
    // The returned values are read from opzet after the call, because SetBesturing writes breedte,
    // hoogte, beslag and scharnieren back into it. Passing inTabel false skips the record, so the
    // no-record case can be tested.
    Uitkomst zetOp(const QString &naam, int index, int k, qint16 beslag, qint16 scharnieren = 0,
                   qint16 soort = 0, qint16 breedte = 1350, qint16 hoogte = 1500, qint16 groep = 1,
                   bool inTabel = true)
    {
        // The record is added with no place of its own; the tests below check that SetBesturing
        // writes 300 and 600 into it.
        if (inTabel)
            p.Tabel.AddElement(Element{.Index = qint16(index),
                                       .Naam = naam,
                                       .Onderdeel = qint16(k),
                                       .Hoogte = qint16(hoogte),
                                       .Breedte = qint16(breedte),
                                       .Diepte = 1500,
                                       .Groep = qint16(groep)});
        Besturingsopzet opzet{.naam = naam,
                              .index = qint16(index),
                              .onderdeel = qint16(k),
                              .soort = soort,
                              .groep = groep,
                              .left = 300,
                              .top = 600,
                              .breedte = breedte,
                              .hoogte = hoogte,
                              .beslag = beslag,
                              .scharnieren = scharnieren};
        const bool gelukt = blad.besturingen().SetBesturing(opzet);
        return Uitkomst{gelukt, opzet.breedte, opzet.hoogte, opzet.beslag, opzet.scharnieren};
    }
};

TEST_F(SetBesturingTest, DoorsTakeSoortFromTheirDigitAndProfileGlassFromTheirSuffixAndTheDoorHardwareCode)
{
    struct Case {
        const char *naam;
        int k;
        const char *profiel;
        qint16 beslag;
        const char *array;
        qint16 soort, glas, beslagTerug;
    };
    // In these cases soort is the digit minus 1 plus a block for the profile: 0 for contra, 6 for
    // pen, 12 for bossing and 18 for anything else (6 - 1 + 18 = 23). Glass comes from the suffix:
    // none 0, g 1, r 2, h 3, d 4. Hardware below 14 gains 10, so 12 becomes 22.
    const Case cases[] = {
        {"deur3g", 15, "pen", 9, "imgDeur3", 8, 1, 19},       // 3 - 1 + 6, hardware 9 sent as 19
        {"deur1", 13, "contra", 5, "imgDeur1", 0, 0, 19},     // no recessed grip on a door: 5 becomes 9
        {"deur2r", 14, "bossing", 14, "imgDeur2", 13, 2, 14}, // 14 and above go unchanged
        {"deur4h", 16, "pen", 12, "imgDeur4", 9, 3, 22},
        {"deur6d", 21, "vlak", 17, "imgDeur6", 23, 4, 17}, // any other profile is block 3
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.naam);
        // Each case starts from an empty table, so its door is index 0 and the Bezet check sees
        // only this case.
        p.Tabel.Reset();
        p.Stijl.Groep(1).Deurprofiel = QString::fromLatin1(c.profiel);
        const Uitkomst u = zetOp(QString::fromLatin1(c.naam), 0, c.k, c.beslag, 1);
        ASSERT_TRUE(u.gelukt);
        const ElementControl *deur = member(c.array, 0);
        EXPECT_EQ(deur->Soort(), c.soort);
        EXPECT_EQ(deur->Glas(), c.glas);
        EXPECT_EQ(deur->Beslag(), c.beslagTerug);
        EXPECT_EQ(deur->Scharnieren(), 1);
        EXPECT_EQ(u.beslag, c.beslagTerug);
        EXPECT_TRUE(deur->Visible());
        EXPECT_EQ(deur->rect(), QRectF(300, 600, 1350, 1500));
        // The record follows the control.
        const Element *e = slot(QString::fromLatin1(c.naam), 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Beslag, c.beslagTerug);
        EXPECT_EQ(e->Left, 300);
        EXPECT_EQ(e->Top, 600);
        EXPECT_EQ(e->Onderdeel, c.k);
        EXPECT_TRUE(p.Tabel.Bezet(c.k, 0));
    }
}

TEST_F(SetBesturingTest, OtherFrontsForceTheirSoortAndConvertHardwareTheirOwnWay)
{
    struct Case {
        const char *naam;
        int k;
        const char *array;
        qint16 beslag;
        qint16 soort, glas; // glas -1: the control has none
        qint16 beslagTerug;
    };
    // Only the horizontal roll shutter converts hardware 9 to 19, and like doors it leaves 14
    // alone; the other kinds here keep the value they were given. Flaps with a g or h suffix take
    // glass like doors do, and klep4h's soort is 3 + 5.
    const Case cases[] = {
        {"rolluikhor", 10, "imgRolluikHorizontaal", 9, 1, -1, 19},
        {"rolluikhor", 10, "imgRolluikHorizontaal", 14, 1, -1, 14},
        {"rolluikver", 9, "imgRolluikVerticaal", 9, 0, -1, 9},
        {"lade1", 0, "imgLade1", 9, 0, -1, 9},
        {"ladedossier", 4, "imgLadedossier", 9, 1, -1, 9},
        {"klep1", 6, "imgKlep", 5, 0, -1, 5},
        {"klep2", 7, "imgKlep1", 5, 1, -1, 5},
        {"klep3g", 8, "imgKlep2", 5, 7, 1, 5}, // "pen": 2 + 5
        {"klep4h", 17, "imgKlep3", 5, 8, 3, 5},
        {"werkblad1", 18, "imgWerkblad1", 5, 4, -1, 5},
        {"werkblad2", 19, "imgWerkblad2", 5, 5, -1, 5},
        {"bovenstuk", 11, "imgBovenstuk", 9, 2, -1, 9},
        {"openvak", 5, "imgOpenvak", 0, 1, -1, 0},
        {"openvak1", 3, "imgOpenvak1", 0, 2, -1, 0},
    };
    // The profile is set once before the loop; only the table is reset for each case.
    p.Stijl.Groep(1).Deurprofiel = QStringLiteral("pen");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " " + std::to_string(c.beslag));
        p.Tabel.Reset();
        const Uitkomst u = zetOp(QString::fromLatin1(c.naam), 0, c.k, c.beslag, 1);
        ASSERT_TRUE(u.gelukt);
        const ElementControl *ctl = member(c.array, 0);
        EXPECT_EQ(ctl->Soort(), c.soort);
        if (c.glas >= 0) {
            EXPECT_EQ(ctl->Glas(), c.glas);
        }
        // Cases with hardware 0 have none to convert, so that check is skipped.
        if (c.beslag != 0) {
            EXPECT_EQ(ctl->Beslag(), c.beslagTerug);
            EXPECT_EQ(u.beslag, c.beslagTerug);
        }
    }
}

TEST_F(SetBesturingTest, FlapsGiveTheirHingesBack)
{
    const Uitkomst u = zetOp(QStringLiteral("klep1"), 0, 6, 5, 1);
    EXPECT_EQ(member("imgKlep", 0)->Scharnieren(), 1);
    EXPECT_EQ(u.scharnieren, 1);
}

TEST_F(SetBesturingTest, FittingsHangIntoTheHostTheirNameCarries)
{
    // Member 2 of the openvak1 array has to exist before it can be set up as the host of the shelf
    // named after it.
    blad.besturingen().LoadBesturing(QStringLiteral("openvak1"), 2, 3, 0, 1);
    zetOp(QStringLiteral("openvak1"), 2, 3, 0, 0, 0, 2400, 3000);
    zetOp(QStringLiteral("deur3g"), 0, 15, 9, 0, 0, 2700, 1500);

    struct Case {
        const char *naam;
        int k;
        const char *array;
        const char *hostArray;
        int hostIndex;
    };
    const Case cases[] = {
        {"legplank_openvak1_2", 50, "imgLegplank", "imgOpenvak1", 2},
        {"tussenschot_deur3g_0", 54, "imgTussenschot", "imgDeur3", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.naam);
        // The fitting is 54 by 900 at the helper's (300, 600), and that position now counts inside
        // the host.
        const Uitkomst u = zetOp(QString::fromLatin1(c.naam), 0, c.k, 0, 0, 0, 54, 900);
        ASSERT_TRUE(u.gelukt);
        const ElementControl *f = member(c.array, 0);
        EXPECT_EQ(f->container(), member(c.hostArray, c.hostIndex));
        // Left and top are inside the host now.
        EXPECT_EQ(f->rect(), QRectF(300, 600, 54, 900));
        // A fitting is added as the host's last child.
        EXPECT_EQ(f->container()->children().back(), f);
    }
}

TEST_F(SetBesturingTest, AFittingReadBeforeItsHostMakesTheHostControl)
{
    ASSERT_EQ(member("imgDeur1", 3), nullptr);
    // Host member 3 is never loaded here, yet SetBesturing creates it from the fitting's name and
    // reports nothing.
    const Uitkomst u = zetOp(QStringLiteral("legplank_deur1g_3"), 0, 50, 0, 0, 0, 600, 54);
    ASSERT_TRUE(u.gelukt);
    ASSERT_NE(member("imgDeur1", 3), nullptr);
    EXPECT_EQ(member("imgLegplank", 0)->container(), member("imgDeur1", 3));
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(SetBesturingTest, PullOutShelvesDrawANumberAndTakeSoortEleven)
{
    p.Tabel.AddElement(Element{.Naam = QStringLiteral("deur3"),
                               .Onderdeel = 15,
                               .Hoogte = 1500,
                               .Breedte = 2700,
                               .Diepte = 1500,
                               .Beslag = 19,
                               .Groep = 1}); // takes number 1
    // The door record already holds number 1, so this pull-out shelf is numbered 2.
    const Uitkomst u = zetOp(QStringLiteral("schuifplank_deur3_0"), 0, 53, 0, 0, 0, 2500, 54);
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(member("imgSchuifplank", 0)->Soort(), 11);
    EXPECT_EQ(slot(QStringLiteral("schuifplank_deur3_0"), 0)->Nummer, 2);
}

TEST_F(SetBesturingTest, ATopTakesTheColourOfItsFinishPartAndSetsTheGroupTopHeight)
{
    p.Stijl.Groep(1).Blad = QStringLiteral("rechtblad"); // imgKop
    struct Case {
        const char *naam;
        qint16 kleurindex;
        qint16 kleur;
    };
    // The colour comes from the name's finish suffix. creme gives 1 whatever Kleurindex is,
    // oudrood gives 2 and beitslak gives 0. Plain kop takes Kleurindex, which is 2 here.
    const Case cases[] = {
        {"kop_creme", 0, 1},    {"kop_creme", 2, 1}, {"kop_oudrood", 0, 2},
        {"kop_beitslak", 2, 0}, {"kop", 2, 2}, // no finish part: the design's colour
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.naam) + " " + std::to_string(c.kleurindex));
        p.Tabel.Reset();
        p.Stijl.Kleurindex = c.kleurindex;
        const Uitkomst u = zetOp(QString::fromLatin1(c.naam), 0, 61, 0, 0, 0, 3000, 84);
        ASSERT_TRUE(u.gelukt);
        EXPECT_EQ(member("imgKop", 0)->Kleur(), c.kleur);
        // The group's Hoogteblad is set to the top's given height of 84.
        EXPECT_EQ(p.Stijl.Groep(1).Hoogteblad, 84);
    }
}

TEST_F(SetBesturingTest, AnAttributeSetUpForTheFirstTimeTakesTheSizeItsControlChooses)
{
    // Soort 2 with a requested 100 by 100. The control picks its own size, and that size reaches
    // the opzet and the record.
    const Uitkomst eerst = zetOp(QStringLiteral("audiotv"), 0, 30, 0, 0, 2, 100, 100);
    ASSERT_TRUE(eerst.gelukt);
    const ElementControl *tv = member("picAudioTV", 0);
    EXPECT_NE(eerst.breedte, 100);
    EXPECT_EQ(eerst.breedte, tv->Width());
    EXPECT_EQ(eerst.hoogte, tv->Height());
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0)->Breedte, eerst.breedte);

    // Once in use, the given size wins.
    Besturingsopzet opzet{.naam = QStringLiteral("audiotv"),
                          .onderdeel = 30,
                          .soort = 2,
                          .groep = 1,
                          .breedte = 700,
                          .hoogte = 400};
    // The second call uses the same member 0 with no table record added; this time 700 stays on
    // both the control and the opzet.
    blad.besturingen().SetBesturing(opzet);
    EXPECT_EQ(opzet.breedte, 700);
    EXPECT_EQ(tv->Width(), 700);
}

TEST_F(SetBesturingTest, ATopWithoutAControlReportsTheErrorAndLeavesTheRecord)
{
    p.Stijl.Groep(1).Blad = QStringLiteral("geenblad");
    // With "geenblad" the top has no control, so the call fails with a single error that carries
    // code 91.
    const Uitkomst u = zetOp(QStringLiteral("kop"), 0, 61, 0, 0, 0, 3000, 84);
    EXPECT_FALSE(u.gelukt);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_TRUE(meldingen[0].tekst.startsWith(QStringLiteral(
        "Er heeft zich de volgende fout voorgedaan tijdens het veranderen van een onderdeel: ")));
    EXPECT_TRUE(meldingen[0].tekst.contains(QStringLiteral("Hierbij hoort de volgende code: 91")));
    EXPECT_TRUE(meldingen[0].tekst.contains(QStringLiteral("U wordt vriendelijk verzocht")));
    EXPECT_EQ(meldingen[0].icoon, Bladmelding::Icoon::Fout);
    // A failed setup leaves the record's place untouched.
    EXPECT_EQ(slot(QStringLiteral("kop"), 0)->Left, 0); // not written
}

TEST_F(SetBesturingTest, AnElementNotYetInTheTableIsNotWritten)
{
    // With no record in the table, the control is still set up and shown, but nothing is written.
    const Uitkomst u = zetOp(QStringLiteral("deur1"), 0, 13, 9, 0, 0, 1350, 1500, 1, false);
    EXPECT_TRUE(u.gelukt);
    EXPECT_EQ(p.Tabel.CountElements(), 0);
    EXPECT_TRUE(member("imgDeur1", 0)->Visible());
}

TEST_F(SetBesturingTest, LoadBesturingMakesAMemberThatDrawsAndKeepsTheNumberOnlyForTheStyleDialog)
{
    // The wood type is copied onto the control when it is loaded.
    p.Stijl.Houtsoort = QStringLiteral("eiken");
    p.Tabel.AddElement(Element{.Index = 2,
                               .Naam = QStringLiteral("deur1"),
                               .Onderdeel = 13,
                               .Hoogte = 1500,
                               .Breedte = 1350,
                               .Diepte = 1500,
                               .Beslag = 19,
                               .Groep = 1});
    // The record starts with number 1. LoadBesturing resets it to 0 unless StijlInstellen is set,
    // and the second load below keeps it.
    ASSERT_EQ(slot(QStringLiteral("deur1"), 2)->Nummer, 1);
    ElementControl *c = blad.besturingen().LoadBesturing(QStringLiteral("deur1"), 2, 13, 6, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, member("imgDeur1", 2));
    EXPECT_EQ(c->pictureSource(), &p.Plaatjesbron());
    EXPECT_EQ(c->Soort(), 6);
    EXPECT_EQ(c->houtsoort(), QStringLiteral("eiken"));
    // Loaded members start hidden until they are set up or shown.
    EXPECT_FALSE(c->Visible());
    EXPECT_EQ(slot(QStringLiteral("deur1"), 2)->Nummer, 0);

    // Loading it again is no error.
    EXPECT_EQ(blad.besturingen().LoadBesturing(QStringLiteral("deur1"), 2, 13, 6, 1), c);
    EXPECT_TRUE(meldingen.empty());

    blad.besturingen().StijlInstellen = true;
    p.Tabel.AddElement(Element{.Index = 3,
                               .Naam = QStringLiteral("deur2"),
                               .Onderdeel = 14,
                               .Hoogte = 1500,
                               .Breedte = 1350,
                               .Diepte = 1500,
                               .Beslag = 19,
                               .Groep = 1});
    const qint16 nummer = slot(QStringLiteral("deur2"), 3)->Nummer;
    blad.besturingen().LoadBesturing(QStringLiteral("deur2"), 3, 14, 0, 1);
    EXPECT_EQ(slot(QStringLiteral("deur2"), 3)->Nummer, nummer);
}

TEST_F(SetBesturingTest, LoadingAMemberOfNoArrayShowsTheLoadError)
{
    // A name that maps to no array gives nullptr and the load error, not the change error used by
    // SetBesturing.
    EXPECT_EQ(blad.besturingen().LoadBesturing(QStringLiteral("onbekend"), 1, 13, 0, 1), nullptr);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_TRUE(meldingen[0].tekst.startsWith(
        QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het laden van een onderdeel: ")));
}

TEST_F(SetBesturingTest, HideBesturingDestroysLoadedMembersAndKeepsMemberZero)
{
    blad.besturingen().LoadBesturing(QStringLiteral("deur1"), 2, 13, 0, 1);
    zetOp(QStringLiteral("deur1"), 0, 13, 9);
    zetOp(QStringLiteral("deur1"), 2, 13, 9);
    ElementControl *nul = member("imgDeur1", 0);
    // Member 0 sitting inside another control comes back onto the sheet.
    nul->setContainer(member("imgDeur1", 2));
    blad.besturingen().HideBesturing(nul, QStringLiteral("deur1"), 1);
    EXPECT_FALSE(nul->Visible());
    EXPECT_EQ(nul->container(), &p.Besturingen().Picture1());
    EXPECT_EQ(member("imgDeur1", 0), nul);

    // A loaded member is destroyed when hidden, so looking it up afterwards returns nullptr.
    blad.besturingen().HideBesturing(member("imgDeur1", 2), QStringLiteral("deur1"), 1);
    EXPECT_EQ(member("imgDeur1", 2), nullptr);

    // An empty kind name leaves the control alone.
    blad.besturingen().ShowBesturing(QStringLiteral("deur1"), 0, 1);
    blad.besturingen().HideBesturing(nul, QString(), 1);
    EXPECT_TRUE(nul->Visible());
}

TEST_F(SetBesturingTest, AnAttributeRecordsTheCatalogueKindOfTheFrontUnderItsCentre)
{
    // The drawer spans (300, 600) to (3300, 3600), which covers the centre used in the last case.
    zetOp(QStringLiteral("lade1"), 0, 0, 9, 0, 0, 3000, 3000); // drawers never host
    qint16 b = 1350, h = 1500, beslag = 9, scharnieren = 0;
    p.Tabel.AddElement(Element{.Index = 1,
                               .Naam = QStringLiteral("deur1g"),
                               .Onderdeel = 13,
                               .Hoogte = qint16(h),
                               .Breedte = qint16(b),
                               .Diepte = 1500,
                               .Beslag = 9,
                               .Groep = 1});
    // Member 1 must be loaded before it can be set up. The door then spans x 3000 to 4350 and y
    // 600 to 2100.
    blad.besturingen().LoadBesturing(QStringLiteral("deur1g"), 1, 13, 0, 1);
    Besturingsopzet opzet{.naam = QStringLiteral("deur1g"),
                          .index = 1,
                          .onderdeel = 13,
                          .groep = 1,
                          .left = 3000,
                          .top = 600,
                          .breedte = b,
                          .hoogte = h,
                          .beslag = beslag,
                          .scharnieren = scharnieren};
    blad.besturingen().SetBesturing(opzet);

    struct Case {
        qint16 left, top, breedte, hoogte;
        const char *ouder;
        qint16 ouderIndex;
    };
    // The centre is left + breedte / 2 and top + hoogte / 2. The first case's centre (3350, 950)
    // is inside the door, and the third's (4450, 2100) lies past x 4350. The door is recorded as
    // deur1 without its g, at index 1.
    const Case cases[] = {
        {3200, 800, 300, 300, "deur1", 1},  // well inside
        {4200, 1800, 300, 600, "deur1", 1}, // centre (4350, 2100) on the bottom-right corner
        {4300, 1800, 300, 600, "", 0},      // centre just right of the door
        {1000, 1000, 300, 300, "", 0},      // on the drawer only
    };
    for (const Case &c : cases) {
        Element a;
        a.Naam = QStringLiteral("audiotv");
        a.Ouder = QStringLiteral("vorige");
        a.OuderIndex = 7;
        a.Left = c.left;
        a.Top = c.top;
        a.Breedte = c.breedte;
        a.Hoogte = c.hoogte;
        // When no front is found, the earlier "vorige" and 7 are cleared to an empty name and
        // index 0.
        blad.besturingen().ZoekOuder(a);
        EXPECT_EQ(a.Ouder, QString::fromLatin1(c.ouder)) << c.left << "," << c.top;
        EXPECT_EQ(a.OuderIndex, c.ouderIndex);
    }
}

TEST_F(SetBesturingTest, PlaatsBesturingenMovesControlsToTheirRecordsAndAttributesAlong)
{
    // The door's control is at (300, 600) after setup.
    zetOp(QStringLiteral("deur1"), 0, 13, 9);
    zetOp(QStringLiteral("audiotv"), 0, 30, 0, 0, 0, 300, 300);
    ElementControl *tv = member("picAudioTV", 0);
    tv->setLeft(500);
    tv->setTop(900);
    Element &tvRecord = p.Tabel.Slots()[p.Tabel.FindSlot(QStringLiteral("audiotv"), 0, false)];
    tvRecord.Ouder = QStringLiteral("deur1");
    tvRecord.OuderIndex = 0;
    // The door's record moved by (1000, -300); its control still sits at (300, 600).
    Element &deur = p.Tabel.Slots()[p.Tabel.FindSlot(QStringLiteral("deur1"), 0, false)];
    deur.Left = 1300;
    deur.Top = 300;
    // The attribute's record is where its control is, so only the door's move shifts it.
    tvRecord.Left = 500;
    tvRecord.Top = 900;

    // The door's control follows its record by (1000, -300). The attribute moves the same amount,
    // from (500, 900) to (1500, 600), and its record is rewritten to that place.
    blad.besturingen().PlaatsBesturingen();
    EXPECT_EQ(member("imgDeur1", 0)->rect().topLeft(), QPointF(1300, 300));
    EXPECT_EQ(tv->rect().topLeft(), QPointF(1500, 600));
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0)->Left, 1500);
    EXPECT_EQ(slot(QStringLiteral("audiotv"), 0)->Top, 600);
}

TEST_F(SetBesturingTest, AGlassTopRestsOnBlocksUnderTheCurrentGroupsSides)
{
    struct Case {
        double links, rechts; // side overhangs of the current group, cm
        double blok1, blok2;  // left of the two support blocks
    };
    const Case cases[] = {
        {2.5, 2.5, 105, 1560}, // a new design's overhangs
        {4, 1, 150, 1605},
    };
    // The loop index is used both as the member index and to decide whether a new group is made.
    for (int i = 0; i < 2; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(i);
        // The second case runs in a new group, so Huidig and HuidigeGroep refer to that group.
        if (i > 0) blad.groepen().NieuweGroep();
        Groepsstijl &g = p.Stijl.Huidig();
        g.Blad = QStringLiteral("zwartglas");
        g.Overstekzijkantlinks = c.links;
        g.Overstekzijkantrechts = c.rechts;
        const int groep = p.Stijl.HuidigeGroep;
        // The first case uses member 0; member 1 has to be loaded first.
        if (i > 0) blad.besturingen().LoadBesturing(QStringLiteral("kop"), i, 61, 0, groep);
        ASSERT_TRUE(zetOp(QStringLiteral("kop"), i, 61, 0, 0, 6, 1800, 45, qint16(groep)).gelukt);
        const ElementControl *top = blad.besturingen().Getbesturing(QStringLiteral("kop"), i, groep);
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->arrayName(), QStringLiteral("imgKop"));
        // The 30-high plank plus the 15-high blocks fill the top's given height of 45.
        EXPECT_EQ(top->part(QStringLiteral("imgPlank")).rect, QRectF(0, 0, 1800, 30));
        const ControlPart &blok1 = top->part(QStringLiteral("shpSteun1"));
        const ControlPart &blok2 = top->part(QStringLiteral("shpSteun2"));
        EXPECT_TRUE(blok1.visible);
        // From the first case to the second, the left overhang grows by 1.5 cm and both blocks
        // move 45 to the right. They stay 1455 apart in both cases.
        EXPECT_EQ(blok1.rect, QRectF(c.blok1, 30, 135, 15));
        EXPECT_EQ(blok2.rect, QRectF(c.blok2, 30, 135, 15));
        EXPECT_EQ(top->Kleur(), 6);
    }
}

} // namespace

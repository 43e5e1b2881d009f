/*
 * Checks front-view drawings of doors, flaps, shutters, a desk and shelf fittings by what the
 * recording canvas holds after each drawing. Each test styles group 1 of the design, adds an
 * element through the fixture, draws it with voor and compares the recorded rectangles, lines,
 * circles and texts with values worked out at 30 page twips per centimetre. Rectangles are split
 * into unfilled outlines and black-filled parts such as hinges, handles and glazing bars. Tests
 * that draw several cases clear the canvas with Cls before each one, so one case's recordings
 * never count in the next.
 */
#include "tekening_fixture.h"

namespace
{
class VooraanzichtTest : public TekeningFixture
{
  protected:
    // Styles group 1, the group every element from voeg gets: door profile, stile width s and rail
    // height r in cm. The defaults 6 and 7 are the ones the worked numbers below use.
    void stijl(const char *profiel, double s = 6, double r = 7)
    {
        Groepsstijl &g = p.Stijl.Groep(1);
        g.Deurprofiel = QString::fromLatin1(profiel);
        g.Breedtestijldeur = s;
        g.Hoogteregeldeur = r;
    }
    // Black bars standing upright (glazing bars across the leaf).
    int staandeRoedes() const
    {
        int n = 0;
        for (const QRectF &r : rechthoeken(true))
            if (r.height() > r.width()) ++n;
        return n;
    }
};

TEST_F(VooraanzichtTest, TallContraDoorHasTwoPanelsPerInsetSplitAtTheMiddleRail)
{
    stijl("contra");
    Element deur = voeg(QStringLiteral("deur1"), 0, 0, 1500, 4500);
    deur.Scharnieren = 2; // no hinges, so every rectangle is leaf or panel
    voor(deur);
    // S = 6, R = 7 cm; u = 30. Inset 0: rail centred at 210 + 2/3 (4500 - 420) = 2930, 210 high.
    // Inset 0.6: Rd = 228, upper end 228 + 2/3 (4500 - 456) - 114 = 2810, lower start 246 further.
    const QList<QRectF> verwacht = {vak(0, 0, 1500, 4500), vak(180, 210, 1320, 2825),
                                    vak(180, 3035, 1320, 4290), vak(198, 228, 1302, 2810),
                                    vak(198, 3056, 1302, 4272)};
    // Leaf outline first, then the outer insets and then the inner ones. Inset 0 runs from 180 (6
    // cm) to 1320 and from 210 (7 cm) down; the upper panel ends at 2930 - 105 = 2825 and the
    // lower starts at 2930 + 105 = 3035 and ends at 4500 - 210 = 4290.
    EXPECT_EQ(rechthoeken(false), verwacht);
    EXPECT_TRUE(rechthoeken(true).isEmpty());
}

TEST_F(VooraanzichtTest, MiddleRailFromJustOver140CmAndNeverWithBars)
{
    struct Geval {
        const char *naam;
        const char *profiel;
        qint16 hoogte;
        int panelen;
    };
    // A raised panel ("bossing") shows four insets; split at the rail they are eight.
    const Geval gevallen[] = {
        {"deur1", "bossing", 4200, 4}, {"deur1", "bossing", 4203, 8}, {"deur1d", "vlak", 4500, 1}};
    // 4200 is exactly 140 cm and keeps four panels, 4203 is just over and splits them into eight;
    // the door with bars stays at one panel even at 150 cm.
    for (const Geval &g : gevallen) {
        doel.Cls();
        stijl(g.profiel);
        Element deur = voeg(QString::fromLatin1(g.naam), 0, 0, 1500, g.hoogte);
        deur.Scharnieren = 2;
        voor(deur);
        // Everything but the leaf outline and the black bars is a panel.
        EXPECT_EQ(rechthoeken(false).size() - 1, g.panelen) << g.naam << " " << g.hoogte;
    }
}

TEST_F(VooraanzichtTest, GlazingBarPanesFollowTheLeafWidth)
{
    stijl("vlak", 5, 5);
    struct Geval {
        const char *naam;
        double binnenCm; // inner width of one leaf
        int roedesPerBlad;
    };
    // One leaf: panes of 35 cm, and two once the width with rebate passes 20 cm. Two leaves: 25 cm.
    const Geval gevallen[] = {{"deur1d", 19.5, 1},  {"deur1d", 19, 0},   {"deur1d", 70, 1},
                              {"deur1d", 104.5, 2}, {"deur3d", 74.3, 1}, {"deur3d", 74.5, 2}};
    // Stiles of 5 cm, so the leaf is the inner width plus 10 cm.
    for (const Geval &g : gevallen) {
        doel.Cls();
        // The character after "deur" is '3' for the two-leaf door.
        const bool tweeBladen = g.naam[4] == '3';
        // 19.5 cm inner gives (19.5 + 10) * 30 = 885 twips per leaf; a two-leaf door is twice as
        // wide.
        const double blad = (g.binnenCm + 10) * u;
        const Element deur =
            voeg(QString::fromLatin1(g.naam), 0, 0, qint16(std::lround(blad * (tweeBladen ? 2 : 1))), 1800);
        voor(deur);
        EXPECT_EQ(staandeRoedes(), g.roedesPerBlad * (tweeBladen ? 2 : 1)) << g.naam << " " << g.binnenCm;
        // Equal panes: the first bar stands one pane width in from the stile.
        if (g.roedesPerBlad == 1 && !tweeBladen) {
            const QRectF roede = rechthoeken(true).first();
            // Inner width minus the 3 cm bar, halved: at 70 cm (2100 - 90) / 2 = 1005, so the bar
            // starts at 150 + 1005 = 1155 and its top is on the 5 cm rail.
            const double pw = (g.binnenCm * u - 3 * u) / 2;
            EXPECT_NEAR(roede.left(), 5 * u + pw, 0.1);
            EXPECT_NEAR(roede.width(), 3 * u, 0.1);
            EXPECT_NEAR(roede.top(), 5 * u, 0.1);
        }
    }
}

TEST_F(VooraanzichtTest, DoubleDoorHingesStandOnBothOuterEdges)
{
    stijl("contra");
    const Element deur = voeg(QStringLiteral("deur3"), 300, 600, 2700, 3000);
    voor(deur);
    // 0.123 of 100 cm below the top and above the bottom, 7 cm high.
    const double boven = 600 + 0.123 * 3000, onder = 3600 - 0.123 * 3000;
    // Each hinge is 19 twips wide and straddles the outer edge: 290 to 309 around the left edge at
    // 300, 2990 to 3009 around the right edge at 3000. Order: left top, left bottom, right top,
    // right bottom.
    const QList<QRectF> verwacht = {vak(290, boven, 309, boven + 210), vak(290, onder - 210, 309, onder),
                                    vak(2990, boven, 3009, boven + 210), vak(2990, onder - 210, 3009, onder)};
    QList<QRectF> scharnieren = rechthoeken(true);
    EXPECT_EQ(scharnieren, verwacht);
    // Both leaves are outlined.
    EXPECT_TRUE(rechthoeken(false).contains(vak(300, 600, 1650, 3600)));
    EXPECT_TRUE(rechthoeken(false).contains(vak(1650, 600, 3000, 3600)));
}

TEST_F(VooraanzichtTest, FlatWoodenDoorIsAnEmptyRectangleWithItsHandle)
{
    stijl("vlak");
    Element deur = voeg(QStringLiteral("deur1"), 0, 0, 1500, 3000);
    deur.Beslag = 11; // a straight handle: one filled bar
    voor(deur);
    // The flat profile draws no panels, so the leaf outline is the only unfilled rectangle.
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(0, 0, 1500, 3000)}));
    // The bar set in 1.5 cm in the control's first hardware box (60, 300, 300 x 150).
    EXPECT_EQ(rechthoeken(true), (QList<QRectF>{vak(105, 345, 315, 405)}));
}

TEST_F(VooraanzichtTest, GlassDoorFillsGreyAllOverWhenFlatAndOnlyInThePanelsWhenProfiled)
{
    for (const char *profiel : {"vlak", "contra"}) {
        doel.Cls();
        stijl(profiel);
        Element deur = voeg(QStringLiteral("deur1g"), 0, 0, 1500, 3000);
        deur.Scharnieren = 2;
        voor(deur);
        // The first rectangle is the leaf; it is filled only for the flat profile, and every later
        // one (the panels) is filled grey.
        const Opname blad = van(Opname::Soort::Rechthoek).first();
        EXPECT_EQ(blad.gevuld, QByteArray(profiel) == "vlak") << profiel;
        for (const Opname &o : van(Opname::Soort::Rechthoek).mid(1))
            EXPECT_TRUE(o.gevuld && o.vulkleur == QColor(200, 200, 200)) << profiel;
    }
}

TEST_F(VooraanzichtTest, OpenViewShowsTheFrameStripsAndTheRedNumber)
{
    Element deur = voeg(QStringLiteral("deur3"), 0, 0, 2700, 3000);
    deur.Nummer = 12;
    deur.MargeLinks = 84;
    deur.MargeRechts = 84;
    voor(deur, Weergave::Genummerd);
    // Leaf outline and one strip of each 84-twip margin along the left and right edges.
    EXPECT_EQ(rechthoeken(false),
              (QList<QRectF>{vak(0, 0, 2700, 3000), vak(0, 0, 84, 3000), vak(2616, 0, 2700, 3000)}));
    const QList<Opname> teksten = doel.Teksten();
    ASSERT_EQ(teksten.size(), 1);
    EXPECT_EQ(teksten[0].tekst, QString::number(deur.Nummer));
    EXPECT_EQ(teksten[0].voorkleur, QColor(250, 0, 0));
    // The number's right end lies 120 twips (4 cm) left of the right strip, and its top is half a
    // centimetre below the leaf's top.
    EXPECT_NEAR(teksten[0].x2, 2616 - 120, 0.5);
    EXPECT_NEAR(teksten[0].y1, 15, 0.01);
}

TEST_F(VooraanzichtTest, FlapHingesAndHandlesDoubleOverTheirWidthThreshold)
{
    stijl("contra");
    struct Geval {
        const char *naam;
        qint16 breedte;
        int scharnieren, handvatten;
    };
    // klep3: 50 cm; klep4 (two leaves, hinges per leaf): 90 cm over the whole width.
    const Geval gevallen[] = {
        {"klep3", 1500, 1, 1}, {"klep3", 1503, 2, 2}, {"klep4", 2700, 2, 2}, {"klep4", 2703, 4, 4}};
    for (const Geval &g : gevallen) {
        doel.Cls();
        Element klep = voeg(QString::fromLatin1(g.naam), 0, 0, g.breedte, 900);
        klep.Beslag = 11;
        voor(klep);
        int scharnieren = 0, handvatten = 0;
        for (const QRectF &r : rechthoeken(true)) {
            // A hinge is told apart by its height of 0.6 cm (18 twips) and its top 0.3 cm above
            // the flap, so it straddles the top edge; every other black rectangle is a handle.
            if (std::abs(r.height() - 0.6 * u) < 0.2 && std::abs(r.top() + 0.3 * u) < 0.2)
                ++scharnieren;
            else
                ++handvatten;
        }
        EXPECT_EQ(scharnieren, g.scharnieren) << g.naam << " " << g.breedte;
        EXPECT_EQ(handvatten, g.handvatten) << g.naam << " " << g.breedte;
    }
}

TEST_F(VooraanzichtTest, HorizontalShutterInModernStyleClosedAndOpened)
{
    p.Stijl.Stijl = QStringLiteral("modern");
    Element luik = voeg(QStringLiteral("rolluikhor"), 0, 0, 1800, 1500);
    luik.MargeLinks = luik.MargeRechts = 270;
    luik.Beslag = 11;
    // Slats are the vertical lines; each runs from 33 to 1467, 1.1 cm inside the top and bottom,
    // and they are returned sorted by x.
    const auto lamellen = [this] {
        QList<double> xs;
        for (const Opname &o : lijnenMet([](const Opname &o) { return o.x1 == o.x2; })) {
            EXPECT_NEAR(o.y1, 33, 0.01);
            EXPECT_NEAR(o.y2, 1467, 0.01);
            xs.append(rond(o.x1));
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    // Outline, side frames 120 twips (4 cm) wide, and 33-twip bands at top and bottom between
    // them.
    const QList<QRectF> kader = {vak(0, 0, 1800, 1500), vak(0, 0, 120, 1500), vak(1680, 0, 1800, 1500),
                                 vak(120, 0, 1680, 33), vak(120, 1467, 1680, 1500)};
    // Middle at 900; 8.3 cm is 249, so the first slats either side are 651 and 1149, then every
    // 105 while inside 120 and 1680: 651 - 5 * 105 = 126 and 1149 + 5 * 105 = 1674.
    voor(luik);
    // The middle line, then every 3.5 cm from 8.3 cm either side while inside the side frames.
    EXPECT_EQ(lamellen(),
              (QList<double>{126, 231, 336, 441, 546, 651, 900, 1149, 1254, 1359, 1464, 1569, 1674}));
    EXPECT_EQ(rechthoeken(false), kader);
    // Handles 0 and 1 at their own place.
    EXPECT_EQ(rechthoeken(true), (QList<QRectF>{vak(105, 345, 315, 405), vak(945, 345, 1155, 405)}));

    // Opened, only the slats on the side frame edges remain.
    doel.Cls();
    voor(luik, Weergave::Genummerd);
    EXPECT_EQ(lamellen(), (QList<double>{120, 1680}));
    // The pushed-aside halves fill each side from the frame at 120 to the 270 margin and from 1530
    // to the frame at 1680. 585 is 1800 / 2 - 315.
    EXPECT_EQ(rechthoeken(false),
              kader + (QList<QRectF>{vak(120, 33, 270, 1467), vak(1530, 33, 1680, 1467)}));
    // The halves pushed aside: handle 0 by -W/2 + 10.5 cm, handle 1 by +W/2 - 10.5 cm.
    EXPECT_EQ(rechthoeken(true),
              (QList<QRectF>{vak(105 - 585, 345, 315 - 585, 405), vak(945 + 585, 345, 1155 + 585, 405)}));
}

TEST_F(VooraanzichtTest, VerticalModernShutterHasABandAtTheTopOnly)
{
    p.Stijl.Stijl = QStringLiteral("modern");
    const Element luik = voeg(QStringLiteral("rolluikver"), 0, 0, 1200, 1500);
    voor(luik);
    // The band is 120 twips (4 cm) across the top; the sides below it are 33 wide.
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(0, 0, 1200, 1500), vak(0, 0, 1200, 120),
                                                 vak(0, 120, 33, 1500), vak(1167, 120, 1200, 1500)}));
    QList<double> ys;
    for (const Opname &o : lijnenMet([](const Opname &o) { return o.y1 == o.y2; }))
        ys.append(rond(o.y1));
    // From 8.3 cm above the bottom upwards, while below the 4 cm band.
    EXPECT_EQ(ys.first(), 1251);
    // 1500 - 249 = 1251 is the first slat; steps of 105 upward end at 201, since the next at 96
    // would lie in the band.
    EXPECT_EQ(ys.last(), 1251 - 10 * 105);
}

TEST_F(VooraanzichtTest, DeskWithDrawersShowsBothPedestalsInTheNumberedView)
{
    Element blad = voeg(QStringLiteral("werkblad1"), 0, 0, 3180, 390);
    blad.MargeOnder = 54;
    blad.Beslag = 0;
    voor(blad, Weergave::Genummerd);
    // The bottom strip is the 54-twip bottom margin, so the pedestals end at 336.
    const double yu = 390 - 54;
    QList<QRectF> verwacht = {vak(0, 0, 3180, 390), vak(0, yu, 3180, 390)};
    // Side, top board, bottom board and inner side (1.8, 19.3 and 21.1 cm), and their mirror images.
    verwacht << vak(0, 0, 54, yu) << vak(3180, 0, 3126, yu) << vak(54, 0, 579, 54) << vak(3126, 0, 2601, 54)
             << vak(54, yu - 54, 579, yu) << vak(3126, yu - 54, 2601, yu) << vak(579, 0, 633, yu)
             << vak(2601, 0, 2547, yu);
    // 54, 579 and 633 are 1.8, 19.3 and 21.1 cm; the mirror images count from 3180, giving 3126,
    // 2601 and 2547.
    EXPECT_EQ(rechthoeken(false), verwacht);
    // Handles 2 and 3 as bronze knobs (code 9): a filled circle each, 3.5 cm either way.
    const QList<Opname> knoppen = van(Opname::Soort::Cirkel);
    ASSERT_EQ(knoppen.size(), 2);
    // Each knob centre is its hardware box's left (1500 or 2100) plus half its width, moved 105
    // outward; x2 holds 1.5 cm.
    EXPECT_NEAR(knoppen[0].x1, 1500 + 150 - 105, 0.01);
    EXPECT_NEAR(knoppen[1].x1, 2100 + 150 + 105, 0.01);
    EXPECT_NEAR(knoppen[0].x2, 1.5 * u, 0.01);
}

TEST_F(VooraanzichtTest, FittingsShowBehindAnOpenCompartmentOrOnPageTwo)
{
    // Hosts are keyed by name and index, the two parts the fitting's name ends with.
    bron.hosts[QStringLiteral("openvak1_0")] = QPointF(3000, 600);
    bron.hosts[QStringLiteral("deur1_0")] = QPointF(300, 600);
    struct Geval {
        const char *naam;
        qint16 top;
        bool pagina1, pagina2;
    };
    // A shelf behind an open compartment shows on both pages, behind a door only on page two;
    // raised to -30 a shelf vanishes but a pull-out worktop still shows on page two; an unknown
    // host shows nowhere.
    const Geval gevallen[] = {{"legplank_openvak1_0", 300, true, true},
                              {"legplank_deur1_0", 300, false, true},
                              {"legplank_deur1_0", -30, false, false},
                              {"uittrekla_deur1_0", -30, false, true},
                              {"legplank_onbekend_0", 300, false, false}};
    for (const Geval &g : gevallen) {
        const Element e = voeg(QString::fromLatin1(g.naam), 30, g.top, 600, 54);
        for (const auto &[weergave, getekend] :
             {std::pair{Weergave::Gesloten, g.pagina1}, std::pair{Weergave::Genummerd, g.pagina2}}) {
            doel.Cls();
            voor(e, weergave);
            EXPECT_EQ(!doel.Opnames().isEmpty(), getekend) << g.naam << " " << g.top;
        }
    }
    // At the host's offset.
    doel.Cls();
    voor(voeg(QStringLiteral("legplank_openvak1_0"), 30, 300, 600, 54));
    // Element (30, 300) moved by the host's (3000, 600), 600 by 54.
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(3030, 900, 3630, 954)}));
}

TEST_F(VooraanzichtTest, PullOutWorktopFrontHasAFingerGripCutOut)
{
    // Host at the origin, so the front stays at its own coordinates.
    bron.hosts[QStringLiteral("deur3_0")] = QPointF(0, 0);
    voor(voeg(QStringLiteral("uittrekla_deur3_0"), 300, 600, 1800, 54), Weergave::Genummerd);
    // The grip line lies 14.8 cm (444) below the top at 1044, centred on 300 + 1800 / 2 = 1200.
    const double yo = 600 + 14.8 * u, xc = 300 + 900;
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(300, 600, 2100, 600 + 1.8 * u)}));
    EXPECT_TRUE(lijn(300, yo, xc - 4 * u, yo));
    // The line breaks for 8 cm around the centre.
    EXPECT_TRUE(lijn(xc + 4 * u, yo, 2100, yo));
    // The cut-out's top edge is 2.6 cm long at 12.1 cm down.
    EXPECT_TRUE(lijn(xc - 1.3 * u, 600 + 12.1 * u, xc + 1.3 * u, 600 + 12.1 * u));
    EXPECT_FALSE(lijn(300, yo, 2100, yo));
}

TEST_F(VooraanzichtTest, FrontIsPlacedByTheScaleAndThePageOffsets)
{
    ts = Tekenschaal{2, 100, 200};
    // Sheet (1000, 3000) lands at page (1000 / 2 - 100, 3000 / 2 - 200) = (400, 1300), and the 600
    // by 400 size halves to 300 by 200.
    voor(voeg(QStringLiteral("openvak1"), 1000, 3000, 600, 400));
    // Sheet (1000, 3000) lies at page (1000 / 2 - 100, 3000 / 2 - 200).
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(400, 1300, 700, 1500)}));
}
} // namespace

#include "print/meubel_printout.h"
#include "tekening_fixture.h"

namespace
{
class ZijaanzichtTest : public TekeningFixture
{
  protected:
    Groepsstijl &g() { return p.Stijl.Groep(1); }
    // The group's origin and a depth of 50 cm: the carcass front lies at F = 6000 + 1500.
    static constexpr double xg = 6000, D = 1500, F = xg + D;
};

TEST_F(ZijaanzichtTest, BunFeetShowOneSquareFootAtTheBackAndTheTurningAtTheFront)
{
    g().Onderstel = QStringLiteral("bolpoten");
    for (qint16 i = 0; i < 3; ++i)
        zij(voeg(QStringLiteral("pootje"), qint16(600 * i), 3000, 255, 270, 1500, i), D, xg);
    EXPECT_EQ(van(Opname::Soort::Rechthoek).size(), 1);
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(xg, 3000, xg + 255, 3270)}));
    // The turned profile from the front foot's box, ending at F: its first line from (0.5, 0) cm.
    EXPECT_TRUE(lijn(F - 255 + 15, 3000, F - 255 + 15, 3030));
    EXPECT_TRUE(lijn(F - 15, 3000, F - 15, 3030));
    // The bottom closes between the last points (1.8, 9) cm.
    EXPECT_TRUE(lijn(F - 255 + 54, 3270, F - 54, 3270));
}

TEST_F(ZijaanzichtTest, SquareFeetAreDrawnOnceAtTheBackAndOnceAtTheFront)
{
    g().Onderstel = QStringLiteral("rvspoten");
    zij(voeg(QStringLiteral("pootje"), 0, 3000, 240, 300, 1500, 0), D, xg);
    zij(voeg(QStringLiteral("pootje"), 900, 3000, 240, 300, 1500, 1), D, xg);
    // Three lines each (no top), and the filled stainless shoe.
    EXPECT_EQ(van(Opname::Soort::Lijn).size(), 6);
    EXPECT_TRUE(lijn(xg, 3300, xg + 240, 3300));
    EXPECT_TRUE(lijn(F - 240, 3000, F - 240, 3300));
    EXPECT_EQ(rechthoeken(true), (QList<QRectF>{vak(xg, 3285, xg + 240, 3300), vak(F - 240, 3285, F, 3300)}));
}

TEST_F(ZijaanzichtTest, DeskTopPulledOut40CmWithItsHeightAsTheFront)
{
    // 13 cm high: the front beyond the 40 cm board is 13 cm long.
    zij(voeg(QStringLiteral("werkblad1"), 0, 1000, 3180, 390), D, xg);
    const double yb = 1390;
    EXPECT_EQ(rechthoeken(false),
              (QList<QRectF>{vak(F, yb - 54, F + 1200, yb), vak(F + 1200, yb - 54, F + 1200 + 390, yb)}));
    for (const Opname &o : van(Opname::Soort::Rechthoek))
        EXPECT_TRUE(o.gevuld && o.vulkleur == Qt::white);
    // The dimension line 8.5 cm above the bottom with an arrowhead at each end.
    const double y = yb - 8.5 * u;
    EXPECT_TRUE(lijn(F, y, F + 1200, y));
    EXPECT_TRUE(lijn(F, y, F + 51, y - 51));
    EXPECT_TRUE(lijn(F, y, F + 51, y + 51));
    EXPECT_TRUE(lijn(F + 1200, y, F + 1149, y - 51));
    EXPECT_TRUE(lijn(F + 1200, y, F + 1149, y + 51));
    const Opname *label = doel.Tekst(QStringLiteral("40 cm"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR((label->x1 + label->x2) / 2, F + 600, 0.5);
    EXPECT_NEAR(label->y1, yb - 15.1 * u, 0.01);
    EXPECT_EQ(label->punten, 7);
}

TEST_F(ZijaanzichtTest, LabelGrowsUntilItIsFiveCentimetresHighAtScale)
{
    // At 1:2 a centimetre is 283 page twips; the label outgrows 7 points.
    ts = Tekenschaal{30 * 2 / 566.9291338582677, 0, 0};
    // Near the page's left edge, so the label has the room to stay on one line.
    zij(voeg(QStringLiteral("klep2"), 0, 300, 1500, 600), 100, 0);
    const Opname *label = doel.Tekst(QStringLiteral("30 cm"));
    ASSERT_NE(label, nullptr);
    const double vijfCm = 5 * 566.9291338582677 / 2;
    EXPECT_GE(label->y2 - label->y1, vijfCm);
    doel.setFontSize(label->punten - 1);
    EXPECT_LT(doel.TextHeight(QStringLiteral("30 cm")), vijfCm);
}

TEST_F(ZijaanzichtTest, GlassTopShowsTwoSupportBlocksOnTheCarcass)
{
    g().Blad = QStringLiteral("blauwglas");
    zij(voeg(QStringLiteral("achterkant"), 0, 1000, 3000, 3000, 1440), D, xg);
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(xg, 1000, xg + 1440, 4000)}));
    EXPECT_EQ(rechthoeken(true), (QList<QRectF>{vak(xg + 30, 985, xg + 90, 1000),
                                                vak(xg + 1440 - 90, 985, xg + 1440 - 30, 1000)}));
}

TEST_F(ZijaanzichtTest, CrownMouldingEndsInItsProfileAtTheFront)
{
    g().Blad = QStringLiteral("koplijst");
    g().Overstekachterkant = 1;
    Element kop = voeg(QStringLiteral("kop_wasnaturel"), 0, 0, 3000, 165, 1665);
    kop.Soort = 0;
    zij(kop, D, xg);
    const double xs = xg - 30, voor = xs + 1665;
    EXPECT_TRUE(lijn(xs, 0, xs, 165));
    EXPECT_TRUE(lijn(xs, 0, voor, 0));
    EXPECT_TRUE(lijn(xs, 165, voor - 0.855 * 165, 165));
    EXPECT_TRUE(lijn(voor, 0, voor, 0.164 * 165));
    EXPECT_TRUE(lijn(xs, 0.255 * 165, voor - 0.218 * 165, 0.255 * 165));
}

TEST_F(ZijaanzichtTest, PullOutWorktopIsShownPulledOutOnPagesOneAndTwo)
{
    // A closed double door with a pull-out worktop behind it.
    Element deur{.Naam = QStringLiteral("deur3"),
                 .Hoogte = 2400,
                 .Breedte = 2700,
                 .Diepte = 1500,
                 .Left = 300,
                 .Top = 600,
                 .Groep = 1};
    deur.Nummer = 1;
    p.Tabel.AddElement(deur);
    voeg(QStringLiteral("uittrekla_deur3_0"), 30, 900, 2640, 54, 1440);
    p.Tabel.Slots()[p.Tabel.FindSlot(QStringLiteral("uittrekla_deur3_0"), 0, false)].Onderdeel = 52;
    bron.hosts[QStringLiteral("deur3_0")] = QPointF(300, 600);
    Meubelpagina pagina;
    pagina.Diepte = QStringLiteral("50,0");
    const Tekenaars tekenaars = MaakTekenaars(p, bron);
    const Tekenschaal s = BepaalTekenschaal(p, pagina.N);
    const double uu = s.u(p.Schaal);
    // The carcass front: the side view's base x (400 right of the front view) plus the depth.
    const double f = 3000 / s.k - s.ox + 400 + g().Overstekachterkant * uu + 1500 / s.k;
    const double yt = (600 + 900) / s.k - s.oy;
    for (int nummer : {1, 2}) {
        OpnameDoel blad(11906, 16838, 11706, 16638);
        pagina.Pagina = nummer;
        TekenMeubelpagina(blad, p, pagina, tekenaars);
        bool plank = false;
        for (const Opname &o : blad.Opnames())
            if (o.soort == Opname::Soort::Rechthoek && std::abs(o.x1 - f) < 0.01 &&
                std::abs(o.x2 - (f + 38.2 * uu)) < 0.01 && std::abs(o.y1 - (yt + 7.8 * uu)) < 0.01)
                plank = true;
        EXPECT_TRUE(plank) << "pagina " << nummer;
        EXPECT_NE(blad.Tekst(QStringLiteral("40 cm")), nullptr) << "pagina " << nummer;
    }
}
} // namespace

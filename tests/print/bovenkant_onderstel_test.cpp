/*
 * Checks the lines and rectangles drawn for tops and bases of furniture fronts. Each test sets
 * fields of one group style through g(), adds elements with voeg, draws them with voor, and then
 * asks the fixture what was recorded: plain lines (lijn), white lines (witteLijn), records of one
 * kind (van), and open or filled rectangles. Tests that loop over cases call p.Tabel.Reset() and
 * doel.Cls() first, so each case is judged on its own drawing only.
 */
#include "tekening_fixture.h"
#include <QLocale>

namespace
{
class BovenkantOnderstelTest : public TekeningFixture
{
  protected:
    // Returns group 1 by reference, so a field set here stays set for the rest of the test,
    // including later cases in a loop.
    Groepsstijl &g() { return p.Stijl.Groep(1); }
};

TEST_F(BovenkantOnderstelTest, PointListsReadWithAFullStopUnderADecimalComma)
{
    // Holds the default locale so it can be put back once the Dutch one is no longer needed;
    // without that, the decimal comma would leak into later tests.
    const QLocale vorige;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // Under a decimal-comma locale the comma still separates x from y, and the full stop is the
    // decimal point.
    EXPECT_EQ(LeesProfielpunt(QStringLiteral("1,0.5")), QPointF(1, 0.5));
    EXPECT_EQ(LeesProfielpunt(QStringLiteral("0.855,1")), QPointF(0.855, 1));
    // A single value, three parts, letters and an empty string all give no point.
    for (const char *fout : {"1", "1,0,5", "a,b", ""})
        EXPECT_FALSE(LeesProfielpunt(QString::fromLatin1(fout))) << fout;

    // Outline, its mirror, the ring and the closing line, from (left / k - ox, top / k - oy).
    ts = Tekenschaal{1, 100, 200};
    // The origin is (1000 / 1 - 100, 500 - 200) = (900, 300). The points (1, 0.5) and (2, 1.5)
    // land at (930, 315) and (960, 345). Mirrored within the width of 600, they land at x 1470 and
    // 1440.
    TekenProfiel(doel, 1000, 600, 500, {QStringLiteral("1,0.5"), QStringLiteral("2,1.5")},
                 {QStringLiteral("1,0.5")}, ts, p.Schaal);
    QLocale::setDefault(vorige);
    EXPECT_TRUE(lijn(930, 315, 960, 345));
    EXPECT_TRUE(lijn(1470, 315, 1440, 345));
    EXPECT_TRUE(lijn(930, 315, 1470, 315));
    EXPECT_TRUE(lijn(960, 345, 1440, 345));
    // Outline, mirror and two closing lines make exactly four lines, so nothing else may be drawn.
    EXPECT_EQ(van(Opname::Soort::Lijn).size(), 4);
}

TEST_F(BovenkantOnderstelTest, StraightTopsSideBySidePrintAsOne)
{
    g().Blad = QStringLiteral("rechtblad");
    struct Geval {
        qint16 left2, top2;
        bool naad;
    };
    // Touching and overlapping tops at one height lose the joint; at another height they keep it.
    for (const Geval &geval : {Geval{1500, 0, true}, Geval{1200, 0, true}, Geval{1500, 30, false}}) {
        // Each case starts from an empty table and an empty drawing, so a white line from one case
        // cannot pass the next.
        p.Tabel.Reset();
        doel.Cls();
        const Element a = voeg(QStringLiteral("kop_wasnaturel"), 0, 0, 1500, 84);
        const Element b = voeg(QStringLiteral("kop_wasnaturel"), geval.left2, geval.top2, 1500, 84, 1500, 1);
        voor(a);
        voor(b);
        // The case at 1200 overlaps the first top by 300. Its second check, at x 1200, therefore
        // falls inside the first top.
        EXPECT_EQ(witteLijn(1500, 15, 1500, 84), geval.naad) << geval.left2 << " " << geval.top2;
        EXPECT_EQ(witteLijn(geval.left2, geval.top2 + 15, geval.left2, geval.top2 + 84), geval.naad);
        // The outer ends stay.
        EXPECT_FALSE(witteLijn(0, 15, 0, 84));
    }
}

TEST_F(BovenkantOnderstelTest, CrownMouldingProfiledOnTheLeftOnly)
{
    g().Blad = QStringLiteral("koplijst");
    Element kop = voeg(QStringLiteral("kop_wasnaturel"), 0, 0, 3000, 1000);
    kop.Soort = 1;
    voor(kop);
    // The profile at the left end, a straight right end.
    EXPECT_TRUE(lijn(0, 0, 0, 164));
    // The profile steps down through (218, 255), (473, 582), (655, 800) and (855, 1000); the
    // horizontal lines below start at these points.
    EXPECT_TRUE(lijn(0, 164, 218, 255));
    EXPECT_TRUE(lijn(800, 855, 855, 1000));
    // The right end is one straight line over the full height, not the profile's first step.
    EXPECT_FALSE(lijn(3000, 0, 3000, 164));
    EXPECT_TRUE(lijn(3000, 0, 3000, 1000));
    // The four lines start on the profile and run to the right edge; the top edge over the width.
    for (const auto &[x, y] :
         {std::pair{218, 255}, std::pair{473, 582}, std::pair{655, 800}, std::pair{855, 1000}})
        EXPECT_TRUE(lijn(x, y, 3000, y)) << y;
    EXPECT_TRUE(lijn(0, 0, 3000, 0));
}

TEST_F(BovenkantOnderstelTest, ProfiledTopMouldedOnlyOnTheSideWithAnOverhang)
{
    g().Blad = QStringLiteral("profiel");
    g().Overstekzijkantlinks = 2;
    g().Overstekzijkantrechts = 0;
    voor(voeg(QStringLiteral("kop_wasnaturel"), 0, 0, 3000, 84));
    // Only the left side has an overhang (2 against 0), so only its end is moulded through (6, 39)
    // and (39, 21).
    EXPECT_TRUE(lijn(0, 84, 6, 39));
    EXPECT_TRUE(lijn(6, 39, 39, 21));
    EXPECT_TRUE(lijn(39, 21, 60, 0));
    EXPECT_TRUE(lijn(3000, 0, 3000, 84));
    EXPECT_TRUE(lijn(60, 0, 3000, 0));
    EXPECT_TRUE(lijn(6, 39, 3000, 39));
    EXPECT_TRUE(lijn(0, 84, 3000, 84));
    // The moulding replaces the plain left edge.
    EXPECT_FALSE(lijn(0, 0, 0, 84));
}

TEST_F(BovenkantOnderstelTest, CarcassUnderAMouldingLosesItsTopEdgeAndOverAPlinthItsBottom)
{
    struct Geval {
        const char *blad, *onderstel;
        bool boven, onder;
    };
    const Geval gevallen[] = {{"koplijst", "plint", true, true},
                              {"kopplint", "blokken", true, false},
                              {"rechtblad", "bolpoten", false, true},
                              {"rechtblad", "invallendeplint", false, false}};
    for (const Geval &geval : gevallen) {
        p.Tabel.Reset();
        doel.Cls();
        g().Blad = QString::fromLatin1(geval.blad);
        g().Onderstel = QString::fromLatin1(geval.onderstel);
        voor(voeg(QStringLiteral("achterkant"), 0, 0, 3000, 3000));
        EXPECT_EQ(witteLijn(0, 0, 3000, 0), geval.boven) << geval.blad;
        // A white top also runs down both sides, to 15 above 0.7 * u.
        EXPECT_EQ(witteLijn(0, 0, 0, 0.7 * u - 15), geval.boven) << geval.blad;
        EXPECT_EQ(witteLijn(3000, 0, 3000, 0.7 * u - 15), geval.boven) << geval.blad;
        EXPECT_EQ(witteLijn(0, 3000, 3000, 3000), geval.onder) << geval.onderstel;
        EXPECT_EQ(witteLijn(3000, 3000 - 0.7 * u, 3000, 3000), geval.onder) << geval.onderstel;
    }
    // Only the lowest carcass part opens onto the plinth.
    doel.Cls();
    g().Onderstel = QStringLiteral("plint");
    // This part spans -3000 to 0, so its bottom lies at y 0. Blad is still "rechtblad" from the
    // last case, so only the bottom can whiten here.
    const Element boven = voeg(QStringLiteral("achterkant"), 0, -3000, 3000, 3000);
    voor(boven);
    EXPECT_FALSE(witteLijn(0, 0, 3000, 0));
}

TEST_F(BovenkantOnderstelTest, PlinthEndsMouldedWhereASidePlinthRunsOn)
{
    g().Onderstel = QStringLiteral("plint");
    for (const qint16 zonder : {qint16(0), qint16(1)}) {
        doel.Cls();
        // 0 means a side plinth runs on at that end, which is when the ends are moulded.
        g().Zonderplintlinks = g().Zonderplintrechts = zonder;
        voor(voeg(QStringLiteral("plint"), 0, 0, 3000, 300));
        const bool gevormd = zonder == 0;
        EXPECT_EQ(lijn(0, 300, 0, 51), gevormd);
        EXPECT_EQ(lijn(33, 6, 39, 6), gevormd);
        EXPECT_EQ(lijn(3000, 300, 3000, 51), gevormd);
        EXPECT_EQ(lijn(0, 0, 0, 300), !gevormd);
        EXPECT_EQ(lijn(3000, 0, 3000, 300), !gevormd);
        // Moulded ends pull the top edge in by 39 at each side: from 39 to 3000 - 39 = 2961.
        EXPECT_EQ(lijn(39, 0, 2961, 0), gevormd);
        EXPECT_EQ(lijn(0, 0, 3000, 0), !gevormd);
        // Both ways the line under the moulding stops 0.2 cm short of each end.
        EXPECT_TRUE(lijn(6, 51, 2994, 51));
        EXPECT_TRUE(lijn(0, 300, 3000, 300));
    }
}

TEST_F(BovenkantOnderstelTest, EveryFootFamilyInFrontView)
{
    struct Geval {
        const char *onderstel;
        qint16 soort;
        int lijnen, open, zwart;
    };
    // Outline rectangles, filled stainless shoes, tapered and chamfered feet of lines, turned buns.
    const Geval gevallen[] = {{"blokken", 0, 0, 1, 0},        {"rvspoten", 0, 0, 1, 1},
                              {"rvspotenklein", 0, 0, 1, 1},  {"tapsepoten", 3, 0, 1, 0},
                              {"tapsepoten", 6, 3, 0, 0},     {"tapsepoten", 7, 3, 0, 0},
                              {"blokpoten", 0, 5, 0, 0},      {"bolpoten", 0, 37, 0, 0},
                              {"bolpotenklein", 0, 26, 0, 0}, {"geenonderstel", 0, 0, 0, 0}};
    // Each family is told apart by its three counts: lines, open rectangles and filled rectangles.
    // Tapered feet of kind 3 are a plain rectangle; kinds 6 and 7 are three lines.
    for (const Geval &geval : gevallen) {
        doel.Cls();
        g().Onderstel = QString::fromLatin1(geval.onderstel);
        Element poot = voeg(QStringLiteral("pootje"), 0, 0, 240, 300);
        poot.Soort = geval.soort;
        voor(poot);
        EXPECT_EQ(van(Opname::Soort::Lijn).size(), geval.lijnen) << geval.onderstel << geval.soort;
        EXPECT_EQ(rechthoeken(false).size(), geval.open) << geval.onderstel << geval.soort;
        EXPECT_EQ(rechthoeken(true).size(), geval.zwart) << geval.onderstel << geval.soort;
    }
    // The left tapered foot has its straight edge outside, the slant inwards.
    doel.Cls();
    g().Onderstel = QStringLiteral("tapsepoten");
    Element links = voeg(QStringLiteral("pootje"), 0, 0, 240, 300);
    links.Soort = 6;
    voor(links);
    EXPECT_TRUE(lijn(0, 0, 0, 300));
    // The slant reaches the bottom at x 120, half the 240 width.
    EXPECT_TRUE(lijn(120, 300, 240, 0));
    // The small bun depends on the wood: eiken has 11 points and 5 rings, grenen 13 and 4.
    p.Stijl.Houtsoort = QStringLiteral("grenen");
    doel.Cls();
    g().Onderstel = QStringLiteral("bolpotenklein");
    voor(voeg(QStringLiteral("pootje"), 0, 0, 240, 300));
    // Lines are 2 * (points - 1) + rings + 1. For grenen this gives 2 * 12 + 4 + 1 = 29. The 26 in
    // the table matches the eiken count: 2 * 10 + 5 + 1.
    EXPECT_EQ(van(Opname::Soort::Lijn).size(), 2 * 12 + 4 + 1);
}

TEST_F(BovenkantOnderstelTest, GlassTopRestsOnTwoBlackBlocks)
{
    g().Blad = QStringLiteral("zwartglas");
    g().Overstekzijkantlinks = 2;
    g().Overstekzijkantrechts = 0;
    voor(voeg(QStringLiteral("kop_wasnaturel"), 0, 0, 3000, 45));
    EXPECT_EQ(rechthoeken(false), (QList<QRectF>{vak(0, 0, 3000, 30)}));
    // The glass takes the top 30 of the 45 height, and the blocks fill the remaining 15. The
    // blocks sit 90 in from each end, so they are symmetric even though only the left side has an
    // overhang.
    EXPECT_EQ(rechthoeken(true), (QList<QRectF>{vak(90, 30, 150, 45), vak(2910, 30, 2970, 45)}));
}
} // namespace

/*
 * Tests that S::BouwScene turns a design's element table into named 3D parts that stand, open and
 * size the way the design says. Each check maps the corners of a unit cube through S::Plaatsing,
 * at opening 0 (closed) and 1 (fully open), and compares the extremes per axis. Coordinates are
 * metres: the expectations follow from 3000 twips per metre, so a 2700-twip width becomes 0.9 m.
 * SceneTest writes front records straight into p.Tabel, while the feet and top tests use the
 * fixture's plaats and bouw to build a real frame construction before the scene is made.
 */
#include "../frame/frame_fixture.h"
#include "view3d/scene3d.h"

namespace S = Scene3D;

namespace
{
// Tolerance of one millimetre, in the scene's metre units.
constexpr float kMm = 0.001f;

// The corners of a part in the room with its front opened by t.
QList<QVector3D> hoeken(const S::Deel &d, float t)
{
    QList<QVector3D> lijst;
    const QMatrix4x4 m = S::Plaatsing(d, t);
    // Bit 0 of i picks x, bit 1 picks y and bit 2 picks z, so i = 5 gives (0.5, -0.5, 0.5) and the
    // loop visits all eight corners of a unit cube centred on the origin.
    for (int i = 0; i < 8; ++i)
        lijst << m.map(QVector3D(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    return lijst;
}

float minimum(const QList<QVector3D> &punten, int as)
{
    // On an empty list the starting value 1e9 comes back unchanged, so callers must pass corners.
    float m = 1e9f;
    for (const QVector3D &p : punten)
        m = std::min(m, p[as]);
    return m;
}

float maximum(const QList<QVector3D> &punten, int as)
{
    // Mirrors minimum: an empty list gives -1e9.
    float m = -1e9f;
    for (const QVector3D &p : punten)
        m = std::max(m, p[as]);
    return m;
}

class SceneTest : public FrameFixture
{
  protected:
    // A front record as a design file would give it, without controls.
    void voorkant(const char *naam, int onderdeel, int left, int top, int breedte, int hoogte, int diepte,
                  int index = 0)
    {
        Element e;
        e.Naam = QString::fromLatin1(naam);
        e.Onderdeel = qint16(onderdeel);
        e.Index = qint16(index);
        e.Left = qint16(left);
        e.Top = qint16(top);
        e.Breedte = qint16(breedte);
        e.Hoogte = qint16(hoogte);
        e.Diepte = qint16(diepte);
        // Group 1 is the group whose style the styled tests change through p.Stijl.Groep(1).
        e.Groep = 1;
        p.Tabel.AddElement(e);
    }
    // Records a non-fatal failure and hands back a default part, so the remaining expectations
    // still run instead of the test dereferencing an empty optional.
    S::Deel deelVan(const S::Scene &s, const QString &naam)
    {
        const std::optional<S::Deel> d = S::ZoekDeel(s, naam);
        if (!d) ADD_FAILURE() << "no part " << naam.toStdString();
        return d.value_or(S::Deel{});
    }
};

TEST_F(SceneTest, EachFrontOpensByItsKindAboutTheRightEdgeAndItsFaceStandsAtItsDepth)
{
    struct Geval {
        const char *naam;
        int onderdeel;
        const char *blad;
        S::Scharnier scharnier;
        S::Beweging beweging;
        float breedteDeel; // of the whole front's width
    };
    // One row per front kind. deur3 appears twice because it splits into two leaves, each half the
    // front's width, hinged on opposite sides.
    const Geval gevallen[] = {
        {"deur1", 13, "deur1#0 blad 1", S::Scharnier::Links, S::Beweging::Draaien, 1},
        {"deur2", 14, "deur2#0 blad 1", S::Scharnier::Rechts, S::Beweging::Draaien, 1},
        {"deur3", 15, "deur3#0 blad 1", S::Scharnier::Links, S::Beweging::Draaien, 0.5f},
        {"deur3", 15, "deur3#0 blad 2", S::Scharnier::Rechts, S::Beweging::Draaien, 0.5f},
        {"klep1", 6, "klep1#0 blad 1", S::Scharnier::Onder, S::Beweging::Draaien, 1},
        {"klep3", 8, "klep3#0 blad 1", S::Scharnier::Boven, S::Beweging::Draaien, 1},
        {"lade1", 0, "lade1#0 blad 1", S::Scharnier::Geen, S::Beweging::Schuiven, 1},
        {"werkblad2", 19, "werkblad2#0 blad 1", S::Scharnier::Geen, S::Beweging::Schuiven, 1},
        {"rolluikver", 9, "rolluikver#0 blad 1", S::Scharnier::Boven, S::Beweging::Oprollen, 1},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.blad);
        // Each case starts again from a reset table, so a part from an earlier case cannot be
        // found under the same name.
        p.Tabel.Reset();
        p.Tabel.GrowTables(1);
        // At 3000 twips per metre this front is 0.9 m wide, 0.5 m high and 0.45 m deep, which
        // gives the 0.9, 0.5 and 0.45 expected below.
        const int left = 3000, top = 1500, breedte = 2700, hoogte = 1500, diepte = 1350;
        voorkant(g.naam, g.onderdeel, left, top, breedte, hoogte, diepte);
        const S::Scene s = S::BouwScene(p, false);
        const S::Deel d = deelVan(s, QString::fromLatin1(g.blad));
        EXPECT_EQ(d.scharnier, g.scharnier);
        EXPECT_EQ(d.beweging, g.beweging);
        ASSERT_GE(d.front, 0);
        EXPECT_EQ(s.fronten[d.front].naam, QString::fromLatin1(g.naam));
        // A whole front gives 0.9 m; each deur3 leaf gives 0.45 m.
        EXPECT_NEAR(d.maat.x(), g.breedteDeel * 0.9f, kMm);
        EXPECT_NEAR(d.maat.y(), 0.5f, kMm);
        const QList<QVector3D> dicht = hoeken(d, 0), open = hoeken(d, 1);
        // Closed, the leaf's face is at the front's depth and its bottom on the floor line.
        EXPECT_NEAR(maximum(dicht, 2), 0.45f, kMm);
        EXPECT_NEAR(minimum(dicht, 1), 0, kMm);
        switch (g.beweging) {
        case S::Beweging::Draaien: {
            // The hinge edge of the face stays where it was; the opposite edge swings out into the room.
            QVector3D scharnierkant(0, 0, 0.5f);
            const int as = g.scharnier == S::Scharnier::Links || g.scharnier == S::Scharnier::Rechts ? 0 : 1;
            scharnierkant[as] =
                g.scharnier == S::Scharnier::Links || g.scharnier == S::Scharnier::Onder ? -0.5f : 0.5f;
            QVector3D vrijeKant = scharnierkant;
            vrijeKant[as] = -scharnierkant[as];
            const QVector3D vast =
                S::Plaatsing(d, 1).map(scharnierkant) - S::Plaatsing(d, 0).map(scharnierkant);
            EXPECT_LT(vast.length(), kMm);
            const float lengte = maximum(dicht, as) - minimum(dicht, as);
            // A quarter turn puts the free edge about one leaf length in front of the face. For a
            // 0.9 m leaf it must pass 0.45 + 0.855 = 1.305 m.
            EXPECT_GT(S::Plaatsing(d, 1).map(vrijeKant).z(), 0.45f + 0.95f * lengte);
            // Allows 3 cm behind the face while opening, but no more.
            EXPECT_GE(minimum(open, 2), 0.45f - 0.03f);
            break;
        }
        case S::Beweging::Schuiven:
            // A sliding front travels two thirds of its 0.45 m depth, 0.297 m, which clears 0.29
            // m.
            EXPECT_GT(maximum(open, 2) - maximum(dicht, 2), 0.29f);
            EXPECT_NEAR(minimum(open, 0), minimum(dicht, 0), kMm);
            break;
        case S::Beweging::Oprollen:
            // Wound onto the roll at the top: its top edge stays, its height goes.
            EXPECT_NEAR(maximum(open, 1), maximum(dicht, 1), kMm);
            // Rolled up, what is left of the 0.5 m shutter must be under 7.5 cm high.
            EXPECT_LT(maximum(open, 1) - minimum(open, 1), 0.15f * 0.5f);
            break;
        case S::Beweging::Vast:
            // No case in the table is fixed, so reaching this branch is a failure.
            ADD_FAILURE();
            break;
        }
    }
}

TEST_F(SceneTest, ADrawerSlidesOutWithItsBoxAndHandleByTwoThirdsOfItsDepth)
{
    // Depth 1500 twips is 0.5 m, so every moving part should travel 0.33 m.
    voorkant("lade1", 0, 3000, 1500, 1350, 504, 1500);
    const S::Scene s = S::BouwScene(p, false);
    const float uit = 0.66f * 0.5f;
    int meebewegend = 0;
    for (const S::Deel &d : s.delen) {
        // Counts every part named after this drawer, including the box boards, since they all
        // slide with it.
        if (!d.naam.startsWith(QLatin1String("lade1#0"))) continue;
        ++meebewegend;
        EXPECT_EQ(d.beweging, S::Beweging::Schuiven) << d.naam.toStdString();
        // The shift of the part's centre between closed and open.
        const QVector3D verschoven =
            S::Plaatsing(d, 1).map(QVector3D()) - S::Plaatsing(d, 0).map(QVector3D());
        EXPECT_NEAR(verschoven.z(), uit, kMm) << d.naam.toStdString();
        EXPECT_NEAR(verschoven.x(), 0, kMm);
    }
    // Front, its picture, the four boards of the box.
    EXPECT_GE(meebewegend, 6);
    const S::Deel bak = deelVan(s, QStringLiteral("lade1#0 bak achter"));
    // Closed, the back board of the box stands at positive z, ahead of the back plane at z = 0.
    EXPECT_GT(S::Plaatsing(bak, 0).map(QVector3D()).z(), 0); // inside, before the back panel
}

TEST_F(SceneTest, FrontsCloseFlushWithTheirCarcassAndADrawersBoxIsAsDeepAsItsRecord)
{
    // The door (depth 0.5 m) and the drawer (depth 0.3 m) are adjacent: 3000 + 1350 = 4350 twips.
    voorkant("deur1", 13, 3000, 1000, 1350, 1500, 1500, 0);
    voorkant("lade1", 0, 4350, 1000, 1350, 504, 900, 0);
    const S::Scene s = S::BouwScene(p, false);
    const S::Deel deur = deelVan(s, QStringLiteral("deur1#0 blad 1")),
                  lade = deelVan(s, QStringLiteral("lade1#0 blad 1"));
    // Both faces close at 0.5 m, the deeper record's depth, not at the drawer's own 0.3 m.
    EXPECT_NEAR(maximum(hoeken(deur, 0), 2), 0.5f, kMm);
    EXPECT_NEAR(maximum(hoeken(lade, 0), 2), 0.5f, kMm);
    // The box reaches from behind the front back to the drawer's own depth, 30 cm.
    const QList<QVector3D> bak = hoeken(deelVan(s, QStringLiteral("lade1#0 bak links")), 0);
    // The box runs from 2 cm behind the face, at 0.48 m, back to 0.5 - 0.3 = 0.2 m.
    EXPECT_NEAR(maximum(bak, 2), 0.48f, kMm);
    EXPECT_NEAR(minimum(bak, 2), 0.2f, kMm);
    // Travel is two thirds of the drawer's own depth: 0.66 × 0.3 = 0.198 m.
    EXPECT_NEAR(S::Plaatsing(lade, 1).map(QVector3D()).z() - S::Plaatsing(lade, 0).map(QVector3D()).z(),
                0.66f * 0.3f, kMm);
    // Side by side in x, centred on the room's middle line.
    EXPECT_NEAR(minimum(hoeken(deur, 0), 0), -0.45f, kMm);
    EXPECT_NEAR(maximum(hoeken(lade, 0), 0), 0.45f, kMm);
}

TEST_F(SceneTest, TheTextureKeyOfAFrontChangesWithWhatItShowsNotWithWhereItStands)
{
    voorkant("deur1", 13, 3000, 1000, 1350, 1500, 1500, 0);
    // Reads back the stored record, so the key is built from what the table holds.
    Element e = p.Tabel.FindElement(QStringLiteral("deur1"), 0, false);
    const QString sleutel = S::Voorkantsleutel(e, QStringLiteral("eiken"), 1, QStringLiteral("contra"));
    Element verplaatst = e;
    // Position alone changes, so the key must stay the same; size, wood and profile each must
    // change it.
    verplaatst.Left += 600;
    verplaatst.Top -= 300;
    EXPECT_EQ(S::Voorkantsleutel(verplaatst, QStringLiteral("eiken"), 1, QStringLiteral("contra")), sleutel);
    Element smaller = e;
    smaller.Breedte -= 30;
    EXPECT_NE(S::Voorkantsleutel(smaller, QStringLiteral("eiken"), 1, QStringLiteral("contra")), sleutel);
    EXPECT_NE(S::Voorkantsleutel(e, QStringLiteral("grenen"), 1, QStringLiteral("contra")), sleutel);
    EXPECT_NE(S::Voorkantsleutel(e, QStringLiteral("eiken"), 1, QStringLiteral("vlak")), sleutel);
}

TEST_F(SceneTest, FeetStandOnTheFloorUnderTheCarcassAtItsFrontAndBack)
{
    // Block feet for group 1; plaats and bouw then place a door and build the frame construction,
    // feet included, round it.
    Groepsstijl &g = p.Stijl.Groep(1);
    g.Onderstel = QStringLiteral("blokpoten");
    g.Breedtepoten = 240;
    g.Extrapoten = 1;
    plaats(13, 3000, 1000, 1500, 1350);
    bouw();
    const auto kast = deel(QStringLiteral("achterkant"), 0);
    ASSERT_TRUE(kast);
    const S::Scene s = S::BouwScene(p, false);
    const QList<QVector3D> zijkant = hoeken(deelVan(s, QStringLiteral("achterkant#0 zijkant links")), 0);
    // The underside and front face of the carcass side are the reference for every foot.
    const float bodem = minimum(zijkant, 1), diepte = maximum(zijkant, 2);
    const QList<Element> poten = constructie(QStringLiteral("pootje"));
    ASSERT_FALSE(poten.isEmpty());
    for (const Element &poot : poten) {
        for (const char *kant : {"voor", "achter"}) {
            // Each foot record yields a front and a back part, named by the record's index.
            const QString naam = QStringLiteral("pootje#%1 %2").arg(poot.Index).arg(QLatin1String(kant));
            SCOPED_TRACE(naam.toStdString());
            const QList<QVector3D> h = hoeken(deelVan(s, naam), 0);
            EXPECT_NEAR(minimum(h, 1), 0, kMm);
            EXPECT_NEAR(maximum(h, 1), bodem, kMm);
            // The foot's height is its record's Hoogte converted from twips to metres.
            EXPECT_NEAR(maximum(h, 1) - minimum(h, 1), poot.Hoogte / S::kTwipsPerMeter, kMm);
            if (QLatin1String(kant) == QLatin1String("voor"))
                EXPECT_NEAR(maximum(h, 2), diepte, kMm);
            else
                EXPECT_NEAR(minimum(h, 2), 0, kMm);
            // No foot reaches out past the left of the carcass.
            EXPECT_GE(minimum(h, 0), minimum(zijkant, 0) - kMm);
        }
    }
}

TEST_F(SceneTest, AStyledTopOverhangsTheCarcassByTheStylesOverhangs)
{
    Groepsstijl &g = p.Stijl.Groep(1);
    g.Blad = QStringLiteral("rechtblad");
    // Overhangs are in centimetres: 2 shows up as 0.02 m at the left side.
    g.Overstekzijkantlinks = 2;
    g.Overstekzijkantrechts = 3;
    g.Overstekvoorkant = 4;
    g.Overstekachterkant = 1;
    plaats(15, 3000, 1000, 1500, 2700);
    bouw();
    const S::Scene s = S::BouwScene(p, false);
    const QList<QVector3D> links = hoeken(deelVan(s, QStringLiteral("achterkant#0 zijkant links")), 0);
    const QList<QVector3D> rechts = hoeken(deelVan(s, QStringLiteral("achterkant#0 zijkant rechts")), 0);
    // The top part is found by its "kop_" name prefix, not by a full name.
    const auto kop = std::find_if(s.delen.begin(), s.delen.end(),
                                  [](const S::Deel &d) { return d.naam.startsWith(QLatin1String("kop_")); });
    ASSERT_NE(kop, s.delen.end());
    const QList<QVector3D> blad = hoeken(*kop, 0);
    EXPECT_NEAR(minimum(links, 0) - minimum(blad, 0), 0.02f, kMm);
    EXPECT_NEAR(maximum(blad, 0) - maximum(rechts, 0), 0.03f, kMm);
    // The back overhang of 1 cm puts the top behind the carcass back at z = 0.
    EXPECT_NEAR(minimum(blad, 2), -0.01f, kMm);
    EXPECT_NEAR(maximum(blad, 2) - maximum(links, 2), 0.04f, kMm);
    // It lies on the carcass.
    EXPECT_NEAR(minimum(blad, 1), maximum(links, 1), kMm);
}

// Table sizes are given in twips at 30 per centimetre, so the length is 1.80 m.
TEST_F(SceneTest, ATableHasFourLegsInsideItsOverhangsUnderItsTop)
{
    Tafelgegevens &t = p.Tafel;
    t.Tafellengte = 180 * 30;
    t.Tafelbreedte = 90 * 30;
    t.Poothoogte = 72 * 30;
    t.Pootbreedte = 7 * 30;
    t.Bladdikte = 3 * 30;
    t.Overstek = 10 * 30;
    t.Overstek1 = 5 * 30;
    t.Dikteregel = 10 * 30;
    t.Tafelpoot = QStringLiteral("1");
    t.Aantallades1 = 2;
    // The true argument builds the table rather than the cabinet design.
    const S::Scene s = S::BouwScene(p, true);
    EXPECT_TRUE(s.tafel);
    QList<S::Deel> poten;
    for (const S::Deel &d : s.delen)
        if (d.naam.startsWith(QLatin1String("tafelpoot"))) poten << d;
    ASSERT_EQ(poten.size(), 4);
    QSet<std::pair<int, int>> hoekenBezet;
    for (const S::Deel &poot : poten) {
        const QList<QVector3D> h = hoeken(poot, 0);
        EXPECT_NEAR(minimum(h, 1), 0, kMm);
        EXPECT_NEAR(maximum(h, 1), 0.72f, kMm);
        // Half the length, less the 10 cm overhang, less half the 7 cm leg: 0.9 - 0.1 - 0.035 =
        // 0.765 m from the centre.
        EXPECT_NEAR(std::abs(poot.positie.x()), 0.90f - 0.10f - 0.035f, kMm);
        // Across the width the same rule with the 5 cm overhang gives 0.45 - 0.05 - 0.035 = 0.365
        // m.
        EXPECT_NEAR(std::abs(poot.positie.z()), 0.45f - 0.05f - 0.035f, kMm);
        // Four distinct sign pairs mean one leg in each quadrant.
        hoekenBezet.insert({poot.positie.x() > 0, poot.positie.z() > 0});
    }
    EXPECT_EQ(hoekenBezet.size(), 4);
    const QList<QVector3D> blad = hoeken(deelVan(s, QStringLiteral("tafelblad")), 0);
    EXPECT_NEAR(minimum(blad, 1), 0.72f, kMm);
    EXPECT_NEAR(maximum(blad, 0) - minimum(blad, 0), 1.80f, kMm);
    EXPECT_NEAR(maximum(blad, 2) - minimum(blad, 2), 0.90f, kMm);
    // Two drawers at the front, each one front of its own that slides towards the viewer.
    EXPECT_EQ(s.fronten.size(), 2);
    const S::Deel lade = deelVan(s, QStringLiteral("tafellade voor 1 front"));
    EXPECT_GT(S::Plaatsing(lade, 1).map(QVector3D()).z(), S::Plaatsing(lade, 0).map(QVector3D()).z() + 0.2f);
}

TEST_F(SceneTest, FittingsStandInsideTheirHostAndAttributesWhereTheSheetHasThem)
{
    // An open compartment 2178 × 1200 twips (0.726 × 0.4 m), 0.5 m deep.
    voorkant("openvak", 5, 3000, 1500, 2178, 1200, 1500, 0);
    Element plank;
    plank.Naam = QStringLiteral("legplank_openvak_0");
    plank.Onderdeel = 50;
    // Shelf Left and Top are relative to the compartment, so Left 0 lands on its left edge at
    // -2178 / 6000 m.
    plank.Left = 0;
    plank.Top = 600;
    plank.Breedte = 2178;
    plank.Hoogte = 54;
    plank.Diepte = 1200;
    plank.Groep = 1;
    p.Tabel.AddElement(plank);
    Element boeken;
    boeken.Naam = QStringLiteral("boek");
    boeken.Onderdeel = 38;
    boeken.Left = 3300;
    boeken.Top = 1500 + 600 - 750;
    boeken.Breedte = 960;
    boeken.Hoogte = 750;
    // Depth 2000 twips is about 0.67 m, deeper than the compartment, so the scene must limit it to
    // 0.5 m.
    boeken.Diepte = 2000;
    boeken.Groep = 1;
    // The host is set after adding, as placing an attribute does.
    p.Tabel.Slots()[p.Tabel.AddElement(boeken)].Ouder = QStringLiteral("openvak");
    const S::Scene s = S::BouwScene(p, false);
    EXPECT_TRUE(s.fronten.isEmpty()); // an open compartment has nothing to open

    // The shelf 20 cm below the compartment's top edge (floor line at its bottom, 40 cm down), as
    // deep as its record from the back.
    const QList<QVector3D> legplank = hoeken(deelVan(s, QStringLiteral("legplank_openvak_0#0")), 0);
    // The compartment's bottom is the floor line, so its top is at 0.4 m and the shelf top 0.2 m
    // below it is at 0.2 m.
    EXPECT_NEAR(maximum(legplank, 1), 0.2f, kMm);
    EXPECT_NEAR(minimum(legplank, 0), -2178 / 6000.0f, kMm);
    EXPECT_NEAR(maximum(legplank, 2) - minimum(legplank, 2), 0.4f, kMm);
    // The books stand on it, 10 cm in from the left, and no deeper than the compartment.
    const QList<QVector3D> boek = hoeken(deelVan(s, QStringLiteral("boek#0")), 0);
    EXPECT_NEAR(minimum(boek, 1), 0.2f, kMm);
    // Left 3300 is 300 twips, or 0.1 m, right of the compartment's left edge at 3000.
    EXPECT_NEAR(minimum(boek, 0), minimum(legplank, 0) + 0.1f, kMm);
    EXPECT_LE(maximum(boek, 2), 0.5f);
}

TEST_F(SceneTest, AnEmptyDesignIsAnEmptyScene)
{
    const S::Scene s = S::BouwScene(p, false);
    EXPECT_TRUE(s.delen.isEmpty());
    EXPECT_TRUE(s.fronten.isEmpty());
}

} // namespace

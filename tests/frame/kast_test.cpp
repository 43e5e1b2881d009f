/*
 * Checks where frame construction puts the carcass record (achterkant) and its top pieces,
 * measured against the outline of the fronts: with and without a crown, over an upper piece, for
 * each Blad code, and for crown strips kept through a save and reopen. Each case places fronts,
 * calls bouw() and compares table records with the outline and with the group's Framematen. Cases
 * run in a loop first clear the design, the controls and the style, so nothing from an earlier
 * case remains.
 */
#include "elements/element_control.h"
#include "frame_fixture.h"
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/groepen.h"
#include <QBuffer>

namespace
{
// One door and one drawer under it, so the fronts' outline is known.
class KastTest : public FrameFixture
{
  protected:
    // The drawer's top is the door's bottom plus 162, so both fronts share left 3000 and width
    // 1350 and stack with a gap of 162 twips.
    void zetVoorkanten()
    {
        plaats(13, 3000, 1000, 1500, 1350);
        plaats(0, 3000, 1000 + 1500 + 162, 504, 1350);
    }
    // O is the left, P the top, N the bottom and M the right edge of all fronts together.
    struct Omtrek {
        int O, P, N, M;
    };
    Omtrek omtrek()
    {
        // Minima start at 100000 and maxima at 0, so the first front sets each edge; with no
        // fronts these values come back unchanged.
        Omtrek o{100000, 100000, 0, 0};
        for (const Element &e : p.Tabel.Slots()) {
            // Only occupied slots whose Onderdeel passes IsVoorkant count, so the carcass and
            // other construction records never widen the outline.
            if (e.isFree() || !IsVoorkant(e.Onderdeel)) continue;
            o.O = std::min(o.O, int(e.Left));
            o.P = std::min(o.P, int(e.Top));
            o.N = std::max(o.N, e.Top + e.Hoogte);
            o.M = std::max(o.M, e.Left + e.Breedte);
        }
        return o;
    }
    // The top's record name is kop_ followed by the style's Afwerking, so it changes with the
    // finish.
    QString kopNaam() const { return QStringLiteral("kop_") + p.Stijl.Afwerking; }
};

TEST_F(KastTest, ARaisedCrownMakesTheCarcassTallerAndLiftsTheTop)
{
    // With Tijdloos "1" the space above the fronts is a fixed 435 instead of m.BR, and one
    // sierlijst and two ornaments appear; with "0" none of the three exist.
    for (const char *tijdloos : {"0", "1"}) {
        SCOPED_TRACE(tijdloos);
        // Clears design, controls and style, so the second pass does not see records or controls
        // of the first.
        p.NieuwOntwerp();
        blad.besturingen().WisBesturingen();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        Groepsstijl &g = p.Stijl.Groep(1);
        g.Tijdloos = QString::fromLatin1(tijdloos);
        g.Blad = QStringLiteral("rechtblad");
        zetVoorkanten();
        bouw();
        const Omtrek o = omtrek();
        const Framematen m = maten();
        const bool kroon = g.Tijdloos == QLatin1String("1");
        const int ruimte = kroon ? 435 : m.BR;

        const auto kast = deel(QStringLiteral("achterkant"), 0);
        ASSERT_TRUE(kast);
        EXPECT_EQ(kast->Top, o.P - ruimte);
        // The carcass reaches m.OR below the lowest front and m.ZL and m.ZR beyond the left and
        // right fronts.
        EXPECT_EQ(kast->Top + kast->Hoogte, o.N + m.OR);
        EXPECT_EQ(kast->Left, o.O - m.ZL);
        EXPECT_EQ(kast->Breedte, (o.M - o.O) + m.ZL + m.ZR);

        const auto kop = deel(kopNaam(), 0);
        ASSERT_TRUE(kop);
        EXPECT_EQ(kop->Top + kop->Hoogte, o.P - ruimte);
        EXPECT_EQ(kop->Hoogte, 84);
        EXPECT_EQ(kop->Soort, 0);

        EXPECT_EQ(deel(QStringLiteral("sierlijst"), 0).has_value(), kroon);
        EXPECT_EQ(deel(QStringLiteral("ornament"), 0).has_value(), kroon);
        EXPECT_EQ(deel(QStringLiteral("ornament"), 1).has_value(), kroon);
        if (kroon) {
            // The crown's strip starts 63 above the fronts; the ornaments sit 18 twips in from
            // each carcass side and start 396 above the fronts.
            EXPECT_EQ(deel(QStringLiteral("sierlijst"), 0)->Top, o.P - 63);
            const auto links = deel(QStringLiteral("ornament"), 0),
                       rechts = deel(QStringLiteral("ornament"), 1);
            EXPECT_EQ(links->Left, o.O - m.ZL + 18);
            EXPECT_EQ(rechts->Left + rechts->Breedte, o.M + m.ZR - 18);
            EXPECT_EQ(links->Top, o.P - 396);
        }
    }
}

TEST_F(KastTest, AnUpperPieceSitsInTheCarcassWithoutATopRailAndLowersNothingButTheProfileTop)
{
    Groepsstijl &g = p.Stijl.Groep(1);
    g.Blad = QStringLiteral("profiel");
    plaats(13, 3000, 1000, 1500, 1350);
    // Kind 11 goes 162 above the door with height 900, as the upper piece named in the test.
    plaats(11, 3000, 1000 - 162 - 900, 900, 1350);
    bouw();
    const Omtrek o = omtrek();
    const Framematen m = maten();

    const auto kast = deel(QStringLiteral("achterkant"), 0);
    const auto kop = deel(kopNaam(), 0);
    ASSERT_TRUE(kast && kop);
    // The carcass starts 30 above the outline and ends at its bottom with no m.OR added; the top
    // then ends m.BR + 30 above the outline.
    EXPECT_EQ(kast->Top, o.P - 30);
    EXPECT_EQ(kast->Top + kast->Hoogte, o.N);
    EXPECT_EQ(kop->Top + kop->Hoogte, o.P - m.BR - 30);
}

TEST_F(KastTest, TheTopFollowsTheBladCode)
{
    // One case: the Blad code, left and right overhang in the style's units, the expected record
    // name ("kop" means kopNaam(), "" no top), its Soort and its height.
    struct Geval {
        const char *blad;
        double ovl, ovr;
        const char *naam; // "" = no top
        int soort;
        int hoogte;
    };
    const Geval gevallen[] = {
        {"profiel", 2.5, 2.5, "kop", 0, 84},         {"profiel", 0, 0, "kop", 3, 84},
        {"profiel", 2.5, 0, "kop", 4, 84},           {"profiel", 0, 2.5, "kop", 5, 84},
        {"roodglas", 2.5, 2.5, "kop", 8, 45},        {"koplijst", 2.5, 0, "kop", 1, 165},
        {"kopplint", 0, 2.5, "kop", 10, 330},        {"kopschuin", 0, 0, "kop", 7, 84},
        {"sierlijst", 2.5, 2.5, "sierlijst", 0, 54}, {"geenblad", 2.5, 2.5, "", 0, 0},
    };
    for (const Geval &c : gevallen) {
        SCOPED_TRACE(std::string(c.blad) + " " + std::to_string(c.ovl) + " " + std::to_string(c.ovr));
        p.NieuwOntwerp();
        blad.besturingen().WisBesturingen();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        Groepsstijl &g = p.Stijl.Groep(1);
        g.Blad = QString::fromLatin1(c.blad);
        g.Overstekzijkantlinks = c.ovl;
        g.Overstekzijkantrechts = c.ovr;
        zetVoorkanten();
        bouw();
        const Omtrek o = omtrek();
        const Framematen m = maten();

        const QString naam =
            QString::fromLatin1(c.naam) == QLatin1String("kop") ? kopNaam() : QString::fromLatin1(c.naam);
        int bovendelen = 0;
        // Records whose Onderdeel is 61 or 64 are counted as top pieces; one is expected, or none
        // for "geenblad".
        for (const Element &e : constructie())
            if (e.Onderdeel == 61 || e.Onderdeel == 64) ++bovendelen;
        if (naam.isEmpty()) {
            EXPECT_EQ(bovendelen, 0);
            continue;
        }
        EXPECT_EQ(bovendelen, 1);
        const auto kop = deel(naam, 0);
        ASSERT_TRUE(kop);
        EXPECT_EQ(kop->Soort, c.soort);
        EXPECT_EQ(kop->Hoogte, c.hoogte);
        // The kopschuin top ends 21 twips lower than the others, which end m.BR above the fronts.
        const int schuin = QString::fromLatin1(c.blad) == QLatin1String("kopschuin") ? 21 : 0;
        EXPECT_EQ(kop->Top + kop->Hoogte, o.P - m.BR + schuin);
        // Except for sierlijst the top spans the carcass plus both overhangs; with ovl 2.5 and ovr
        // 0 only the left side grows, by Twips(2.5).
        if (naam != QLatin1String("sierlijst")) {
            EXPECT_EQ(kop->Left, o.O - m.ZL - Twips(c.ovl));
            EXPECT_EQ(kop->Breedte, (o.M - o.O) + m.ZL + m.ZR + Twips(c.ovl) + Twips(c.ovr));
        }
    }
}

// A crown and a strip as top both are "sierlijst": on one control the crown's strip went missing, the
// table held two records for one control, and a save after reopening kept only one of them.
TEST_F(KastTest, ACrownAndAStripAsTopKeepAControlEachThroughASaveAndReopen)
{
    for (const char *code : {"sierlijst", "inkeping"}) {
        SCOPED_TRACE(code);
        p.NieuwOntwerp();
        blad.besturingen().WisBesturingen();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // Two groups, so a strip of one group never takes the control of the other's.
        zetVoorkanten();
        // A second group with its own door 6000 further right; both groups get the same code and a
        // crown.
        blad.groepen().NieuweGroep();
        plaats(13, 9000, 1000, 1500, 1350);
        for (int groep = 1; groep <= 2; ++groep) {
            p.Stijl.Groep(groep).Blad = QString::fromLatin1(code);
            p.Stijl.Groep(groep).Tijdloos = QStringLiteral("1");
        }
        bouw();

        // For each sierlijst record, checks a visible control with exactly the record's rectangle,
        // and returns (index, rectangle) pairs sorted by index so comparisons do not depend on
        // table order.
        const auto lijsten = [this] {
            QList<std::pair<int, QRectF>> uit;
            for (const Element &e : constructie(QStringLiteral("sierlijst"))) {
                ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
                EXPECT_TRUE(c && c->Visible()) << e.Index;
                if (c) EXPECT_EQ(c->rect(), QRectF(e.Left, e.Top, e.Breedte, e.Hoogte)) << e.Index;
                uit.append({e.Index, QRectF(e.Left, e.Top, e.Breedte, e.Hoogte)});
            }
            std::sort(uit.begin(), uit.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            return uit;
        };
        const QList<std::pair<int, QRectF>> gebouwd = lijsten();
        // Two strips per group make four, indexed 0 to 3; index groep is that group's crown strip
        // and 2 + groep its strip as top, 435 − 63 = 372 twips apart.
        ASSERT_EQ(gebouwd.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(gebouwd[i].first, i);
        // In each group the crown's strip lies 63 twips above the fronts, the strip as top 435 above.
        for (int groep = 0; groep < 2; ++groep)
            EXPECT_EQ(gebouwd[groep].second.top() - gebouwd[2 + groep].second.bottom(), 435 - 63) << groep;

        // Writes the whole sheet with SchrijfOntwerpNaar into a byte array held in memory.
        const auto bytes = [this] {
            QByteArray uit;
            QBuffer buffer(&uit);
            buffer.open(QIODevice::WriteOnly);
            SchrijfOntwerpNaar(blad, buffer);
            return uit;
        };
        const QByteArray opgeslagen = bytes();
        // Reopening from the saved bytes must give back the same four strips, and saving again
        // must give the same bytes, so no record was dropped or doubled.
        ASSERT_TRUE(LeesOntwerpGegevens(blad, opgeslagen, Leesmodus::Openen));
        EXPECT_EQ(lijsten(), gebouwd);
        EXPECT_EQ(bytes(), opgeslagen);
    }
}
} // namespace

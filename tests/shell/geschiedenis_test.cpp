// The undo history on its own: steps, the saved state, the memory budget, and the names of steps read
// from what two design files differ in.
#include "../sheet/blad_fixture.h"
#include "io/ontwerp_lezer.h"
#include "shell/geschiedenis.h"
#include <gtest/gtest.h>

namespace
{

// One distinct small state per n; for example, toestand(2) is the bytes "toestand 2".
QByteArray toestand(int n)
{
    return QByteArray("toestand ") + QByteArray::number(n);
}

TEST(Geschiedenis, UndoRedoAndANewStepDroppingRedo)
{
    Geschiedenis g;
    // On an empty history the first state becomes the start and is not an undoable step.
    EXPECT_FALSE(g.Vastleggen(toestand(0), QStringLiteral("x"))) << "the first state is the start, no step";
    EXPECT_FALSE(g.KanOngedaanMaken());
    EXPECT_TRUE(g.Vastleggen(toestand(1), QStringLiteral("plaatsen")));
    // Bytes equal to the current state add no step.
    EXPECT_FALSE(g.Vastleggen(toestand(1), QStringLiteral("plaatsen"))) << "nothing changed";
    EXPECT_TRUE(g.Vastleggen(toestand(2), QStringLiteral("verplaatsen")));
    EXPECT_EQ(g.NaamOngedaanMaken(), QStringLiteral("verplaatsen"));
    // OngedaanMaken returns the state it goes back to, and the undone step's name moves to the
    // redo side.
    EXPECT_EQ(g.OngedaanMaken(), toestand(1));
    EXPECT_EQ(g.NaamOngedaanMaken(), QStringLiteral("plaatsen"));
    EXPECT_EQ(g.NaamOpnieuw(), QStringLiteral("verplaatsen"));
    EXPECT_EQ(g.OngedaanMaken(), toestand(0));
    EXPECT_FALSE(g.KanOngedaanMaken());
    EXPECT_EQ(g.OngedaanMaken(), QByteArray()) << "past the start nothing happens";
    EXPECT_EQ(g.Huidig(), toestand(0));
    EXPECT_EQ(g.Opnieuw(), toestand(1));
    // This is recorded at toestand(1) after a redo, so the redo of "verplaatsen" to toestand(2) is
    // dropped.
    EXPECT_TRUE(g.Vastleggen(toestand(3), QStringLiteral("verwijderen")));
    EXPECT_FALSE(g.KanOpnieuw()) << "a new step drops what could be redone";
    EXPECT_EQ(g.OngedaanMaken(), toestand(1));
    EXPECT_EQ(g.NaamOpnieuw(), QStringLiteral("verwijderen"));
}

TEST(Geschiedenis, ChangedFollowsTheSavedState)
{
    Geschiedenis g;
    g.Begin(toestand(0), true);
    EXPECT_FALSE(g.Gewijzigd());
    g.Vastleggen(toestand(1), QStringLiteral("a"));
    EXPECT_TRUE(g.Gewijzigd());
    g.MarkeerOpgeslagen();
    EXPECT_FALSE(g.Gewijzigd());
    g.Vastleggen(toestand(2), QStringLiteral("b"));
    EXPECT_TRUE(g.Gewijzigd());
    g.OngedaanMaken();
    EXPECT_FALSE(g.Gewijzigd()) << "back at what was saved";
    g.OngedaanMaken();
    EXPECT_TRUE(g.Gewijzigd());
    // Trace: saved is toestand(1), and this redo returns to it. The undo then goes back to 0, and
    // recording 5 drops 1 from the history, so the saved state is no longer reachable.
    g.Opnieuw();
    // A new branch from before the save can never reach the saved state again.
    g.OngedaanMaken();
    g.Vastleggen(toestand(5), QStringLiteral("c"));
    g.OngedaanMaken();
    EXPECT_TRUE(g.Gewijzigd()) << "the start was never saved";
    Geschiedenis nooit;
    nooit.Begin(toestand(0), false);
    EXPECT_TRUE(nooit.Gewijzigd()) << "a restored design not on disk";
}

TEST(Geschiedenis, OldStepsGoOnlyBeyondTheBudgetAndNeverBelowTheMinimum)
{
    // Incompressible states of 10 000 bytes; a budget of 200 000 bytes holds about 19 of them.
    auto zwaar = [](int n) {
        // Each byte comes from a shift-and-xor generator seeded from n, so each state differs from
        // the others and cannot be compressed.
        QByteArray b(10000, Qt::Uninitialized);
        quint32 x = 2463534242u + quint32(n) * 7919u;
        for (char &c : b) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            c = char(x);
        }
        return b;
    };
    // Keeps at least 5 steps and aims at 200 000 bytes.
    Geschiedenis g(5, 200000);
    g.Begin(zwaar(0), true);
    for (int i = 1; i <= 40; ++i)
        g.Vastleggen(zwaar(i), QStringLiteral("stap %1").arg(i));
    EXPECT_LE(g.Gewicht(), g.MaxBytes());
    EXPECT_GE(g.StappenTerug(), 5);
    EXPECT_LT(g.StappenTerug(), 40);
    const int terug = g.StappenTerug();
    QByteArray oudste;
    // Undoing every remaining step lands on the oldest state kept; with terug 19, that is
    // zwaar(21).
    for (int i = 0; i < terug; ++i)
        oudste = g.OngedaanMaken();
    EXPECT_EQ(oudste, zwaar(40 - terug)) << "the states that remain are the newest, in order";
    EXPECT_TRUE(g.Gewijzigd()) << "the saved start fell out of the history";

    Geschiedenis klein(5, 1000);
    klein.Begin(zwaar(0), false);
    for (int i = 1; i <= 8; ++i)
        klein.Vastleggen(zwaar(i), QStringLiteral("s"));
    // Not even one 10 000-byte state fits in 1000 bytes, yet five steps are still kept.
    EXPECT_EQ(klein.StappenTerug(), 5) << "the minimum stays even over the budget";
}

class GeschiedenisBlad : public BladFixture
{
  protected:
    // The sheet's current design, as the bytes of the file format.
    QByteArray nu() { return Momentopname(blad); }
};

TEST_F(GeschiedenisBlad, TwoHundredStepsOfARealDesignStayWithinTheBudget)
{
    // Twenty components, then two hundred moves, each a step of the real file format.
    std::vector<ElementControl *> delen;
    for (int i = 0; i < 20; ++i) {
        // The components form a 5 by 4 grid, with even i placed with 0 and odd i with 13. For
        // example, i = 7 goes to x 4000, y 2600.
        ElementControl *c =
            plaats(i % 2 ? 13 : 0, qint16(1000 + (i % 5) * 1500), qint16(1000 + (i / 5) * 1600));
        ASSERT_NE(c, nullptr) << i;
        delen.push_back(c);
    }
    Geschiedenis g; // the program's own limits
    g.Begin(nu(), false);
    std::vector<QByteArray> toestanden{nu()};
    for (int i = 0; i < 200; ++i) {
        // Component j moves on steps j, j+20 and so on, which all have j's parity, so it always
        // moves the same way. No state repeats, and each Vastleggen adds a step.
        sleep(*delen[size_t(i % 20)], (i % 2 ? -30 : 30), 0);
        ASSERT_TRUE(g.Vastleggen(nu(), QStringLiteral("verplaatsen"))) << i;
        toestanden.push_back(nu());
    }
    EXPECT_LE(g.Gewicht(), g.MaxBytes());
    EXPECT_LE(g.MaxBytes(), 8 * 1024 * 1024);
    ASSERT_EQ(g.StappenTerug(), 200) << "a design of this size keeps all two hundred";
    // Two hundred undos retrace the recorded states newest first.
    for (int i = 199; i >= 0; --i)
        ASSERT_EQ(g.OngedaanMaken(), toestanden[size_t(i)]) << i;
}

} // namespace

// Work put off until a window's first paint: it waits for the paint, runs once, and not for an owner
// that is gone; a window that is never painted still gets it after the moment.
#include "core/ui/na_eerste_tekening.h"
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{
TEST(NaEersteTekening, RunsOnceOnTheTurnAfterTheFirstPaint)
{
    QWidget venster;
    auto *kind = new QLabel(QStringLiteral("kind"), &venster);
    int keren = 0;
    bool getekend = false;
    struct Tekenwacht : QObject {
        bool &getekend;
        explicit Tekenwacht(bool &g) : getekend(g) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) getekend = true;
            return false;
        }
    } wacht(getekend);
    kind->installEventFilter(&wacht);
    venster.installEventFilter(&wacht);
    NaEersteTekening::Plan(venster, [&] {
        EXPECT_TRUE(getekend) << "the work ran before the window was painted";
        ++keren;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(keren, 0) << "nothing is painted before the window shows";
    venster.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keren > 0; }, 5000));
    venster.update();
    QTest::qWait(1200);
    EXPECT_EQ(keren, 1) << "neither a later paint nor the moment runs it again";
}

TEST(NaEersteTekening, AWindowNeverPaintedGetsTheWorkAfterTheMoment)
{
    QWidget venster;
    bool gedaan = false;
    NaEersteTekening::Plan(
        venster, [&] { gedaan = true; }, nullptr, 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gedaan; }, 5000));
}

TEST(NaEersteTekening, NothingRunsForAnOwnerThatIsGone)
{
    QWidget venster;
    auto eigenaar = std::make_unique<QObject>();
    bool gedaan = false;
    NaEersteTekening::Plan(
        venster, [&] { gedaan = true; }, eigenaar.get(), 50);
    eigenaar.reset();
    venster.show();
    QTest::qWait(300);
    EXPECT_FALSE(gedaan);
}
} // namespace

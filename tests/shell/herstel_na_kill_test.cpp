// The real program killed after an autosave and started again: the design restored equal to the one
// it had before the kill; a signal while the recovery question is up; a crash right after saving; two
// programs killed at once.
#include "core/instellingen.h"
#include "io/ontwerpbestand.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace
{

QByteArray LeesAlles(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Waits until klaar holds, at most seconden; the program is slow to start under load.
bool WachtOp(const std::function<bool()> &klaar, int seconden)
{
    QElapsedTimer t;
    t.start();
    while (!klaar()) {
        if (t.elapsed() > seconden * 1000) return false;
        QThread::msleep(100);
    }
    return true;
}

void VerwachtZelfdeOntwerp(const Ontwerpbestand &a, const Ontwerpbestand &b)
{
    EXPECT_EQ(a.Versie, b.Versie);
    EXPECT_EQ(a.Tafel, b.Tafel);
    EXPECT_EQ(a.Houtsoort, b.Houtsoort);
    EXPECT_EQ(a.Afwerking, b.Afwerking);
    EXPECT_TRUE(a.Groepen == b.Groepen);
    EXPECT_EQ(a.Stijl, b.Stijl);
    EXPECT_EQ(a.Opmerkingen, b.Opmerkingen);
    EXPECT_EQ(a.Koptekst, b.Koptekst);
    EXPECT_EQ(a.Kopkleur, b.Kopkleur);
    ASSERT_EQ(a.Elementen.size(), b.Elementen.size());
    for (qsizetype i = 0; i < a.Elementen.size(); ++i) {
        const Bestandselement &x = a.Elementen[i], &y = b.Elementen[i];
        SCOPED_TRACE(x.Naam.toStdString() + " " + std::to_string(x.Index));
        EXPECT_EQ(x.Index, y.Index);
        EXPECT_EQ(x.Soort, y.Soort);
        EXPECT_EQ(x.Naam, y.Naam);
        EXPECT_EQ(x.Left, y.Left);
        EXPECT_EQ(x.Top, y.Top);
        EXPECT_EQ(x.Hoogte, y.Hoogte);
        EXPECT_EQ(x.Breedte, y.Breedte);
        EXPECT_EQ(x.Diepte, y.Diepte);
        EXPECT_EQ(x.Groep, y.Groep);
        EXPECT_EQ(x.Beslag, y.Beslag);
        EXPECT_EQ(x.Scharnieren, y.Scharnieren);
    }
}

QStringList Herstelbestanden(const QString &map)
{
    QStringList paden;
    for (const QString &naam : QDir(map).entryList({QStringLiteral("*.meu.herstel")}, QDir::Files))
        paden << QDir(map).filePath(naam);
    return paden;
}

// The real program with settings of its own: autosave every second into a folder of the test's.
class HerstelNaKill : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(programma)) << programma.toStdString();
        Instellingen instellingen(ini);
        instellingen.Schrijf(QStringLiteral("Herstelinterval"), QStringLiteral("1"));
        instellingen.Schrijf(QStringLiteral("Herstelmap"), herstelmap);
        instellingen.Schrijf(QStringLiteral("Postvakmap"), herstelmap + QStringLiteral("/postvak-uit"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_klein.meu"), kast));
        kastOrigineel = LeesAlles(kast);
    }

    QProcessEnvironment omgeving(const QString &stappen) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HORTELBRINK_CONFIG"), ini);
        env.insert(QStringLiteral("HORTELBRINK_PROEFSTAPPEN"), stappen);
        return env;
    }

    // Starts the program with the design, changes it by importing it into itself and keeps a copy of
    // the result at kopie; returns once an autosave holds that copy.
    void StartEnWijzig(QProcess &proces, const QString &kopie)
    {
        proces.setProcessEnvironment(omgeving(QStringLiteral("importeer=%1;kopie=%2").arg(kast, kopie)));
        proces.start(programma, {kast});
        ASSERT_TRUE(proces.waitForStarted(30000));
        const bool bewaard = WachtOp(
            [&] {
                const QByteArray inhoud = LeesAlles(kopie);
                if (inhoud.isEmpty()) return false;
                for (const QString &pad : Herstelbestanden(herstelmap))
                    if (LeesAlles(pad).endsWith(inhoud)) return true;
                return false;
            },
            60);
        ASSERT_TRUE(bewaard) << proces.readAllStandardError().toStdString();
    }

    static void Dood(QProcess &proces)
    {
        proces.kill(); // SIGKILL: no handler, no clean-up
        proces.waitForFinished(10000);
    }

    // Runs the program to its end with the given steps; its exit code.
    int Draai(const QString &stappen, const QStringList &argumenten = {})
    {
        QProcess proces;
        proces.setProcessEnvironment(omgeving(stappen));
        proces.start(programma, argumenten);
        if (!proces.waitForStarted(30000)) return -1;
        const bool klaar = proces.waitForFinished(120000);
        if (!klaar) proces.kill();
        EXPECT_TRUE(klaar) << proces.readAllStandardError().toStdString();
        return proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    }

    // The design saved at pad is the design copied at kopie before the kill.
    void VerwachtHersteld(const QString &kopie, const QString &pad)
    {
        const Decodeeruitkomst a = DecodeerOntwerp(LeesAlles(kopie));
        const Decodeeruitkomst b = DecodeerOntwerp(LeesAlles(pad));
        ASSERT_TRUE(a.Geldig);
        ASSERT_TRUE(b.Geldig);
        EXPECT_GT(a.Bestand.Elementen.size(), DecodeerOntwerp(kastOrigineel).Bestand.Elementen.size())
            << "the change before the kill was made";
        VerwachtZelfdeOntwerp(a.Bestand, b.Bestand);
    }

    const QString programma = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/hortelbrink");
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("h.ini"));
    const QString herstelmap = dir.filePath(QStringLiteral("gegevens"));
    const QString kast = dir.filePath(QStringLiteral("kast.meu"));
    const QString voor = dir.filePath(QStringLiteral("voor.meu"));
    const QString hersteld = dir.filePath(QStringLiteral("hersteld.meu"));
    QByteArray kastOrigineel;
};

TEST_F(HerstelNaKill, TheDesignBeforeTheKillComesBack)
{
    QProcess eerste;
    StartEnWijzig(eerste, voor);
    Dood(eerste);
    EXPECT_EQ(LeesAlles(kast), kastOrigineel) << "the user's own file is never touched";
    EXPECT_TRUE(Instellingen(ini).Lees(QStringLiteral("Meubel1")).isEmpty()) << "nor the recent list";
    ASSERT_EQ(Herstelbestanden(herstelmap).size(), 1) << "a killed program leaves its recovery file";

    // Second run: answer "Herstellen", save the restored design under a new name, and quit.
    EXPECT_EQ(Draai(QStringLiteral("herstel=herstellen;opslaanals=%1;afsluiten").arg(hersteld)), 0);
    VerwachtHersteld(voor, hersteld);
    EXPECT_TRUE(Herstelbestanden(herstelmap).isEmpty()) << "a clean exit removes the recovery file";
}

TEST_F(HerstelNaKill, ASignalWhileTheQuestionIsUpEndsTheProgramAndKeepsTheWork)
{
    QProcess eerste;
    StartEnWijzig(eerste, voor);
    Dood(eerste);
    const QStringList bestanden = Herstelbestanden(herstelmap);
    ASSERT_EQ(bestanden.size(), 1);
    const QByteArray werk = LeesAlles(bestanden.front());

    // Second run: nobody answers; the program takes the file's lock when it asks the question.
    QProcess tweede;
    tweede.setProcessEnvironment(omgeving(QString()));
    tweede.start(programma, {});
    ASSERT_TRUE(tweede.waitForStarted(30000));
    // The killed run left its lock file behind; the lock is this run's once it holds this run's pid.
    const QByteArray pid = QByteArray::number(tweede.processId()) + '\n';
    ASSERT_TRUE(
        WachtOp([&] { return LeesAlles(bestanden.front() + QStringLiteral(".lock")).startsWith(pid); }, 60));
    QThread::msleep(500);
    tweede.terminate(); // SIGTERM, as a log-out sends
    ASSERT_TRUE(tweede.waitForFinished(30000)) << "the program ends instead of carrying on";
    EXPECT_EQ(tweede.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tweede.exitCode(), 128 + 15);
    EXPECT_EQ(Herstelbestanden(herstelmap), bestanden);
    EXPECT_EQ(LeesAlles(bestanden.front()), werk) << "the recovered work is kept as it was";

    // Third run: the question comes back with the work.
    EXPECT_EQ(Draai(QStringLiteral("herstel=herstellen;opslaanals=%1;afsluiten").arg(hersteld)), 0);
    VerwachtHersteld(voor, hersteld);
}

TEST_F(HerstelNaKill, ACrashRightAfterSavingOffersNothing)
{
    // An autosave first, then "Opslaan als...", then a kill before the next autosave tick.
    QProcess proces;
    const QString opgeslagen = dir.filePath(QStringLiteral("opgeslagen.meu"));
    proces.setProcessEnvironment(
        omgeving(QStringLiteral("importeer=%1;wacht=2500;opslaanals=%2;wacht=60000").arg(kast, opgeslagen)));
    proces.start(programma, {kast});
    ASSERT_TRUE(proces.waitForStarted(30000));
    ASSERT_TRUE(WachtOp([&] { return !Herstelbestanden(herstelmap).isEmpty(); }, 60)) << "autosave first";
    ASSERT_TRUE(WachtOp([&] { return QFile::exists(opgeslagen); }, 60));
    EXPECT_TRUE(Herstelbestanden(herstelmap).isEmpty()) << "saving removes the recovery file at once";
    Dood(proces);
    EXPECT_TRUE(Herstelbestanden(herstelmap).isEmpty()) << "so a crash now offers nothing";
}

TEST_F(HerstelNaKill, TwoProgramsKilledAreBothOffered)
{
    QProcess eerste, tweede;
    StartEnWijzig(eerste, voor);
    StartEnWijzig(tweede, dir.filePath(QStringLiteral("voor2.meu")));
    ASSERT_TRUE(WachtOp([&] { return Herstelbestanden(herstelmap).size() == 2; }, 60))
        << "each running program keeps its own recovery file";
    Dood(eerste);
    Dood(tweede);

    // Both questions are asked; answered "Verwijderen", both files go.
    EXPECT_EQ(Draai(QStringLiteral("herstel=verwijderen;herstel=verwijderen;afsluiten")), 0);
    EXPECT_TRUE(Herstelbestanden(herstelmap).isEmpty());
}

} // namespace

// The real program killed with SIGKILL after an autosave, started again, and the design restored
// from the recovery file equal to the one it had before the kill.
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

TEST(HerstelNaKill, TheDesignBeforeTheKillComesBack)
{
    const QString programma = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/hortelbrink");
    ASSERT_TRUE(QFile::exists(programma)) << programma.toStdString();
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("h.ini"));
    const QString herstelmap = dir.filePath(QStringLiteral("gegevens"));
    {
        Instellingen instellingen(ini);
        instellingen.Schrijf(QStringLiteral("Herstelinterval"), QStringLiteral("1"));
        instellingen.Schrijf(QStringLiteral("Herstelmap"), herstelmap);
    }
    const QString kast = dir.filePath(QStringLiteral("kast.meu"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_klein.meu"), kast));
    const QByteArray kastOrigineel = LeesAlles(kast);
    const QString voor = dir.filePath(QStringLiteral("voor.meu"));
    const QString hersteld = dir.filePath(QStringLiteral("hersteld.meu"));
    const QString herstelbestand = herstelmap + QStringLiteral("/herstel.meu.herstel");

    auto omgeving = [&](const QString &stappen) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HORTELBRINK_CONFIG"), ini);
        env.insert(QStringLiteral("HORTELBRINK_PROEFSTAPPEN"), stappen);
        return env;
    };

    // First run: open the design, change it by importing it into itself, keep a copy of the result.
    QProcess eerste;
    eerste.setProcessEnvironment(omgeving(QStringLiteral("importeer=%1;kopie=%2").arg(kast, voor)));
    eerste.start(programma, {kast});
    ASSERT_TRUE(eerste.waitForStarted(30000));
    // An autosave after the change: the recovery file holds the design as the copy has it.
    const bool bewaard = WachtOp(
        [&] {
            const QByteArray kopie = LeesAlles(voor);
            return !kopie.isEmpty() && LeesAlles(herstelbestand).endsWith(kopie);
        },
        60);
    const QByteArray stderrEerste = eerste.readAllStandardError();
    eerste.kill(); // SIGKILL: no handler, no clean-up
    eerste.waitForFinished(10000);
    ASSERT_TRUE(bewaard) << stderrEerste.toStdString();
    EXPECT_EQ(LeesAlles(kast), kastOrigineel) << "the user's own file is never touched";
    EXPECT_TRUE(Instellingen(ini).Lees(QStringLiteral("Meubel1")).isEmpty()) << "nor the recent list";
    ASSERT_TRUE(QFile::exists(herstelbestand)) << "a killed program leaves its recovery file";

    // Second run: answer "Herstellen", save the restored design under a new name, and quit.
    QProcess tweede;
    tweede.setProcessEnvironment(
        omgeving(QStringLiteral("herstel=herstellen;opslaanals=%1;afsluiten").arg(hersteld)));
    tweede.start(programma, {});
    ASSERT_TRUE(tweede.waitForStarted(30000));
    const bool klaar = tweede.waitForFinished(120000);
    if (!klaar) tweede.kill();
    ASSERT_TRUE(klaar) << tweede.readAllStandardError().toStdString();
    EXPECT_EQ(tweede.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tweede.exitCode(), 0);

    const Decodeeruitkomst a = DecodeerOntwerp(LeesAlles(voor));
    const Decodeeruitkomst b = DecodeerOntwerp(LeesAlles(hersteld));
    ASSERT_TRUE(a.Geldig);
    ASSERT_TRUE(b.Geldig);
    EXPECT_GT(a.Bestand.Elementen.size(), DecodeerOntwerp(kastOrigineel).Bestand.Elementen.size())
        << "the change before the kill was made";
    VerwachtZelfdeOntwerp(a.Bestand, b.Bestand);
    EXPECT_FALSE(QFile::exists(herstelbestand)) << "a clean exit removes the recovery file";
}

} // namespace

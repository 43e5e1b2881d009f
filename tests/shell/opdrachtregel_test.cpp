// The real program started with options: an unknown one is refused with the usage and exit code 2
// before any window opens, the toolkit's own still work, and after "--" a design whose name starts
// with "-" is opened.
#include "io/ontwerpbestand.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class OpdrachtregelTest : public ::testing::Test
{
  protected:
    struct Uitkomst {
        bool geeindigd = false;
        int code = -1;
        QString uit, fout;
    };
    // Runs the program in the test's folder; one that is still running after the time limit, with a
    // window open, is ended and reported as not finished.
    Uitkomst start(const QStringList &args, const QString &stappen = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HORTELBRINK_CONFIG", dir.filePath("h.ini"));
        env.insert("HORTELBRINK_PROEFSTAPPEN", stappen);
        // Work another run left in the user's own data folder would hold this one at its question.
        env.insert("XDG_DATA_HOME", dir.filePath("gegevens"));
        QProcess proces;
        proces.setProcessEnvironment(env);
        proces.setWorkingDirectory(dir.path());
        proces.start(programma, args);
        Uitkomst u;
        u.geeindigd = proces.waitForFinished(60000);
        if (!u.geeindigd) {
            proces.kill();
            proces.waitForFinished();
        }
        u.code = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
        u.uit = QString::fromLocal8Bit(proces.readAllStandardOutput());
        u.fout = QString::fromLocal8Bit(proces.readAllStandardError());
        return u;
    }

    QTemporaryDir dir;
    const QString programma = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/hortelbrink");
};

TEST_F(OpdrachtregelTest, UnknownOptionPrintsTheUsageToStandardErrorAndExitsWithTwo)
{
    ASSERT_TRUE(QFile::exists(programma)) << programma.toStdString();
    const QStringList gevallen[] = {
        {"--bogus"}, {"--pdff", "kast.meu", "kast.pdf"}, {"-x"}, {"--bogus", "--"}};
    for (const QStringList &args : gevallen) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Uitkomst u = start(args, QStringLiteral("afsluiten"));
        ASSERT_TRUE(u.geeindigd) << "the window was started";
        EXPECT_EQ(u.code, 2);
        EXPECT_TRUE(u.fout.contains(QStringLiteral("Onbekende keuze \"%1\"").arg(args.first())))
            << u.fout.toStdString();
        EXPECT_TRUE(u.fout.contains("Gebruik:")) << u.fout.toStdString();
        EXPECT_TRUE(u.uit.isEmpty()) << u.uit.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("kast.pdf")));
    }
}

TEST_F(OpdrachtregelTest, ToolkitOptionsStillStartTheProgram)
{
    ASSERT_TRUE(QFile::exists(programma)) << programma.toStdString();
    const Uitkomst u = start({"-platform", "offscreen", "--style=Fusion"}, QStringLiteral("afsluiten"));
    ASSERT_TRUE(u.geeindigd);
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    EXPECT_FALSE(u.fout.contains("Onbekende keuze")) << u.fout.toStdString();
}

TEST_F(OpdrachtregelTest, DesignNamedWithALeadingDashOpensAfterTheEndOfOptions)
{
    ASSERT_TRUE(QFile::exists(programma)) << programma.toStdString();
    const QString ontwerp = dir.filePath("-kast.meu");
    ASSERT_TRUE(QFile::copy(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_klein.meu"), ontwerp));
    const QString kopie = dir.filePath("kopie.meu");
    const Uitkomst u = start({"--", "-kast.meu"}, QStringLiteral("kopie=%1;afsluiten").arg(kopie));
    ASSERT_TRUE(u.geeindigd);
    EXPECT_EQ(u.code, 0) << u.fout.toStdString();
    QFile a(ontwerp), b(kopie);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << "the design was not opened";
    const Decodeeruitkomst origineel = DecodeerOntwerp(a.readAll());
    const Decodeeruitkomst geopend = DecodeerOntwerp(b.readAll());
    ASSERT_TRUE(origineel.Geldig && geopend.Geldig);
    EXPECT_GT(origineel.Bestand.Elementen.size(), 0);
    EXPECT_EQ(geopend.Bestand.Elementen.size(), origineel.Bestand.Elementen.size());
}

} // namespace

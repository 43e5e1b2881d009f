// The command-line writers of the real program (--pdf, --onderdelen, --foto) against real failures:
// exit status 1, the reason on standard error, and the file that was there left byte for byte; an
// output that is the design itself is refused.
#include "../core/echte_schrijffouten.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace
{

// The design every run reads; the last test works on a copy of it in a temporary directory, so
// only the copy can ever be a target.
const QString kOntwerp = QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/kast_v32_voorbeeld.meu");

// The result of one run: code stays -1 when the run timed out or did not end with a normal exit,
// and fouten holds all it wrote to standard error.
struct Uitkomst {
    int code = -1;
    QString fouten;
};

// Starts the built program at ../src/hortelbrink beside the test binary, with the offscreen Qt
// platform so no display is needed, its settings in ini and an empty cache variable; with
// groottegrens the child also gets a file size limit.
Uitkomst Draai(const QStringList &argumenten, const QString &ini, bool groottegrens = false)
{
    QProcess proces;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HORTELBRINK_CONFIG"), ini);
    env.insert(QStringLiteral("HORTELBRINK_CACHE"), QString());
    proces.setProcessEnvironment(env);
    // The modifier runs in the child before the program starts: RLIMIT_FSIZE caps how large a
    // written file may grow at kGroottegrens, and ignoring SIGXFSZ makes a write past it fail with
    // an error instead of ending the process, so the program has to report it.
    if (groottegrens)
        proces.setChildProcessModifier([] {
            rlimit grens{kGroottegrens, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &grens);
            std::signal(SIGXFSZ, SIG_IGN);
        });
    proces.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/hortelbrink"), argumenten);
    // Two minutes at most; a hung run is killed and waited for, and the empty Uitkomst it returns
    // has code -1, which fails the exit status check.
    if (!proces.waitForFinished(120000)) {
        proces.kill();
        proces.waitForFinished();
        return {};
    }
    // A crash also gives -1, so a run ended by a signal cannot pass for exit status 1.
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromLocal8Bit(proces.readAllStandardError())};
}

struct Opdracht {
    const char *optie;
    const char *uitnaam;
};
// Each writer option with an output name whose extension suits it.
const Opdracht kOpdrachten[] = {
    {"--pdf", "kast.pdf"}, {"--onderdelen", "onderdelen.csv"}, {"--foto", "kast.bmp"}};

TEST(UitvoerSchrijven, AFailedOutputExitsWithOneSaysWhyAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("h.ini"));
    for (const Opdracht &o : kOpdrachten) {
        for (const Schrijffout fout : kAlleSchrijffouten) {
            SCOPED_TRACE(std::string(o.optie) + ", " + Naam(fout));
            // Schrijfplaats prepares a target that fails as fout names; Overslaan gives a reason
            // text when that cannot be set up here, and the pair is then printed and skipped.
            Schrijfplaats plaats(fout, QString::fromLatin1(o.uitnaam));
            if (plaats.Overslaan()) {
                std::printf("  (%s, %s: not tried, %s)\n", o.optie, Naam(fout), plaats.Overslaan());
                continue;
            }
            const Uitkomst u = Draai({QString::fromLatin1(o.optie), kOntwerp, plaats.Doel()}, ini,
                                     fout == Schrijffout::Groottegrens);
            EXPECT_EQ(u.code, 1) << u.fouten.toStdString();
            // The reason must name the output path as it was given.
            EXPECT_TRUE(u.fouten.contains(plaats.Doel())) << u.fouten.toStdString();
            EXPECT_FALSE(u.fouten.contains(QStringLiteral("maker"))) << "a full disk is no fault to report";
            // Qt class names must not reach the message.
            EXPECT_FALSE(u.fouten.contains(QStringLiteral("QFile")) ||
                         u.fouten.contains(QStringLiteral("QPdf")))
                << u.fouten.toStdString();
            // The file that was at the target must be unchanged, and Overig must come back empty.
            EXPECT_TRUE(plaats.OngeschondenDoel());
            EXPECT_EQ(plaats.Overig(), QStringList());
        }
    }
}

TEST(UitvoerSchrijven, ADeviceThatTakesNothingIsAFailure)
{
    QTemporaryDir dir;
    // On Linux every write to /dev/full fails as on a full disk, so the reason must say the disk
    // is full.
    const Uitkomst u = Draai({QStringLiteral("--onderdelen"), kOntwerp, QStringLiteral("/dev/full")},
                             dir.filePath(QStringLiteral("h.ini")));
    EXPECT_EQ(u.code, 1);
    EXPECT_TRUE(u.fouten.contains(QStringLiteral("de schijf is vol"))) << u.fouten.toStdString();
}

TEST(UitvoerSchrijven, TheDesignItselfIsNeverTheOutput)
{
    QTemporaryDir dir;
    const QString ontwerp = dir.filePath(QStringLiteral("kast.meu"));
    ASSERT_TRUE(QFile::copy(kOntwerp, ontwerp));
    QFile f(ontwerp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The original bytes, compared with the file after each refused run.
    const QByteArray origineel = f.readAll();
    f.close();
    // The picture needs a picture's extension, so it reaches the design through a link.
    const QString link = dir.filePath(QStringLiteral("kast.bmp"));
    ASSERT_TRUE(QFile::link(ontwerp, link));
    // The same file reached four ways: the path itself for two writers, a path that differs as
    // text by a "/./", and the link with a picture's extension; each must be refused as the design
    // itself.
    const QStringList gevallen[] = {
        {QStringLiteral("--pdf"), ontwerp, ontwerp},
        {QStringLiteral("--onderdelen"), ontwerp, ontwerp},
        {QStringLiteral("--pdf"), ontwerp, dir.path() + QStringLiteral("/./kast.meu")},
        {QStringLiteral("--foto"), ontwerp, link}};
    for (const QStringList &argumenten : gevallen) {
        SCOPED_TRACE(argumenten.join(QLatin1Char(' ')).toStdString());
        const Uitkomst u = Draai(argumenten, dir.filePath(QStringLiteral("h.ini")));
        EXPECT_EQ(u.code, 1);
        EXPECT_TRUE(u.fouten.contains(QStringLiteral("het ontwerp zelf"))) << u.fouten.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), origineel);
        f.close();
    }
}

} // namespace

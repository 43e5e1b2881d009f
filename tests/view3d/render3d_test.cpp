// The program's --3d command draws a styled cabinet in its room under an X server of the test's own
// (Mesa's software OpenGL, as on a machine without a graphics card), and the picture is measured.
#include "io/foto_export.h"
#include "voorbeeldkasten.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace
{

// Xvfb on the first free display from :140, for the time of the test suite.
class EigenScherm
{
  public:
    // Displays 140 to 199 are tried, skipping any with a lock file or socket. After Xvfb starts,
    // its socket is awaited for up to 100 × 50 ms; if Xvfb exits in that time, the next number is
    // tried. If a start fails, no later display is tried and naam stays empty, which the tests
    // assert on.
    EigenScherm()
    {
        for (int n = 140; n < 200 && naam.isEmpty(); ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            server.start(QStringLiteral("Xvfb"),
                         {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!server.waitForStarted(5000)) return;
            for (int i = 0; i < 100 && server.state() == QProcess::Running; ++i) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                    naam = QStringLiteral(":%1").arg(n);
                    break;
                }
                QThread::msleep(50);
            }
        }
    }
    ~EigenScherm()
    {
        // Stops the server when the suite's screen is deleted in TearDownTestSuite.
        server.terminate();
        server.waitForFinished(5000);
    }
    QString naam;
    QProcess server;
};

struct Uitkomst {
    // -1 stays when the program did not finish within its time.
    int code = -1;
    QString fout;
};

// Runs the program with a display (or none) and no platform forced on it.
Uitkomst Draai(const QStringList &argumenten, const QString &display)
{
    QProcess programma;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // test_main sets QT_QPA_PLATFORM to offscreen in this process, so the child would inherit it.
    // It is removed so the program picks its platform from DISPLAY alone.
    omgeving.remove(QStringLiteral("QT_QPA_PLATFORM"));
    omgeving.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty()) omgeving.insert(QStringLiteral("DISPLAY"), display);
    programma.setProcessEnvironment(omgeving);
    programma.start(QStringLiteral(HORTELBRINK_PROGRAMMA), argumenten);
    if (!programma.waitForFinished(60000)) return {};
    return {programma.exitCode(), QString::fromLocal8Bit(programma.readAllStandardError())};
}

// Wood: a warm, clearly coloured pixel; the room's wall and floor are pale greys.
bool IsHout(QColor c)
{
    // Qt gives greys a hue of -1 and a low saturation, so the pale room fails every bound, while
    // wood must lie between 10 and 55 degrees.
    return c.hsvSaturationF() > 0.25 && c.hsvHueF() * 360 > 10 && c.hsvHueF() * 360 < 55 && c.valueF() > 0.2;
}

// The smallest rectangle round the wood-coloured pixels.
QRect Silhouet(const QImage &beeld)
{
    // The union of 1 × 1 rectangles starts from a null QRect, so with no wood pixel the result
    // stays invalid.
    QRect r;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (IsHout(beeld.pixelColor(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

class Render3DTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        // One display and one saved design serve every test in the suite. The expected
        // width-to-height ratio is taken from the cabinet's photo area.
        scherm = new EigenScherm;
        map = new QTemporaryDir;
        Voorbeeldkasten::Werkbank w(map->filePath(QStringLiteral("hortelbrink.ini")));
        Voorbeeldkasten::EikenKast(w);
        w.bewaar(map->filePath(QStringLiteral("eiken.meu")));
        const QRect gebied = Fotogebied(w.p.Tabel);
        verhouding = double(gebied.width()) / gebied.height();
    }
    static void TearDownTestSuite()
    {
        delete map;
        map = nullptr;
        delete scherm;
        scherm = nullptr;
    }
    QString pad(const char *naam) { return map->filePath(QLatin1String(naam)); }

    static EigenScherm &Scherm() { return *scherm; }
    static inline EigenScherm *scherm = nullptr;
    static inline QTemporaryDir *map = nullptr;
    static inline double verhouding = 0;
};

TEST_F(Render3DTest, TheFrontViewShowsTheCabinetInItsProportionsWithItsDoorsInWoodAndOpenChangesIt)
{
    ASSERT_FALSE(Scherm().naam.isEmpty()) << "Xvfb did not start";
    const QStringList basis{QStringLiteral("--3d"), pad("eiken.meu")};
    const QStringList maat{QStringLiteral("--breedte"), QStringLiteral("640"),    QStringLiteral("--hoogte"),
                           QStringLiteral("480"),       QStringLiteral("--hoek"), QStringLiteral("0")};
    // --hoek 0 renders head-on at 640 by 480, so the silhouette's ratio can be compared with the
    // photo area's.
    const Uitkomst dicht = Draai(basis + QStringList{pad("dicht.png")} + maat, Scherm().naam);
    ASSERT_EQ(dicht.code, 0) << dicht.fout.toStdString();
    const Uitkomst open = Draai(
        basis + QStringList{pad("open.png")} + maat + QStringList{QStringLiteral("--open")}, Scherm().naam);
    ASSERT_EQ(open.code, 0) << open.fout.toStdString();

    const QImage beeldDicht(pad("dicht.png")), beeldOpen(pad("open.png"));
    ASSERT_EQ(beeldDicht.size(), QSize(640, 480));
    const QRect silhouet = Silhouet(beeldDicht);
    ASSERT_TRUE(silhouet.isValid());
    EXPECT_GT(silhouet.height(), 480 / 3);
    EXPECT_NEAR(double(silhouet.width()) / silhouet.height(), verhouding, 0.03 * verhouding)
        << silhouet.width() << " x " << silhouet.height();
    // The doors fill the middle of the front.
    int hout = 0;
    // 21 columns by 11 rows, 231 samples around a third of the way down the front.
    for (int dy = -20; dy <= 20; dy += 4)
        for (int dx = -60; dx <= 60; dx += 6)
            hout += IsHout(beeldDicht.pixelColor(silhouet.center().x() + dx,
                                                 silhouet.top() + silhouet.height() / 3 + dy));
    // 11 × 21 × 9 / 10 is 207 in integer division, so at least 208 samples must be wood.
    EXPECT_GT(hout, 11 * 21 * 9 / 10);

    // Opened, the doors swing out past the carcass's sides and the drawers come forward.
    const QRect silhouetOpen = Silhouet(beeldOpen);
    // Open doors must widen the silhouette by more than 10 %.
    EXPECT_GT(silhouetOpen.width(), silhouet.width() * 1.1)
        << silhouetOpen.width() << " vs " << silhouet.width();
    EXPECT_GE(silhouetOpen.height(), silhouet.height());
}

TEST_F(Render3DTest, ARefusedDesignAnUnwritablePictureOrNoDisplayEndWithOneAndADutchMessage)
{
    struct Geval {
        QStringList argumenten;
        bool scherm;
        const char *melding;
    };
    // The display-less --3d case must fail for lack of a display; the --glb case, also without
    // one, must fail on the save instead.
    const Geval gevallen[] = {
        {{QStringLiteral("--3d"), pad("bestaat-niet.meu"), pad("uit.png")}, true, "bestaat niet"},
        {{QStringLiteral("--3d"), pad("eiken.meu"), pad("geen-map/uit.png")},
         true,
         "kon niet worden opgeslagen"},
        {{QStringLiteral("--3d"), pad("eiken.meu"), pad("uit.bmp")}, true, "moet de extensie .png hebben"},
        {{QStringLiteral("--3d"), pad("eiken.meu"), pad("uit.png"), QStringLiteral("--hoek"),
          QStringLiteral("x")},
         true,
         "--hoek vraagt"},
        {{QStringLiteral("--3d"), pad("eiken.meu"), pad("uit.png")}, false, "geen 3D-beelden maken"},
        {{QStringLiteral("--glb"), pad("eiken.meu"), pad("geen-map/uit.glb")},
         false,
         "kon niet worden opgeslagen"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.argumenten.join(QLatin1Char(' ')).toStdString());
        // An ASSERT here ends the whole test, not only this case.
        if (g.scherm) ASSERT_FALSE(Scherm().naam.isEmpty());
        const Uitkomst u = Draai(g.argumenten, g.scherm ? Scherm().naam : QString());
        EXPECT_EQ(u.code, 1);
        EXPECT_TRUE(u.fout.contains(QLatin1String(g.melding))) << u.fout.toStdString();
    }
    // Several cases name uit.png, and none of them may leave it behind.
    EXPECT_FALSE(QFile::exists(pad("uit.png")));
}

} // namespace

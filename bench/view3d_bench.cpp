// The 3D window against its targets, on this machine's software OpenGL: the window shows a 50-front
// cabinet within a second of the click, turning holds 30 frames a second at 100 fronts, and the view
// takes at most 150 MB.
// Run under a display (Xvfb): DISPLAY=:99 build/bench/view3d_bench
// With --bewaar MAP it only writes the sample cabinets (oak, pine, 50 and 100 fronts) as designs there.
#include "../tests/view3d/voorbeeldkasten.h"
#include "view3d/ui/venster3d.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace
{

double RssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &regel : status.readAll().split('\n'))
        if (regel.startsWith("VmRSS:")) return regel.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Waits until the window has drawn n more frames, or ms passed; returns the frames drawn.
int WachtOpFrames(QQuickWidget &w, int n, int ms)
{
    int frames = 0;
    QEventLoop lus;
    const auto verbinding = QObject::connect(w.quickWindow(), &QQuickWindow::afterRendering, &lus, [&] {
        if (++frames >= n) lus.quit();
    });
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
    QObject::disconnect(verbinding);
    return frames;
}

struct Meting {
    double gebouwdMs = 0; // the scene and its textures made
    double tonenMs = 0;
    double fps = 0;
    double extraMb = 0;
};

Meting Meet(int fronten, const QString &ini)
{
    Voorbeeldkasten::Werkbank w(ini);
    w.p.Plaatjesbron().bindLibraries(w.p.Elementen(), w.p.Afwerking(), w.p.Beslag());
    Voorbeeldkasten::GroteKast(w, fronten);
    Meting m;
    const double voor = RssMb();
    QElapsedTimer klok;
    klok.start();
    // The click: the window is made and shown, as the binding does.
    auto *venster = new Venster3D(w.p, w.blad);
    m.gebouwdMs = double(klok.nsecsElapsed()) / 1e6;
    venster->show();
    WachtOpFrames(venster->Weergave(), 1, 10000);
    m.tonenMs = double(klok.nsecsElapsed()) / 1e6;

    // Turning: the camera moves a degree a frame, for three seconds.
    QQuickItem *kamer = venster->Weergave().rootObject();
    int frames = 0;
    const auto teller = QObject::connect(venster->Weergave().quickWindow(), &QQuickWindow::afterRendering,
                                         [&frames] { ++frames; });
    QTimer draai;
    draai.setInterval(0);
    double hoek = 0;
    QObject::connect(&draai, &QTimer::timeout, [&] { kamer->setProperty("hoek", hoek += 1.0); });
    QElapsedTimer duur;
    duur.start();
    draai.start();
    QEventLoop lus;
    QTimer::singleShot(3000, &lus, &QEventLoop::quit);
    lus.exec();
    draai.stop();
    QObject::disconnect(teller);
    m.fps = frames / (double(duur.nsecsElapsed()) / 1e9);
    m.extraMb = RssMb() - voor;
    delete venster;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir map;
    const QString ini = map.filePath(QStringLiteral("hortelbrink.ini"));
    const QStringList argumenten = app.arguments();
    if (const qsizetype i = argumenten.indexOf(QStringLiteral("--bewaar"));
        i >= 0 && i + 1 < argumenten.size()) {
        const QDir doel(argumenten[i + 1]);
        const std::pair<const char *, std::function<void(Voorbeeldkasten::Werkbank &)>> kasten[] = {
            {"eiken_kast.meu", Voorbeeldkasten::EikenKast},
            {"grenen_kast.meu", Voorbeeldkasten::GrenenKast},
            {"kast_50.meu", [](Voorbeeldkasten::Werkbank &w) { Voorbeeldkasten::GroteKast(w, 50); }},
            {"kast_100.meu", [](Voorbeeldkasten::Werkbank &w) { Voorbeeldkasten::GroteKast(w, 100); }}};
        for (const auto &[naam, maak] : kasten) {
            Voorbeeldkasten::Werkbank w(ini);
            maak(w);
            w.bewaar(doel.filePath(QLatin1String(naam)));
            std::printf("%s\n", qPrintable(doel.filePath(QLatin1String(naam))));
        }
        return 0;
    }
    const Meting vijftig = Meet(50, ini);
    std::printf(
        "50 fronts: window shown in %.0f ms (target 1000), of which %.0f ms making scene and textures\n",
        vijftig.tonenMs, vijftig.gebouwdMs);
    const Meting honderd = Meet(100, ini);
    std::printf(
        "100 fronts: window shown in %.0f ms, turning at %.1f frames/s (target 30), view %.0f MB extra "
        "(target 150)\n",
        honderd.tonenMs, honderd.fps, honderd.extraMb);
    return 0;
}

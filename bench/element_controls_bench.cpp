// Cost of making, laying out and drawing door controls, the sheet's most common element.
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/cnt_deur.h"
#include "elements/control_painter.h"
#include "elements/gallery.h"
#include "pictures/hardware_pictures.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

// The three libraries are declared before source, so they are built before source is initialised
// from them.
struct Libraries {
    clsElementen elementen;
    clsAfwerking afwerking;
    Beslagplaatjes beslag;
    ControlPictureSource source = GallerySource(elementen, afwerking, beslag);
};

Libraries &Libs()
{
    // A function-local static is built on first call and shared by every door in all the
    // benchmarks, so the libraries' cost stays out of the timings.
    static Libraries libs;
    return libs;
}

std::unique_ptr<cntDeur> Door(int soort, int glas)
{
    // Each door holds a pointer to the shared source, so it must not outlive the static libraries.
    auto d = std::make_unique<cntDeur>(QStringLiteral("imgDeur1"), 0, &Libs().source);
    d->setSoort(static_cast<qint16>(soort));
    d->setGlas(static_cast<qint16>(glas));
    d->setBeslag(16);
    // The door starts 2700 wide and 4500 high; BM_DoorResize switches between this width and 2730.
    d->Move(0, 0, 2700, 4500);
    return d;
}

void BM_DoorCreate(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Door(2, 0));
}
BENCHMARK(BM_DoorCreate);

void BM_DoorResize(benchmark::State &state)
{
    auto d = Door(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double w = 2700;
    for (auto _ : state) {
        // Switching between 2700 and 2730 makes every setWidth a real change of width.
        w = w == 2700 ? 2730 : 2700;
        d->setWidth(w);
    }
}
BENCHMARK(BM_DoorResize)->Args({2, 0})->Args({14, 3})->Args({5, 4});

void BM_DoorPaint(benchmark::State &state)
{
    auto d = Door(14, 3);
    QImage target(200, 320, QImage::Format_ARGB32_Premultiplied);
    const ControlPainter painter(15);
    for (auto _ : state) {
        // A new QPainter in each iteration, so starting and ending painting on the image counts in
        // every timing.
        QPainter p(&target);
        painter.paint(p, *d);
    }
}
BENCHMARK(BM_DoorPaint);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Paint every set a door uses first, so the timings are the controls' own.
    for (int soort : {2, 8, 14, 20})
        for (int glas : {0, 2})
            Door(soort, glas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

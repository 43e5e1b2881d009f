// One drag step on a design of 500 components: the sheet's mouse-move handler and a repaint of the whole
// sheet into an image of the window's size.
#include "elements/element_control.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "state/programma.h"
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{

struct Soort {
    int kind;
    qint16 soort;
    qint16 hoogte, breedte;
};
// Doors, drawers, flaps, shutters and file drawers, each small enough for 500 to share the sheet.
const Soort kSoorten[] = {{13, 0, 540, 500}, {0, 0, 504, 504},  {6, 0, 495, 520}, {10, 1, 520, 520},
                          {4, 0, 520, 520},  {15, 2, 540, 520}, {3, 2, 504, 520}};

void DragStep(benchmark::State &state)
{
    QTemporaryDir dir;
    Programma programma(std::make_unique<Instellingen>(dir.filePath("bench.ini")));
    programma.Catalogus.FillCatalogue();
    Form1 form(programma);
    form.resize(1280, 740);
    form.show();
    QApplication::processEvents();
    Ontwerpblad &blad = form.Blad();

    // 25 columns by 20 rows between the palettes.
    ElementControl *laatste = nullptr;
    for (int n = 0; n < 500; ++n) {
        const Soort &s = kSoorten[n % std::size(kSoorten)];
        const qint16 x = qint16(2700 + (n % 25) * 560), y = qint16(600 + (n / 25) * 530);
        laatste = blad.plaatsen().PlaatsNieuwOnderdeel(s.kind, s.soort, x, y, s.hoogte, s.breedte, 0);
    }
    if (!laatste) {
        state.SkipWithError("placing failed");
        return;
    }
    SheetView &view = *form.Picture1();
    QImage beeld(view.size(), QImage::Format_RGB32);
    const QRect alles = view.rect();
    {
        // The first paint draws every control once into its cached picture.
        QPainter p(&beeld);
        view.TekenBlad(p, alles);
    }
    blad.slepen().ElementMouseDown(*laatste, Qt::LeftButton, false, 100, 100);

    std::vector<double> tijden;
    int stap = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const double dx = (stap++ % 2 == 0) ? 145 : 55;
        blad.slepen().ElementMouseMove(*laatste, Qt::LeftButton, false, dx, 100);
        QPainter p(&beeld);
        view.TekenBlad(p, alles);
        p.end();
        benchmark::DoNotOptimize(beeld.constBits());
        tijden.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(tijden.begin(), tijden.end());
    if (!tijden.empty()) {
        state.counters["median_ms"] = tijden[tijden.size() / 2];
        state.counters["p99_ms"] = tijden[std::min(tijden.size() - 1, tijden.size() * 99 / 100)];
    }
    state.counters["controls"] = view.AantalInCache();
}
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

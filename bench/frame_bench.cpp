// Building the frame of a large design: maakframe over 250 and 500 front components.
#include "frame/frame_construction.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

constexpr int kGroepen = 10;

// Ten cabinets in two rows, each a wall of drawers and doors five fronts wide, so a doubling of the
// fronts doubles the height of every cabinet (and the work of packing each group grows with it).
struct Ontwerp {
    QTemporaryDir dir;
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("bench.ini")))};
    Ontwerpblad blad{p};

    explicit Ontwerp(int voorkanten)
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // The construction never looks at pictures.
        p.Plaatjesbron().bindNoPictures();
        blad.vraag = [](const Bladmelding &) { return Antwoord::Ok; };
        for (int g = 2; g <= kGroepen; ++g)
            blad.groepen().NieuweGroep();
        const int perGroep = voorkanten / kGroepen;
        const int rijen = (perGroep + 4) / 5;
        for (int g = 0; g < kGroepen; ++g) {
            blad.groepen().KiesGroep(g + 1);
            const int x0 = 3000 + (g % 5) * 4800;
            const int y0 = 1200 + (g / 5) * (rijen * 560 + 1500);
            for (int i = 0; i < perGroep; ++i) {
                const int kolom = i % 5, rij = i / 5;
                // Drawers with a door now and then, a little apart so the packing has work to do.
                const int soort = (i % 7 == 3) ? 13 : 0;
                ElementControl *c = blad.plaatsen().PlaatsNieuwOnderdeel(soort, 0, qint16(x0 + kolom * 700),
                                                                         qint16(y0 + rij * 560), 504, 650, 0);
                if (!c) continue;
                blad.slepen().ElementMouseDown(*c, Qt::LeftButton, false, 10, 10);
                blad.slepen().ElementMouseUp(*c, Qt::LeftButton, false, 10, 10);
            }
        }
    }
};

void BM_Maakframe(benchmark::State &state)
{
    Ontwerp o(int(state.range(0)));
    for (auto _ : state)
        maakframe(o.blad);
    state.counters["voorkanten"] = double(state.range(0));
    state.counters["elementen"] = o.p.Tabel.CountElements();
}
BENCHMARK(BM_Maakframe)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Controls carry labels with fonts, which need a GUI application (offscreen is enough).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

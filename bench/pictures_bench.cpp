// Cost of making the element picture sets, and of asking for a picture once they are made.
#include "elements/cls_elementen.h"
#include "pictures/element_painters.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace
{

// Every set from scratch: a fresh library each time, as after a release.
void BM_MakeEverySet(benchmark::State &state)
{
    for (auto _ : state) {
        clsElementen lib(PictureOverrides(QStringList{}));
        benchmark::DoNotOptimize(lib.AllPictures());
    }
}
BENCHMARK(BM_MakeEverySet)->Unit(benchmark::kMillisecond)->Iterations(3);

// One set on its first use: what a control waits for when it asks for a picture of a set not yet made.
void BM_MakeOneSet(benchmark::State &state)
{
    const ElementSetInfo &info = ElementSets()[state.range(0)];
    state.SetLabel(info.set.toStdString());
    for (auto _ : state) {
        clsElementen lib(PictureOverrides(QStringList{}));
        benchmark::DoNotOptimize(
            lib.picture(info.set, info.arrays.first().array, info.arrays.first().variants.first()));
    }
}
BENCHMARK(BM_MakeOneSet)->DenseRange(0, 18)->Unit(benchmark::kMillisecond)->Iterations(2);

// The eight sets made when the library comes into being.
void BM_MakeStartSets(benchmark::State &state)
{
    for (auto _ : state) {
        clsElementen lib(PictureOverrides(QStringList{}));
        lib.MaakStartsetsGereed();
    }
}
BENCHMARK(BM_MakeStartSets)->Unit(benchmark::kMillisecond)->Iterations(2);

// A lookup of a made picture: a name comparison and a shared handle, no image copied.
void BM_Getelement(benchmark::State &state)
{
    clsElementen lib(PictureOverrides(QStringList{}));
    lib.Getelement(1, "deurcontra5");
    lib.Getelement(5, "plank");
    const QStringList names = {"deurcontra5", "deurpen5", "lade3", "plank", "kast"};
    int i = 0;
    for (auto _ : state) {
        const QString &name = names[i++ % names.size()];
        benchmark::DoNotOptimize(lib.Getelement(name == QLatin1String("plank") ? 5 : 1, name));
    }
}
BENCHMARK(BM_Getelement);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// How long making each carried picture set takes, from a fresh library: the cost of first use.
#include "elements/cls_afwerking.h"
#include "elements/cls_aparatuur.h"
#include "pictures/brand_pictures.h"
#include "pictures/hardware_pictures.h"
#include <QGuiApplication>
#include <benchmark/benchmark.h>

// Every library below gets an empty override list, so each benchmark starts from the same
// settings.
static PictureOverrides NoOverrides()
{
    return PictureOverrides(QStringList());
}

static void BM_CreateLibrariesOnly(benchmark::State &state)
{
    // What start-up pays: the libraries exist, nothing is painted yet.
    for (auto _ : state) {
        // All four libraries are built and then destroyed inside each iteration, so the time
        // covers construction and destruction of every library.
        clsAfwerking afwerking(NoOverrides());
        clsAparatuur aparatuur(NoOverrides());
        Beslagplaatjes beslag(NoOverrides());
        Merkplaatjes merk(NoOverrides());
        // Only the first library's address goes to DoNotOptimize; the other three are not passed.
        benchmark::DoNotOptimize(&afwerking);
    }
}
BENCHMARK(BM_CreateLibrariesOnly);

static void BM_Beslagplaatjes(benchmark::State &state)
{
    for (auto _ : state) {
        // A new library in each iteration, so allPictures always pays the cost of first use; a
        // library kept outside the loop would time repeated calls instead.
        Beslagplaatjes library(NoOverrides());
        benchmark::DoNotOptimize(library.allPictures());
    }
}
BENCHMARK(BM_Beslagplaatjes)->Unit(benchmark::kMillisecond);

static void BM_clsAparatuurModules(benchmark::State &state)
{
    for (auto _ : state) {
        clsAparatuur library(NoOverrides());
        benchmark::DoNotOptimize(library.allPictures());
    }
}
// Iterations(3) fixes the count instead of letting the benchmark library raise it until the timing
// settles, which bounds the run time.
BENCHMARK(BM_clsAparatuurModules)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_clsAparatuurPreviews(benchmark::State &state)
{
    for (auto _ : state) {
        clsAparatuur library(NoOverrides());
        benchmark::DoNotOptimize(library.allPreviews());
    }
}
BENCHMARK(BM_clsAparatuurPreviews)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_clsAfwerkingAll(benchmark::State &state)
{
    for (auto _ : state) {
        clsAfwerking library(NoOverrides());
        benchmark::DoNotOptimize(library.allPictures());
    }
}
// A single iteration, so the whole set is timed once and the result has no spread.
BENCHMARK(BM_clsAfwerkingAll)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_clsAfwerkingOnePicture(benchmark::State &state)
{
    // The style dialog's first preview: one illustration, painted on demand.
    for (auto _ : state) {
        clsAfwerking library(NoOverrides());
        // One named wood and illustration, to compare against the full set timed in
        // BM_clsAfwerkingAll.
        benchmark::DoNotOptimize(library.getPicture(QStringLiteral("eiken"), QStringLiteral("bolpoten")));
    }
}
BENCHMARK(BM_clsAfwerkingOnePicture)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_MerkplaatjesAll(benchmark::State &state)
{
    for (auto _ : state) {
        Merkplaatjes library(NoOverrides());
        benchmark::DoNotOptimize(library.allPictures());
    }
}
BENCHMARK(BM_MerkplaatjesAll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // Text on spines and logos needs a font database, so a (headless) GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication reads QT_QPA_PLATFORM when it is constructed, so the variable must be set
    // before this line, and the application stays alive for every benchmark.
    QGuiApplication app(argc, argv);
    // Initialize takes the flags it recognises out of argc and argv before the benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

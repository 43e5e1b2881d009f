// Opening a design file of 1000 elements: decoding, the element controls and their set-up, the checks.
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{
struct Omgeving {
    QTemporaryDir dir;
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("bench.ini")))};
    Ontwerpblad blad{p};

    Omgeving()
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // Opening is measured, not painting: the controls get empty pictures.
        p.Plaatjesbron().bindNoPictures();
        blad.vraag = [](const Bladmelding &) { return Antwoord::Ok; };
    }
};

// 200 cabinets in four groups, each a double door with two shelves, a partition and an inner drawer:
// 200 x 5 = 1000 elements, written as a file.
QByteArray Ontwerpbestand()
{
    Omgeving o;
    ElementTable &t = o.p.Tabel;
    for (int g = 2; g <= 4; ++g)
        o.blad.NieuweGroep();
    for (int i = 0; i < 200; ++i) {
        const qint16 groep = qint16(1 + i / 50);
        const qint16 x = qint16(300 + (i % 10) * 2800);
        const qint16 y = qint16(300 + (i / 10) * 1600);
        const QString host = QStringLiteral("_deur3_") + QString::number(i);
        t.AddElement(qint16(i), QStringLiteral("deur3"), 15, 1500, 2700, 1500, x, y, 19, 0, 0, 0, 0, 0, 0, 84,
                     84, 0, 0, 0, 0, 0, 3.6, 0, groep);
        for (int j = 0; j < 2; ++j)
            t.AddElement(qint16(2 * i + j), QStringLiteral("legplank") + host, 50, 54, 2532, 1380, 84,
                         qint16(400 + 400 * j), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, groep);
        t.AddElement(qint16(i), QStringLiteral("tussenschot") + host, 54, 1500, 54, 1380, 1323, 0, 0, 0, 1.8,
                     0, 1.8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, groep);
        t.AddElement(qint16(i), QStringLiteral("interieurlade") + host, 55, 450, 450, 1380, 2166, 1050, 9, 0,
                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, groep);
    }
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    SchrijfOntwerpNaar(o.blad, buffer);
    return uit;
}

void BM_OpenDesign1000(benchmark::State &state)
{
    const QByteArray bytes = Ontwerpbestand();
    Omgeving o;
    for (auto _ : state) {
        const bool gelezen = LeesOntwerpGegevens(o.blad, bytes, Leesmodus::Openen);
        benchmark::DoNotOptimize(gelezen);
    }
    state.counters["elementen"] = o.p.Tabel.CountElements();
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_OpenDesign1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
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

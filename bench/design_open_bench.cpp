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
// Members are built in declaration order, and that order matters: p needs dir's path for its
// settings file, and blad is bound to p.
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
        // Any question the sheet raises is answered Ok at once, so no dialog waits for a user.
        blad.vraag = [](const Bladmelding &) { return Antwoord::Ok; };
    }
};

// 200 cabinets in four groups, each a double door with two shelves, a partition and an inner drawer:
// 200 x 5 = 1000 elements, written as a file.
QByteArray Ontwerpbestand()
{
    // The file is written from its own environment, separate from the one the benchmark reads
    // into.
    Omgeving o;
    ElementTable &t = o.p.Tabel;
    // Three new groups are added; with group 1 they make the four that i / 50 below fills.
    for (int g = 2; g <= 4; ++g)
        o.blad.groepen().NieuweGroep();
    for (int i = 0; i < 200; ++i) {
        // Fifty cabinets per group: i from 0 to 49 gives group 1, and i = 199 gives 1 + 3 = 4.
        const qint16 groep = qint16(1 + i / 50);
        // Ten cabinets per row, 2800 apart for 2700-wide doors; i = 37 gives x = 300 + 7 * 2800 =
        // 19900 and y = 300 + 3 * 1600 = 5100, and the largest values (25500 and 30700) still fit
        // in qint16.
        const qint16 x = qint16(300 + (i % 10) * 2800);
        const qint16 y = qint16(300 + (i / 10) * 1600);
        // The inner elements' names end in this suffix, for example "legplank_deur3_7" for cabinet
        // 7.
        const QString host = QStringLiteral("_deur3_") + QString::number(i);
        t.AddElement(Element{.Index = qint16(i),
                             .Naam = QStringLiteral("deur3"),
                             .Onderdeel = 15,
                             .Hoogte = 1500,
                             .Breedte = 2700,
                             .Diepte = 1500,
                             .Left = qint16(x),
                             .Top = qint16(y),
                             .Beslag = 19,
                             .Groep = qint16(groep),
                             .MargeLinks = 84,
                             .MargeRechts = 84,
                             .DiepteCorrectie = 3.6});
        // Two shelves 400 apart, starting at Top 400; Index 2 * i + j gives them numbers 0 to 399,
        // and their Left and Top are fixed values, not x and y.
        for (int j = 0; j < 2; ++j)
            t.AddElement(Element{.Index = qint16(2 * i + j),
                                 .Naam = QStringLiteral("legplank") + host,
                                 .Onderdeel = 50,
                                 .Hoogte = 54,
                                 .Breedte = 2532,
                                 .Diepte = 1380,
                                 .Left = 84,
                                 .Top = qint16(400 + 400 * j),
                                 .Groep = qint16(groep)});
        // Left 1323 = (2700 - 54) / 2 centres the 54-wide partition in the 2700-wide cabinet.
        t.AddElement(Element{.Index = qint16(i),
                             .Naam = QStringLiteral("tussenschot") + host,
                             .Onderdeel = 54,
                             .Soort = 3,
                             .Hoogte = 1500,
                             .Breedte = 54,
                             .Diepte = 1380,
                             .Left = 1323,
                             .Groep = qint16(groep),
                             .MaxBreedte = 1.8,
                             .MinBreedte = 1.8});
        t.AddElement(Element{.Index = qint16(i),
                             .Naam = QStringLiteral("interieurlade") + host,
                             .Onderdeel = 55,
                             .Hoogte = 450,
                             .Breedte = 450,
                             .Diepte = 1380,
                             .Left = 2166,
                             .Top = 1050,
                             .Beslag = 9,
                             .Groep = qint16(groep)});
    }
    // The file goes into memory, so reading it in the loop involves no disk.
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    SchrijfOntwerpNaar(o.blad, buffer);
    return uit;
}

void BM_OpenDesign1000(benchmark::State &state)
{
    // Built once, outside the timed loop, so only LeesOntwerpGegevens is timed.
    const QByteArray bytes = Ontwerpbestand();
    Omgeving o;
    for (auto _ : state) {
        const bool gelezen = LeesOntwerpGegevens(o.blad, bytes, Leesmodus::Openen);
        benchmark::DoNotOptimize(gelezen);
    }
    // Counted after the loop, so this reports what the sheet holds after the last read; it is 1000
    // only if each open replaced the previous design rather than adding to it.
    state.counters["elementen"] = o.p.Tabel.CountElements();
    state.counters["bytes"] = double(bytes.size());
}
// Only the aggregates over the five repetitions are reported, not each run.
BENCHMARK(BM_OpenDesign1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char **argv)
{
    // The platform must be chosen before QGuiApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// One step of a drag on the design sheet (the element mouse-move handler) in a design of 500 elements.
#include "../tests/sheet/element_met_besturing.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// 100 cabinets side by side in five groups: each a double door holding two shelves and a partition,
// with a television on it: 100 x 5 = 500 elements.
struct Ontwerp {
    QTemporaryDir dir;
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("bench.ini")))};
    Ontwerpblad blad{p};
    ElementControl *deur = nullptr;
    ElementControl *plank = nullptr;

    Ontwerp()
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // The handler under test never looks at pictures.
        p.Plaatjesbron().bindNoPictures();
        for (int g = 2; g <= 5; ++g)
            blad.groepen().NieuweGroep();
        for (int i = 0; i < 100; ++i) {
            blad.groepen().KiesGroep(1 + i / 20);
            const qint16 x = qint16(3000 + (i % 10) * 2800);
            const qint16 y = qint16(1000 + (i / 10) * 2000);
            ElementControl *d = blad.plaatsen().PlaatsNieuwOnderdeel(15, 0, x, y, 1500, 2700, 0);
            laat(*d);
            ElementControl *eerste = blad.plaatsen().VoegLegplankToe();
            blad.plaatsen().VoegLegplankToe();
            const QString schot = QStringLiteral("tussenschot_deur3_") + QString::number(d->index());
            VoegToeMetBesturing(blad,
                                Element{.Index = qint16(i),
                                        .Naam = schot,
                                        .Onderdeel = 54,
                                        .Soort = 3,
                                        .Hoogte = 1500,
                                        .Breedte = 54,
                                        .Diepte = 1380,
                                        .Left = 1300,
                                        .Groep = qint16(p.Stijl.HuidigeGroep),
                                        .MaxBreedte = 1.8,
                                        .MinBreedte = 1.8},
                                0);
            laat(*blad.plaatsen().PlaatsNieuwOnderdeel(30, 3, qint16(x + 300), qint16(y + 300), 0, 0, 0));
            if (i == 55) {
                deur = d;
                plank = eerste;
            }
        }
    }

    // Drops a control where it is, so its record gets its place.
    void laat(ElementControl &c)
    {
        blad.slepen().ElementMouseDown(c, Qt::LeftButton, false, 10, 10);
        blad.slepen().ElementMouseUp(c, Qt::LeftButton, false, 10, 10);
    }
};

// Made once and kept for the whole run.
Ontwerp &Gedeeld()
{
    static Ontwerp *ontwerp = new Ontwerp;
    return *ontwerp;
}

// A component with its attribute follows the mouse.
void BM_SleepOnderdeel(benchmark::State &state)
{
    Ontwerp &o = Gedeeld();
    o.blad.slepen().ElementMouseDown(*o.deur, Qt::LeftButton, false, 100, 100);
    double x = 100;
    for (auto _ : state) {
        x = x == 100 ? 130 : 100;
        o.blad.slepen().ElementMouseMove(*o.deur, Qt::LeftButton, false, x, 100);
    }
    o.blad.slepen().ElementMouseUp(*o.deur, Qt::LeftButton, false, 100, 100);
    state.counters["elementen"] = o.p.Tabel.CountElements();
}
BENCHMARK(BM_SleepOnderdeel);

// Shift held: the whole current group (a fifth of the design) follows.
void BM_SleepGroep(benchmark::State &state)
{
    Ontwerp &o = Gedeeld();
    o.blad.slepen().ElementMouseDown(*o.deur, Qt::LeftButton, true, 100, 100);
    double x = 100;
    for (auto _ : state) {
        x = x == 100 ? 130 : 100;
        o.blad.slepen().ElementMouseMove(*o.deur, Qt::LeftButton, true, x, 100);
    }
    o.blad.slepen().ElementMouseUp(*o.deur, Qt::LeftButton, true, 100, 100);
}
BENCHMARK(BM_SleepGroep);

// A shelf slides inside its door within the margins.
void BM_SleepLegplank(benchmark::State &state)
{
    Ontwerp &o = Gedeeld();
    o.blad.slepen().ElementMouseDown(*o.plank, Qt::LeftButton, false, 100, 10);
    double y = 10;
    for (auto _ : state) {
        y = y == 10 ? 40 : 10;
        o.blad.slepen().ElementMouseMove(*o.plank, Qt::LeftButton, false, 100, y);
    }
    o.blad.slepen().ElementMouseUp(*o.plank, Qt::LeftButton, false, 100, 10);
}
BENCHMARK(BM_SleepLegplank);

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

// Composing page 2 of the cabinet printout (the numbered page, which also works out the remark lines)
// for a design of 500 elements, on the preview page and on a recording, and the parts list page 3
// prints for the same design.
#include "costing/onderdelenlijst.h"
#include "print/meubel_printout.h"
#include "print/opname_doel.h"
#include "print/painter_doel.h"
#include "state/programma.h"
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{
// Each benchmark makes its own Omgeving before its timed loop, so building the design is not
// measured. dir is declared before p, so the settings path exists when Programma is made, and p is
// destroyed before the folder goes.
struct Omgeving {
    QTemporaryDir dir;
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("bench.ini")))};
    Meubelpagina pagina;

    // 100 cabinets in four groups, each a double door with two shelves, a pull-out worktop and a
    // drawer: 500 elements.
    Omgeving()
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        for (int i = 0; i < 100; ++i) {
            // Integer division gives four groups of 25: i = 24 is group 1, i = 25 group 2, i = 99
            // group 4.
            const qint16 groep = qint16(1 + i / 25);
            // Ten columns 2800 apart and ten rows 2400 apart: i = 37 gives x = 300 + 7 * 2800 =
            // 19900 and y = 300 + 3 * 2400 = 7500. The largest values, x = 25500 and y + 1500 =
            // 23400, still fit in qint16.
            const qint16 x = qint16(300 + (i % 10) * 2800);
            const qint16 y = qint16(300 + (i / 10) * 2400);
            p.Tabel.AddElement(Element{.Index = qint16(i),
                                       .Naam = QStringLiteral("deur3"),
                                       .Onderdeel = 15,
                                       .Hoogte = 1500,
                                       .Breedte = 2700,
                                       .Diepte = 1500,
                                       .Left = x,
                                       .Top = y,
                                       .Beslag = 16,
                                       .Groep = groep});
            // The shelves of cabinet i take indexes 2i and 2i + 1, so no two shelves share an
            // index; their names carry i, which ties them to their door.
            for (int k = 0; k < 2; ++k)
                p.Tabel.AddElement(Element{.Index = qint16(2 * i + k),
                                           .Naam = QStringLiteral("legplank_deur3_%1").arg(i),
                                           .Onderdeel = 50,
                                           .Hoogte = 54,
                                           .Breedte = 2600,
                                           .Diepte = 1400,
                                           .Left = 50,
                                           .Top = qint16(400 + 500 * k),
                                           .Groep = groep});
            p.Tabel.AddElement(Element{.Index = qint16(i),
                                       .Naam = QStringLiteral("uittrekla_deur3_%1").arg(i),
                                       .Onderdeel = 52,
                                       .Hoogte = 450,
                                       .Breedte = 2600,
                                       .Diepte = 1400,
                                       .Left = 50,
                                       .Top = 100,
                                       .Groep = groep});
            // The drawer's Top is y + 1500, the door's Top plus its height, so it sits directly
            // under the door.
            p.Tabel.AddElement(Element{.Index = qint16(i),
                                       .Naam = QStringLiteral("lade1"),
                                       .Onderdeel = 0,
                                       .Hoogte = 600,
                                       .Breedte = 2700,
                                       .Diepte = 1500,
                                       .Left = x,
                                       .Top = qint16(y + 1500),
                                       .Beslag = 9,
                                       .Groep = groep});
        }
        pagina.Pagina = 2;
        pagina.Hoogte = pagina.Breedte = pagina.Diepte = QStringLiteral("100,0");
        pagina.Kop.Webadres = QStringLiteral("www.tornavelde.nl");
        pagina.Kop.Referentienummer = 123456;
    }
};

void PaginaTweeOpVoorbeeld(benchmark::State &state)
{
    Omgeving o;
    // The preview page of an A4 sheet at 96 dpi.
    QImage beeld(794, 1123, QImage::Format_RGB32);
    // The image is refilled each pass so every pass draws on a blank page, and the painter ends
    // with each pass, so no painter is active during the fill.
    for (auto _ : state) {
        beeld.fill(Qt::white);
        QPainter schilder(&beeld);
        PainterDoel doel(schilder, 96, QSizeF(11906, 16838), QSizeF(11906, 16838));
        TekenMeubelpagina(doel, o.p, o.pagina, Tekenaars{});
    }
}
BENCHMARK(PaginaTweeOpVoorbeeld)->Unit(benchmark::kMillisecond);

void PaginaTweeOpOpname(benchmark::State &state)
{
    Omgeving o;
    for (auto _ : state) {
        // A new recording target per pass keeps recordings from piling up over the passes;
        // DoNotOptimize on their count keeps the drawing from being dropped.
        OpnameDoel doel(11906, 16838, 11906, 16838);
        TekenMeubelpagina(doel, o.p, o.pagina, Tekenaars{});
        benchmark::DoNotOptimize(doel.Opnames().size());
    }
}
BENCHMARK(PaginaTweeOpOpname)->Unit(benchmark::kMillisecond);

void Onderdelen(benchmark::State &state)
{
    Omgeving o;
    qsizetype rijen = 0;
    for (auto _ : state) {
        // rijen lives outside the loop so the count from the last pass can be reported as a
        // counter afterwards.
        rijen = BepaalOnderdelenlijst(o.p.Tabel, o.p.Schaal).Gesorteerd().size();
        benchmark::DoNotOptimize(rijen);
    }
    state.counters["rijen"] = double(rijen);
}
BENCHMARK(Onderdelen)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    // Set before the application is made, so the runs need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Initialize takes the benchmark's own flags from the command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The indicative price of a large design, as the bottom panel works it out after every change: the parts
// list, the carcass's outer size and the price lines, with the list found and checked on disk.
#include "costing/ontwerpprijs.h"
#include "costing/prijslijst.h"
#include "model/element_table.h"
#include "state/programma.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// Fronts of many sizes (so few lines merge), with shelves behind them and a carcass around them.
struct Ontwerp {
    QTemporaryDir dir;
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("bench.ini")))};

    explicit Ontwerp(int elementen)
    {
        const QString lijst = QStringLiteral(HORTELBRINK_PRIJZEN);
        p.instellingen().Schrijf(QStringLiteral("Prijzen"), lijst);
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        p.Stijl.Kleurnaam = QStringLiteral("Eiken Donker");
        p.Tabel.GrowTables(elementen);
        const char *const soorten[][2] = {{"deur1", "13"}, {"lade1", "0"}, {"klep4", "17"}, {"openvak", "5"}};
        for (int i = 0; i < elementen; ++i) {
            const bool plank = i % 5 == 4;
            const auto &[naam, soort] = soorten[i % 4];
            Element e;
            e.Naam = plank ? QStringLiteral("legplank_deur1_%1").arg(i) : QLatin1String(naam);
            e.Onderdeel = plank ? 50 : qint16(QByteArray(soort).toInt());
            e.Hoogte = qint16(450 + (i * 37) % 1200);
            e.Breedte = qint16(600 + (i * 53) % 900);
            e.Diepte = 1500;
            e.Left = qint16(300 + (i % 20) * 1400);
            e.Top = qint16(300 + (i / 20) * 1000);
            e.Beslag = qint16(5 + i % 8);
            e.Groep = 1;
            p.Tabel.Slots()[p.Tabel.AddElement(e)].Nummer = qint16(i + 1);
        }
    }
};

void BM_Indicatieprijs(benchmark::State &state)
{
    Ontwerp o(int(state.range(0)));
    qint64 totaal = 0;
    for (auto _ : state) {
        const Indicatieprijs prijs = HuidigeIndicatieprijs(o.p, false);
        totaal = prijs.Prijs ? prijs.Prijs->Totaal : -1;
        benchmark::DoNotOptimize(Paneeltekst(prijs));
    }
    if (totaal <= 0) state.SkipWithError("no price: the shipped list was not read");
    state.counters["elementen"] = double(o.p.Tabel.CountElements());
    state.counters["regels"] = double(HuidigeIndicatieprijs(o.p, false).Prijs->Regels.size());
}
BENCHMARK(BM_Indicatieprijs)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

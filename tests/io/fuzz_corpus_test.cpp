// Replays the design-file corpus and the inputs that once crashed the fuzzer, whole and damaged, through
// the reader in both modes: nothing may crash, and a refused file leaves the open design alone.
#include "io/ontwerp_lezer.h"
#include "proefontwerp.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

struct Variant {
    std::string naam;
    QByteArray inhoud;
};

// The whole file, cut off at the boundaries of the header values and a few places further on, and with
// single bits flipped in the mark, in tags and byte counts, and at spread positions.
std::vector<Variant> Varianten(const QByteArray &f)
{
    std::vector<Variant> v{{"heel", f}};
    const qsizetype n = f.size();
    for (qsizetype cut : {qsizetype(0), qsizetype(2), qsizetype(13), qsizetype(14), qsizetype(18),
                          qsizetype(19), qsizetype(23), n / 3, n / 2, n - 3, n - 1})
        if (cut >= 0 && cut < n) v.push_back({"afgekapt op " + std::to_string(cut), f.left(cut)});
    std::vector<qsizetype> posities{2, 8, 14, 16, 17, 19, 21, n / 2, n - 4};
    std::mt19937 gen{quint32(n)};
    for (int i = 0; i < 6 && n > 0; ++i)
        posities.push_back(qsizetype(gen() % quint32(n)));
    for (qsizetype pos : posities) {
        if (pos < 0 || pos >= n) continue;
        const int bit = int(pos % 8);
        QByteArray g = f;
        g[pos] = char(g[pos] ^ (1 << bit));
        v.push_back({"bit " + std::to_string(bit) + " van byte " + std::to_string(pos), g});
    }
    return v;
}

// After any read each element of the table has its own control, and no two share one.
void EisSamenhang(Proefontwerp &o)
{
    QSet<QString> gezien;
    for (const Element &e : o.p.Tabel.Slots()) {
        if (e.isFree()) continue;
        const QString sleutel = QString::number(e.Onderdeel) + QLatin1Char('#') + QString::number(e.Index);
        EXPECT_FALSE(gezien.contains(sleutel)) << "two elements share kind#index " << sleutel.toStdString();
        gezien.insert(sleutel);
        EXPECT_NE(o.blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep), nullptr)
            << "no control for " << e.Naam.toStdString() << " " << e.Index;
    }
}

void Lees(const QString &ini, const Variant &v, Leesmodus modus)
{
    Proefontwerp o(ini);
    const QList<Element> slotsVoor = o.p.Tabel.Slots();
    const QSet<QString> geladenVoor = o.geladen();
    const bool gelezen = LeesOntwerpGegevens(o.blad, v.inhoud, modus);
    if (!gelezen) {
        EXPECT_EQ(o.p.Tabel.Slots(), slotsVoor) << "refused, but the element table changed";
        EXPECT_EQ(o.geladen(), geladenVoor) << "refused, but controls were loaded or unloaded";
        EXPECT_FALSE(o.meldingen.isEmpty()) << "refused without telling the user";
    }
    EisSamenhang(o);
}

// One file of the corpus; tests print it by its folder and name.
struct Corpusbestand {
    QString pad;
    std::string naam;
};

void PrintTo(const Corpusbestand &b, std::ostream *os)
{
    *os << b.naam;
}

QStringList Corpuspaden()
{
    QStringList uit;
    for (const char *map : {"ontwerpen", "fuzz_crashes"}) {
        const QDir dir(QStringLiteral(HORTELBRINK_TEST_DATA "/") + QLatin1String(map));
        for (const QFileInfo &fi : dir.entryInfoList(QDir::Files, QDir::Name))
            if (fi.suffix() != QLatin1String("md")) uit << fi.filePath();
    }
    return uit;
}

std::vector<Corpusbestand> Corpusbestanden()
{
    std::vector<Corpusbestand> uit;
    for (const QString &pad : Corpuspaden())
        uit.push_back(
            {pad,
             (QFileInfo(pad).dir().dirName() + QLatin1Char('/') + QFileInfo(pad).fileName()).toStdString()});
    return uit;
}

class FuzzCorpus : public ::testing::TestWithParam<Corpusbestand>
{
  protected:
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("hortelbrink.ini")); }
};

TEST_P(FuzzCorpus, WholeAndDamagedCopiesReadSafelyInBothModes)
{
    QFile bestand(GetParam().pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray inhoud = bestand.readAll();
    for (const Variant &v : Varianten(inhoud)) {
        SCOPED_TRACE(v.naam);
        {
            SCOPED_TRACE("openen");
            Lees(ini(), v, Leesmodus::Openen);
        }
        {
            SCOPED_TRACE("importeren");
            Lees(ini(), v, Leesmodus::Importeren);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bestanden, FuzzCorpus, ::testing::ValuesIn(Corpusbestanden()),
                         [](const ::testing::TestParamInfo<Corpusbestand> &info) {
                             std::string naam = info.param.naam;
                             for (char &c : naam)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return naam;
                         });

// The corpus is what the fuzzer starts from and what this test replays; without it both see nothing.
TEST(FuzzCorpusMappen, SeedsOfEveryVersionArePresent)
{
    const QStringList bestanden = Corpuspaden();
    for (int versie : {30, 31, 32}) {
        const QByteArray merk = QByteArray::fromHex(versie == 30   ? "FEF6AE74CB67EECBA7"
                                                    : versie == 31 ? "FEF6AE74CB67EECB24"
                                                                   : "FEF5AE74CB67EECB24");
        bool gevonden = false;
        for (const QString &pad : bestanden) {
            QFile f(pad);
            if (f.open(QIODevice::ReadOnly) && f.read(13).mid(4) == merk) gevonden = true;
        }
        EXPECT_TRUE(gevonden) << "no seed of version " << versie;
    }
}

// The hand-built seeds are only worth starting from when the reader takes them whole: a seed it refused
// would leave the fuzzer at the first values of the file.
TEST(FuzzCorpusMappen, HandBuiltSeedsOpenAsDesigns)
{
    struct Zaad {
        const char *bestand;
        bool tafel;
        QStringList namen; // elements the design must hold after opening
    };
    const std::vector<Zaad> zaden{
        {"fuzz_seed_v30_kast.meu", false, {"deur2", "pootje"}},
        {"fuzz_seed_v31_kast.meu", false, {"deur1", "glasplank_deur1_1", "lade1"}},
        {"fuzz_seed_v32_kast.meu",
         false,
         {"deur3", "legplank_deur3_1", "audiotv", "lade1", "openvak1", "tussenschot_openvak1_1",
          "kop_wasnaturel", "pootje", "achterkant"}},
        {"fuzz_seed_v32_tafel.meu", true, {}},
        {"fuzz_seed_v32_openvakken.meu",
         false,
         {"openvak1", "openvak", "legplank_openvak1_0", "tussenschot_openvak_0", "boek"}},
    };
    QTemporaryDir dir;
    for (const Zaad &z : zaden) {
        SCOPED_TRACE(z.bestand);
        QFile f(QStringLiteral(HORTELBRINK_TEST_DATA "/ontwerpen/") + QLatin1String(z.bestand));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Proefontwerp o(dir.filePath(QStringLiteral("hortelbrink.ini")));
        ASSERT_TRUE(LeesOntwerpGegevens(o.blad, f.readAll(), Leesmodus::Openen))
            << o.meldingen.join(' ').toStdString();
        EXPECT_EQ(o.blad.Tafelweergave, z.tafel);
        QStringList gelezen;
        for (const Element &e : o.p.Tabel.Slots())
            if (!e.isFree()) gelezen << e.Naam;
        for (const QString &naam : z.namen)
            EXPECT_TRUE(gelezen.contains(naam))
                << naam.toStdString() << " not in " << gelezen.join(' ').toStdString();
    }
}

} // namespace

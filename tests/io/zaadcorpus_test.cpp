// The seed design files under tests/data/ontwerpen (every version, cabinets and tables) read without a
// message, and those made here write back byte for byte. DISABLED_SchrijfZaadcorpus makes them
// again: run it with --gtest_also_run_disabled_tests --gtest_filter=*Zaadcorpus*.
#include "bestand_bouwer.h"
#include "ontwerp_omgeving.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace
{
QString Map()
{
    // The folder comes from the build's HORTELBRINK_TEST_DATA definition.
    return QStringLiteral(HORTELBRINK_TEST_DATA) + QStringLiteral("/ontwerpen");
}

// Writes one front record. A version 30 record leaves out the soort integer and the 1 after the
// sizes; the rest is alike.
void Deur(Bestandbouwer &b, qint16 index, qint16 soort, const char *naam, qint16 left, qint16 top, bool v30)
{
    b.Geheel(index);
    if (!v30) b.Geheel(soort);
    b.Code(naam).Geheel(left).Geheel(top).Geheel(1500).Geheel(1350).Geheel(1500);
    if (!v30) b.Geheel(1);
    b.Code("9");
}

// Files for versions 30 and 31 are built value by value with Bestandbouwer; each file name gives
// the number passed to Merk.
std::map<QString, QByteArray> OudeBestanden()
{
    std::map<QString, QByteArray> uit;
    {
        Bestandbouwer b;
        b.Merk(30).Code("blokpoten").Code("waslichtbruin").Code("eiken").Code("koplijst").Code("romantisch");
        b.Tekst("Fam. de Vries").Getal(255.0).Code("pen");
        Deur(b, 0, 0, "deur1", 300, 300, true);
        // A fitting record that names its host front, deur1, after the front itself.
        b.Geheel(0).Code("legplank").Code("deur1").Tekst("0").Geheel(84).Geheel(600).Geheel(54).Geheel(1266);
        b.Geheel(1380).Code("0");
        b.Geheel(0).Code("pootje").Geheel(300).Geheel(1800).Geheel(255).Geheel(195).Leeg().Code("0");
        uit[QStringLiteral("kast_v30_romantisch.meu")] = b.bytes;
    }
    {
        Bestandbouwer b;
        b.Merk(30).Code("hogeplint").Code("beitswas");
        Deur(b, 0, 0, "deur2", 300, 300, true);
        Deur(b, 0, 0, "lade2", 1800, 300, true);
        uit[QStringLiteral("kast_v30_kaal.meu")] = b.bytes;
    }
    {
        Bestandbouwer b;
        b.Merk(31).Code("hogeplint").Code("oudblauw").Code("grenen").Geheel(2);
        b.Code("profiel").Geheel(330).Geheel(84).Tekst("1").Code("hogeplint").Getal(3.0).Getal(2.0).Geheel(1);
        b.Code("rechtblad").Geheel(300).Code("invallendeplint").Getal(1.5).Getal(2.5).Getal(2.0).Getal(3.0);
        b.Code("modern").Code("contra").Getal(4.0).Getal(4.5).Geheel(0);
        Deur(b, 0, 0, "deur3g", 300, 300, false);
        b.Geheel(0)
            .Geheel(0)
            .Code("tussenschot")
            .Code("deur3g")
            .Tekst("0")
            .Geheel(1323)
            .Geheel(0)
            .Geheel(300);
        b.Geheel(54).Geheel(1380).Geheel(1).Code("0");
        b.Geheel(0).Geheel(0).Code("lade1").Geheel(3000).Geheel(200).Geheel(504).Geheel(1350).Leeg().Geheel(
            2);
        b.Tekst("13");
        uit[QStringLiteral("kast_v31_twee_groepen.meu")] = b.bytes;
    }
    {
        Bestandbouwer b;
        b.Merk(31).Code("bolpoten").Code("waswit").Code("eiken").Geheel(1);
        b.Code("kopschuin").Geheel(105).Code("rustiek").Code("vlak").Getal(2.5).Getal(2.5).Geheel(0);
        Deur(b, 0, 0, "klep3", 300, 300, false);
        uit[QStringLiteral("kast_v31_een_groep.meu")] = b.bytes;
    }
    return uit;
}

// Seeds for the fuzzer beyond those of every version: designs whose shape once lost an element.
std::map<QString, QByteArray> Fuzzzaden()
{
    std::map<QString, QByteArray> uit;
    {
        // A compartment without back and an open compartment, both with control index 0, the one without
        // back first (its name begins with the other's), each holding a fitting, and a book in the open one.
        Bestandbouwer b;
        b.Merk(32).Code("hogeplint").Code("wasnaturel").Code("eiken").Geheel(1);
        b.Code("profiel").Geheel(330).Geheel(84).Geheel(0).Geheel(0).Tekst("0").Code("hogeplint");
        b.Getal(3.0).Getal(2.0).Geheel(1).Getal(2.5).Getal(2.5).Geheel(1).Geheel(0);
        b.Getal(5.4).Getal(5.0).Getal(6.0).Getal(4.0).Getal(6.7).Getal(6.7).Leeg().Leeg().Code("pen");
        b.Getal(6.0).Getal(4.0).Getal(3.0).Getal(0.0).Geheel(1).Geheel(1);
        b.Code("rustiek").Tekst("").Leeg().Leeg().Leeg().Leeg().Leeg();
        // maten writes the sizes and the fixed tail that every record of this seed shares.
        const auto maten = [&b](qint16 left, qint16 top, qint16 hoogte, qint16 breedte) {
            b.Geheel(left).Geheel(top).Geheel(hoogte).Geheel(breedte).Geheel(1200).Geheel(1).Code("0").Geheel(
                0);
            b.Leeg().Leeg().Leeg().Leeg().Leeg();
        };
        b.Geheel(0).Geheel(2).Code("openvak1");
        maten(300, 300, 1200, 2178);
        b.Geheel(0).Geheel(1).Code("openvak");
        maten(300, 1600, 1200, 2178);
        b.Geheel(0).Geheel(0).Code("legplank").Code("openvak1").Tekst("0");
        maten(0, 500, 54, 2178);
        b.Geheel(0).Geheel(3).Code("tussenschot").Code("openvak").Tekst("0");
        maten(1000, 0, 1200, 54);
        b.Geheel(0).Geheel(2).Code("boek");
        maten(400, 1700, 750, 960);
        uit[QStringLiteral("fuzz_seed_v32_openvakken.meu")] = b.bytes;
    }
    return uit;
}

// Files written by the current writer from designs built here. The test below checks that these
// bytes match the disk and that reading them writes the same again.
std::map<QString, QByteArray> NieuweBestanden()
{
    std::map<QString, QByteArray> uit;
    {
        Omgeving o;
        BouwVoorbeeld(o);
        uit[QStringLiteral("kast_v32_voorbeeld.meu")] = o.bytes();
    }
    {
        Omgeving o;
        o.voegToe(QStringLiteral("deur1"), 13, 0, 300, 300, 1350, 1500, 1500, 9);
        o.voegToe(QStringLiteral("legplank_deur1_0"), 50, 0, 84, 600, 1266, 54, 1380);
        uit[QStringLiteral("kast_v32_klein.meu")] = o.bytes();
    }
    {
        Omgeving o;
        uit[QStringLiteral("kast_v32_leeg.meu")] = o.bytes();
    }
    // Each table gets a fresh Omgeving in table view. BepaalAfwerking is called only after wood
    // and colour index are set.
    const auto tafel = [](Tafelgegevens t, const char *hout, qint16 kleur) {
        Omgeving o;
        o.blad.Tafelweergave = true;
        o.p.Stijl.Houtsoort = QLatin1String(hout);
        o.p.Stijl.Kleurindex = kleur;
        o.p.Stijl.BepaalAfwerking();
        o.p.Tafel = t;
        return o.bytes();
    };
    uit[QStringLiteral("tafel_v32_eettafel.meu")] = tafel(
        {6000, 2400, 3, QStringLiteral("1"), 2250, 300, 84, 150, 150, 270, 0, 9, 1050, 0, 0}, "eiken", 0);
    uit[QStringLiteral("tafel_v32_salontafel.meu")] = tafel(
        {3600, 1800, 4, QStringLiteral("6"), 1290, 300, 114, 90, 90, 270, 2, 11, 1050, 1, 1}, "grenen", 2);
    return uit;
}
} // namespace

TEST(Zaadcorpus, DISABLED_SchrijfZaadcorpus)
{
    // mkpath creates the folder with any missing parents and also succeeds when it already exists.
    ASSERT_TRUE(QDir().mkpath(Map()));
    std::map<QString, QByteArray> alle = OudeBestanden();
    // std::map::merge keeps the existing entry on a name clash, so an old file wins over a new
    // one, and a new one over a fuzz seed of the same name.
    alle.merge(NieuweBestanden());
    alle.merge(Fuzzzaden());
    for (const auto &[naam, bytes] : alle) {
        QFile f(Map() + QLatin1Char('/') + naam);
        // Truncate, so a shorter file leaves no tail of the one it replaces.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
}

TEST(Zaadcorpus, EveryFileReadsWithoutAMessage)
{
    const QStringList bestanden = QDir(Map()).entryList({QStringLiteral("*.meu")}, QDir::Files);
    // The generated set has 10 files; fewer than 9 fails at once.
    ASSERT_GE(bestanden.size(), 9);
    std::map<int, int> perVersie;
    const std::map<QString, QByteArray> nieuw = NieuweBestanden();
    for (const QString &naam : bestanden) {
        QFile f(Map() + QLatin1Char('/') + naam);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // DecodeerOntwerp parses the bytes apart from any sheet, giving the version, table flag
        // and elements that the sheet read is checked against.
        const Decodeeruitkomst d = DecodeerOntwerp(bytes);
        ASSERT_TRUE(d.Geldig) << naam.toStdString();
        // Tables are counted under 0, cabinets under their version.
        ++perVersie[d.Bestand.Tafel ? 0 : d.Bestand.Versie];

        Omgeving o;
        // A fresh Omgeving for each file, so nothing from one read carries into the next.
        EXPECT_TRUE(LeesOntwerp(o.blad, f.fileName(), Leesmodus::Openen)) << naam.toStdString();
        EXPECT_TRUE(o.meldingen.empty()) << naam.toStdString();
        EXPECT_EQ(o.blad.Tafelweergave, d.Bestand.Tafel) << naam.toStdString();
        // The sheet has elements exactly when the decoded file lists some.
        EXPECT_EQ(o.p.Tabel.CountElements() > 0, !d.Bestand.Elementen.isEmpty()) << naam.toStdString();
        // The files made here are what the builders make, and they write back the same.
        if (auto it = nieuw.find(naam); it != nieuw.end()) {
            // The first check catches a corpus file that no longer matches the builders. The
            // second catches a reader or writer that changes the design on a round trip.
            EXPECT_EQ(it->second, bytes) << naam.toStdString();
            EXPECT_EQ(o.bytes(), bytes) << naam.toStdString();
        }
    }
    // Losing a single file of any version, or of the tables, fails here.
    for (int v : {0, 30, 31, 32})
        EXPECT_GE(perVersie[v], 2) << v;
}

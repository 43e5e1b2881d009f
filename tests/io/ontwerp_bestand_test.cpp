// Writing and reading design files: round trip, the layout, old versions, and files that are no design.
#include "bestand_bouwer.h"
#include "core/fout.h"
#include "ontwerp_omgeving.h"
#include "sheet/onderdeel_opdrachten.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
// The single message every refused content gives in these tests: a wrong version mark, a bare
// number, nothing at all, foreign binary, 200 bytes of 0xFF, and a table without a usable length
// or width.
const QString kGeenBestand = QStringLiteral("Dit is geen geldig Hortelbrink bestand.");

// What the file stores of an element, and what reading derives from the catalogue and the sheet.
Element Vergelijkbaar(Element e)
{
    e.Apparaatnummer = 0; // not stored, and no operation reads it
    // Both sides of every comparison pass through here, so a value the reader rebuilds from the
    // catalogue cannot fail an element comparison in a round trip or an import.
    e.MinDiepte = 0;
    return e;
}

// Keeps the table's slot order. The round trip and the import test compare the two lists position
// by position, so the reader must fill slots in the order the source held them.
std::vector<Element> Gebruikt(const Programma &p)
{
    std::vector<Element> uit;
    for (const Element &e : p.Tabel.Slots())
        if (!e.isFree()) uit.push_back(Vergelijkbaar(e));
    return uit;
}

// A version-32 head with one group whose values 24 to 29 are given by the caller.
Bestandbouwer Kop32(const std::function<void(Bestandbouwer &)> &waarden24tot29)
{
    // Merk(32) is followed by the base, finish and wood codes and then the group count 1. The
    // crown test relies on "wasnaturel" being this head's finish.
    Bestandbouwer b;
    b.Merk(32).Code("hogeplint").Code("wasnaturel").Code("eiken").Geheel(1);
    b.Code("profiel").Geheel(330).Geheel(84).Geheel(0).Geheel(0).Tekst("0").Code("hogeplint");
    b.Getal(3.0).Getal(2.0).Geheel(1).Getal(2.5).Getal(2.5).Geheel(1).Geheel(0);
    // Left stile 6.0 and top rail 4.0 sit here, and the side overhang 3.0 sits on the line above.
    // The empty values of the caller's slice are expected to copy these.
    b.Getal(5.4).Getal(5.0).Getal(6.0).Getal(4.0).Getal(6.7).Getal(6.7).Leeg().Leeg().Code("pen");
    // Each caller must write exactly six values, filled or empty, or every later value in the file
    // shifts.
    waarden24tot29(b);
    // The style "rustiek" and the trailing values close the group. Element entries appended after
    // this return are read as the design's elements.
    b.Code("rustiek").Tekst("").Leeg().Leeg().Leeg().Leeg().Leeg();
    return b;
}

// Writes one version-32 element entry in file order: index, a zero, the name code, left, top,
// height, the fixed width 1350 and depth 1200, group, hardware as coded text, a zero, and five
// empty values.
void Element32(Bestandbouwer &b, qint16 index, const char *naam, qint16 left, qint16 top, qint16 groep = 1,
               const char *beslag = "9", qint16 hoogte = 504)
{
    b.Geheel(index).Geheel(0).Code(naam).Geheel(left).Geheel(top).Geheel(hoogte).Geheel(1350).Geheel(1200);
    b.Geheel(groep).Code(beslag).Geheel(0).Leeg().Leeg().Leeg().Leeg().Leeg();
}
} // namespace

TEST(OntwerpBestand, RoundTripKeepsEveryGroupAndElement)
{
    Omgeving bron;
    BouwVoorbeeld(bron);
    // The message is only streamed when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(bron.meldingen.empty()) << bron.meldingen.front().toStdString();
    // At least 45 elements, so the round trip passes through many kinds, fittings and attributes,
    // not just a door or two.
    ASSERT_GE(bron.p.Tabel.CountElements(), 45);
    const QString pad = bron.dir.filePath(QStringLiteral("kast.meu"));
    SchrijfOntwerp(bron.blad, pad);

    Omgeving doel;
    // The target is a fresh environment, so whatever it holds after reading came from the file
    // alone.
    ASSERT_TRUE(LeesOntwerp(doel.blad, pad, Leesmodus::Openen));
    EXPECT_TRUE(doel.meldingen.empty()) << doel.meldingen.front().toStdString();

    const Ontwerpstijl &a = bron.p.Stijl, &b = doel.p.Stijl;
    EXPECT_EQ(b.Houtsoort, a.Houtsoort);
    EXPECT_EQ(b.Afwerking, a.Afwerking);
    EXPECT_EQ(b.Kleurindex, a.Kleurindex);
    EXPECT_EQ(b.Kleurnaam, a.Kleurnaam);
    EXPECT_EQ(b.Opmerkingen, a.Opmerkingen);
    // Checked against a fixed value and not against the source's, unlike the other style fields
    // above.
    EXPECT_EQ(b.Stijl, QStringLiteral("rustiek"));
    ASSERT_EQ(b.AantalGroepen, 3);
    ASSERT_EQ(b.Groepsstijlen.size(), 3);
    // The read group must match the source group in every field except Ruimtelades, which comes
    // back as 1. So that one field is set on the expected copy before the comparison.
    for (int g = 1; g <= 3; ++g) {
        Groepsstijl verwacht = a.Groep(g);
        verwacht.Ruimtelades = 1;
        EXPECT_EQ(b.Groep(g), verwacht) << "groep " << g;
    }

    const std::vector<Element> voor = Gebruikt(bron.p), na = Gebruikt(doel.p);
    // Only used for the failure message: it lists name/index of each element so a count mismatch
    // shows what was lost or added.
    const auto namen = [](const std::vector<Element> &l) {
        QStringList n;
        for (const Element &e : l)
            n << e.Naam + QLatin1Char('/') + QString::number(e.Index);
        return n.join(QLatin1Char(' ')).toStdString();
    };
    ASSERT_EQ(na.size(), voor.size()) << namen(voor) << "\n" << namen(na);
    for (size_t i = 0; i < voor.size(); ++i)
        EXPECT_EQ(na[i], voor[i]) << voor[i].Naam.toStdString() << " " << voor[i].Index;

    // Every element is shown by its control, fittings inside their host.
    for (const Element &e : doel.p.Tabel.Slots()) {
        if (e.isFree()) continue;
        ElementControl *c = doel.blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        ASSERT_NE(c, nullptr) << e.Naam.toStdString();
        EXPECT_TRUE(c->Visible()) << e.Naam.toStdString();
        EXPECT_EQ(c->rect(), QRectF(e.Left, e.Top, e.Breedte, e.Hoogte)) << e.Naam.toStdString();
        EXPECT_TRUE(doel.p.Tabel.Bezet(e.Onderdeel, e.Index));
        // Kinds 50 to 59 are fittings named host-kind, host name and host index, for example
        // "legplank_deur1_0" splits into legplank, deur1 and 0. The host control is then looked up
        // as deur1 index 0.
        if (e.Onderdeel >= 50 && e.Onderdeel <= 59) {
            const QStringList delen = e.Naam.split(QLatin1Char('_'));
            ElementControl *host = doel.blad.besturingen().Getbesturing(delen[1], delen[2].toInt(), 0);
            EXPECT_EQ(c->container(), host) << e.Naam.toStdString();
        }
    }
    // The design comes back in its styled state.
    EXPECT_TRUE(doel.blad.VerderOntwerpenZichtbaar());
    // A read design is left in change mode, the state the styled sheet shows.
    EXPECT_EQ(doel.blad.programma().Modus(), Ontwerpmodus::Wijzigen);

    // Read and written again, the file is the same byte for byte.
    EXPECT_EQ(doel.bytes(), bron.bytes());
}

TEST(OntwerpBestand, LayoutOfTheHead)
{
    Omgeving o;
    BouwVoorbeeld(o);
    const QByteArray b = o.bytes();
    // The file opens with four fixed bytes, then the nine-byte version mark at offsets 4 to 12, so
    // the zero checked next falls on byte 13.
    EXPECT_EQ(b.left(4), QByteArray::fromHex("08000900"));
    EXPECT_EQ(b.mid(4, 9), Versiemerk(32));
    EXPECT_EQ(b.at(13), '\0');
    // The base at 14 and the finish at 19, each one code character.
    EXPECT_EQ(b.mid(14, 4), QByteArray::fromHex("08000100"));
    // Each head value here takes four bytes and one code byte: the base fills 14 to 18, so the
    // finish starts at 19 and its code byte is at 23.
    EXPECT_EQ(b.mid(18, 1), Ontwerpcode::Codeer(QStringLiteral("hogeplint")));
    EXPECT_EQ(b.mid(19, 4), QByteArray::fromHex("08000100"));
    EXPECT_EQ(b.mid(23, 1), Ontwerpcode::Codeer(QStringLiteral("donkereiken")));

    // A base the code table does not know still leaves the finish at 19.
    o.p.Stijl.Groep(1).Onderstel = QStringLiteral("zelfbedacht");
    const QByteArray c = o.bytes();
    EXPECT_EQ(c.mid(19, 4), QByteArray::fromHex("08000100"));
    EXPECT_EQ(c.mid(23, 1), Ontwerpcode::Codeer(QStringLiteral("donkereiken")));
}

TEST(OntwerpBestand, AWrongFirstValueLeavesTheDesignAsItWas)
{
    Omgeving o;
    BouwVoorbeeld(o);
    const Momentopname voor(o);
    QByteArray goed = o.bytes();
    QByteArray verkeerdMerk = goed;
    // Byte 12 is the last byte of the mark, so only the mark is wrong and the rest of the file is
    // a valid design.
    verkeerdMerk[12] = char(0x25);
    Bestandbouwer getal;
    // A file holding just the integer 30: a value that looks like a version number but has no mark
    // around it.
    getal.Geheel(30);
    const std::vector<QByteArray> gevallen{verkeerdMerk, getal.bytes, QByteArray(),
                                           QByteArray("MZ\x90\x00", 4), QByteArray(200, '\xFF')};
    for (const QByteArray &inhoud : gevallen) {
        // Cleared each round so every case has to produce exactly one message of its own.
        o.meldingen.clear();
        EXPECT_FALSE(LeesOntwerpGegevens(o.blad, inhoud, Leesmodus::Openen));
        EXPECT_EQ(o.meldingen, std::vector<QString>{kGeenBestand});
        // The snapshot is compared with the state taken before the loop, so no case may change the
        // open design even partly.
        EXPECT_TRUE(Momentopname(o) == voor);
    }
}

TEST(OntwerpBestand, MissingFileAndEmptyPath)
{
    Omgeving o;
    BouwVoorbeeld(o);
    const Momentopname voor(o);
    EXPECT_FALSE(LeesOntwerp(o.blad, o.dir.filePath(QStringLiteral("weg.meu")), Leesmodus::Openen));
    EXPECT_FALSE(LeesOntwerp(o.blad, QString(), Leesmodus::Importeren));
    // Two different messages in call order: a missing file when opening, then an empty path when
    // importing.
    EXPECT_EQ(o.meldingen, (std::vector<QString>{QStringLiteral("Het bestand is niet gevonden"),
                                                 QStringLiteral("Dit bestand bestaat niet")}));
    EXPECT_TRUE(Momentopname(o) == voor);
}

// A table comes in as the wizard can hold it: 32767 drawers made 65 500 drawer controls, and a table
// without a length or width drew garbage.
TEST(OntwerpBestand, ATableIsReadWithinTheWizardsLimitsOrRefused)
{
    // Builds a table design in a fresh environment and returns its bytes, so each case only
    // differs in the table values.
    const auto tafelbestand = [](const Tafelgegevens &t) {
        Omgeving bron;
        bron.blad.Tafelweergave = true;
        bron.p.Stijl.Houtsoort = QStringLiteral("eiken");
        bron.p.Tafel = t;
        return bron.bytes();
    };
    const Tafelgegevens goed{6000, 2400, 3, QStringLiteral("1"), 2250, 300, 84, 150, 150, 270, 0, 9,
                             1050, 2,    1};

    // Every value here is out of range, and some are negative, to see that each one is clamped on
    // reading rather than refused.
    Tafelgegevens te_veel = goed;
    te_veel.Aantallades1 = te_veel.Aantallades2 = 32767;
    te_veel.Tafellengte = 32767;
    te_veel.Tafelbreedte = 9000;
    te_veel.Overstek = te_veel.Overstek1 = 32767;
    te_veel.Dikteregel = -300;
    te_veel.Poothoogte = -5;
    Omgeving o;
    // Clamping is silent: the read succeeds and gives no message.
    ASSERT_TRUE(LeesOntwerpGegevens(o.blad, tafelbestand(te_veel), Leesmodus::Openen));
    EXPECT_TRUE(o.meldingen.empty());
    const Tafelgegevens &t = o.p.Tafel;
    // The limits come back as multiples of 30: for example a length of 32767 becomes 245 * 30 =
    // 7350, and a width of 9000 becomes 160 * 30 = 4800.
    EXPECT_EQ(t.Aantallades1, 10);
    EXPECT_EQ(t.Aantallades2, 10);
    EXPECT_EQ(t.Tafellengte, 245 * 30);
    EXPECT_EQ(t.Tafelbreedte, 160 * 30);
    // The two overhangs have different ceilings: 25 * 30 = 750 for one and 10 * 30 = 300 for the
    // other, although both were written as 32767.
    EXPECT_EQ(t.Overstek, 25 * 30);
    EXPECT_EQ(t.Overstek1, 10 * 30);
    // A negative thickness rule of -300 comes back as 30, not as its absolute value.
    EXPECT_EQ(t.Dikteregel, 30);
    EXPECT_EQ(t.Poothoogte, 2250) << "the leg's own height";

    struct Geval {
        const char *wat;
        qint16 lengte, breedte;
    };
    // A length or width of zero or below is refused rather than clamped, unlike the values above.
    const Geval geweigerd[] = {{"zero length", 0, 2400},
                               {"negative length", -6000, 2400},
                               {"zero width", 6000, 0},
                               {"negative width", 6000, -1}};
    for (const Geval &g : geweigerd) {
        Tafelgegevens fout = goed;
        fout.Tafellengte = g.lengte;
        fout.Tafelbreedte = g.breedte;
        Omgeving doel;
        BouwVoorbeeld(doel);
        const Momentopname voor(doel);
        EXPECT_FALSE(LeesOntwerpGegevens(doel.blad, tafelbestand(fout), Leesmodus::Openen)) << g.wat;
        EXPECT_EQ(doel.meldingen, std::vector<QString>{kGeenBestand}) << g.wat;
        EXPECT_TRUE(Momentopname(doel) == voor) << g.wat;
        // A refused table must not get as far as building one.
        EXPECT_EQ(doel.tafelsGemaakt, 0) << g.wat;
    }
}

TEST(OntwerpBestand, TableDesignRoundTripAndNoImport)
{
    Omgeving bron;
    bron.blad.Tafelweergave = true;
    bron.p.Stijl.Houtsoort = QStringLiteral("grenen");
    bron.p.Stijl.Kleurindex = 1;
    bron.p.Stijl.Afwerking = QStringLiteral("creme");
    Tafelgegevens &t = bron.p.Tafel;
    t = {6000, 2400, 4, QStringLiteral("7"), 1290, 300, 84, 150, 90, 270, 2, 9, 1050, 2, 1};
    const QByteArray bytes = bron.bytes();
    // The base slot at offset 14 holds the code "tafel", so the table is stored where a cabinet
    // keeps its base.
    EXPECT_EQ(bytes.mid(14, 5),
              QByteArray::fromHex("08000100") + Ontwerpcode::Codeer(QStringLiteral("tafel")));

    Omgeving doel;
    BouwVoorbeeld(doel);
    const Momentopname voor(doel);
    // Import is refused for a table with its own message, and the cabinet already open stays as it
    // was.
    EXPECT_FALSE(LeesOntwerpGegevens(doel.blad, bytes, Leesmodus::Importeren));
    EXPECT_EQ(doel.meldingen,
              std::vector<QString>{QStringLiteral("Tafels kunnen niet geimporteerd worden.")});
    EXPECT_TRUE(Momentopname(doel) == voor);
    EXPECT_EQ(doel.tafelsGemaakt, 0);

    doel.meldingen.clear();
    // The same bytes open in the same environment that just refused the import, so a refused
    // import leaves nothing behind that blocks a later open.
    ASSERT_TRUE(LeesOntwerpGegevens(doel.blad, bytes, Leesmodus::Openen));
    EXPECT_TRUE(doel.meldingen.empty());
    EXPECT_TRUE(doel.blad.Tafelweergave);
    EXPECT_EQ(doel.p.Tafel, t);
    EXPECT_EQ(doel.p.Stijl.Houtsoort, QStringLiteral("grenen"));
    EXPECT_EQ(doel.p.Stijl.Kleurindex, 1);
    EXPECT_EQ(doel.p.Stijl.Afwerking, QStringLiteral("creme"));
    // A table design brings no elements into the element table. The table is built once, as the
    // next check counts.
    EXPECT_EQ(doel.p.Tabel.CountElements(), 0);
    EXPECT_EQ(doel.tafelsGemaakt, 1);
    // Written again, the table design gives the same bytes it was read from.
    EXPECT_EQ(doel.bytes(), bytes);
}

TEST(OntwerpBestand, EmptyLaterGroupValuesFollowTheOlderOnes)
{
    struct Geval {
        const char *naam;
        std::function<void(Bestandbouwer &)> waarden;
        double stijlRechts, onderregel, overstekRechts, overstekAchter;
        qint16 zonderplintRechts, pootLinks, pootRechts;
    };
    const std::vector<Geval> gevallen{
        {"leeg", [](Bestandbouwer &b) { b.Leeg().Leeg().Leeg().Leeg().Leeg().Leeg(); }, 6.0, 4.0, 3.0, 0, 1,
         1, 1},
        {"gevuld", [](Bestandbouwer &b) { b.Getal(7.0).Getal(8.0).Getal(-1).Getal(1.5).Geheel(0).Geheel(0); },
         7.0, 8.0, -1, 1.5, 0, 0, 0},
    };
    for (const Geval &g : gevallen) {
        Omgeving o;
        // Each case builds its own head and one door entry, so nothing carries over from the case
        // before.
        Bestandbouwer b = Kop32(g.waarden);
        Element32(b, 0, "deur1", 300, 300);
        ASSERT_TRUE(LeesOntwerpGegevens(o.blad, b.bytes, Leesmodus::Openen)) << g.naam;
        EXPECT_TRUE(o.meldingen.empty()) << g.naam;
        const Groepsstijl &s = o.p.Stijl.Groep(1);
        EXPECT_EQ(s.Breedtestijlzijkantlinks, 6.0) << g.naam;
        EXPECT_EQ(s.Breedtestijlzijkantrechts, g.stijlRechts) << g.naam;
        EXPECT_EQ(s.Hoogtebovenregel, 4.0) << g.naam;
        EXPECT_EQ(s.Hoogteonderregel, g.onderregel) << g.naam;
        EXPECT_EQ(s.Overstekzijkantlinks, 3.0) << g.naam;
        EXPECT_EQ(s.Overstekzijkantrechts, g.overstekRechts) << g.naam;
        EXPECT_EQ(s.Overstekachterkant, g.overstekAchter) << g.naam;
        EXPECT_EQ(s.Zonderplintlinks, 1) << g.naam;
        EXPECT_EQ(s.Zonderplintrechts, g.zonderplintRechts) << g.naam;
        EXPECT_EQ(s.Pootzijkantlinks, g.pootLinks) << g.naam;
        EXPECT_EQ(s.Pootzijkantrechts, g.pootRechts) << g.naam;
        EXPECT_EQ(s.Ruimtelades, 1) << g.naam;
        // Only the door, so the six values of the case were not read as an element entry.
        EXPECT_EQ(o.p.Tabel.CountElements(), 1) << g.naam;
    }
}

TEST(OntwerpBestand, RetiredNamesReadAsTodaysKinds)
{
    Omgeving o;
    Bestandbouwer b = Kop32([](Bestandbouwer &k) { k.Leeg().Leeg().Leeg().Leeg().Leeg().Leeg(); });
    // Two retired drawer names, both read as drawer kind 0. Each keeps its own index, 0 and 1.
    Element32(b, 0, "lade2", 300, 300);
    Element32(b, 1, "lade2v", 300, 900);
    // The retired glass door name reads as deur3, kind 15, 1350 wide and 1500 high at (2000, 300).
    Element32(b, 0, "deur3v", 2000, 300, 1, "5", 1500);
    // A retired appliance name at (2100, 400), 100 by 100. That lies within deur3's area of 2000
    // to 3350 by 300 to 1800, and it is expected back as "computer" with deur3 as its Ouder.
    b.Geheel(0).Geheel(1).Code("box").Geheel(2100).Geheel(400).Geheel(100).Geheel(100).Leeg().Geheel(1);
    b.Code("0").Geheel(0).Leeg().Leeg().Leeg().Leeg().Leeg();
    ASSERT_TRUE(LeesOntwerpGegevens(o.blad, b.bytes, Leesmodus::Openen));
    EXPECT_TRUE(o.meldingen.empty());
    std::vector<std::pair<QString, int>> namen;
    for (const Element &e : o.p.Tabel.Slots())
        if (!e.isFree()) namen.emplace_back(e.Naam, e.Onderdeel);
    const std::vector<std::pair<QString, int>> verwacht{
        {"lade1", 0}, {"lade1", 0}, {"deur3", 15}, {"computer", 34}};
    EXPECT_EQ(namen, verwacht);
    // Hardware came as coded text "5": a door shows it as its knob.
    EXPECT_EQ(o.p.Tabel.FindElement(QStringLiteral("deur3"), 0, false).Beslag, 19);
    EXPECT_EQ(o.p.Tabel.FindElement(QStringLiteral("computer"), 0, false).Ouder, QStringLiteral("deur3"));
}

TEST(OntwerpBestand, Version31GroupsAndElements)
{
    Bestandbouwer b;
    // Two groups, so the file must hold two sets of group values before the elements start.
    b.Merk(31).Code("hogeplint").Code("beitswas").Code("grenen").Geheel(2);
    // Group 1: top, plinth, top thickness, crown flag, then (two groups) base, overhangs, no-plinth flag.
    b.Code("profiel").Geheel(330).Geheel(84).Tekst("1").Code("hogeplint").Getal(3.0).Getal(2.0).Geheel(1);
    // Group 2: no top thickness and no crown flag; a set-back plinth with its two set-backs.
    b.Code("rechtblad").Geheel(300).Code("invallendeplint").Getal(1.5).Getal(2.5).Getal(2.0).Getal(3.0);
    // The values after the second group are shared. The expectations put "bossing" in both groups,
    // and 4.0 and 4.5 in group 1's side and front overhangs.
    b.Code("romantisch").Code("bossing").Getal(4.0).Getal(4.5).Geheel(0);
    // A version-31 element entry is shorter than a version-32 one: it ends at group and hardware
    // code.
    b.Geheel(0).Geheel(0).Code("deur1").Geheel(100).Geheel(200).Geheel(1500).Geheel(1350).Geheel(1500);
    b.Geheel(1).Code("9");
    // The shelf's entry names its host "deur1" and the index "0" apart. Reading joins them into
    // "legplank_deur1_0", kind 50, hung in deur1's control.
    b.Geheel(0).Geheel(0).Code("legplank").Code("deur1").Tekst("0").Geheel(84).Geheel(500).Geheel(54);
    b.Geheel(1266).Geheel(1380).Geheel(1).Code("0");
    // An empty value where the depth goes. The drawer is expected with depth 0, in group 2, and
    // with the hardware text "13" read as Beslag 13.
    b.Geheel(0).Geheel(0).Code("lade1").Geheel(3000).Geheel(200).Geheel(504).Geheel(1350).Leeg().Geheel(2);
    b.Tekst("13");

    Omgeving o;
    ASSERT_TRUE(LeesOntwerpGegevens(o.blad, b.bytes, Leesmodus::Openen));
    EXPECT_TRUE(o.meldingen.empty()) << o.meldingen.front().toStdString();
    const Ontwerpstijl &s = o.p.Stijl;
    EXPECT_EQ(s.Houtsoort, QStringLiteral("grenen"));
    // The version-31 finish name comes back under another finish name, with a colour name for
    // pine.
    EXPECT_EQ(s.Afwerking, QStringLiteral("beitslak"));
    EXPECT_EQ(s.Kleurnaam, QStringLiteral("Geloogd Grenen"));
    EXPECT_EQ(s.Stijl, QStringLiteral("rustiek"));
    ASSERT_EQ(s.AantalGroepen, 2);
    const Groepsstijl &g1 = s.Groep(1), &g2 = s.Groep(2);
    EXPECT_EQ(g1.Blad, QStringLiteral("profiel"));
    EXPECT_EQ(g1.Hoogteblad, 84);
    EXPECT_EQ(g1.Tijdloos, QStringLiteral("1"));
    EXPECT_EQ(g1.Overstekzijkantlinks, 4.0);
    EXPECT_EQ(g1.Overstekzijkantrechts, 4.0);
    EXPECT_EQ(g1.Overstekvoorkant, 4.5);
    EXPECT_EQ(g1.Zonderplintlinks, 0);
    EXPECT_EQ(g2.Blad, QStringLiteral("rechtblad"));
    EXPECT_EQ(g2.Hoogteplint, 300);
    // Group 2 stores no top thickness, so it reads as 0. Its timeless flag comes back "1", as
    // group 1's does.
    EXPECT_EQ(g2.Hoogteblad, 0);
    EXPECT_EQ(g2.Tijdloos, QStringLiteral("1"));
    EXPECT_EQ(g2.Onderstel, QStringLiteral("invallendeplint"));
    EXPECT_EQ(g2.Overstekzijkantrechts, 1.5);
    EXPECT_EQ(g2.Overstekachterkant, 0);
    EXPECT_EQ(g2.InvallenPlintzijkant, 2.0);
    EXPECT_EQ(g2.InvallenPlintvoorkant, 3.0);
    for (const Groepsstijl *g : {&g1, &g2}) {
        EXPECT_EQ(g->Deurprofiel, QStringLiteral("bossing"));
        EXPECT_EQ(g->Extrapoten, 1);
        EXPECT_EQ(g->Ruimtelades, 0);
        // Older files get the frame sizes of their style line.
        EXPECT_EQ(g->Breedtestijlfront, 6.7);
        EXPECT_EQ(g->Hoogteregelfront, 5.4);
    }
    const Element deur = o.p.Tabel.FindElement(QStringLiteral("deur1"), 0, false);
    EXPECT_EQ(o.blad.besturingen().Getbesturing(QStringLiteral("deur1"), 0, 1)->Soort(), 12); // bossing block
    // The version-31 door entry carries no hinges, so the count is 0.
    EXPECT_EQ(deur.Scharnieren, 0);
    const Element plank = o.p.Tabel.FindElement(QStringLiteral("legplank_deur1_0"), 0, false);
    EXPECT_EQ(plank.Onderdeel, 50);
    EXPECT_EQ(o.blad.besturingen().Getbesturing(plank.Naam, 0, 1)->container(),
              o.blad.besturingen().Getbesturing(QStringLiteral("deur1"), 0, 1));
    const Element lade = o.p.Tabel.FindElement(QStringLiteral("lade1"), 0, false);
    EXPECT_EQ(lade.Groep, 2);
    EXPECT_EQ(lade.Beslag, 13);
    EXPECT_EQ(lade.Diepte, 0);
}

TEST(OntwerpBestand, Version30ValuesAreRecognisedByWhatTheyHold)
{
    struct Geval {
        const char *naam;
        std::function<void(Bestandbouwer &)> kop;
        const char *hout, *blad, *profiel;
        double overstek;
        const char *tijdloos;
        QString koptekst;
    };
    // Version 30 stores no fixed order for these head values. Each case leaves out different ones,
    // and a missing value must fall back: wood "grenen", top "rechtblad", profile "contra",
    // overhang 2.5, timeless "0", no head text.
    const std::vector<Geval> gevallen{
        {"alles",
         [](Bestandbouwer &b) {
             b.Code("eiken")
                 .Code("koplijst")
                 .Code("romantisch")
                 .Tekst("Fam. Jansen")
                 .Getal(255.0)
                 .Code("pen");
         },
         "eiken", "koplijst", "pen", 5.5, "1", QStringLiteral("Fam. Jansen")},
        {"niets", [](Bestandbouwer &) {}, "grenen", "rechtblad", "contra", 2.5, "0", QString()},
        {"zonder hout en stijl", [](Bestandbouwer &b) { b.Code("profiel").Code("vlak"); }, "grenen",
         "profiel", "vlak", 2.5, "0", QString()},
    };
    for (const Geval &g : gevallen) {
        Bestandbouwer b;
        // Every case shares the base "blokpoten" and finish "beitslak" before its own head values.
        b.Merk(30).Code("blokpoten").Code("beitslak");
        g.kop(b);
        // Soort and Groep left out; a fitting without its host; a place off the sheet; a code no name
        // has; a foot that gives the group its foot size; a second element on the same control.
        b.Geheel(0).Code("deur1").Geheel(100).Geheel(200).Geheel(1500).Geheel(1350).Geheel(1500).Code("9");
        // A shelf entry without a host, which must be dropped.
        b.Geheel(0)
            .Geheel(0)
            .Code("legplank")
            .Geheel(0)
            .Geheel(500)
            .Geheel(54)
            .Geheel(1266)
            .Geheel(1380)
            .Code("0");
        // deur2 with Top -30, above the sheet, which must be dropped.
        b.Geheel(1)
            .Geheel(0)
            .Code("deur2")
            .Geheel(100)
            .Geheel(-30)
            .Geheel(1500)
            .Geheel(1350)
            .Geheel(1500)
            .Code("9");
        // A one-byte name code with no name, which must be dropped.
        b.Geheel(2)
            .Tekst(QByteArray(1, char(250)))
            .Geheel(0)
            .Geheel(0)
            .Geheel(10)
            .Geheel(10)
            .Leeg()
            .Code("0");
        // A foot 255 high and 195 wide; these become the group's Hoogtepoten and Breedtepoten.
        b.Geheel(0).Geheel(0).Code("pootje").Geheel(100).Geheel(1700).Geheel(255).Geheel(195).Leeg().Geheel(
            1);
        b.Code("0");
        // A second deur1 index 0 at Left 4000, the same control as the first. The first one is
        // kept.
        b.Geheel(0).Code("deur1").Geheel(4000).Geheel(200).Geheel(1500).Geheel(1350).Geheel(1500).Code("9");

        Omgeving o;
        ASSERT_TRUE(LeesOntwerpGegevens(o.blad, b.bytes, Leesmodus::Openen)) << g.naam;
        EXPECT_TRUE(o.meldingen.empty()) << g.naam;
        const Ontwerpstijl &s = o.p.Stijl;
        const Groepsstijl &gs = s.Groep(1);
        EXPECT_EQ(s.Houtsoort, QLatin1String(g.hout)) << g.naam;
        EXPECT_EQ(gs.Blad, QLatin1String(g.blad)) << g.naam;
        EXPECT_EQ(gs.Deurprofiel, QLatin1String(g.profiel)) << g.naam;
        EXPECT_EQ(gs.Overstekzijkantlinks, g.overstek) << g.naam;
        EXPECT_EQ(gs.Overstekzijkantrechts, g.overstek) << g.naam;
        EXPECT_EQ(gs.Overstekvoorkant, g.overstek) << g.naam;
        EXPECT_EQ(gs.Overstekachterkant, 0) << g.naam;
        EXPECT_EQ(gs.InvallenPlintzijkant, 0) << g.naam;
        EXPECT_EQ(gs.Tijdloos, QLatin1String(g.tijdloos)) << g.naam;
        EXPECT_EQ(gs.Ruimtelades, 1) << g.naam;
        EXPECT_EQ(gs.Hoogtepoten, 255) << g.naam;
        EXPECT_EQ(gs.Breedtepoten, 195) << g.naam;
        EXPECT_EQ(s.Koptekst, g.koptekst) << g.naam;
        EXPECT_EQ(s.Stijl, QStringLiteral("rustiek")) << g.naam;

        std::vector<QString> namen;
        for (const Element &e : o.p.Tabel.Slots())
            if (!e.isFree()) namen.push_back(e.Naam);
        // Of the seven entries only the first door and the foot remain, in that order.
        EXPECT_EQ(namen, (std::vector<QString>{"deur1", "pootje"})) << g.naam;
        const Element deur = o.p.Tabel.FindElement(QStringLiteral("deur1"), 0, false);
        EXPECT_EQ(deur.Left, 100) << g.naam;
        EXPECT_EQ(deur.Groep, 1) << g.naam;
        // The control also stays at 100, so the dropped second door did not move it.
        EXPECT_EQ(o.blad.besturingen().Getbesturing(QStringLiteral("deur1"), 0, 1)->Left(), 100) << g.naam;
    }
}

TEST(OntwerpBestand, ImportAddsGroupsAndElementsAfterTheOpenDesign)
{
    Omgeving bron;
    // The source's group 1 gets a base of its own, to see that its style travels with the imported
    // group.
    bron.p.Stijl.Groep(1).Onderstel = QStringLiteral("blokpoten");
    bron.voegToe(QStringLiteral("deur1"), 13, 0, 300, 300, 1350, 1500);
    bron.voegToe(QStringLiteral("legplank_deur1_0"), 50, 0, 84, 500, 1266, 54);
    // The second door goes in a new group, so the file holds two groups and the import adds both.
    bron.blad.groepen().NieuweGroep();
    bron.voegToe(QStringLiteral("deur1"), 13, 1, 3000, 300, 1350, 1500);
    const QByteArray bytes = bron.bytes();

    Omgeving o;
    // The open design already uses deur1 index 0 and a drawer, so the imported doors have to move
    // to other control indices.
    o.voegToe(QStringLiteral("deur1"), 13, 0, 300, 5000, 1350, 1500);
    o.voegToe(QStringLiteral("lade1"), 0, 0, 300, 7000, 1350, 504);
    ASSERT_TRUE(LeesOntwerpGegevens(o.blad, bytes, Leesmodus::Importeren));
    EXPECT_TRUE(o.meldingen.empty());
    // Import appends groups: the open design's 1 plus the file's 2 gives 3, and the file's group 1
    // becomes group 2.
    EXPECT_EQ(o.p.Stijl.AantalGroepen, 3);
    EXPECT_EQ(o.p.Stijl.Groep(2).Onderstel, QStringLiteral("blokpoten"));
    struct Verwacht {
        const char *naam;
        int index, groep, top;
    };
    // The existing elements stay first and keep their places. The imported doors get indices 1 and
    // 2, and the shelf is renamed after its door's new index 1.
    const std::vector<Verwacht> verwacht{{"deur1", 0, 1, 5000},
                                         {"lade1", 0, 1, 7000},
                                         {"deur1", 1, 2, 300},
                                         {"legplank_deur1_1", 0, 2, 500},
                                         {"deur1", 2, 3, 300}};
    std::vector<Element> gebruikt;
    for (const Element &e : o.p.Tabel.Slots())
        if (!e.isFree()) gebruikt.push_back(e);
    ASSERT_EQ(gebruikt.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(gebruikt[i].Naam, QLatin1String(verwacht[i].naam)) << i;
        EXPECT_EQ(gebruikt[i].Index, verwacht[i].index) << i;
        EXPECT_EQ(gebruikt[i].Groep, verwacht[i].groep) << i;
        EXPECT_EQ(gebruikt[i].Top, verwacht[i].top) << i;
        EXPECT_NE(o.blad.besturingen().Getbesturing(gebruikt[i].Naam, gebruikt[i].Index, gebruikt[i].Groep),
                  nullptr)
            << i;
    }
    // The imported shelf follows its door to its new control index and hangs in it, not in the door
    // that had the file's index already.
    EXPECT_EQ(o.blad.besturingen().Getbesturing(QStringLiteral("legplank_deur1_1"), 0, 2)->container(),
              o.blad.besturingen().Getbesturing(QStringLiteral("deur1"), 1, 2));
    EXPECT_EQ(o.blad.besturingen().Getbesturing(QStringLiteral("deur1"), 0, 1)->Top(), 5000);
}

namespace
{
// One element of a design in an import case.
struct Deel {
    // An element name as the file stores it; a fitting carries its host's name and index in it.
    const char *naam;
    int k, index;
    qint16 left, top, breedte, hoogte;
    // Passed to voegToe as the control's picture; only the appliance entries set it.
    qint16 soort = 0; // an appliance's picture
};

void Bouw(Omgeving &o, const std::vector<Deel> &delen)
{
    for (const Deel &d : delen)
        o.voegToe(QLatin1String(d.naam), d.k, d.index, d.left, d.top, d.breedte, d.hoogte, 1200, 0, d.soort);
    // Run after all parts exist, so an attribute can find a door listed after it. Kinds 30 to 49
    // get their Ouder from the sheet.
    for (Element &e : o.p.Tabel.Slots())
        if (!e.isFree() && e.Onderdeel >= 30 && e.Onderdeel <= 49) o.blad.besturingen().ZoekOuder(e);
}

// A fitting's name without its host's control index: what an import may change of it.
QString ZonderHostIndex(const QString &naam)
{
    const QStringList delen = naam.split(QLatin1Char('_'));
    // "legplank_deur3_1" becomes "legplank_deur3". A name that does not split into three parts is
    // returned whole.
    return delen.size() == 3 ? delen[0] + QLatin1Char('_') + delen[1] : naam;
}

// Returns the first occupied slot of that kind and control index, or null. The pointer is only
// valid while the table is not changed.
const Element *MetBesturing(const Programma &p, int soort, int index)
{
    for (const Element &e : p.Tabel.Slots())
        if (!e.isFree() && e.Onderdeel == soort && e.Index == index) return &e;
    return nullptr;
}
} // namespace

TEST(OntwerpBestand, ImportKeepsEveryElementOnItsOwnControlAndHost)
{
    // A door of the same array as the imported one, lying where the imported one will lie, with a
    // shelf and a set of its own.
    const std::vector<Deel> deurMetPlank{{"deur3", 15, 0, 300, 300, 2700, 3000},
                                         {"legplank_deur3_0", 50, 0, 84, 900, 2500, 54},
                                         {"audiotv", 30, 0, 2000, 2400, 600, 500, 2}};
    // The file's door holds two shelves of the same kind, 0 and 1, and an appliance of another
    // picture.
    const std::vector<Deel> deurMetTweePlanken{{"deur3", 15, 0, 300, 300, 2700, 3000},
                                               {"legplank_deur3_0", 50, 0, 84, 500, 2500, 54},
                                               {"legplank_deur3_0", 50, 1, 84, 1500, 2500, 54},
                                               {"audiotv", 30, 0, 600, 1200, 1000, 600, 1}};
    struct Verwacht {
        const char *naam;
        int index;
    };
    struct Geval {
        const char *naam;
        std::vector<Deel> open, bestand;
        int keren;
        bool fittingsVoorHost; // the file lists the shelves before their door
        // The first import's elements by name and control index, in file order ({} to skip).
        std::vector<Verwacht> eersteImport;
    };
    // In "zelfde array" the file's door and shelves collide with index 0 already open. The door
    // moves to 1, and the shelves take the free shelf indices 1 and 2 under the name
    // "legplank_deur3_1".
    const std::vector<Geval> gevallen{
        {"zelfde array",
         deurMetPlank,
         deurMetTweePlanken,
         1,
         false,
         {{"deur3", 1}, {"legplank_deur3_1", 1}, {"legplank_deur3_1", 2}, {"audiotv", 1}}},
        {"glazen deur naast deur",
         deurMetPlank,
         {{"deur3g", 15, 0, 300, 300, 2700, 3000},
          {"legplank_deur3g_0", 50, 0, 84, 500, 2500, 54},
          {"audiotv", 30, 0, 600, 1200, 1000, 600, 1}},
         1,
         false,
         {{"deur3g", 1}, {"legplank_deur3g_1", 1}, {"audiotv", 1}}},
        // The shifted index is free: it is kept although a lower one is free too.
        {"verschoven index vrij",
         {{"deur3", 15, 1, 300, 300, 2700, 3000}},
         {{"deur3", 15, 1, 300, 300, 2700, 3000}, {"legplank_deur3_1", 50, 0, 84, 500, 2500, 54}},
         1,
         false,
         {{"deur3", 2}, {"legplank_deur3_2", 0}}},
        {"planken voor hun deur", deurMetPlank, deurMetTweePlanken, 1, true, {}},
        {"twee keer", deurMetPlank, deurMetTweePlanken, 2, false, {}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Omgeving bron;
        Bouw(bron, g.bestand);
        // Sorting by Top descending puts the shelf at 1500 first and the door at 300 last. The
        // reader then meets fittings before their host.
        if (g.fittingsVoorHost)
            bron.p.Tabel.SortElements(ElementTable::Sleutel::Top, ElementTable::Richting::Aflopend);
        const QByteArray bytes = bron.bytes();
        if (g.fittingsVoorHost) {
            ASSERT_EQ(bron.p.Tabel.Slots()[0].Onderdeel, 50);
        }

        Omgeving o;
        Bouw(o, g.open);
        const std::vector<Element> voor = Gebruikt(o.p);
        // Importing twice must add two groups and two full copies, each placed without clashing
        // with the first.
        for (int keer = 0; keer < g.keren; ++keer)
            ASSERT_TRUE(LeesOntwerpGegevens(o.blad, bytes, Leesmodus::Importeren));
        EXPECT_TRUE(o.meldingen.empty()) << o.meldingen.front().toStdString();
        ASSERT_EQ(o.p.Stijl.AantalGroepen, 1 + g.keren);

        // What was there is there as it was, on its own controls and hosts.
        const std::vector<Element> na = Gebruikt(o.p);
        // For example, "twee keer" opens 3 parts and imports 4 twice: 3 + 2 * 4 = 11.
        ASSERT_EQ(na.size(), voor.size() + g.keren * g.bestand.size());
        for (size_t i = 0; i < voor.size(); ++i)
            EXPECT_EQ(na[i], voor[i]) << voor[i].Naam.toStdString();

        // Each import brings every element of the file into its own group.
        const auto inhoud = [](const std::vector<Element> &l, int groep) {
            std::vector<std::tuple<QString, int, int, int>> uit;
            for (const Element &e : l)
                if (groep == 0 || e.Groep == groep)
                    uit.emplace_back(ZonderHostIndex(e.Naam), e.Left, e.Top, e.Hoogte);
            std::sort(uit.begin(), uit.end());
            return uit;
        };
        for (int groep = 2; groep <= 1 + g.keren; ++groep)
            EXPECT_EQ(inhoud(na, groep), inhoud(Gebruikt(bron.p), 0)) << "groep " << groep;

        // Only cases that give expected names check the exact indices of the first import's group.
        if (!g.eersteImport.empty()) {
            std::vector<std::pair<QString, int>> kreeg, wilde;
            for (const Element &e : na)
                if (e.Groep == 2) kreeg.emplace_back(e.Naam, e.Index);
            for (const Verwacht &v : g.eersteImport)
                wilde.emplace_back(QLatin1String(v.naam), v.index);
            std::sort(kreeg.begin(), kreeg.end());
            std::sort(wilde.begin(), wilde.end());
            EXPECT_EQ(kreeg, wilde);
        }

        // No two elements share a control; fittings hang in a front of their own group; attributes lie
        // on one.
        QSet<std::pair<int, int>> sleutels;
        QSet<const ElementControl *> besturingen;
        for (const Element &e : o.p.Tabel.Slots()) {
            if (e.isFree()) continue;
            const std::string wie =
                e.Naam.toStdString() + "/" + std::to_string(e.Index) + " groep " + std::to_string(e.Groep);
            // A kind and control index may only be used by one element across all groups.
            EXPECT_FALSE(sleutels.contains({e.Onderdeel, e.Index})) << wie;
            sleutels.insert({e.Onderdeel, e.Index});
            EXPECT_TRUE(o.p.Tabel.Bezet(e.Onderdeel, e.Index)) << wie;
            ElementControl *c = o.blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
            ASSERT_NE(c, nullptr) << wie;
            EXPECT_FALSE(besturingen.contains(c)) << wie;
            besturingen.insert(c);
            EXPECT_EQ(c->rect(), QRectF(e.Left, e.Top, e.Breedte, e.Hoogte)) << wie;
            // Fittings find their host among kind 15 by the index in their name. The host must be
            // in the same group and must be the control they hang in.
            if (e.Onderdeel >= 50 && e.Onderdeel <= 59) {
                const QStringList delen = e.Naam.split(QLatin1Char('_'));
                const Element *host = MetBesturing(o.p, 15, delen[2].toInt());
                ASSERT_NE(host, nullptr) << wie;
                EXPECT_EQ(host->Groep, e.Groep) << wie;
                EXPECT_EQ(c->container(),
                          o.blad.besturingen().Getbesturing(host->Naam, host->Index, host->Groep))
                    << wie;
            } else if (e.Onderdeel >= 30 && e.Onderdeel <= 49) {
                EXPECT_EQ(e.Ouder, QStringLiteral("deur3")) << wie;
                const Element *host = MetBesturing(o.p, 15, e.OuderIndex);
                ASSERT_NE(host, nullptr) << wie;
                EXPECT_EQ(host->Groep, e.Groep) << wie;
            }
        }
    }
}

TEST(OntwerpBestand, ATruncatedFileChangesNothingUnlessItEndsBetweenEntries)
{
    Omgeving bron;
    BouwVoorbeeld(bron);
    const QByteArray vol = bron.bytes();

    // Kept on the heap so it can be replaced by a fresh environment after a prefix that reads.
    auto doel = std::make_unique<Omgeving>();
    doel->voegToe(QStringLiteral("deur1"), 13, 0, 300, 5000, 1350, 1500);
    Momentopname voor(*doel);
    int heel = 0, afgebroken = 0;
    // Every prefix length from empty up to one byte short of the whole file.
    for (qsizetype n = 0; n < vol.size(); ++n) {
        doel->meldingen.clear();
        const bool gelezen = LeesOntwerpGegevens(doel->blad, vol.left(n), Leesmodus::Openen);
        if (!gelezen) {
            ++afgebroken;
            // A refused prefix gives exactly one message and must leave the door and everything
            // else as the snapshot holds them.
            ASSERT_EQ(doel->meldingen.size(), 1u) << n;
            ASSERT_TRUE(Momentopname(*doel) == voor) << n;
            continue;
        }
        // Only a file that ends right after an element entry is whole: it writes back to itself.
        ++heel;
        // A prefix that reads is whole: it gives no message and writes back to exactly those
        // bytes.
        ASSERT_TRUE(doel->meldingen.empty()) << n;
        ASSERT_EQ(doel->bytes(), vol.left(n)) << n;
        // The read replaced the open design, so the next prefix starts from a fresh environment
        // with the same door and a new snapshot.
        doel = std::make_unique<Omgeving>();
        doel->voegToe(QStringLiteral("deur1"), 13, 0, 300, 5000, 1350, 1500);
        voor = Momentopname(*doel);
    }
    // The count of prefixes that read equals the source's element count.
    EXPECT_EQ(heel, bron.p.Tabel.CountElements());
    EXPECT_GT(afgebroken, 1000);
}

TEST(OntwerpBestand, MalformedValuesGiveTheErrorBox)
{
    struct Geval {
        const char *naam;
        std::function<void(Bestandbouwer &)> staart;
        int code;
    };
    const std::vector<Geval> gevallen{
        {"tekst als index", [](Bestandbouwer &b) { b.Tekst("abc"); }, 13},
        {"onbekend type", [](Bestandbouwer &b) { b.Geheel(0).Tag(7); }, 458},
        {"te groot getal", [](Bestandbouwer &b) { b.Geheel(0).Geheel(0).Code("deur1").Getal(1e9); }, 6},
    };
    for (const Geval &g : gevallen) {
        Omgeving o;
        o.voegToe(QStringLiteral("deur1"), 13, 0, 300, 5000, 1350, 1500);
        const Momentopname voor(o);
        // The same head as elsewhere, so only the tail decides the failure.
        Bestandbouwer b = Kop32([](Bestandbouwer &k) { k.Leeg().Leeg().Leeg().Leeg().Leeg().Leeg(); });
        g.staart(b);
        EXPECT_FALSE(LeesOntwerpGegevens(o.blad, b.bytes, Leesmodus::Openen)) << g.naam;
        ASSERT_EQ(o.meldingen.size(), 1u) << g.naam;
        const QString &m = o.meldingen.front();
        EXPECT_TRUE(m.startsWith(
            QStringLiteral("Er heeft zich de volgende fout voorgedaan tijdens het laden van het meubel: ")))
            << g.naam;
        EXPECT_TRUE(m.contains(QStringLiteral("Hierbij hoort de volgende code: ") + QString::number(g.code)))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("U wordt vriendelijk verzocht deze fout te melden")));
        // The error box ends with the sheet's support address.
        EXPECT_TRUE(m.endsWith(o.blad.Supportadres()));
        // A failure inside the elements must not leave the entries already read in the table.
        EXPECT_TRUE(Momentopname(o) == voor) << g.naam;
    }
}

TEST(OntwerpBestand, ACrownPartWithoutItsFinishTakesTheDesignsFinish)
{
    Omgeving o;
    Bestandbouwer b = Kop32([](Bestandbouwer &k) { k.Leeg().Leeg().Leeg().Leeg().Leeg().Leeg(); });
    // "kop" followed by a number: the number is the entry's Left.
    b.Geheel(0).Geheel(0).Code("kop").Geheel(150).Geheel(100).Geheel(84).Geheel(3000).Leeg().Geheel(1);
    b.Code("0").Geheel(0).Leeg().Leeg().Leeg().Leeg().Leeg();
    // "kop" followed by a text: the two are joined again.
    b.Geheel(1).Geheel(0).Code("kop").Code("creme").Geheel(150).Geheel(16).Geheel(84).Geheel(3000).Leeg();
    b.Geheel(1).Code("0").Geheel(0).Leeg().Leeg().Leeg().Leeg().Leeg();
    ASSERT_TRUE(LeesOntwerpGegevens(o.blad, b.bytes, Leesmodus::Openen));
    EXPECT_TRUE(o.meldingen.empty());
    // Both entries read in file order into the first two slots.
    const Element eerste = o.p.Tabel.Slots()[0], tweede = o.p.Tabel.Slots()[1];
    // The first crown had no finish of its own, so it takes the design's "wasnaturel" and keeps
    // 150 and 100 as its place.
    EXPECT_EQ(eerste.Naam, QStringLiteral("kop_wasnaturel"));
    EXPECT_EQ(eerste.Left, 150);
    EXPECT_EQ(eerste.Top, 100);
    // Crown parts are kind 61.
    EXPECT_EQ(eerste.Onderdeel, 61);
    EXPECT_EQ(tweede.Naam, QStringLiteral("kop_creme"));
    EXPECT_EQ(tweede.Top, 16);
    // The crown's finish decides its colour: "creme" is index 1 whatever the design's finish.
    EXPECT_EQ(o.blad.besturingen().Getbesturing(tweede.Naam, 1, 1)->Kleur(), 1);
}

// "Geen beslag" is a choice of its own: the fresh control's hardware must not take its place when the
// design is opened again.
TEST(OntwerpBestand, AFrontWithoutHardwareComesBackWithoutHardware)
{
    struct Geval {
        const char *naam;
        int k;
        qint16 b, h;
    };
    const Geval gevallen[] = {{"deur3", 15, 2700, 1500}, {"lade1", 0, 1350, 504}, {"klep1", 6, 2055, 495}};
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString naam = QString::fromLatin1(g.naam);
        Omgeving bron;
        // Each front starts with hardware 9 set, so a 0 read back shows it was cleared rather than
        // never set.
        ElementControl *c = bron.voegToe(naam, g.k, 0, 300, 300, g.b, g.h, 1500, 9);
        ASSERT_NE(c, nullptr);
        bron.blad.Selecteer(c);
        bron.blad.ToonHandles();
        // The selected front takes hardware choice 10. The asserts below show that it leaves both
        // table and control with Beslag 0.
        bron.blad.opdrachten().Beslag(10);
        ASSERT_EQ(bron.p.Tabel.FindElement(naam, 0, false).Beslag, 0);
        ASSERT_EQ(c->Beslag(), 0);

        Omgeving doel;
        ASSERT_TRUE(LeesOntwerpGegevens(doel.blad, bron.bytes(), Leesmodus::Openen));
        EXPECT_EQ(doel.p.Tabel.FindElement(naam, 0, false).Beslag, 0);
        const ElementControl *terug = doel.blad.besturingen().Getbesturing(naam, 0, 1);
        ASSERT_NE(terug, nullptr);
        EXPECT_EQ(terug->Beslag(), 0);
        // Hardware 0 survives the write as well: the reopened design gives the same bytes.
        EXPECT_EQ(doel.bytes(), bron.bytes());
    }
}

namespace
{
// An open compartment 80 x 50 cm with the fittings of the given "Voeg aan onderdeel toe" buttons.
bool OpenvakMet(Omgeving &o, std::initializer_list<int> knoppen)
{
    ElementControl *vak = o.voegToe(QStringLiteral("openvak"), 5, 0, 300, 300, 2400, 1500);
    if (!vak) return false;
    // The buttons act on the selected control with handles shown, so both come before adding
    // fittings.
    o.blad.Selecteer(vak);
    o.blad.ToonHandles();
    for (int knop : knoppen)
        o.blad.interieur().VoegToe(knop);
    // Succeeds only if no fitting produced a message.
    return o.meldingen.empty();
}
} // namespace

// The limits a fitting takes from its host are not in the file; reading must find the same ones.
TEST(OntwerpBestand, FittingsComeBackWithTheLimitsTheirHostGaveThemAndNoCorrections)
{
    Omgeving bron;
    ASSERT_TRUE(OpenvakMet(bron, {3, 5, 4}));

    Omgeving doel;
    ASSERT_TRUE(LeesOntwerpGegevens(doel.blad, bron.bytes(), Leesmodus::Openen));
    for (const char *naam : {"schuifplank_openvak_0", "interieurlade_openvak_0", "tussenschot_openvak_0"}) {
        SCOPED_TRACE(naam);
        const Element voor = bron.p.Tabel.FindElement(QLatin1String(naam), 0, false);
        const Element na = doel.p.Tabel.FindElement(QLatin1String(naam), 0, false);
        ASSERT_FALSE(voor.isFree());
        ASSERT_FALSE(na.isFree());
        // A nonzero maximum shows the host really set limits; otherwise equal zeros on both sides
        // would prove nothing.
        EXPECT_GT(voor.MaxBreedte, 0.0);
        EXPECT_DOUBLE_EQ(na.MaxBreedte, voor.MaxBreedte);
        EXPECT_DOUBLE_EQ(na.MaxHoogte, voor.MaxHoogte);
        EXPECT_DOUBLE_EQ(na.MinBreedte, voor.MinBreedte);
        EXPECT_EQ(std::tie(na.BreedteCorrectie, na.HoogteCorrectie, na.DiepteCorrectie),
                  std::tie(voor.BreedteCorrectie, voor.HoogteCorrectie, voor.DiepteCorrectie));
        EXPECT_EQ(std::tie(na.MargeLinks, na.MargeRechts, na.MargeBoven, na.MargeOnder),
                  std::tie(voor.MargeLinks, voor.MargeRechts, voor.MargeBoven, voor.MargeOnder));
    }
}

// A partition the user raised onto a shelf is saved there and must not drop to the bottom on reading.
TEST(OntwerpBestand, ARaisedPartitionComesBackWhereItWasSaved)
{
    Omgeving bron;
    ASSERT_TRUE(OpenvakMet(bron, {4}));
    const QString naam = QStringLiteral("tussenschot_openvak_0");
    ElementControl *schot = bron.blad.besturingen().Getbesturing(naam, 0, 1);
    ASSERT_NE(schot, nullptr);
    // Control and table entry are both changed, so they agree on the raised place before the
    // design is written.
    schot->setHeight(600);
    schot->setTop(300);
    Element e = bron.p.Tabel.FindElement(naam, 0, false);
    e.Hoogte = 600;
    e.Top = 300;
    bron.p.Tabel.StoreElement(e, naam, 0, false);

    Omgeving doel;
    ASSERT_TRUE(LeesOntwerpGegevens(doel.blad, bron.bytes(), Leesmodus::Openen));
    const Element na = doel.p.Tabel.FindElement(naam, 0, false);
    EXPECT_EQ(na.Top, 300);
    EXPECT_EQ(na.Hoogte, 600);
    // The control stands at the saved place as well, not only the table entry.
    EXPECT_EQ(doel.blad.besturingen().Getbesturing(naam, 0, 1)->rect(), QRectF(e.Left, 300, e.Breedte, 600));
    // Written again, the raised partition gives the same bytes as the source.
    EXPECT_EQ(doel.bytes(), bron.bytes());
}

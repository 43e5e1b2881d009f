/*
 * Tests for reading and finding price lists. LeesPrijslijsttekst turns INI-like text into a
 * Prijslijst, or, on any bad line, into no list plus a message that names the file and the line.
 * LeesPrijslijst reads from disk and falls back to the file's date. ZoekPrijslijst picks the first
 * list that exists from the setting, the data folder and the program's folders. HuidigePrijslijst
 * follows the file named by the "Prijzen" setting and rereads it when it changes.
 */
#include "core/instellingen.h"
#include "costing/prijslijst.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Creates any missing parent folders first. Returns true only if the file opened and every byte
// was written. Truncate keeps a shorter rewrite from leaving the tail of the earlier text behind.
bool schrijf(const QString &pad, const QByteArray &inhoud)
{
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
}

TEST(PrijslijstTest, ReadsWhatAFactoryWritesByHand)
{
    // The text mixes what a hand-edited list can contain: leading bytes before a comment line
    // ending in CRLF, blank lines, both ";" and "#" comments, an indented key, blanks inside the
    // brackets and around "=", both decimal separators, and a repeated key.
    const QByteArray tekst = "\xEF\xBB\xBF; prijzen van de fabriek\r\n"
                             "\n"
                             "[Algemeen]\n"
                             "  Btw=21\n"
                             "# houtsoorten\n"
                             "[ Hout ]\n"
                             "Grenen = 12,50\n"
                             "Eiken=12.75\n"
                             "[Afwerking]\n"
                             "Eiken  Naturel = 1,1\n"
                             "[Beslag]\n"
                             "bronzen knop = 3\n"
                             "bronzen knop = 4\n";
    const Prijslijstuitkomst u = LeesPrijslijsttekst(tekst, QStringLiteral("prijzen.ini"));
    ASSERT_TRUE(u.Lijst.has_value()) << u.Fout.toStdString();
    const Prijslijst &l = *u.Lijst;
    EXPECT_DOUBLE_EQ(l.Bedrag("Algemeen", "Btw"), 21);
    EXPECT_DOUBLE_EQ(l.Bedrag("Hout", "Grenen"), 12.5) << "a decimal comma";
    EXPECT_DOUBLE_EQ(l.Bedrag("Hout", "Eiken"), 12.75) << "a decimal point";
    EXPECT_DOUBLE_EQ(l.Bedrag("hout", "GRENEN"), 12.5) << "names match whatever their case";
    // The stored name has two blanks between its words and the lookup has one, yet they match.
    EXPECT_DOUBLE_EQ(l.Factor("Afwerking", "Eiken Naturel"), 1.1) << "blanks inside a name count once";
    EXPECT_DOUBLE_EQ(l.Bedrag("Beslag", "bronzen knop"), 4) << "the last of two equal keys";
    EXPECT_DOUBLE_EQ(l.Bedrag("Hout", "Walnoot"), 0) << "a missing amount costs nothing";
    EXPECT_DOUBLE_EQ(l.Factor("Afwerking", "Walnoot Olie"), 1) << "a missing factor changes nothing";
    // Waarde gives an empty optional for a key that is not there, whereas Bedrag falls back to 0
    // and Factor falls back to 1.
    EXPECT_FALSE(l.Waarde("Kast", "Grenen").has_value());
}

// A list that cannot be read whole gives no list at all, and says which file and which line.
TEST(PrijslijstTest, AListWithOneBadLineIsRefusedNamingFileAndLine)
{
    // Each case holds the text, the 1-based line the message must name, and a phrase the message
    // must contain.
    struct Geval {
        const char *wat;
        QByteArray tekst;
        int regel;
        const char *noemt;
    };
    const Geval gevallen[] = {
        {"een woord waar een getal moet staan", "[Hout]\nGrenen = 10\nEiken = tien\n", 3,
         "\"tien\" is geen getal"},
        {"een leeg bedrag", "[Hout]\nGrenen =\n", 2, "geen getal"},
        {"duizendtallen en centen samen", "[Hout]\nGrenen = 1.234,50\n", 2, "geen getal"},
        {"een bedrag met eenheid", "[Hout]\nGrenen = 10 euro\n", 2, "geen getal"},
        {"een regel zonder =", "[Hout]\nGrenen 10\n", 2, "geen naam=waarde"},
        {"een regel die met = begint", "[Hout]\n= 10\n", 2, "geen naam=waarde"},
        {"een groep zonder ]", "[Hout\nGrenen = 10\n", 1, "geen groep"},
        {"een datum die er geen is", "[Algemeen]\nDatum = 31-02-2026\n", 2, "geen datum"},
        {"geen UTF-8", "[Afwerking]\nCr\xe8me Wit = 1\n", 2, "UTF-8"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        const Prijslijstuitkomst u = LeesPrijslijsttekst(g.tekst, QStringLiteral("/fabriek/prijzen.ini"));
        EXPECT_FALSE(u.Lijst.has_value());
        EXPECT_TRUE(u.Fout.contains(QStringLiteral("/fabriek/prijzen.ini"))) << u.Fout.toStdString();
        // The trailing space keeps "regel 1" from matching inside "regel 12".
        EXPECT_TRUE(u.Fout.contains(QStringLiteral("regel %1 ").arg(g.regel))) << u.Fout.toStdString();
        EXPECT_TRUE(u.Fout.contains(QString::fromUtf8(g.noemt))) << u.Fout.toStdString();
    }
}

TEST(PrijslijstTest, DateFromTheListElseFromTheFile)
{
    QTemporaryDir dir;
    const QString met = dir.filePath("met.ini"), zonder = dir.filePath("zonder.ini");
    ASSERT_TRUE(schrijf(met, "[Algemeen]\nDatum = 1-12-2026\n"));
    ASSERT_TRUE(schrijf(zonder, "[Algemeen]\nBtw = 21\n"));
    EXPECT_EQ(LeesPrijslijst(met).Lijst->Datum, QDate(2026, 12, 1));
    const Prijslijstuitkomst u = LeesPrijslijst(zonder);
    // The list has no Datum key, so the file's last-modified date is used. Pad records the path
    // that was read.
    EXPECT_EQ(u.Lijst->Datum, QFileInfo(zonder).lastModified().date());
    EXPECT_EQ(u.Lijst->Pad, zonder);
    // A file that does not exist gives no list and a message containing its path.
    const Prijslijstuitkomst weg = LeesPrijslijst(dir.filePath("weg.ini"));
    EXPECT_FALSE(weg.Lijst.has_value());
    EXPECT_TRUE(weg.Fout.contains(dir.filePath("weg.ini")));
}

// Each step adds a file of higher priority, and the result moves up to it: the shared folder
// beside usr/bin, then the program folder, then the data folder, then the setting.
TEST(PrijslijstTest, TheFirstListThatExistsInTheOrderOfSettingDataFolderAndProgram)
{
    QTemporaryDir dir;
    const QString ingesteld = dir.filePath("eigen/mijn.ini");
    const QString data = dir.filePath("data/Vorlundt/Hortelbrink");
    const QString programma = dir.filePath("usr/bin");
    const QString naast = dir.filePath("usr/bin/prijzen.ini");
    const QString gedeeld = dir.filePath("usr/share/hortelbrink/prijzen.ini");
    ASSERT_TRUE(schrijf(gedeeld, "[Hout]\n"));
    // The shared list is found through a path built from usr/bin with "..", which is why the
    // expected value goes through QDir::cleanPath.
    EXPECT_EQ(ZoekPrijslijst(ingesteld, data, programma), QDir::cleanPath(gedeeld));
    ASSERT_TRUE(schrijf(naast, "[Hout]\n"));
    EXPECT_EQ(ZoekPrijslijst(ingesteld, data, programma), naast);
    ASSERT_TRUE(schrijf(data + "/prijzen.ini", "[Hout]\n"));
    EXPECT_EQ(ZoekPrijslijst(ingesteld, data, programma), data + "/prijzen.ini");
    ASSERT_TRUE(schrijf(ingesteld, "[Hout]\n"));
    EXPECT_EQ(ZoekPrijslijst(ingesteld, data, programma), ingesteld);
    // A setting that names a folder or nothing that exists passes to the next.
    EXPECT_EQ(ZoekPrijslijst(dir.filePath("eigen"), data, programma), data + "/prijzen.ini");
    // When none of the places holds a list, the result is an empty string.
    EXPECT_EQ(ZoekPrijslijst(QString(), QString(), dir.filePath("nergens")), QString());
}

// The price follows every change of the design; the list itself is read again only when it changed.
TEST(PrijslijstTest, TheCurrentListIsReadAgainWhenTheFileChanges)
{
    QTemporaryDir dir;
    Instellingen instellingen(dir.filePath("h.ini"));
    const QString lijst = dir.filePath("prijzen.ini");
    ASSERT_TRUE(instellingen.Schrijf(QStringLiteral("Prijzen"), lijst));
    ASSERT_TRUE(schrijf(lijst, "[Hout]\nGrenen = 10\n"));
    // HuidigePrijslijst returns a reference, so the test checks this first result before it
    // rewrites the file.
    const Prijslijstuitkomst &eerst = HuidigePrijslijst(instellingen);
    ASSERT_TRUE(eerst.Lijst.has_value());
    EXPECT_DOUBLE_EQ(eerst.Lijst->Bedrag("Hout", "Grenen"), 10);
    ASSERT_TRUE(schrijf(lijst, "[Hout]\nGrenen = 12.5\n"));
    // The rewritten value is returned on the next call, with the setting unchanged.
    EXPECT_DOUBLE_EQ(HuidigePrijslijst(instellingen).Lijst->Bedrag("Hout", "Grenen"), 12.5);
    ASSERT_TRUE(schrijf(lijst, "[Hout]\nGrenen = twaalf\n"));
    EXPECT_FALSE(HuidigePrijslijst(instellingen).Lijst.has_value());
    EXPECT_TRUE(HuidigePrijslijst(instellingen).Fout.contains(QStringLiteral("regel 2")));
}

} // namespace

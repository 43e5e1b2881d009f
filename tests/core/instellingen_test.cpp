/*
 * Tests for the settings store and the error text builder. Values written through Instellingen are
 * read back by a fresh instance on the same file. Raw QSettings writes let the tests check the
 * store's reading rules and its connection defaults. Failed writes, whether refused by file
 * permissions or cut short by a size limit, must leave the values already on disk in place.
 */
#include "core/foutmelding.h"
#include "core/instellingen.h"
#include "echte_schrijffouten.h"
#include <QFile>
#include <QFileDevice>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The path's folders do not exist yet, so the first Schrijf has to create them. A key never
// written reads as an empty string.
TEST(InstellingenTest, ValuesRoundTripAndMissingReadsEmpty)
{
    QTemporaryDir dir;
    Instellingen s(dir.filePath("sub/map/h.ini"));
    EXPECT_EQ(s.Lees("Meubel1"), "");
    EXPECT_TRUE(s.Schrijf("Meubel1", "/home/an/kast.meu"));
    EXPECT_TRUE(s.Schrijf("Naam", "Anna"));
    // A second instance on the same path shows the values reached the file, not only the first
    // object's memory.
    Instellingen opnieuw(dir.filePath("sub/map/h.ini"));
    EXPECT_EQ(opnieuw.Lees("Meubel1"), "/home/an/kast.meu");
    EXPECT_EQ(opnieuw.Lees("Naam"), "Anna");
}

TEST(InstellingenTest, OnlyTextValuesAreReadAndTextStopsAtNul)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("h.ini");
    {
        // The raw QSettings lives in its own scope so that it writes the file when destroyed,
        // before Instellingen opens it.
        QSettings raw(pad, QSettings::IniFormat);
        raw.setValue("Hortelbrink/Map", QStringList{"a", "b"});
        raw.setValue("Hortelbrink/Naam", QString("Anna") + QChar(0) + "rest");
    }
    Instellingen s(pad);
    // A list value is not text, so Lees returns empty for it. For the text value, only the part
    // before the NUL character is returned.
    EXPECT_EQ(s.Lees("Map"), "");
    EXPECT_EQ(s.Lees("Naam"), "Anna");
}

TEST(InstellingenTest, FailedWriteKeepsOtherValues)
{
    // For root, permission bits do not block writing, so the refused write this test depends on
    // could not happen.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    QTemporaryDir dir;
    const QString pad = dir.filePath("h.ini");
    Instellingen s(pad);
    ASSERT_TRUE(s.Schrijf("Naam", "Anna"));
    // With the folder read-only and the file read-only, nothing new can be created beside the file
    // and the file cannot be rewritten, so Schrijf must report failure.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(pad, QFileDevice::ReadOwner);
    EXPECT_FALSE(s.Schrijf("Map", "/elders"));
    // Write permission goes back on the folder so that QTemporaryDir can delete its contents
    // afterwards.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Instellingen(pad).Lees("Naam"), "Anna");
}

TEST(InstellingenTest, AWriteStoppedHalfWayIsSaidOnceAndKeepsTheFile)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("h.ini");
    Instellingen s(pad);
    ASSERT_TRUE(s.Schrijf("Naam", "Anna"));
    // Twenty entries of roughly 60 bytes each push the file well past 512 bytes, so under the
    // limit any rewrite of the whole file is cut off partway.
    for (int i = 1; i <= 20; ++i)
        ASSERT_TRUE(s.Schrijf(QStringLiteral("Meubel%1").arg(i),
                              QStringLiteral("/home/an/ontwerpen/keuken/kast-met-laden-%1.meu").arg(i)));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray voor = f.readAll();
    f.close();
    QStringList gemeld;
    // bijSchrijffout receives the reason text on a failed write; collecting the reasons lets the
    // test count how often a failure is reported.
    s.bijSchrijffout = [&gemeld](const QString &reden) { gemeld << reden; };
    {
        // The kernel stops every write past 512 bytes, as a full disk would: the settings' own lock
        // file gets through, the settings themselves do not.
        Groottegrens grens(512);
        EXPECT_FALSE(s.Schrijf("Map", "/elders"));
        EXPECT_FALSE(s.Schrijf("Meubel2", "/home/an/tafel.meu"));
    }
    EXPECT_EQ(gemeld.size(), 1) << "said once a run";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is unchanged byte for byte, so a half-written version never replaced it.
    EXPECT_EQ(f.readAll(), voor);
    f.close();
    // Hidden is included so that a leftover temporary or lock file starting with a dot would also
    // show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"h.ini"});
    // The same instance writes successfully once the limit's scope has ended, and the value
    // written earlier is still there.
    EXPECT_TRUE(s.Schrijf("Map", "/nu")) << "with room again, writing works";
    EXPECT_EQ(Instellingen(pad).Lees("Map"), "/nu");
    EXPECT_EQ(Instellingen(pad).Lees("Naam"), "Anna");
}

TEST(InstellingenTest, ConnectionValuesHaveDefaultsAndCanBeOverridden)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("h.ini");
    Instellingen s(pad);
    // Nothing has been written yet, so this non-empty value must come from a built-in default.
    EXPECT_FALSE(s.Verbinding(Verbindingen::Supportadres).isEmpty());
    {
        QSettings raw(pad, QSettings::IniFormat);
        raw.setValue("Verbindingen/Relay", "127.0.0.1");
    }
    // The override is written after s was built, and s still reads it, without a new instance
    // being created.
    EXPECT_EQ(s.Verbinding(Verbindingen::Relay), "127.0.0.1");
}

TEST(FoutmeldingTest, ComposesActionErrorCodeAndSupportAddress)
{
    // The error's second field does not appear in the result: only the action, the description,
    // the code and the address do, separated by blank lines.
    const QString tekst =
        Foutmelding("Er heeft zich de volgende fout voorgedaan tijdens het laden van een onderdeel: ",
                    Fout{91, "Form1", "Objectvariabele niet ingesteld"}, "hulp@example.nl");
    EXPECT_EQ(tekst,
              "Er heeft zich de volgende fout voorgedaan tijdens het laden van een onderdeel: "
              "Objectvariabele niet ingesteld\n\nHierbij hoort de volgende code: 91\n\n"
              "U wordt vriendleijk verzocht deze fout te melden bij de maker van het programma via het "
              "volgende e-mail adres: hulp@example.nl");
}

} // namespace

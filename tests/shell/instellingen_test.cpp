/*
 * Tests Instellingen, which keeps text values in an ini file under a "Hortelbrink" group, and the
 * composed error message. A value written by one object is read by a new object on the same path,
 * and missing parent folders are created. Values that are not text read as empty, and text ends at
 * a NUL. A failed write leaves the stored values as they were. Connection values have defaults
 * that a "Verbindingen" group in the file overrides.
 */
#include "core/foutmelding.h"
#include "core/instellingen.h"
#include <QFile>
#include <QFileDevice>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(InstellingenTest, ValuesRoundTripAndMissingReadsEmpty)
{
    QTemporaryDir dir;
    // The folders "sub/map" do not exist; the write must create them.
    Instellingen s(dir.filePath("sub/map/h.ini"));
    EXPECT_EQ(s.Lees("Meubel1"), "");
    EXPECT_TRUE(s.Schrijf("Meubel1", "/home/an/kast.meu"));
    EXPECT_TRUE(s.Schrijf("Naam", "Anna"));
    Instellingen opnieuw(dir.filePath("sub/map/h.ini"));
    EXPECT_EQ(opnieuw.Lees("Meubel1"), "/home/an/kast.meu");
    EXPECT_EQ(opnieuw.Lees("Naam"), "Anna");
}

TEST(InstellingenTest, OnlyTextValuesAreReadAndTextStopsAtNul)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("h.ini");
    {
        // Written directly with QSettings into the group that Instellingen reads: a list, and a
        // string with a NUL inside.
        QSettings raw(pad, QSettings::IniFormat);
        raw.setValue("Hortelbrink/Map", QStringList{"a", "b"});
        raw.setValue("Hortelbrink/Naam", QString("Anna") + QChar(0) + "rest");
    }
    Instellingen s(pad);
    EXPECT_EQ(s.Lees("Map"), "");
    EXPECT_EQ(s.Lees("Naam"), "Anna");
}

TEST(InstellingenTest, FailedWriteKeepsOtherValues)
{
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    QTemporaryDir dir;
    const QString pad = dir.filePath("h.ini");
    Instellingen s(pad);
    ASSERT_TRUE(s.Schrijf("Naam", "Anna"));
    // The folder is made read-and-enter only and the file read-only, so the write must fail.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(pad, QFileDevice::ReadOwner);
    EXPECT_FALSE(s.Schrijf("Map", "/elders"));
    // Write permission comes back before reading, so the temporary folder can also be removed.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Instellingen(pad).Lees("Naam"), "Anna");
}

TEST(InstellingenTest, ConnectionValuesHaveDefaultsAndCanBeOverridden)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath("h.ini");
    Instellingen s(pad);
    EXPECT_FALSE(s.Verbinding(Verbindingen::Supportadres).isEmpty());
    {
        QSettings raw(pad, QSettings::IniFormat);
        raw.setValue("Verbindingen/Relay", "127.0.0.1");
    }
    // s was made before the override was written, yet it reads the new value, so connection values
    // are read when asked for.
    EXPECT_EQ(s.Verbinding(Verbindingen::Relay), "127.0.0.1");
}

TEST(FoutmeldingTest, ComposesActionErrorCodeAndSupportAddress)
{
    // The result is the action text followed by the message, then a blank line, the code line,
    // another blank line and the support line with the given address. The Fout's second field does
    // not appear in the text.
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

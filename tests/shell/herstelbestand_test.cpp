// The recovery file: written whole, read back, refused when damaged; the autosave interval setting.
#include "shell/herstelbestand.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The design is 20 bytes given with an explicit length, because it starts with a NUL byte that
// would otherwise end it at once. It also holds newlines, so reading must not go by lines inside
// the design.
Herstelgegevens Voorbeeld()
{
    return {QStringLiteral("kast"), QStringLiteral("/home/x/kast.meu"),
            QDateTime(QDate(2026, 3, 4), QTime(14, 5, 0)), QByteArray("\x00\x01ontwerp\nmet regels\n", 20),
            true};
}

TEST(Herstelbestand, WrittenAndReadBackWholeInAFolderMadeForIt)
{
    QTemporaryDir dir;
    // The folder does not exist yet; writing creates it.
    Herstelbestand bestand = Herstelbestand::Nieuw(dir.filePath(QStringLiteral("nog/niet/er")));
    EXPECT_FALSE(bestand.Bestaat());
    // Reading a file that does not exist gives no data.
    EXPECT_FALSE(bestand.Lees());
    ASSERT_TRUE(bestand.Schrijf(Voorbeeld()));
    const std::optional<Herstelgegevens> terug = bestand.Lees();
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->Ontwerpnaam, Voorbeeld().Ontwerpnaam);
    EXPECT_EQ(terug->Ontwerppad, Voorbeeld().Ontwerppad);
    EXPECT_EQ(terug->Tijd, Voorbeeld().Tijd);
    // The design's bytes, NUL and newlines included, come back unchanged.
    EXPECT_EQ(terug->Ontwerp, Voorbeeld().Ontwerp);
    EXPECT_TRUE(terug->Onderhanden);
    // Nothing but the file itself is left in the folder (no temporary file of the save).
    EXPECT_EQ(QDir(QFileInfo(bestand.pad()).absolutePath()).entryList(QDir::Files).size(), 1);
    bestand.Verwijder();
    EXPECT_FALSE(bestand.Bestaat());
}

TEST(Herstelbestand, AFileOfTheFirstKindIsReadAsACabinetBeingAltered)
{
    QTemporaryDir dir;
    Herstelbestand bestand(dir.filePath(QStringLiteral("herstel.meu.herstel")));
    QFile f(bestand.pad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A version-1 header is followed by name, path, time and design, with no flag line. Such a
    // file reads with Onderhanden false.
    f.write("HORTELBRINK-HERSTEL 1\nkast\n/home/x/kast.meu\n2026-03-04T14:05:00\nontwerp");
    f.close();
    const std::optional<Herstelgegevens> terug = bestand.Lees();
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->Ontwerpnaam, QStringLiteral("kast"));
    EXPECT_EQ(terug->Ontwerp, QByteArray("ontwerp"));
    EXPECT_FALSE(terug->Onderhanden);
}

TEST(Herstelbestand, EachProgramHasItsOwnAndOnlyUnheldFilesAreLeftBehind)
{
    QTemporaryDir dir;
    // Two files made in one folder get different paths.
    Herstelbestand eerste = Herstelbestand::Nieuw(dir.path()), tweede = Herstelbestand::Nieuw(dir.path());
    EXPECT_NE(eerste.pad(), tweede.pad());
    // A claim holds the file; held files are not listed by Achtergelaten.
    ASSERT_TRUE(eerste.Claim());
    ASSERT_TRUE(tweede.Claim());
    ASSERT_TRUE(eerste.Schrijf(Voorbeeld()));
    ASSERT_TRUE(tweede.Schrijf(Voorbeeld()));
    EXPECT_TRUE(Herstelbestand::Achtergelaten(dir.path()).isEmpty()) << "both programs still run";
    Herstelbestand anders(eerste.pad());
    EXPECT_FALSE(anders.Claim()) << "a held file is not taken";
    // Replacing the object drops its hold, while the file on disk stays.
    eerste = Herstelbestand(QString()); // the first program is gone, its file stays
    EXPECT_EQ(Herstelbestand::Achtergelaten(dir.path()), QStringList{anders.pad()});
    EXPECT_TRUE(anders.Claim());
    // ZetApart moves the file to the returned path. It is then gone from its own path and is not
    // offered again.
    const QString apart = anders.ZetApart();
    EXPECT_TRUE(QFile::exists(apart));
    EXPECT_FALSE(anders.Bestaat());
    EXPECT_TRUE(Herstelbestand::Achtergelaten(dir.path()).isEmpty()) << "a file set aside is never offered";
}

TEST(Herstelbestand, ADamagedFileIsNoRecovery)
{
    QTemporaryDir dir;
    Herstelbestand bestand = Herstelbestand::Nieuw(dir.path());
    ASSERT_TRUE(bestand.Schrijf(Voorbeeld()));
    QFile f(bestand.pad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray goed = f.readAll();
    f.close();
    // kop is the length of the header line with its newline, so mid(kop) is what follows the
    // header. The design starts with the bytes 0 and 1, so cutting at them leaves the lines
    // without a design.
    const qsizetype kop = goed.indexOf('\n') + 1;
    const struct {
        const char *wat;
        QByteArray inhoud;
    } gevallen[] = {
        {"empty", QByteArray()},
        {"a design file, not a recovery file", goed.mid(kop)},
        {"cut inside the name lines", goed.left(kop + 6)},
        {"no design after the lines", goed.left(goed.indexOf(QByteArray("\x00\x01", 2)))},
        {"a time that is none", QByteArray(goed).replace("2026-03-04T14:05:00", "gisteren om vier")},
    };
    // Each case overwrites the file with damaged bytes, and reading it must give no data.
    for (const auto &g : gevallen) {
        QFile uit(bestand.pad());
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly | QIODevice::Truncate));
        uit.write(g.inhoud);
        uit.close();
        EXPECT_FALSE(bestand.Lees()) << g.wat;
    }
}

TEST(Herstelbestand, TheQuestionNamesTheDesignAndItsTime)
{
    // The question quotes the design's name and gives its time with a Dutch month name. Without a
    // name, it speaks of a design not yet saved.
    const QString vraag = Herstelvraag(Voorbeeld());
    EXPECT_TRUE(vraag.contains(QStringLiteral("\"kast\""))) << vraag.toStdString();
    EXPECT_TRUE(vraag.contains(QStringLiteral("4 maart 2026 om 14:05"))) << vraag.toStdString();
    Herstelgegevens naamloos = Voorbeeld();
    naamloos.Ontwerpnaam.clear();
    EXPECT_TRUE(Herstelvraag(naamloos).contains(QStringLiteral("nog niet opgeslagen meubel")));
}

TEST(Herstelbestand, IntervalSetting)
{
    // Only a whole positive number, with surrounding spaces trimmed, is taken; " 1 " gives 1.
    // Empty, zero, negative, fractional and non-numeric text fall back to 60.
    const std::pair<const char *, int> gevallen[] = {{"", 60},  {"60", 60}, {"5", 5},     {" 1 ", 1},
                                                     {"0", 60}, {"-3", 60}, {"tien", 60}, {"2.5", 60}};
    for (const auto &[tekst, seconden] : gevallen)
        EXPECT_EQ(Herstelinterval(QString::fromLatin1(tekst)), seconden) << tekst;
}

} // namespace

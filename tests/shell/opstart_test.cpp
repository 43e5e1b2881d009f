#include "core/instellingen.h"
#include "shell/opstart.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(OpstartTest, CommandLineQuotesAndDesignName)
{
    struct Case {
        QStringList arguments;
        QString regel; // after the quote rule
        QString naam;  // design name from that path
    };
    const Case cases[] = {
        {{"hortelbrink", "\"C:\\Ontwerpen\\kast.meu\""}, "C:\\Ontwerpen\\kast.meu", "kast"},
        // Only a leading quote: it goes, the rest stays as it was.
        {{"hortelbrink", "\"C:\\Ontwerpen\\kast.meu"}, "C:\\Ontwerpen\\kast.meu", "kast"},
        // A quoted path with blanks arrives as several arguments and is joined again.
        {{"hortelbrink", "\"/home/an/Mijn", "ontwerpen/hoekkast.meu\""},
         "/home/an/Mijn ontwerpen/hoekkast.meu",
         "hoekkast"},
        {{"hortelbrink", "/home/an/kast.meu"}, "/home/an/kast.meu", "kast"},
        // The first part holding ".meu" wins, even when a folder has it.
        {{"hortelbrink", "D:\\oud.meubels\\kast.meu"}, "D:\\oud.meubels\\kast.meu", "oud.meu"},
        // An empty part before any ".meu" gives the part before it, cut by four.
        {{"hortelbrink", "C:\\Ontwerpen\\\\kast.meu"}, "C:\\Ontwerpen\\\\kast.meu", "Ontwe"},
        {{"hortelbrink"}, "", ""},
    };
    for (const Case &c : cases) {
        const QString regel = ZonderAanhalingstekens(Opdrachtregel(c.arguments));
        EXPECT_EQ(regel, c.regel) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(OntwerpnaamUitPad(regel), c.naam) << regel.toStdString();
    }
}

TEST(OpstartTest, PathWithoutDesignFileGivesTheFileName)
{
    EXPECT_EQ(OntwerpnaamUitPad("/home/an/kast.txt"), "kast");
    EXPECT_EQ(OntwerpnaamUitPad("kast"), "kast");
}

class OntwerpmapTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    QString programmamap() const { return dir.filePath("programma"); }
    Instellingen instellingen{dir.filePath("instellingen.ini")};
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(programmamap())); }
};

TEST_F(OntwerpmapTest, WithoutSampleDesignsTheDocumentsFolderIsChosenNotTheProgramFolder)
{
    const QString documenten = dir.filePath("Documenten");
    // An empty "Meubelen" folder and no "Meubelen" folder at all.
    for (bool metLegeMeubelenmap : {true, false}) {
        Instellingen leeg(dir.filePath(metLegeMeubelenmap ? "a.ini" : "b.ini"));
        if (metLegeMeubelenmap)
            ASSERT_TRUE(QDir().mkpath(programmamap() + "/Meubelen"));
        else
            ASSERT_TRUE(QDir(programmamap() + "/Meubelen").removeRecursively());
        EXPECT_EQ(BepaalOntwerpmap(leeg, programmamap(), documenten), documenten);
        EXPECT_EQ(leeg.Lees("Map"), documenten);
    }
}

TEST_F(OntwerpmapTest, DocumentsFolderIsTheUsersDocumentsOrElseHome)
{
    const QByteArray oudHome = qgetenv("HOME");
    const QByteArray oudConfig = qgetenv("XDG_CONFIG_HOME");
    const QString home = dir.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    // A home without a documents folder: home itself, never a folder that is not there.
    EXPECT_EQ(Documentenmap(), home);
    ASSERT_TRUE(QDir().mkpath(home + "/Documents"));
    EXPECT_EQ(Documentenmap(), home + "/Documents");
    qputenv("HOME", oudHome);
    if (oudConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oudConfig);
}

TEST_F(OntwerpmapTest, MeubelenFolderWithAFileIsChosen)
{
    ASSERT_TRUE(QDir().mkpath(programmamap() + "/Meubelen"));
    QFile f(programmamap() + "/Meubelen/voorbeeld.meu");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(BepaalOntwerpmap(instellingen, programmamap()), programmamap() + "/Meubelen");
    EXPECT_EQ(instellingen.Lees("Map"), programmamap() + "/Meubelen");
}

TEST_F(OntwerpmapTest, StoredFolderIsKept)
{
    instellingen.Schrijf("Map", "/srv/ontwerpen");
    EXPECT_EQ(BepaalOntwerpmap(instellingen, programmamap()), "/srv/ontwerpen");
}

TEST_F(OntwerpmapTest, NameIsWrittenOnlyWhenEmpty)
{
    VulNaamIn(instellingen, "");
    EXPECT_EQ(instellingen.Lees("Naam"), "");
    VulNaamIn(instellingen, "Anna de Vries");
    EXPECT_EQ(instellingen.Lees("Naam"), "Anna de Vries");
    VulNaamIn(instellingen, "Iemand Anders");
    EXPECT_EQ(instellingen.Lees("Naam"), "Anna de Vries");
}

} // namespace

TEST(HelpbestandTest, FoundBesideTheProgramOrWhereItIsInstalled)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath("usr/bin");
    const QString naast = bin + "/Hortelbrink.html";
    const QString geinstalleerd = dir.filePath("usr/share/hortelbrink/Hortelbrink.html");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("usr/share/hortelbrink")));
    const auto maak = [](const QString &pad) {
        QFile f(pad);
        return f.open(QIODevice::WriteOnly) && f.write("<html/>") > 0;
    };
    // Neither there: the message names the place beside the program.
    EXPECT_EQ(Helpbestand(bin), naast);
    ASSERT_TRUE(maak(geinstalleerd));
    EXPECT_EQ(Helpbestand(bin), geinstalleerd);
    // A build folder's own copy wins over an installed one.
    ASSERT_TRUE(maak(naast));
    EXPECT_EQ(Helpbestand(bin), naast);
}

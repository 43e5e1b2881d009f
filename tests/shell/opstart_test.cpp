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

TEST_F(OntwerpmapTest, EmptyMeubelenFolderFallsBackToTheProgramFolder)
{
    ASSERT_TRUE(QDir().mkpath(programmamap() + "/Meubelen"));
    EXPECT_EQ(BepaalOntwerpmap(instellingen, programmamap()), programmamap());
    EXPECT_EQ(instellingen.Lees("Map"), programmamap());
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

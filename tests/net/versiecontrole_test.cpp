#include "lokale_webserver.h"
#include "net/versiecontrole.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <list>

namespace
{
const Programmaversie kDraaiend{3, 4, 5};
const QString kLaatste = QStringLiteral("U heeft al de laatste versie geinstalleerd.");

QString Nieuwer(const QString &versietekst)
{
    return QStringLiteral("U heeft nu versie 3.4.5 draaien.\nVersie ") + versietekst +
           QStringLiteral(
               " is nu echter beschikbaar om te downloaden.\n\nGa naar onze site om deze te downloaden.");
}
} // namespace

TEST(Versiebericht, ComparesTheFirstThreePartsOfTheTextBeforeTheLastByte)
{
    struct Geval {
        const char *gelezen;
        QString verwacht;
    };
    const Geval gevallen[] = {
        {"3.4.5\n", kLaatste},
        {"3.4.5\r", kLaatste},
        // A server that ends its lines with CR LF leaves the CR on the revision.
        {"3.4.5\r\n", kLaatste},
        {"3.4.5.9\n", kLaatste},
        // Without the line end the last digit is lost.
        {"3.4.5", Nieuwer("3.4.")},
        {"3.4.6\n", Nieuwer("3.4.6")},
        {"2.4.5\n", Nieuwer("2.4.5")},
        {"3.5.5\n", Nieuwer("3.5.5")},
        {"3.4.x5\n", Nieuwer("3.4.x5")},
        // Fewer than three parts: whatever came is shown, nothing is compared past the end.
        {"3.4\n", Nieuwer("3.4")},
        {"7\n", Nieuwer("7")},
        {"<html>niet gevonden</html>\n", Nieuwer("<html>niet gevonden</html>")},
        // Nothing, or only a line end: nothing to say.
        {"", QString()},
        {"\n", QString()},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(Versiebericht(QByteArray(g.gelezen), kDraaiend), g.verwacht) << g.gelezen;
}

TEST(Versieadres, PutsTheBrandsFolderOnTheMakersHost)
{
    EXPECT_EQ(Versieadres(QStringLiteral("127.0.0.1:8123"), QStringLiteral("tornavelde")),
              QUrl(QStringLiteral("http://127.0.0.1:8123/hortelbrink/tornavelde/versie.txt")));
}

TEST(Programmaversie, IsTheBuildsVersionWithARevision)
{
    const Programmaversie v = Programmaversie::Huidig();
    EXPECT_EQ(v.Tekst(), QStringLiteral("%1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Revision));
    EXPECT_GE(v.Major + v.Minor + v.Revision, 1) << "a build without a version";
}

// A check run against a server; the messages it sent and whether it ended.
class VersiecontroleTest : public ::testing::Test
{
  protected:
    Versiecontrole controle;
    QStringList berichten;
    int klaar = 0;
    QElapsedTimer duur;

    void SetUp() override
    {
        QObject::connect(&controle, &Versiecontrole::Bericht, [this](const QString &t) { berichten << t; });
        QObject::connect(&controle, &Versiecontrole::Klaar, [this] { ++klaar; });
    }

    // Starts a check and waits for its end, at most `wachten` ms; returns whether it ended.
    bool Controleer(const QString &host, int wachten = 8000)
    {
        berichten.clear();
        klaar = 0;
        duur.start();
        controle.Start(Versieadres(host, QStringLiteral("tornavelde")), kDraaiend,
                       QStringLiteral("Hortelbrink"));
        // The check never holds the caller: it is still running when Start returns.
        EXPECT_TRUE(controle.Bezig());
        return QTest::qWaitFor([this] { return klaar > 0; }, wachten);
    }
};

TEST_F(VersiecontroleTest, ReadsTheVersionFileFromARealServer)
{
    LokaleWebserver server;
    ASSERT_TRUE(server.Start());
    struct Geval {
        QByteArray inhoud;
        QString verwacht;
    };
    const Geval gevallen[] = {
        {"3.4.5\n", kLaatste},
        {"3.4.5", Nieuwer("3.4.")},
        {"3.5.0\n", Nieuwer("3.5.0")},
        {"3.4\n", Nieuwer("3.4")},
        {"", QString()},
    };
    // One check object for all: each check asks the server again, never a copy of the last answer.
    for (const Geval &g : gevallen) {
        ASSERT_TRUE(server.Zet(QStringLiteral("hortelbrink/tornavelde/versie.txt"), g.inhoud));
        ASSERT_TRUE(Controleer(server.Host())) << g.inhoud.constData();
        EXPECT_EQ(klaar, 1);
        if (g.verwacht.isEmpty())
            EXPECT_TRUE(berichten.isEmpty()) << g.inhoud.constData();
        else
            EXPECT_EQ(berichten, QStringList{g.verwacht}) << g.inhoud.constData();
    }
}

TEST_F(VersiecontroleTest, ReadsAtMost2048BytesOfALongReply)
{
    LokaleWebserver server;
    ASSERT_TRUE(server.Start());
    QByteArray lang = "3.4.6";
    lang += QByteArray(100000, 'x');
    ASSERT_TRUE(server.Zet(QStringLiteral("hortelbrink/tornavelde/versie.txt"), lang));
    ASSERT_TRUE(Controleer(server.Host()));
    ASSERT_EQ(berichten.size(), 1);
    // 2048 bytes read, the last one dropped.
    EXPECT_EQ(berichten[0], Nieuwer(QString::fromLatin1(lang.left(2047))));
}

TEST_F(VersiecontroleTest, AnErrorPageOfTheServerEndsSilently)
{
    // No version file on the server: it answers 404 with an HTML page, which is no version.
    LokaleWebserver server;
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Controleer(server.Host()));
    EXPECT_TRUE(berichten.isEmpty()) << berichten.value(0).toStdString();
}

TEST_F(VersiecontroleTest, ARefusedConnectionEndsSilently)
{
    const quint16 poort = LokaleWebserver::VrijePoort();
    ASSERT_NE(poort, 0);
    ASSERT_TRUE(Controleer(QStringLiteral("127.0.0.1:%1").arg(poort)));
    EXPECT_TRUE(berichten.isEmpty());
    EXPECT_LT(duur.elapsed(), Versiecontrole::Tijdslimiet);
}

TEST_F(VersiecontroleTest, AServerThatNeverAnswersIsGivenUpSilentlyAfterTheTimeLimit)
{
    // Takes the connection and the request, and says nothing.
    QTcpServer stil;
    ASSERT_TRUE(stil.listen(QHostAddress::LocalHost, 0));
    std::list<QTcpSocket *> verbindingen;
    QObject::connect(&stil, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = stil.nextPendingConnection())
            verbindingen.push_back(s);
    });
    ASSERT_TRUE(Controleer(QStringLiteral("127.0.0.1:%1").arg(stil.serverPort()),
                           Versiecontrole::Tijdslimiet + 5000));
    EXPECT_TRUE(berichten.isEmpty());
    EXPECT_FALSE(verbindingen.empty()) << "the check never reached the server";
    EXPECT_GE(duur.elapsed(), Versiecontrole::Tijdslimiet - 500);
    EXPECT_FALSE(controle.Bezig());
}

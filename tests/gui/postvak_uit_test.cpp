// Requests kept for later: the question after a failure that may pass, the bottom panel's line, and the
// window "Postvak uit" with its buttons, in the real program against real SMTP servers on the loopback.
#include "../net/smtp_proefserver.h"
#include "hoofdvenster_fixture.h"
#include "net/offerteaanvraag.h"
#include "net/postbode.h"
#include "net/postvak.h"
#include "net/ui/form5.h"
#include "net/ui/postvak_venster.h"
#include "shell/ui/postvak_binding.h"
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

namespace
{
// Runs the event loop until klaar() holds or ms have passed; whether it holds.
bool WachtTot(const std::function<bool()> &klaar, int ms)
{
    // Polls every 10 ms. klaar() is asked once more after the loop, so a condition that came true
    // just as the time ran out still counts as met.
    QElapsedTimer klok;
    klok.start();
    while (!klaar() && klok.elapsed() < ms)
        QTest::qWait(10);
    return klaar();
}

// Object names of the quote window's six input fields, in the same order as the values
// VerstuurNaarNiemand writes into them; the two lists are paired by index.
const char *const kVelden[6] = {"txtNaam", "txtAdres", "txtPostcode", "txtPlaats", "txtTelefoon", "txtEmail"};

class PostvakUitTest : public HoofdvensterTest
{
  protected:
    void ZetRelay(const QString &relay)
    {
        // Written straight into the program's own settings file, and sync() flushes it before the
        // QSettings is destroyed, so the value is on disk by the time this returns.
        QSettings s(programma->instellingen().path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Verbindingen/Relay"), relay);
        s.sync();
    }

    // The outbox folder as the program's settings give it. Every Postvak in these tests is opened
    // fresh on this path, so it sees whatever the program wrote there.
    QString Map() { return Postvakmap(programma->instellingen()); }

    Postvakbinding *Binding()
    {
        // Bound a moment after start-up.
        WachtTot([&] { return venster->findChild<Postvakbinding *>() != nullptr; }, 5000);
        // Still nullptr if nothing was bound within the 5 seconds; callers assert on it.
        return venster->findChild<Postvakbinding *>();
    }

    // The request sent through the quote window to a relay nobody listens on, the question answered.
    std::unique_ptr<Form5> VerstuurNaarNiemand(QMessageBox::StandardButton antwoord)
    {
        QTcpServer vrij;
        // Port 0 lets the system pick a free port. Closing the server right after leaves nothing
        // listening there, so the send is refused.
        vrij.listen(QHostAddress::LocalHost, 0);
        ZetRelay(QStringLiteral("127.0.0.1:%1").arg(vrij.serverPort()));
        vrij.close();
        // Opened in quote mode on the fixture's sheet, as a child of the main window.
        auto f = std::make_unique<Form5>(*programma, Vensterstanden::Offerte, &blad(), venster.get());
        f->show();
        const QStringList goed = {"Jan Jansen", "Dorpsstraat 1", "1234 AB",
                                  "Ergens",     "012-3456789",   "jan@voorbeeld.nl"};
        for (int i = 0; i < 6; ++i)
            f->veld(kVelden[i])->setText(goed[i]);
        // Earlier boxes are forgotten and the next question gets antwoord, so shownTexts()
        // afterwards holds only what this send asked and said.
        MessageBox::clearShown();
        MessageBox::setNextAnswer(antwoord);
        // The tests read the boxes as soon as this returns, so the failed attempt and its question
        // both happen inside Verstuur.
        f->Verstuur();
        return f;
    }

    Postvakbericht Bericht(const QString &ontwerp, int minutenGeleden)
    {
        Postvakbericht b;
        // Backdated by whole minutes: minutenGeleden 30 gives a creation time 1800 seconds before
        // now, which makes one request older than another.
        b.Aangemaakt = QDateTime::currentDateTimeUtc().addSecs(-60 * minutenGeleden);
        b.MessageID = NieuwMessageID(QStringLiteral("jan@voorbeeld.nl"), b.Aangemaakt);
        b.Van = QStringLiteral("jan@voorbeeld.nl");
        b.Aan = QStringLiteral("tornavelde@tornavelde.nl");
        b.Ontwerpnaam = ontwerp;
        b.LaatstePoging = b.Aangemaakt;
        b.Reden = Redentekst(SendMail::Oorzaak::Geweigerd);
        // The subject comes from the design name, then a blank line and the text; a test compares
        // what the SMTP server received with exactly these bytes.
        b.Bericht = "Subject: " + ontwerp.toLatin1() + "\r\n\r\nTekst\r\n\r\n";
        // An empty string back from Bewaar means the request was written.
        EXPECT_EQ(Postvak(Map()).Bewaar(b), QString());
        return b;
    }
};
} // namespace

TEST_F(PostvakUitTest, LaterVersturenKeepsTheRequestAndTheBottomPanelSaysSo)
{
    Postvakbinding *binding = Binding();
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(panel->lblPostvak()->text(), QString());
    programma->Ontwerpnaam = QStringLiteral("wandkast.meu");
    auto f = VerstuurNaarNiemand(QMessageBox::Yes);
    // First the question that names the reason, then the notice that the request was kept.
    ASSERT_EQ(MessageBox::shownTexts().size(), 2u);
    EXPECT_EQ(MessageBox::shownTexts()[0], Latervraag(Redentekst(SendMail::Oorzaak::Geweigerd)));
    EXPECT_TRUE(MessageBox::shownTexts()[1].startsWith(QStringLiteral("De prijsaanvraag is bewaard")));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const QStringList paden = Postvak(Map()).Paden();
    ASSERT_EQ(paden.size(), 1);
    const auto b = Postvak::Lees(paden[0]);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->Ontwerpnaam, QStringLiteral("wandkast.meu"));
    // The design goes as a uuencoded attachment under a fixed name, whatever the design is called.
    EXPECT_TRUE(b->Bericht.contains("\r\nbegin 664 meubelontwerp.meu\r\n"));

    // Called directly so the first line is checked at once; the second request is left for the
    // binding to pick up.
    binding->WerkRegelBij();
    EXPECT_EQ(panel->lblPostvak()->text(), QStringLiteral("1 prijsaanvraag wacht op verzending"));
    Bericht(QStringLiteral("tafel.meu"), 1);
    // Another request kept, here or by another program: the line follows by itself.
    EXPECT_TRUE(WachtTot(
        [&] {
            return panel->lblPostvak()->text() == QStringLiteral("2 prijsaanvragen wachten op verzending");
        },
        5000))
        << panel->lblPostvak()->text().toStdString();
}

TEST_F(PostvakUitTest, NietVersturenKeepsNothingAndTheWindowStays)
{
    // No to the question: only the failure notice appears, the window stays open and unaccepted
    // with its send button usable again, and the outbox stays empty.
    auto f = VerstuurNaarNiemand(QMessageBox::No);
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(MessageBox::shownTexts()[0].startsWith(
        QStringLiteral("De prijsaanvraag kon nu niet worden verstuurd")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_TRUE(f->Command5()->isEnabled());
    EXPECT_EQ(Postvak(Map()).Aantal(), 0);
}

TEST_F(PostvakUitTest, TheMenuItemOpensTheWindowWhichSendsAndDeletes)
{
    Postvakbinding *binding = Binding();
    ASSERT_NE(binding, nullptr);
    QAction *actie = venster->actie(QStringLiteral("mnuPostvakUit"));
    ASSERT_NE(actie, nullptr);
    EXPECT_TRUE(actie->isEnabled());
    EXPECT_EQ(actie->text(), QStringLiteral("Postvak uit..."));
    auto *prijs = venster->findChild<QMenu *>(QStringLiteral("mnuPrijs"));
    ASSERT_NE(prijs, nullptr);
    EXPECT_EQ(prijs->actions().last(), actie);

    // The program's own first round goes by before the window is opened, against a relay that refuses.
    QTcpServer vrij;
    vrij.listen(QHostAddress::LocalHost, 0);
    ZetRelay(QStringLiteral("127.0.0.1:%1").arg(vrij.serverPort()));
    vrij.close();
    const Postvakbericht oud = Bericht(QStringLiteral("kast.meu"), 30);
    const Postvakbericht nieuw = Bericht(QString(), 5);
    int rondes = 0;
    QObject::connect(&binding->postbode(), &Postbode::rondeKlaar, [&rondes] { ++rondes; });
    // The postman's own round against the refusing relay must end before the window opens; both
    // requests are still kept after it.
    ASSERT_TRUE(WachtTot([&] { return rondes > 0; }, 10000));
    PostvakVenster venster2(Map(), &binding->postbode(), venster.get());
    // Oldest first: the request from 30 minutes ago comes before the one from 5. A request without
    // a design name shows as (naamloos).
    ASSERT_EQ(venster2.Ids(), (QStringList{oud.Id, nieuw.Id}));
    EXPECT_EQ(venster2.lstPostvak()->item(0, 1)->text(), QStringLiteral("kast.meu"));
    EXPECT_EQ(venster2.lstPostvak()->item(1, 1)->text(), QStringLiteral("(naamloos)"));
    EXPECT_EQ(venster2.lstPostvak()->item(0, 3)->text(), oud.Reden);

    // "Verwijderen", confirmed: the chosen request is gone, the other stays.
    venster2.lstPostvak()->selectRow(0);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    venster2.cmdVerwijderen()->click();
    EXPECT_EQ(venster2.Ids(), QStringList{nieuw.Id});
    // The confirmed delete removes the file itself, not only the row.
    EXPECT_FALSE(QFile::exists(Postvak(Map()).Pad(oud.Id)));
    // Not confirmed: nothing happens.
    MessageBox::setNextAnswer(QMessageBox::No);
    venster2.cmdVerwijderen()->click();
    EXPECT_EQ(venster2.Ids(), QStringList{nieuw.Id});

    // "Nu versturen" sends it in the background and the list follows.
    SmtpProefserver server;
    ASSERT_TRUE(server.Start());
    ZetRelay(server.Relay());
    venster2.lstPostvak()->selectRow(0);
    ASSERT_TRUE(venster2.cmdNuVersturen()->isEnabled());
    venster2.cmdNuVersturen()->click();
    // Sending runs in the background, so the test waits for the list to empty. One DATA command
    // means one message went, and its bytes are the ones Bericht stored.
    ASSERT_TRUE(WachtTot([&] { return venster2.Ids().isEmpty(); }, 10000));
    EXPECT_EQ(venster2.lblStatus()->text(), QStringLiteral("1 prijsaanvraag is verstuurd."));
    EXPECT_EQ(server.Dialoog().count(QStringLiteral("DATA")), 1);
    EXPECT_EQ(server.Bericht(), nieuw.Bericht);
    // With nothing left waiting, the bottom panel's line goes blank.
    EXPECT_TRUE(WachtTot([&] { return panel->lblPostvak()->text().isEmpty(); }, 5000));
}

// The window Form5 in its four modes, and the quote request driven through it against a real SMTP
// server on the loopback.
#include "../net/smtp_proefserver.h"
#include "core/ui/ui_style.h"
#include "hoofdvenster_fixture.h"
#include "net/offerteaanvraag.h"
#include "net/ui/form5.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace
{
// Field object names and the settings keys they are stored under, paired by index: kVelden[i] is
// saved as kSleutels[i].
const char *const kVelden[6] = {"txtNaam", "txtAdres", "txtPostcode", "txtPlaats", "txtTelefoon", "txtEmail"};
const char *const kSleutels[6] = {"Naam", "Adres", "Postcode", "Plaats", "Telefoon", "Email"};

// Adds an SMTP test server, started only by the tests that send, and records the addresses Form5
// asks to open instead of opening them.
class Form5Test : public HoofdvensterTest
{
  protected:
    SmtpProefserver server;

    void StartServer(const QStringList &extra = {})
    {
        // Extra arguments change how the test server answers, as --data 554 and --stil do below.
        ASSERT_TRUE(server.Start(extra));
        ZetRelay(server.Relay());
    }

    void ZetRelay(const QString &relay)
    {
        QSettings s(programma->instellingen().path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Verbindingen/Relay"), relay);
        // sync writes the relay to the ini file at once, so a Form5 opened next reads it.
        s.sync();
    }

    std::unique_ptr<Form5> Open(int stand)
    {
        auto f = std::make_unique<Form5>(*programma, stand, &blad(), venster.get());
        // OpenAdres is replaced so clicked links are collected in geopend, in click order, rather
        // than opened.
        f->OpenAdres = [this](const QUrl &u) { geopend << u; };
        return f;
    }

    void Vul(Form5 &f, const QStringList &waarden)
    {
        // waarden.value gives an empty string for a missing index, so a shorter list clears the
        // remaining fields.
        for (int i = 0; i < 6; ++i)
            f.veld(kVelden[i])->setText(waarden.value(i));
    }

    bool Zichtbaar(Form5 &f, const char *naam)
    {
        QWidget *w = f.findChild<QWidget *>(QLatin1String(naam));
        // isVisibleTo the window itself tells whether a part would show, even while the window is
        // not yet on screen.
        return w && w->isVisibleTo(&f);
    }

    QList<QUrl> geopend;
    const QStringList goed = {"Jan Jansen", "Dorpsstraat 1", "1234 AB",
                              "Ergens",     "012-3456789",   "jan@voorbeeld.nl"};
};
} // namespace

TEST_F(Form5Test, EachModeShowsItsOwnPart)
{
    programma->Stijl.Opmerkingen = QStringLiteral("Eiken, geolied");
    struct Geval {
        int stand;
        int hoogte;
        std::vector<const char *> aan, uit;
    };
    // Heights are in the units UiStijl::Px converts, with 5205 as the common width. Each mode
    // lists the parts that must show and the parts that must not.
    const Geval gevallen[] = {
        {Vensterstanden::Laden,
         2770,
         {"lblBezig", "Label2", "Label16", "Label17", "Image1"},
         {"Label1", "Label3", "Label4", "Label5", "Command1"}},
        {Vensterstanden::Informatie,
         3570,
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label16", "Command1"},
         {"lblBezig", "Label17"}},
        {Vensterstanden::Opmerkingen,
         5580,
         {"Frame2", "Label14", "Command5"},
         {"Frame3", "Label2", "Label6", "Command1", "lblBezig"}},
        {Vensterstanden::Offerte,
         8680,
         {"Frame2", "Frame3", "Label14", "Command5"},
         {"Label2", "Label6", "Command1", "lblBezig"}},
    };
    for (const Geval &g : gevallen) {
        auto f = Open(g.stand);
        EXPECT_EQ(f->height(), UiStijl::Px(g.hoogte)) << g.stand;
        EXPECT_EQ(f->width(), UiStijl::Px(5205));
        for (const char *naam : g.aan)
            EXPECT_TRUE(Zichtbaar(*f, naam)) << g.stand << " " << naam;
        for (const char *naam : g.uit)
            EXPECT_FALSE(Zichtbaar(*f, naam)) << g.stand << " " << naam;
    }
    // Every Open makes a new window, so each expectation below checks a separate one. Opmerkingen
    // and Offerte both start from the stored remarks and differ in the button text.
    EXPECT_EQ(Open(Vensterstanden::Opmerkingen)->Command5()->text(), QStringLiteral("Opslaan"));
    EXPECT_EQ(Open(Vensterstanden::Opmerkingen)->txtOpmerkingen()->toPlainText(),
              QStringLiteral("Eiken, geolied"));
    EXPECT_EQ(Open(Vensterstanden::Offerte)->Command5()->text(), QStringLiteral("Verstuur"));
    EXPECT_EQ(Open(Vensterstanden::Offerte)->txtOpmerkingen()->toPlainText(),
              QStringLiteral("Eiken, geolied"));
}

TEST_F(Form5Test, DotCounterRunsOnlyInTheLoadingWindow)
{
    auto laden = Open(Vensterstanden::Laden);
    auto info = Open(Vensterstanden::Informatie);
    QStringList gezien;
    // Each Timer1 tick of the loading window records lblBezig's text. Waiting stops after four
    // ticks or after 500 rounds of 10 ms.
    QObject::connect(laden->findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout,
                     [&] { gezien << laden->lblBezig()->text(); });
    for (int i = 0; i < 500 && gezien.size() < 4; ++i)
        QTest::qWait(10);
    // "..." at the start, then "", ".", "..", "...", "" ...
    ASSERT_GE(gezien.size(), 4);
    EXPECT_EQ(gezien.mid(0, 4), (QStringList{"", ".", "..", "..."}));
    // Only the loading window's label moves; the information window keeps its starting text.
    EXPECT_EQ(info->lblBezig()->text(), QStringLiteral("..."));
}

TEST_F(Form5Test, LinksOpenTheirAddresses)
{
    auto f = Open(Vensterstanden::Informatie);
    f->show();
    // Clicked in the order Label4, Label5, Label3, which is the order the addresses are expected
    // in geopend.
    for (const char *naam : {"Label4", "Label5", "Label3"})
        QTest::mouseClick(f->findChild<QLabel *>(QLatin1String(naam)), Qt::LeftButton);
    ASSERT_EQ(geopend.size(), 3);
    EXPECT_EQ(geopend[0], QUrl(QStringLiteral("http://") + programma->Merkadres));
    EXPECT_EQ(geopend[1], QUrl(QStringLiteral("mailto:tornavelde@tornavelde.nl")));
    EXPECT_EQ(geopend[2].scheme(), QStringLiteral("http"));
}

TEST_F(Form5Test, RemarksModeKeepsTheTextOnlyOnOpslaan)
{
    programma->Stijl.Opmerkingen = QStringLiteral("oud");
    programma->Wijzigingen().MarkeerOngewijzigd();
    {
        auto f = Open(Vensterstanden::Opmerkingen);
        f->txtOpmerkingen()->setPlainText(QStringLiteral("weggegooid"));
        // Command2 closes with Rejected and keeps the typed text out of the design. Only Command5,
        // Opslaan, stores the text and marks the design changed.
        QTest::mouseClick(f->Command2(), Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    EXPECT_EQ(programma->Stijl.Opmerkingen, QStringLiteral("oud"));
    EXPECT_FALSE(programma->Gewijzigd());
    auto f = Open(Vensterstanden::Opmerkingen);
    f->txtOpmerkingen()->setPlainText(QStringLiteral("nieuw\nmet twee regels"));
    QTest::mouseClick(f->Command5(), Qt::LeftButton);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(programma->Stijl.Opmerkingen, QStringLiteral("nieuw\nmet twee regels"));
    EXPECT_TRUE(programma->Gewijzigd());
}

TEST_F(Form5Test, DetailsAreStoredBeforeTheChecksAndComeBackNextTime)
{
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    QStringList waarden = goed;
    // An empty name and an address without a dot after the @ are entered. The name is checked
    // first, so only its message shows.
    waarden[0].clear();
    waarden[5] = QStringLiteral("jan@voorbeeld");
    Vul(*f, waarden);
    MessageBox::clearShown();
    f->Verstuur();
    EXPECT_EQ(MessageBox::shownTexts(),
              std::deque<QString>{QStringLiteral("U moet eerst een naam invullen.")});
    EXPECT_EQ(f->focusWidget(), f->veld("txtNaam"));
    // All six values were written to the settings under their keys even though sending was
    // refused.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(programma->instellingen().Lees(QLatin1String(kSleutels[i])), waarden[i]) << kSleutels[i];

    f->veld("txtNaam")->setText(QStringLiteral("Jan"));
    MessageBox::clearShown();
    f->Verstuur();
    EXPECT_EQ(MessageBox::shownTexts(),
              std::deque<QString>{QStringLiteral("U heeft een ongeldig e-mail adres ingevuld.")});
    // Once the name is filled, the e-mail address is the next check to fail. Focus moves to that
    // field while the window stays open.
    EXPECT_EQ(f->focusWidget(), f->veld("txtEmail"));
    EXPECT_TRUE(f->isVisible());

    auto volgende = Open(Vensterstanden::Offerte);
    EXPECT_EQ(volgende->veld("txtNaam")->text(), QStringLiteral("Jan"));
    EXPECT_EQ(volgende->veld("txtEmail")->text(), QStringLiteral("jan@voorbeeld"));
}

TEST_F(Form5Test, ASuccessfulRequestSaysSoAndCloses)
{
    StartServer();
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    Vul(*f, goed);
    // In SMTP, a line holding only a dot would end the message data if sent as it is. The received
    // text still holding \r\n.\r\nDank shows the whole remark arrived, with CR LF line ends.
    f->txtOpmerkingen()->setPlainText(QStringLiteral("Graag snel.\n.\nDank"));
    MessageBox::clearShown();
    f->Verstuur();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(MessageBox::shownTexts().front(), Verzondenmelding(QStringLiteral("tornavelde@tornavelde.nl")));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(server.Bericht().contains("E-mail   = jan@voorbeeld.nl\r\n\r\nGraag snel.\r\n.\r\nDank\r\n"));
    EXPECT_TRUE(server.HeeftBijlage());
}

TEST_F(Form5Test, ARefusedMessageIsAFailureAndTheWindowStays)
{
    // --data 554 makes the test server refuse the message data with the SMTP reply 554.
    StartServer({QStringLiteral("--data"), QStringLiteral("554")});
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    Vul(*f, goed);
    MessageBox::clearShown();
    f->Verstuur();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(MessageBox::shownTexts().front(), Mislukmelding(QStringLiteral("ondersteuning@drossaver.nl")));
    // On failure the window stays open with its details filled in, and Verstuur can be used again.
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->veld("txtNaam")->text(), goed[0]);
    EXPECT_TRUE(f->Command5()->isEnabled());
}

TEST_F(Form5Test, ALineBreakInAStoredDetailIsRefusedBeforeAnythingIsSent)
{
    StartServer();
    // A stored name carrying CR LF and an SMTP command reaches the form through the settings,
    // since txtNaam is filled from them and left alone below.
    programma->instellingen().Schrijf(QStringLiteral("Naam"), QStringLiteral("Jan\r\nMAIL FROM: x@y.nl"));
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    for (int i = 1; i < 6; ++i)
        f->veld(kVelden[i])->setText(goed[i]);
    ASSERT_TRUE(f->veld("txtNaam")->text().contains(QLatin1Char('\n')));
    MessageBox::clearShown();
    f->Verstuur();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_TRUE(
        MessageBox::shownTexts().front().startsWith(QStringLiteral("Het veld naam bevat een regeleinde")));
    EXPECT_EQ(f->focusWidget(), f->veld("txtNaam"));
    // The pause gives the server time to log anything that was sent. Its dialogue must stay empty,
    // so the refusal came before any connection.
    QTest::qWait(200);
    EXPECT_FALSE(server.Dialoog().contains(QStringLiteral("MAIL x@y.nl")));
    EXPECT_EQ(server.Dialoog(), QStringList());
}

TEST_F(Form5Test, AnnulerenWhileSendingStopsAndNothingIsSent)
{
    StartServer({QStringLiteral("--stil")});
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    Vul(*f, goed);
    MessageBox::clearShown();
    bool bezigGezien = false;
    // The timer fires inside Verstuur after 300 ms, while the --stil server leaves the send
    // running. It records the busy state and then presses Command2.
    QTimer::singleShot(300, f.get(), [&] {
        bezigGezien = f->Versturen() && !f->Command5()->isEnabled() &&
                      f->findChild<QLabel *>(QStringLiteral("lblVersturen"))->isVisible();
        QTest::mouseClick(f->Command2(), Qt::LeftButton);
    });
    f->Verstuur();
    EXPECT_TRUE(bezigGezien);
    // Cancelling is reported once, with Afgebrokenmelding, and leaves the window open and ready to
    // send again.
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(MessageBox::shownTexts().front(), Afgebrokenmelding());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Versturen());
    EXPECT_TRUE(f->Command5()->isEnabled());
}

TEST_F(Form5Test, MenuItemsAndToolbarButtonsAreAvailable)
{
    for (const char *naam : {"mnuOver", "mnuOfferte"})
        EXPECT_TRUE(venster->actie(QLatin1String(naam))->isEnabled()) << naam;
    for (const char *naam : {"cmdToolbar_6", "cmdToolbar_7"})
        EXPECT_TRUE(form->findChild<QWidget *>(QLatin1String(naam))->isEnabled()) << naam;

    // "Opmerkingen" opens the remarks window modally; it is answered from inside its own loop.
    BeginKastZonderStartscherm();
    programma->Stijl.Opmerkingen.clear();
    // Toolbar button 7 opens the remarks window modally, so this timer fires inside its loop.
    // Verstuur in this mode stores the remarks as Opslaan does.
    QTimer::singleShot(100, [this] {
        auto *f = qobject_cast<Form5 *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Vensterstand(), Vensterstanden::Opmerkingen);
        f->txtOpmerkingen()->setPlainText(QStringLiteral("via de knop"));
        f->Verstuur();
    });
    QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("cmdToolbar_7")), Qt::LeftButton);
    EXPECT_EQ(programma->Stijl.Opmerkingen, QStringLiteral("via de knop"));
}

TEST_F(Form5Test, AnnulerenAfterTheMessageLeftWaitsForTheServersWord)
{
    SmtpDraaiboekserver regie;
    SmtpDraaiboekserver::Draaiboek traag;
    // The script's PauzeNaPunt of 600 gives the 5 ms poll below time to find the request Afrondend
    // and press Command2 then.
    traag.PauzeNaPunt = 600;
    ASSERT_TRUE(regie.Start(traag));
    ZetRelay(regie.Relay());
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    Vul(*f, goed);
    MessageBox::clearShown();
    QString label;
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, f.get(), [&] {
        // Once Afrondend is seen, Command2 is pressed and the status label recorded; the label
        // then being non-empty stops further clicks.
        if (!label.isEmpty() || !f->Aanvraag()->Afrondend()) return;
        QTest::mouseClick(f->Command2(), Qt::LeftButton);
        label = f->findChild<QLabel *>(QStringLiteral("lblVersturen"))->text();
    });
    kijk.start(5);
    f->Verstuur();
    // Cancelling at that stage only changes the label to a wait. The request still ends as sent
    // and accepted, with exactly one message at the server.
    EXPECT_EQ(label, QStringLiteral("Wacht op de mailserver..."));
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(MessageBox::shownTexts().front(), Verzondenmelding(QStringLiteral("tornavelde@tornavelde.nl")));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(regie.Berichten(), 1);
}

TEST_F(Form5Test, TextThatCannotBeSentIsRefusedWithAMessageBeforeConnecting)
{
    SmtpDraaiboekserver regie;
    ASSERT_TRUE(regie.Start());
    ZetRelay(regie.Relay());
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    QStringList waarden = goed;
    waarden[0] = QStringLiteral("Jos\u00e9 \u00cblberg");
    Vul(*f, waarden);
    // Accented letters and the euro sign can be sent but the check mark cannot. The message names
    // that character and moves focus to the remarks.
    f->txtOpmerkingen()->setPlainText(QStringLiteral("Prijs in \u20ac graag.\nKleur: eiken \u2713"));
    MessageBox::clearShown();
    f->Verstuur();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(
        MessageBox::shownTexts().front(),
        QStringLiteral("Het veld opmerkingen bevat het teken \"\u2713\", dat niet per e-mail verstuurd kan "
                       "worden. Haal dat weg en probeer het opnieuw."));
    EXPECT_EQ(f->focusWidget(), f->txtOpmerkingen());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Command5()->isEnabled());
    QTest::qWait(100);
    // After a short wait the server has had no connection at all, so the text was refused before
    // connecting.
    EXPECT_EQ(regie.Verbindingen(), 0);

    // Without it, the same request goes, accents, euro sign and all.
    f->txtOpmerkingen()->setPlainText(QStringLiteral("Prijs in \u20ac graag."));
    MessageBox::clearShown();
    f->Verstuur();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(MessageBox::shownTexts().front(), Verzondenmelding(QStringLiteral("tornavelde@tornavelde.nl")));
    // The received bytes are single-byte Windows-1252: é as E9, Ë as CB and the euro sign as 80.
    EXPECT_TRUE(regie.Bericht().contains("Naam     = Jos\xE9 \xCBlberg\r\n"));
    EXPECT_TRUE(regie.Bericht().contains("Prijs in \x80 graag.\r\n"));
}

TEST_F(Form5Test, AConnectNobodyAnswersEndsInTheQuestionToSendLater)
{
    OnbeantwoordePoort stil;
    ASSERT_TRUE(stil.Start());
    ZetRelay(stil.Relay());
    auto f = Open(Vensterstanden::Offerte);
    f->show();
    Vul(*f, goed);
    // A 500 ms time limit lets the unanswered connect end quickly. The prepared No answers the
    // question to send later, so nothing is kept.
    f->Aanvraag()->setTijdslimiet(500);
    MessageBox::clearShown();
    // A time-out may pass: the customer is offered to keep the request; "Niet versturen" keeps nothing.
    MessageBox::setNextAnswer(QMessageBox::No);
    // Should the wait have no end, the user ends it, which is not what is looked for.
    QTimer::singleShot(30000, f.get(), [&] { QTest::mouseClick(f->Command2(), Qt::LeftButton); });
    f->Verstuur();
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    // The question names the time-out as its reason, and the request records the same cause.
    EXPECT_EQ(MessageBox::shownTexts().front(), Latervraag(Redentekst(SendMail::Oorzaak::Tijdslimiet)));
    EXPECT_EQ(f->Aanvraag()->Mislukt(), SendMail::Oorzaak::Tijdslimiet);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Command5()->isEnabled());
}

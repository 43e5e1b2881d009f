// The mail client against a real SMTP server on the loopback (aiosmtpd), reading what it received.
#include "core/fout.h"
#include "net/send_mail.h"
#include "net/winsock.h"
#include "smtp_proefserver.h"
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <cerrno>
#include <gtest/gtest.h>

namespace
{
// Runs f and returns the Fout it throws. If nothing is thrown, it returns a Fout with Number 0 and
// the text "no error", so a test checks for success with Number == 0.
template <typename F> Fout FoutVan(F &&f)
{
    try {
        f();
    } catch (const Fout &fout) {
        return fout;
    }
    return Fout{0, QString(), QStringLiteral("no error")};
}

// Fixed test content, byte i being (i × 37 + 11) mod 256; Bytes(3) is 11, 48, 85. Because 37 is
// odd, any 256 consecutive bytes contain every byte value once.
QByteArray Bytes(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((i * 37 + 11) & 0xFF));
    return b;
}

using Draaiboek = SmtpDraaiboekserver::Draaiboek;
using Oorzaak = SendMail::Oorzaak;

// A script in which the server answers the command woord with the given pieces, sent one after
// another.
Draaiboek MetAntwoord(const QByteArray &woord, const QList<QByteArray> &stukken)
{
    Draaiboek d;
    d.Antwoorden[woord] = stukken;
    return d;
}

// Each test gets a fresh test server, temporary folder and client; the server is started by the
// test itself, with the arguments it needs.
class SendMailTest : public ::testing::Test
{
  protected:
    SmtpProefserver server;
    QTemporaryDir dir;
    SendMail mail;

    // Writes a file in the temporary folder and returns its path; the file is closed when f goes
    // out of scope on return.
    QString Bestand(const QString &naam, const QByteArray &inhoud)
    {
        QFile f(dir.filePath(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    }

    void Vul() { Vul(mail); }
    // Static, so tests that build their own SendMail can fill it the same way. The body holds a
    // line with only a dot, which must be doubled on the wire.
    static void Vul(SendMail &m)
    {
        m.From = QStringLiteral("Jan Jansen <jan@voorbeeld.nl>");
        m.SendTo = QStringLiteral("tornavelde@tornavelde.nl");
        m.Subject = QStringLiteral("Offerteaanvraag vanuit Hortelbrink");
        m.Body = QStringLiteral("Regel een\r\n.\r\nRegel drie\r\n");
    }
};
} // namespace

TEST_F(SendMailTest, WholeDialogueWithHeadersTextAndAttachment)
{
    ASSERT_TRUE(server.Start());
    // 59 bytes: the last data line holds 14 bytes, so its length character is "." and must be doubled.
    const QByteArray inhoud = Bytes(59);
    const QString pad = Bestand(QStringLiteral("meubelontwerp.meu"), inhoud);
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
    Vul();
    // The "mailto:" prefix is stripped: the server gets the bare address both as a recipient and
    // in the Cc header.
    mail.Cc = QStringLiteral("mailto:kopie@voorbeeld.nl");
    mail.ReplyTo = QStringLiteral("jan@voorbeeld.nl");
    // An offset of 3600 seconds shows up as "+0100" in the Date header.
    mail.SendDate = QDateTime(QDate(2026, 12, 13), QTime(9, 5, 1), Qt::OffsetFromUTC, 3600);
    // Importance 2 gives the three high-priority headers seen below.
    mail.setImportance(2);
    // A lone LF and a lone CR in the text, and a line longer than a server takes.
    mail.Body = QStringLiteral("Regel een\n.\rRegel drie\r\n") + QString(1500, QLatin1Char('z')) +
                QStringLiteral("\r\n");
    mail.AttachFile(pad);
    mail.SendMessage();

    // HELO carries the domain of the sender's address, and every recipient, the Cc included, gets
    // its own RCPT.
    EXPECT_EQ(server.Dialoog(),
              (QStringList{"HELO voorbeeld.nl", "MAIL jan@voorbeeld.nl", "RCPT tornavelde@tornavelde.nl",
                           "RCPT kopie@voorbeeld.nl", "DATA", "QUIT"}));
    const QByteArray bericht = server.Bericht();
    // The header in its exact order. The lone LF and lone CR in the body arrive as CR LF, so the
    // body begins with three complete lines.
    const QByteArray kop = "Date: Sun, 13 Dec 2026 09:05:01 +0100\r\n"
                           "To: tornavelde@tornavelde.nl\r\n"
                           "From: Jan Jansen <jan@voorbeeld.nl>\r\n"
                           "Cc: kopie@voorbeeld.nl\r\n"
                           "Subject: Offerteaanvraag vanuit Hortelbrink\r\n"
                           "X-Mailer: Hortelbrink\r\n"
                           "Reply-To: jan@voorbeeld.nl\r\n"
                           "X-Priority: 1 (Highest)\r\n"
                           "X-MSMail-Priority: High\r\n"
                           "Importance: High\r\n"
                           "MIME-Version: 1.0\r\n"
                           "Content-Type: text/plain; charset=windows-1252\r\n"
                           "Content-Transfer-Encoding: 8bit\r\n"
                           "\r\n"
                           "Regel een\r\n.\r\nRegel drie\r\n";
    EXPECT_TRUE(bericht.startsWith(kop)) << bericht.left(600).constData();
    // The "." line arrived whole, so it was doubled on the wire.
    EXPECT_TRUE(server.Ruw().contains("\r\n..\r\nRegel drie\r\n"));
    // The 1500-character line arrives as 997 characters and then 503, each ending in CR LF: 997 +
    // 503 = 1500.
    EXPECT_TRUE(bericht.contains(QByteArray(997, 'z') + "\r\n" + QByteArray(503, 'z') + "\r\n"));
    // Blank lines separate the text from the uuencoded attachment, whose header line carries the
    // file name.
    EXPECT_TRUE(bericht.contains("\r\n\r\n\r\nbegin 664 meubelontwerp.meu\r\n"));
    // The attachment ends with the backtick line and "end".
    EXPECT_TRUE(bericht.endsWith("`\r\nend\r\n\r\n"));
    ASSERT_TRUE(server.HeeftBijlage());
    EXPECT_EQ(server.Bijlage(), inhoud);

    // On the wire every line ends in CR LF.
    const QByteArray ruw = server.Ruw();
    // Checked on the raw bytes, so a bare LF or bare CR anywhere on the wire, commands included,
    // is caught.
    for (qsizetype i = 0; i < ruw.size(); ++i) {
        if (ruw[i] == '\n') {
            ASSERT_TRUE(i > 0 && ruw[i - 1] == '\r') << "bare LF at " << i;
        }
        if (ruw[i] == '\r') {
            ASSERT_TRUE(i + 1 < ruw.size() && ruw[i + 1] == '\n') << "bare CR at " << i;
        }
    }
}

TEST_F(SendMailTest, NormalImportanceAndThePresentMoment)
{
    ASSERT_TRUE(server.Start());
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
    Vul();
    // A sender with no "@": HELO then carries the whole text.
    mail.From = QStringLiteral("zonderdomein");
    // A window one second wide on each side, because the Date header has whole seconds only.
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    mail.SendMessage();
    const QDateTime na = QDateTime::currentDateTime().addSecs(1);

    EXPECT_EQ(server.Dialoog().value(0), QStringLiteral("HELO zonderdomein"));
    const QByteArray bericht = server.Bericht();
    EXPECT_TRUE(bericht.contains(
        "X-Mailer: Hortelbrink\r\nX-Priority: 3\r\nX-MSMail-Priority: Normal\r\nMIME-Version: 1.0\r\n"));
    EXPECT_FALSE(bericht.contains("Importance:"));
    EXPECT_FALSE(bericht.contains("Reply-To:"));
    EXPECT_FALSE(bericht.contains("begin "));
    // Reads the Date header's value up to its CR LF and parses it as an RFC 2822 date.
    const qsizetype begin = bericht.indexOf("Date: ") + 6;
    const QString datum = QString::fromLatin1(bericht.mid(begin, bericht.indexOf("\r\n", begin) - begin));
    const QDateTime gelezen = QDateTime::fromString(datum, Qt::RFC2822Date);
    ASSERT_TRUE(gelezen.isValid()) << datum.toStdString();
    EXPECT_GE(gelezen, voor);
    EXPECT_LE(gelezen, na);
}

TEST_F(SendMailTest, RefusedRecipientGetsQuitAndTheConnectionCloses)
{
    ASSERT_TRUE(server.Start({QStringLiteral("--rcpt"), QStringLiteral("550")}));
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
    Vul();
    // A 550 on RCPT makes SendMessage throw error 5 from SendMail, send QUIT and close the socket.
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(f.Number, 5);
    EXPECT_EQ(f.Source, QStringLiteral("SendMail"));
    EXPECT_EQ(f.Description, QStringLiteral("The command RCPT TO failed."));
    EXPECT_EQ(mail.Socket()->State(), Winsock::sckClosed);
    // QUIT can reach the server after SendMessage returns, so the test waits for it.
    EXPECT_TRUE(server.WachtOp(QStringLiteral("QUIT")));
    EXPECT_EQ(server.Dialoog(), (QStringList{"HELO voorbeeld.nl", "MAIL jan@voorbeeld.nl",
                                             "RCPT tornavelde@tornavelde.nl", "QUIT"}));

    // With the connection closed, a second send fails at once with 10057 and sends nothing.
    const Fout weer = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(weer.Number, 10057);
    EXPECT_EQ(weer.Description, QStringLiteral("Not Connected."));
}

TEST_F(SendMailTest, AFinalRefusalIsAFailure)
{
    ASSERT_TRUE(server.Start({QStringLiteral("--data"), QStringLiteral("554")}));
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
    Vul();
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(f.Number, 5);
    EXPECT_EQ(f.Source, QStringLiteral("SendMail"));
    EXPECT_EQ(f.Description, QStringLiteral("The message was not accepted by the server."));
    // The refusal's reply code stays readable after the throw.
    EXPECT_EQ(mail.Antwoordcode(), 554);
    EXPECT_TRUE(server.Dialoog().contains(QStringLiteral("DATA")));
}

TEST_F(SendMailTest, ASilentServerFailsTheFirstCommandAfterTheTimeOut)
{
    ASSERT_TRUE(server.Start({QStringLiteral("--stil")}));
    // A 300 ms limit, so the wait for a reply to HELO ends quickly.
    mail.setTijdslimiet(300);
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
    Vul();
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(f.Description, QStringLiteral("The command HELO failed."));
    // No reply came, so the stored reply code is 0.
    EXPECT_EQ(mail.Antwoordcode(), 0);
}

TEST_F(SendMailTest, CancellingAWaitClosesAndSaysSo)
{
    ASSERT_TRUE(server.Start({QStringLiteral("--stil")}));
    // The greeting never comes; the default time-out is a minute, the user does not wait for it.
    QTimer::singleShot(200, [&] { mail.Afbreken(); });
    const Fout f = FoutVan([&] { mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort()); });
    // Cancelling gives error 1004, sets Afgebroken and closes the socket, so a later send fails
    // with 10057.
    EXPECT_EQ(f.Number, 1004);
    EXPECT_EQ(f.Description, QStringLiteral("The operation was canceled."));
    EXPECT_TRUE(mail.Afgebroken());
    EXPECT_EQ(mail.Socket()->State(), Winsock::sckClosed);
    EXPECT_EQ(FoutVan([&] { mail.SendMessage(); }).Number, 10057);
}

TEST_F(SendMailTest, LineBreaksInAddressesOrSubjectSendNothing)
{
    ASSERT_TRUE(server.Start());
    // Each of the six address and subject fields is tried with a CR LF, a bare LF and a NUL before
    // an injected command: 6 × 3 = 18 sends.
    const std::pair<const char *, QString SendMail::*> velden[] = {
        {"From", &SendMail::From}, {"SendTo", &SendMail::SendTo},   {"Cc", &SendMail::Cc},
        {"Bcc", &SendMail::Bcc},   {"ReplyTo", &SendMail::ReplyTo}, {"Subject", &SendMail::Subject},
    };
    for (const auto &[naam, veld] : velden) {
        for (const QString &breuk : {QStringLiteral("\r\n"), QStringLiteral("\n"), QString(QChar(0))}) {
            SendMail m;
            m.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
            m.From = QStringLiteral("jan@voorbeeld.nl");
            m.SendTo = QStringLiteral("tornavelde@tornavelde.nl");
            // Writes the field through a pointer to member, so one loop covers all six fields.
            m.*veld = QStringLiteral("a@b.nl") + breuk + QStringLiteral("RCPT TO: c@d.nl");
            const Fout f = FoutVan([&] { m.SendMessage(); });
            EXPECT_EQ(f.Number, 5) << naam;
        }
    }
    // None of the 18 sends put a single command on the wire.
    EXPECT_EQ(server.Dialoog(), QStringList());
}

TEST_F(SendMailTest, PropertyAndAttachmentChecks)
{
    // The default importance is 1; both 3 and -1 are rejected, and a missing attachment gives
    // error 53.
    EXPECT_EQ(mail.Importance(), 1);
    EXPECT_EQ(FoutVan([&] { mail.setImportance(3); }).Number, 380);
    EXPECT_EQ(FoutVan([&] { mail.setImportance(-1); }).Source, QStringLiteral("SendMail"));
    EXPECT_EQ(FoutVan([&] { mail.AttachFile(dir.filePath(QStringLiteral("weg.meu"))); }).Number, 53);
    // Without SmtpConnect, a send fails with 10057.
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(f.Number, 10057);
    EXPECT_EQ(f.Description, QStringLiteral("Not Connected."));
}

TEST_F(SendMailTest, RepliesThatArriveInPiecesAreTakenWhole)
{
    // Each case splits a server reply differently, across lines or inside a line or a reply code.
    // The client must wait for the complete reply before sending its next command.
    Draaiboek groetInRegels;
    groetInRegels.Groet = {"220-Welkom bij de proef\r\n", "220 gereed\r\n"};
    Draaiboek groetInRegel;
    groetInRegel.Groet = {"22", "0 gereed\r\n"};
    const std::pair<const char *, Draaiboek> gevallen[] = {
        {"greeting of two lines in two pieces", groetInRegels},
        {"greeting cut inside its line", groetInRegel},
        {"HELO reply cut after its first digit", MetAntwoord("HELO", {"2", "50 hallo\r\n"})},
        {"HELO reply of three lines in two pieces",
         MetAntwoord("HELO", {"250-een\r\n250-tw", "ee\r\n250 drie\r\n"})},
        {"reply to the message cut inside its code", MetAntwoord(".", {"25", "0 queued as 17\r\n"})},
    };
    for (const auto &[naam, draaiboek] : gevallen) {
        SmtpDraaiboekserver regie;
        ASSERT_TRUE(regie.Start(draaiboek));
        SendMail m;
        // Far more than the pause between two pieces: a client that misses the end of a reply waits
        // this out and fails.
        m.setTijdslimiet(3000);
        const Fout f = FoutVan([&] {
            m.SmtpConnect(QStringLiteral("127.0.0.1"), regie.Poort());
            Vul(m);
            m.SendMessage();
        });
        // Number 0 means no Fout was thrown and the whole dialogue succeeded.
        EXPECT_EQ(f.Number, 0) << naam << ": " << f.Description.toStdString();
        EXPECT_EQ(regie.Berichten(), 1) << naam;
        EXPECT_FALSE(regie.TeVroeg()) << naam;
        // Five commands: HELO, MAIL, RCPT for the one recipient, DATA and QUIT.
        EXPECT_EQ(regie.Opdrachten().size(), 5)
            << naam << ": " << regie.Opdrachten().join(" | ").toStdString();
    }
}

TEST_F(SendMailTest, EveryStepGivesUpAfterTheTimeLimitWithTheEventLoopRunning)
{
    // More than the platform's buffers hold for a server that has stopped reading.
    const QString groot = Bestand(QStringLiteral("groot.meu"), Bytes(3 * 1024 * 1024));
    Draaiboek stoptMetLezen;
    stoptMetLezen.StopLezenNaData = true;
    Draaiboek zwijgt;
    zwijgt.ZwijgNaPunt = true;
    struct Geval {
        const char *naam;
        std::optional<Draaiboek> draaiboek; // none: a connect nobody answers
        const char *beschrijving;
    };
    // One case per step that can wait: the connect, writing the data, and the reply after the
    // final dot.
    const Geval gevallen[] = {
        {"connect never answered", std::nullopt, "Could not connect to SMTP server."},
        {"server stops reading during the data", stoptMetLezen, nullptr},
        {"server never answers the message", zwijgt, "The server did not answer after the message."},
    };
    for (const Geval &g : gevallen) {
        OnbeantwoordePoort stil;
        SmtpDraaiboekserver regie;
        // Only one of the two servers is started per case: the scripted one if the case has a
        // script, otherwise the port that never answers a connect.
        ASSERT_TRUE(g.draaiboek ? regie.Start(*g.draaiboek) : stil.Start()) << g.naam;
        SendMail m;
        // Each wait is limited to 500 ms.
        m.setTijdslimiet(500);
        int tikken = 0;
        QTimer tik;
        QObject::connect(&tik, &QTimer::timeout, [&] { ++tikken; });
        // Ticks every 10 ms; a count above zero shows the event loop ran during the waits.
        tik.start(10);
        // Should a wait have no end, the user ends it, which is not what is looked for.
        QTimer::singleShot(30000, &m, [&] { m.Afbreken(); });
        const Fout f = FoutVan([&] {
            m.SmtpConnect(QStringLiteral("127.0.0.1"), g.draaiboek ? regie.Poort() : stil.Poort());
            Vul(m);
            m.AttachFile(groot);
            m.SendMessage();
        });
        EXPECT_NE(f.Number, 0) << g.naam;
        // Each case ends as a time-out, not as a cancel, and the socket is closed.
        EXPECT_EQ(m.Mislukt(), Oorzaak::Tijdslimiet) << g.naam << ": " << f.Description.toStdString();
        EXPECT_FALSE(m.Afgebroken()) << g.naam;
        if (g.beschrijving) {
            EXPECT_EQ(f.Description, QString::fromLatin1(g.beschrijving)) << g.naam;
        }
        EXPECT_GT(tikken, 0) << g.naam;
        EXPECT_EQ(m.Socket()->State(), Winsock::sckClosed) << g.naam;
    }
}

// A strict relay must receive addresses in angle brackets after "FROM:" and "TO:", the Cc without
// "mailto:", and a QUIT at the end.
TEST_F(SendMailTest, AStrictRelayGetsAddressesInAngleBracketsAndAQuitAtTheEnd)
{
    SmtpDraaiboekserver regie;
    Draaiboek strikt;
    strikt.Strikt = true;
    ASSERT_TRUE(regie.Start(strikt));
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), regie.Poort());
    Vul();
    mail.Cc = QStringLiteral("mailto:kopie@voorbeeld.nl");
    mail.SendMessage();
    EXPECT_EQ(regie.Opdrachten(), (QStringList{"HELO voorbeeld.nl", "MAIL FROM:<jan@voorbeeld.nl>",
                                               "RCPT TO:<tornavelde@tornavelde.nl>",
                                               "RCPT TO:<kopie@voorbeeld.nl>", "DATA", "QUIT"}));
    EXPECT_EQ(regie.Berichten(), 1);
    EXPECT_EQ(mail.Socket()->State(), Winsock::sckClosed);
}

TEST_F(SendMailTest, TheTextArrivesInWindows1252WithItsLabel)
{
    ASSERT_TRUE(server.Start());
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
    Vul();
    // Non-ASCII characters that Windows-1252 holds: é → 0xE9, Ë → 0xCB, € → 0x80, „ → 0x84, ” →
    // 0x94, – → 0x96, ï → 0xEF.
    mail.Body = QStringLiteral("Naam     = Jos\u00e9 \u00cblberg\r\n"
                               "Prijs \u20ac 1.250,- \u201egraag\u201d \u2013 na\u00efef\r\n");
    mail.SendMessage();
    const QByteArray bericht = server.Bericht();
    EXPECT_TRUE(bericht.contains("\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=windows-1252\r\n"
                                 "Content-Transfer-Encoding: 8bit\r\n\r\n"));
    EXPECT_TRUE(
        bericht.contains("Naam     = Jos\xE9 \xCBlberg\r\nPrijs \x80 1.250,- \x84graag\x94 \x96 na\xEF"
                         "ef\r\n"));

    // What a mail reader makes of it: Python's own mail parser, told nothing but what the message says.
    QProcess lezer;
    // Python's mail parser decodes the body using only the charset the message declares, and
    // returns it as UTF-8 for comparison.
    lezer.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, email, email.policy\n"
                        "m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)\n"
                        "sys.stdout.buffer.write(m.get_content().encode('utf-8'))\n")});
    ASSERT_TRUE(lezer.waitForStarted(5000));
    lezer.write(bericht);
    lezer.closeWriteChannel();
    ASSERT_TRUE(lezer.waitForFinished(10000));
    // Line ends as the reader gives them, without the empty lines the message ends in.
    const auto regels = [](QString tekst) {
        tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        while (tekst.endsWith(QLatin1Char('\n')))
            tekst.chop(1);
        return tekst.toStdString();
    };
    EXPECT_EQ(regels(QString::fromUtf8(lezer.readAllStandardOutput())), regels(mail.Body));
}

// Content that cannot be sent is refused as Onverstuurbaar, with error 5, before any command goes
// to the server.
TEST_F(SendMailTest, WhatCannotBeSentIsRefusedBeforeAnyCommand)
{
    SmtpDraaiboekserver regie;
    ASSERT_TRUE(regie.Start());
    // Body characters that Windows-1252 cannot carry (a check mark, an emoji, the control
    // character U+0085), and non-ASCII in the sender, the recipient or the subject.
    const std::pair<QString SendMail::*, QString> gevallen[] = {
        {&SendMail::Body, QStringLiteral("Kleur: eiken \u2713")},
        {&SendMail::Body, QStringLiteral("Graag \U0001F600")},
        {&SendMail::Body, QStringLiteral("Stuurteken \u0085 hier")},
        {&SendMail::From, QStringLiteral("jos\u00e9@voorbeeld.nl")},
        {&SendMail::SendTo, QStringLiteral("info@t\u00f6rnavelde.nl")},
        {&SendMail::Subject, QStringLiteral("Offerte \u00e9\u00e9n kast")},
    };
    for (const auto &[veld, waarde] : gevallen) {
        SendMail m;
        m.SmtpConnect(QStringLiteral("127.0.0.1"), regie.Poort());
        Vul(m);
        m.*veld = waarde;
        const Fout f = FoutVan([&] { m.SendMessage(); });
        EXPECT_EQ(f.Number, 5) << waarde.toStdString();
        EXPECT_EQ(f.Source, QStringLiteral("SendMail"));
        EXPECT_EQ(m.Mislukt(), Oorzaak::Onverstuurbaar) << waarde.toStdString();
    }
    // Across all six cases the server received no command and no message.
    EXPECT_EQ(regie.Opdrachten(), QStringList());
    EXPECT_EQ(regie.Berichten(), 0);
}

// Cancelling after the final dot does not stop the send: the server's reply still decides the
// outcome.
TEST_F(SendMailTest, AnnulerenAfterTheFinalDotLetsTheServersReplyDecide)
{
    struct Geval {
        QByteArray antwoord;
        bool verzonden;
        Oorzaak oorzaak;
    };
    const Geval gevallen[] = {
        {"250 bericht aangenomen\r\n", true, Oorzaak::Geen},
        {"554 bericht geweigerd\r\n", false, Oorzaak::Blijvend},
    };
    for (const Geval &g : gevallen) {
        SmtpDraaiboekserver regie;
        Draaiboek d = MetAntwoord(".", {g.antwoord});
        // A 400 ms pause after the final dot gives the timer time to cancel while the client waits
        // for the reply.
        d.PauzeNaPunt = 400;
        ASSERT_TRUE(regie.Start(d));
        SendMail m;
        m.SmtpConnect(QStringLiteral("127.0.0.1"), regie.Poort());
        Vul(m);
        // The user presses "Annuleren" once the message has left.
        bool gestopt = false;
        QTimer kijk;
        // Every 5 ms, once the client reports it is waiting for the final reply, Afbreken is
        // called once.
        QObject::connect(&kijk, &QTimer::timeout, [&] {
            if (!gestopt && m.Afrondend()) {
                gestopt = true;
                m.Afbreken();
            }
        });
        kijk.start(5);
        const Fout f = FoutVan([&] { m.SendMessage(); });
        ASSERT_TRUE(gestopt) << g.antwoord.constData();
        // A 250 counts as sent and a 554 as a permanent refusal; Afgebroken stays false in both
        // cases.
        EXPECT_EQ(f.Number == 0, g.verzonden) << f.Description.toStdString();
        EXPECT_FALSE(m.Afgebroken());
        EXPECT_EQ(m.Mislukt(), g.oorzaak);
        // The reply code is read from the first three characters of the scripted reply: "554 …"
        // gives 554.
        EXPECT_EQ(m.Antwoordcode(), g.antwoord.left(3).toInt());
        EXPECT_EQ(regie.Berichten(), 1);
    }

    // While the message is still on its way, "Annuleren" cuts it off and nothing was delivered.
    SmtpDraaiboekserver regie;
    Draaiboek stoptMetLezen;
    stoptMetLezen.StopLezenNaData = true;
    ASSERT_TRUE(regie.Start(stoptMetLezen));
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), regie.Poort());
    Vul();
    // A 3 MiB attachment to a server that stops reading keeps the data unfinished when Afbreken is
    // called at 300 ms.
    mail.AttachFile(Bestand(QStringLiteral("groot.meu"), Bytes(3 * 1024 * 1024)));
    QTimer::singleShot(300, &mail, [&] { mail.Afbreken(); });
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    // Cancelled before the final dot: error 1004, the cause Afgebroken, and nothing delivered.
    EXPECT_EQ(f.Number, 1004);
    EXPECT_TRUE(mail.Afgebroken());
    EXPECT_EQ(mail.Mislukt(), Oorzaak::Afgebroken);
    EXPECT_EQ(regie.Berichten(), 0);
}

TEST_F(SendMailTest, AFailureTellsWhatKindItWas)
{
    // Scripts for a server that closes the connection after MAIL and for one whose greeting
    // refuses with 554.
    Draaiboek sluit;
    sluit.SluitNa = "MAIL";
    Draaiboek groetWeigert;
    groetWeigert.Groet = {"554 geen dienst\r\n"};
    struct Geval {
        const char *naam;
        std::optional<Draaiboek> draaiboek; // none: nothing listens
        Oorzaak oorzaak;
    };
    // Each kind of failure maps to its own cause: refused, permanent, dropped, temporary, and
    // unreadable for text that is no reply or a reply that does not fit the command.
    const Geval gevallen[] = {
        {"connection refused", std::nullopt, Oorzaak::Geweigerd},
        {"greeting refuses", groetWeigert, Oorzaak::Blijvend},
        {"connection dropped", sluit, Oorzaak::Verbroken},
        {"recipient refused for now", MetAntwoord("RCPT", {"451 probeer later\r\n"}), Oorzaak::Tijdelijk},
        {"recipient refused", MetAntwoord("RCPT", {"550 onbekend\r\n"}), Oorzaak::Blijvend},
        {"words that are no reply", MetAntwoord("HELO", {"hallo?\r\n"}), Oorzaak::Onleesbaar},
        {"reply that does not fit", MetAntwoord("DATA", {"250 al klaar\r\n"}), Oorzaak::Onleesbaar},
    };
    for (const Geval &g : gevallen) {
        SmtpDraaiboekserver regie;
        quint16 poort = 0;
        if (g.draaiboek) {
            ASSERT_TRUE(regie.Start(*g.draaiboek));
            poort = regie.Poort();
        } else {
            // The temporary server is destroyed at the end of this block, so its port has no
            // listener by the time of the connect.
            QTcpServer vrij;
            ASSERT_TRUE(vrij.listen(QHostAddress::LocalHost, 0));
            poort = vrij.serverPort();
        }
        SendMail m;
        m.setTijdslimiet(5000);
        const Fout f = FoutVan([&] {
            m.SmtpConnect(QStringLiteral("127.0.0.1"), poort);
            Vul(m);
            m.SendMessage();
        });
        EXPECT_NE(f.Number, 0) << g.naam;
        EXPECT_EQ(m.Mislukt(), g.oorzaak) << g.naam << ": " << f.Description.toStdString();
        EXPECT_EQ(regie.Berichten(), 0) << g.naam;
        // A refused connect reaches the caller as the platform raised it.
        if (!g.draaiboek) {
            // The Fout number is 0x80070000 plus the system's ECONNREFUSED value.
            EXPECT_EQ(unsigned(f.Number), 0x80070000u + ECONNREFUSED);
        }
    }
}

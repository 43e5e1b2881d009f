// The mail client against a real SMTP server on the loopback (aiosmtpd), reading what it received.
#include "core/fout.h"
#include "net/send_mail.h"
#include "net/winsock.h"
#include "smtp_proefserver.h"
#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
template <typename F> Fout FoutVan(F &&f)
{
    try {
        f();
    } catch (const Fout &fout) {
        return fout;
    }
    return Fout{0, QString(), QStringLiteral("no error")};
}

QByteArray Bytes(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((i * 37 + 11) & 0xFF));
    return b;
}

class SendMailTest : public ::testing::Test
{
  protected:
    SmtpProefserver server;
    QTemporaryDir dir;
    SendMail mail;

    QString Bestand(const QString &naam, const QByteArray &inhoud)
    {
        QFile f(dir.filePath(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    }

    void Vul()
    {
        mail.From = QStringLiteral("Jan Jansen <jan@voorbeeld.nl>");
        mail.SendTo = QStringLiteral("tornavelde@tornavelde.nl");
        mail.Subject = QStringLiteral("Offerteaanvraag vanuit Hortelbrink");
        mail.Body = QStringLiteral("Regel een\r\n.\r\nRegel drie\r\n");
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
    mail.Cc = QStringLiteral("mailto:kopie@voorbeeld.nl");
    mail.ReplyTo = QStringLiteral("jan@voorbeeld.nl");
    mail.SendDate = QDateTime(QDate(2026, 12, 13), QTime(9, 5, 1), Qt::OffsetFromUTC, 3600);
    mail.setImportance(2);
    // A lone LF and a lone CR in the text, and a line longer than a server takes.
    mail.Body = QStringLiteral("Regel een\n.\rRegel drie\r\n") + QString(1500, QLatin1Char('z')) +
                QStringLiteral("\r\n");
    mail.AttachFile(pad);
    mail.SendMessage();

    EXPECT_EQ(server.Dialoog(),
              (QStringList{"HELO voorbeeld.nl", "MAIL jan@voorbeeld.nl", "RCPT tornavelde@tornavelde.nl",
                           "RCPT kopie@voorbeeld.nl", "DATA"}));
    const QByteArray bericht = server.Bericht();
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
                           "\r\n"
                           "Regel een\r\n.\r\nRegel drie\r\n";
    EXPECT_TRUE(bericht.startsWith(kop)) << bericht.left(600).constData();
    // The "." line arrived whole, so it was doubled on the wire.
    EXPECT_TRUE(server.Ruw().contains("\r\n..\r\nRegel drie\r\n"));
    EXPECT_TRUE(bericht.contains(QByteArray(997, 'z') + "\r\n" + QByteArray(503, 'z') + "\r\n"));
    EXPECT_TRUE(bericht.contains("\r\n\r\n\r\nbegin 664 meubelontwerp.meu\r\n"));
    EXPECT_TRUE(bericht.endsWith("`\r\nend\r\n\r\n"));
    ASSERT_TRUE(server.HeeftBijlage());
    EXPECT_EQ(server.Bijlage(), inhoud);

    // On the wire every line ends in CR LF.
    const QByteArray ruw = server.Ruw();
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
    mail.From = QStringLiteral("zonderdomein");
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    mail.SendMessage();
    const QDateTime na = QDateTime::currentDateTime().addSecs(1);

    EXPECT_EQ(server.Dialoog().value(0), QStringLiteral("HELO zonderdomein"));
    const QByteArray bericht = server.Bericht();
    EXPECT_TRUE(
        bericht.contains("X-Mailer: Hortelbrink\r\nX-Priority: 3\r\nX-MSMail-Priority: Normal\r\n\r\n"));
    EXPECT_FALSE(bericht.contains("Importance:"));
    EXPECT_FALSE(bericht.contains("Reply-To:"));
    EXPECT_FALSE(bericht.contains("begin "));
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
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(f.Number, 5);
    EXPECT_EQ(f.Source, QStringLiteral("SendMail"));
    EXPECT_EQ(f.Description, QStringLiteral("The command RCPT TO failed."));
    EXPECT_EQ(mail.Socket()->State(), Winsock::sckClosed);
    EXPECT_TRUE(server.WachtOp(QStringLiteral("QUIT")));
    EXPECT_EQ(server.Dialoog(), (QStringList{"HELO voorbeeld.nl", "MAIL jan@voorbeeld.nl",
                                             "RCPT tornavelde@tornavelde.nl", "QUIT"}));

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
    EXPECT_EQ(mail.Antwoordcode(), 554);
    EXPECT_TRUE(server.Dialoog().contains(QStringLiteral("DATA")));
}

TEST_F(SendMailTest, ASilentServerFailsTheFirstCommandAfterTheTimeOut)
{
    ASSERT_TRUE(server.Start({QStringLiteral("--stil")}));
    mail.setAntwoordtijd(300);
    mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort());
    Vul();
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(f.Description, QStringLiteral("The command HELO failed."));
    EXPECT_EQ(mail.Antwoordcode(), 0);
}

TEST_F(SendMailTest, CancellingAWaitClosesAndSaysSo)
{
    ASSERT_TRUE(server.Start({QStringLiteral("--stil")}));
    // The greeting never comes; the default time-out is a minute, the user does not wait for it.
    QTimer::singleShot(200, [&] { mail.Afbreken(); });
    const Fout f = FoutVan([&] { mail.SmtpConnect(QStringLiteral("127.0.0.1"), server.Poort()); });
    EXPECT_EQ(f.Number, 1004);
    EXPECT_EQ(f.Description, QStringLiteral("The operation was canceled."));
    EXPECT_TRUE(mail.Afgebroken());
    EXPECT_EQ(mail.Socket()->State(), Winsock::sckClosed);
    EXPECT_EQ(FoutVan([&] { mail.SendMessage(); }).Number, 10057);
}

TEST_F(SendMailTest, LineBreaksInAddressesOrSubjectSendNothing)
{
    ASSERT_TRUE(server.Start());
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
            m.*veld = QStringLiteral("a@b.nl") + breuk + QStringLiteral("RCPT TO: c@d.nl");
            const Fout f = FoutVan([&] { m.SendMessage(); });
            EXPECT_EQ(f.Number, 5) << naam;
        }
    }
    EXPECT_EQ(server.Dialoog(), QStringList());
}

TEST_F(SendMailTest, PropertyAndAttachmentChecks)
{
    EXPECT_EQ(mail.Importance(), 1);
    EXPECT_EQ(FoutVan([&] { mail.setImportance(3); }).Number, 380);
    EXPECT_EQ(FoutVan([&] { mail.setImportance(-1); }).Source, QStringLiteral("SendMail"));
    EXPECT_EQ(FoutVan([&] { mail.AttachFile(dir.filePath(QStringLiteral("weg.meu"))); }).Number, 53);
    const Fout f = FoutVan([&] { mail.SendMessage(); });
    EXPECT_EQ(f.Number, 10057);
    EXPECT_EQ(f.Description, QStringLiteral("Not Connected."));
}

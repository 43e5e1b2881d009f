// The outbox: its files, what is kept after a failed request, and rounds against real SMTP servers on
// the loopback, by one program and by two at once.
#include "../io/ontwerp_omgeving.h"
#include "core/bestandslot.h"
#include "core/fout.h"
#include "net/offerteaanvraag.h"
#include "net/postbode.h"
#include "net/postvak.h"
#include "smtp_proefserver.h"
#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace
{
Klantgegevens Goed()
{
    // Customer data with every field filled, used by MisluktVerzoek as the customer of each
    // request it sends.
    return {QStringLiteral("Jan Jansen"),  QStringLiteral("Dorpsstraat 1"),
            QStringLiteral("1234 AB"),     QStringLiteral("Ergens"),
            QStringLiteral("012-3456789"), QStringLiteral("jan@voorbeeld.nl")};
}

// A loopback port nobody listens on: a connect is refused at once.
quint16 GeslotenPoort()
{
    // Listening on port 0 lets the system pick a free loopback port; closing the server at once
    // leaves that port with no listener, so a connect to it is refused instead of waiting for a
    // time-out.
    QTcpServer vrij;
    // If no port can be had, the function returns 0 instead of stopping the test.
    if (!vrij.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 poort = vrij.serverPort();
    vrij.close();
    return poort;
}

Postvakbericht Voorbeeldbericht()
{
    // A message with every field set, so that a write and a read back can compare each field. Id
    // is left empty for Bewaar to fill in.
    Postvakbericht b;
    b.Aangemaakt = QDateTime(QDate(2026, 12, 1), QTime(10, 30), Qt::UTC);
    b.MessageID = QStringLiteral("<20261201103000000.0123456789abcdef@voorbeeld.nl>");
    b.Van = QStringLiteral("jan@voorbeeld.nl");
    b.Aan = QStringLiteral("tornavelde@tornavelde.nl");
    b.Ontwerpnaam = QStringLiteral("kast.meu");
    // The body has a line that begins with a dot, so the kept bytes must come back exactly as
    // given, with no SMTP dot handling applied.
    b.Bericht = QByteArrayLiteral("Subject: x\r\nMessage-ID: <a@b>\r\n\r\nRegel\r\n.begint met punt\r\n\r\n");
    // Matching the creation time, as for a message tried once when it was made.
    b.LaatstePoging = b.Aangemaakt;
    b.Reden = QStringLiteral("er kon geen verbinding met de mailserver worden gemaakt");
    return b;
}

} // namespace

// Writes one message, reads it back field by field, then overwrites the file with damaged variants
// of its own bytes, each of which Lees must reject.
TEST(Postvakbestand, WhatIsWrittenIsReadBackAndAnyDamageIsNoticed)
{
    QTemporaryDir dir;
    const Postvak postvak(dir.filePath(QStringLiteral("postvak-uit")));
    Postvakbericht b = Voorbeeldbericht();
    // A name with a line break, so a write and a read show what happens to it in the file's
    // header.
    b.Ontwerpnaam = QStringLiteral("kast\nmet regeleinde");
    ASSERT_EQ(postvak.Bewaar(b), QString());
    // The sample message has no Id, so a non-empty Id here shows that Bewaar assigned one.
    ASSERT_FALSE(b.Id.isEmpty());
    // The outbox then lists exactly one file, the one at the path derived from that Id.
    ASSERT_EQ(postvak.Paden(), QStringList{postvak.Pad(b.Id)});
    const auto terug = Postvak::Lees(postvak.Pad(b.Id));
    ASSERT_TRUE(terug.has_value());
    EXPECT_EQ(terug->Id, b.Id);
    EXPECT_EQ(terug->MessageID, b.MessageID);
    EXPECT_EQ(terug->Van, b.Van);
    EXPECT_EQ(terug->Aan, b.Aan);
    EXPECT_EQ(terug->Aangemaakt, b.Aangemaakt);
    EXPECT_EQ(terug->LaatstePoging, b.LaatstePoging);
    EXPECT_EQ(terug->Reden, b.Reden);
    EXPECT_EQ(terug->Bericht, b.Bericht);
    EXPECT_FALSE(terug->Opgegeven);
    // A line break in a name cannot split the file's header.
    EXPECT_EQ(terug->Ontwerpnaam, QStringLiteral("kast met regeleinde"));

    // The bytes a correct file holds; each damaged case below starts from a copy of them.
    const QByteArray goed = Postvak::Bestandsinhoud(*terug);
    // Replaces the first occurrence of van with naar. If van is not in the file it returns empty
    // bytes, which the check in the loop flags, so a case whose target text is missing fails
    // instead of passing as one more unreadable file.
    const auto verander = [&goed](const QByteArray &van, const QByteArray &naar) {
        QByteArray kopie = goed;
        const qsizetype plek = kopie.indexOf(van);
        return plek < 0 ? QByteArray() : kopie.replace(plek, van.size(), naar);
    };
    struct Geval {
        const char *wat;
        QByteArray inhoud;
    };
    // Each case damages the file in one way: truncation, a changed byte, extra bytes, another file
    // kind, a dropped empty Cc field, or an extra digit after the check sum label.
    const Geval gevallen[] = {
        {"empty", QByteArray()},
        {"cut off in the message", goed.left(goed.size() - 5)},
        {"cut off in the header", goed.left(40)},
        {"a byte of the message changed", verander("Regel", "Regal")},
        {"the recipient changed", verander("tornavelde@tornavelde.nl", "tornavelde@tornavelde.nm")},
        {"bytes added", goed + "extra"},
        {"another kind of file", verander("HORTELBRINK-POSTVAK 1", "HORTELBRINK-HERSTEL 2")},
        {"a field missing", verander("Cc: \n", "")},
        {"the check sum changed", verander("Controle: ", "Controle: 0")},
    };
    for (const Geval &g : gevallen) {
        // Only the case named "empty" may have empty content; any other empty case means verander
        // did not find its text.
        ASSERT_TRUE(g.inhoud.isEmpty() == (std::string(g.wat) == "empty")) << g.wat;
        QFile f(postvak.Pad(b.Id));
        // Truncate, so no tail of the previous content is left behind a shorter variant.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(g.inhoud);
        f.close();
        EXPECT_FALSE(Postvak::Lees(postvak.Pad(b.Id)).has_value()) << g.wat;
    }
}

// Checks the outbox's pure functions without any file or server.
TEST(Postvakregels, RetryDecisionsAndTexts)
{
    using O = SendMail::Oorzaak;
    // Causes that may pass with time (refused connect, dropped connection, time-out, temporary
    // reply) are retried; permanent refusals, unreadable replies, cancelling, unsendable content
    // and no failure are not.
    const std::pair<O, bool> oorzaken[] = {
        {O::Geweigerd, true},   {O::Verbroken, true},       {O::Tijdslimiet, true},
        {O::Tijdelijk, true},   {O::Blijvend, false},       {O::Onleesbaar, false},
        {O::Afgebroken, false}, {O::Onverstuurbaar, false}, {O::Geen, false}};
    for (const auto &[oorzaak, herkansbaar] : oorzaken)
        EXPECT_EQ(IsHerkansbaar(oorzaak), herkansbaar) << int(oorzaak);
    // The server's reply is quoted in the reason, with its line break turned into a space so the
    // reason stays on one line.
    EXPECT_EQ(Redentekst(O::Tijdelijk, QStringLiteral("451 4.3.0 probeer\nlater")),
              QStringLiteral("de mailserver kon de aanvraag nu niet aannemen (\"451 4.3.0 probeer later\")"));

    // Zero waiting gives an empty line, one gives the singular text, more give the plural.
    const std::pair<int, const char *> regels[] = {
        {0, ""}, {1, "1 prijsaanvraag wacht op verzending"}, {3, "3 prijsaanvragen wachten op verzending"}};
    for (const auto &[aantal, tekst] : regels)
        EXPECT_EQ(Postvakregel(aantal), QString::fromUtf8(tekst));

    // The setting is read as whole minutes and returned in milliseconds. Empty, zero or
    // non-numeric text falls back to 5 minutes, and spaces around a number are ignored: " 10 "
    // gives 10 × 60000 = 600000.
    const std::pair<const char *, int> intervallen[] = {{"", 5}, {"2", 2}, {"0", 5}, {"x", 5}, {" 10 ", 10}};
    for (const auto &[instelling, minuten] : intervallen)
        EXPECT_EQ(Postvakinterval(QString::fromUtf8(instelling)), minuten * 60000) << instelling;

    const Postvakbericht b = Voorbeeldbericht();
    // The boundary is inclusive: one second short of kOpgevenNaSeconden is not yet expired,
    // exactly kOpgevenNaSeconden is.
    EXPECT_FALSE(IsVerlopen(b, b.Aangemaakt.addSecs(kOpgevenNaSeconden - 1)));
    EXPECT_TRUE(IsVerlopen(b, b.Aangemaakt.addSecs(kOpgevenNaSeconden)));

    // The id starts with the digits of the creation time and ends with the domain of the sender's
    // address, taken from inside the angle brackets.
    const QString id = NieuwMessageID(QStringLiteral("Jan <jan@voorbeeld.nl>"), b.Aangemaakt);
    EXPECT_TRUE(id.startsWith(QStringLiteral("<20261201103000000."))) << id.toStdString();
    EXPECT_TRUE(id.endsWith(QStringLiteral("@voorbeeld.nl>"))) << id.toStdString();
    // Two ids made for the same moment and the same address still differ.
    EXPECT_NE(id, NieuwMessageID(QStringLiteral("jan@voorbeeld.nl"), b.Aangemaakt));
}

// Each test gets a fresh environment with a built design and a temporary folder; vak is the outbox
// path inside that folder.
class Postvaktest : public ::testing::Test
{
  protected:
    Omgeving o;
    QTemporaryDir map;
    QString vak = map.filePath(QStringLiteral("postvak-uit"));

    void ZetRelay(const QString &relay)
    {
        // The relay is written to the settings file the request reads it from.
        QSettings s(o.p.instellingen().path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Verbindingen/Relay"), relay);
        // Written to disk before the request is built, so the request reads the new relay.
        s.sync();
    }

    // A request to the relay that fails; what it left for the outbox, if anything.
    std::optional<Postvakbericht> MisluktVerzoek(const QString &relay, SendMail::Oorzaak *oorzaak = nullptr,
                                                 int tijdslimiet = 5000)
    {
        // Each call first points the settings at the given relay, so one fixture can fail against
        // different servers in turn.
        ZetRelay(relay);
        Offerteaanvraag aanvraag(o.p, o.blad);
        aanvraag.setTijdslimiet(tijdslimiet);
        bool gefaald = false;
        try {
            aanvraag.Verstuur(Goed(), QStringLiteral("Graag in eiken."));
        } catch (const Fout &) {
            gefaald = true;
        }
        // Every call expects the send to throw a Fout; a send that succeeds fails the test.
        EXPECT_TRUE(gefaald);
        // The cause is read after the throw, once the request has recorded why it failed.
        if (oorzaak) *oorzaak = aanvraag.Mislukt();
        // Empty when the failure is not one to keep; otherwise the complete message as it would go
        // to the outbox.
        return aanvraag.Bewaarbaar();
    }

    // One kept request in the outbox, as "Later versturen" keeps it after a refused connection.
    Postvakbericht Bewaard()
    {
        // The design is built and named before the request, so the kept message carries the
        // attachment and the name "kast.meu".
        BouwVoorbeeld(o);
        o.p.Ontwerpnaam = QStringLiteral("kast.meu");
        auto b = MisluktVerzoek(QStringLiteral("127.0.0.1:%1").arg(GeslotenPoort()));
        EXPECT_TRUE(b.has_value());
        // On failure the test has already been marked failed; an empty message is returned so the
        // caller can go on.
        if (!b) return {};
        EXPECT_EQ(Postvak(vak).Bewaar(*b), QString());
        return *b;
    }

    // A delivery job for one round over this fixture's outbox on the loopback. Nu is the present
    // moment, so a message kept just now has not expired.
    Bezorgopdracht Opdracht(quint16 poort, int tijdslimiet = 5000)
    {
        Bezorgopdracht op;
        op.Map = vak;
        op.Host = QStringLiteral("127.0.0.1");
        op.Poort = poort;
        op.Tijdslimiet = tijdslimiet;
        op.Nu = QDateTime::currentDateTimeUtc();
        return op;
    }
};

TEST_F(Postvaktest, OnlyFailuresThatMayPassLeaveAMessageToKeep)
{
    // Each case sends a real request and checks which failures leave a message to keep.
    BouwVoorbeeld(o);
    struct Geval {
        // Arguments for the test SMTP server, such as a reply code to give after DATA or RCPT, or
        // silence.
        QStringList server; // empty: nobody listens
        bool bewaarbaar;
        SendMail::Oorzaak oorzaak;
    };
    const Geval gevallen[] = {
        {{}, true, SendMail::Oorzaak::Geweigerd},
        {{QStringLiteral("--data"), QStringLiteral("451")}, true, SendMail::Oorzaak::Tijdelijk},
        {{QStringLiteral("--rcpt"), QStringLiteral("450")}, true, SendMail::Oorzaak::Tijdelijk},
        {{QStringLiteral("--stil")}, true, SendMail::Oorzaak::Tijdslimiet},
        {{QStringLiteral("--data"), QStringLiteral("554")}, false, SendMail::Oorzaak::Blijvend},
        {{QStringLiteral("--rcpt"), QStringLiteral("550")}, false, SendMail::Oorzaak::Blijvend},
    };
    // A fresh server per case, so one case's server state does not carry into the next.
    for (const Geval &g : gevallen) {
        const QString wat = g.server.join(QLatin1Char(' '));
        SmtpProefserver server;
        // By default the relay is a closed port; a case with server arguments replaces it with the
        // started server's address.
        QString relay = QStringLiteral("127.0.0.1:%1").arg(GeslotenPoort());
        if (!g.server.isEmpty()) {
            ASSERT_TRUE(server.Start(g.server)) << wat.toStdString();
            relay = server.Relay();
        }
        SendMail::Oorzaak oorzaak = SendMail::Oorzaak::Geen;
        // A short time limit, so the silent-server case ends by time-out after 1.5 seconds instead
        // of the default.
        const auto bewaarbaar = MisluktVerzoek(relay, &oorzaak, 1500);
        EXPECT_EQ(oorzaak, g.oorzaak) << wat.toStdString();
        EXPECT_EQ(bewaarbaar.has_value(), g.bewaarbaar) << wat.toStdString();
    }
}

TEST_F(Postvaktest, AKeptRequestGoesOnceTheServerIsUpAndLeavesTheOutbox)
{
    // The kept message comes from a refused connect, as it would after the user chose to send
    // later.
    const Postvakbericht b = Bewaard();
    // The complete message: header lines with a Message-ID, the text and the design attached.
    EXPECT_TRUE(b.Bericht.contains("\r\nMessage-ID: " + b.MessageID.toLatin1() + "\r\n"));
    EXPECT_TRUE(b.Bericht.contains("\r\nSubject: Offerteaanvraag vanuit Hortelbrink\r\n"));
    EXPECT_TRUE(b.Bericht.contains("Graag in eiken.\r\n"));
    EXPECT_TRUE(b.Bericht.contains("\r\nbegin 664 meubelontwerp.meu\r\n"));
    EXPECT_EQ(b.Ontwerpnaam, QStringLiteral("kast.meu"));
    EXPECT_EQ(b.Aan, QStringLiteral("tornavelde@tornavelde.nl"));
    // The refused request is the only message in the outbox.
    ASSERT_EQ(Postvak(vak).Aantal(), 1);

    SmtpProefserver server;
    ASSERT_TRUE(server.Start());
    const QList<Bezorging> uit = BezorgPostvak(Opdracht(server.Poort()));
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Verzonden);
    // Delivered byte for byte as kept, the design as the writer wrote it.
    EXPECT_EQ(server.Bericht(), b.Bericht);
    ASSERT_TRUE(server.HeeftBijlage());
    // The server decodes the attachment; it must equal the design's bytes exactly.
    EXPECT_EQ(server.Bijlage(), o.bytes());
    // DATA is counted to show the message was sent once.
    EXPECT_EQ(server.Dialoog().count(QStringLiteral("DATA")), 1);
    EXPECT_EQ(Postvak(vak).Aantal(), 0);
    // After a successful send both the message file and its lock file are gone.
    EXPECT_FALSE(QFile::exists(Slotpad(Postvak(vak).Pad(b.Id))));

    // Nothing is left to send.
    EXPECT_TRUE(BezorgPostvak(Opdracht(server.Poort())).isEmpty());
    EXPECT_EQ(server.Dialoog().count(QStringLiteral("DATA")), 1);
}

TEST_F(Postvaktest, AServerThatIsDownOrBusyKeepsTheRequestUntilA250)
{
    const Postvakbericht b = Bewaard();
    const QDateTime eerste = QDateTime::currentDateTimeUtc();

    // Down, then busy (a 4xx on the message): kept, with the try and its reason.
    Bezorgopdracht neer = Opdracht(GeslotenPoort());
    neer.Nu = eerste;
    QList<Bezorging> uit = BezorgPostvak(neer);
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Mislukt);
    SmtpProefserver bezet;
    ASSERT_TRUE(bezet.Start({QStringLiteral("--data"), QStringLiteral("451")}));
    uit = BezorgPostvak(Opdracht(bezet.Poort()));
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Mislukt);
    EXPECT_TRUE(uit[0].Reden.startsWith(QStringLiteral("de mailserver kon de aanvraag nu niet aannemen")))
        << uit[0].Reden.toStdString();
    // After two failed rounds the file is still readable and records the last reason, a try no
    // earlier than the first round, and the unchanged message.
    const auto na = Postvak::Lees(Postvak(vak).Pad(b.Id));
    ASSERT_TRUE(na.has_value());
    EXPECT_EQ(na->Reden, uit[0].Reden);
    EXPECT_GE(na->LaatstePoging, eerste);
    EXPECT_EQ(na->Bericht, b.Bericht);

    // Then a server that takes it: exactly one copy, and the outbox is empty.
    SmtpProefserver goed;
    ASSERT_TRUE(goed.Start());
    uit = BezorgPostvak(Opdracht(goed.Poort()));
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Verzonden);
    EXPECT_EQ(goed.Dialoog().count(QStringLiteral("DATA")), 1);
    EXPECT_EQ(goed.Bericht(), b.Bericht);
    EXPECT_EQ(Postvak(vak).Aantal(), 0);
}

// A permanent refusal after DATA moves the message out of the outbox to a separate file, which is
// still readable, and reports it.
TEST_F(Postvaktest, ARefusalOfTheMessageItselfSetsItAsideWithAMessage)
{
    const Postvakbericht b = Bewaard();
    SmtpProefserver weigert;
    ASSERT_TRUE(weigert.Start({QStringLiteral("--data"), QStringLiteral("554")}));
    const QList<Bezorging> uit = BezorgPostvak(Opdracht(weigert.Poort()));
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Geweigerd);
    EXPECT_EQ(Postvak(vak).Aantal(), 0);
    ASSERT_FALSE(uit[0].Apart.isEmpty());
    EXPECT_TRUE(Postvak::Lees(uit[0].Apart).has_value());
    // One notice for the one refused message, naming the design in quotes and the recipient.
    const QStringList meldingen = Postvakmeldingen(uit, QStringLiteral("tornavelde@tornavelde.nl"));
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].contains(QStringLiteral("\"kast.meu\""))) << meldingen[0].toStdString();
    EXPECT_TRUE(meldingen[0].contains(QStringLiteral("tornavelde@tornavelde.nl")));
}

// Damages the kept file, then checks that a round moves it aside unchanged, reports it, and never
// contacts the server.
TEST_F(Postvaktest, ADamagedFileIsSetAsideNotSentAndNotDeleted)
{
    const Postvakbericht b = Bewaard();
    const QString pad = Postvak(vak).Pad(b.Id);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhoud = f.readAll();
    f.close();
    // Flips the lowest bit of one byte near the end of the file.
    inhoud[inhoud.size() - 20] = inhoud[inhoud.size() - 20] ^ 0x01;
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
    f.close();

    // A scripted server is used because it counts connections, which shows that no attempt was
    // made.
    SmtpDraaiboekserver server;
    ASSERT_TRUE(server.Start());
    const QList<Bezorging> uit = BezorgPostvak(Opdracht(server.Poort()));
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Beschadigd);
    // The damaged file is renamed in place with a ".beschadigd" suffix, not deleted.
    EXPECT_EQ(uit[0].Apart, pad + QStringLiteral(".beschadigd"));
    EXPECT_FALSE(QFile::exists(pad));
    QFile apart(uit[0].Apart);
    ASSERT_TRUE(apart.open(QIODevice::ReadOnly));
    // The renamed file keeps the damaged bytes as they were.
    EXPECT_EQ(apart.readAll(), inhoud);
    // A short wait lets any connection the round might have opened reach the server before the
    // count is read.
    QTest::qWait(50);
    EXPECT_EQ(server.Verbindingen(), 0);
    const QStringList meldingen = Postvakmeldingen(uit, QStringLiteral("t@t.nl"));
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].contains(uit[0].Apart));

    // The file set aside is never read again; the outbox is empty.
    EXPECT_TRUE(BezorgPostvak(Opdracht(server.Poort())).isEmpty());
    EXPECT_TRUE(QFile::exists(uit[0].Apart));
}

// While this process holds the message's lock, a round must skip the message and leave it in the
// outbox.
TEST_F(Postvaktest, AMessageAnotherProgramHoldsIsLeftAlone)
{
    const Postvakbericht b = Bewaard();
    SmtpDraaiboekserver server;
    ASSERT_TRUE(server.Start());
    {
        // The lock is held for the inner block only; leaving the block destroys the QLockFile and
        // frees the lock.
        const std::unique_ptr<QLockFile> slot = NeemSlot(Postvak(vak).Pad(b.Id));
        ASSERT_NE(slot, nullptr);
        const QList<Bezorging> uit = BezorgPostvak(Opdracht(server.Poort()));
        ASSERT_EQ(uit.size(), 1);
        EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Overgeslagen);
        QTest::qWait(50);
        EXPECT_EQ(server.Verbindingen(), 0);
        EXPECT_EQ(Postvak(vak).Aantal(), 1);
    }
    // Once the lock is given up, the message goes.
    const QList<Bezorging> uit = BezorgPostvak(Opdracht(server.Poort()));
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Verzonden);
    EXPECT_EQ(server.Berichten(), 1);
}

// A message past the give-up age is reported once, marked in its file and kept; it is sent again
// only on an explicit request.
TEST_F(Postvaktest, AfterAWeekTheOutboxStopsTryingAndSaysSoOnce)
{
    const Postvakbericht b = Bewaard();
    SmtpDraaiboekserver server;
    ASSERT_TRUE(server.Start());
    Bezorgopdracht later = Opdracht(server.Poort());
    // One second past the give-up age, so the round must give up.
    later.Nu = b.Aangemaakt.addSecs(kOpgevenNaSeconden + 1);
    QList<Bezorging> uit = BezorgPostvak(later);
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Opgegeven);
    EXPECT_EQ(Postvakmeldingen(uit, QStringLiteral("t@t.nl")).size(), 1);
    const auto na = Postvak::Lees(Postvak(vak).Pad(b.Id));
    ASSERT_TRUE(na.has_value());
    // The flag is written into the file, so a later round remembers the message was already
    // reported.
    EXPECT_TRUE(na->Opgegeven);

    // Told once: the next round passes it by without a word, and nothing went to the server.
    uit = BezorgPostvak(later);
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Overgeslagen);
    EXPECT_TRUE(Postvakmeldingen(uit, QStringLiteral("t@t.nl")).isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(server.Verbindingen(), 0);

    // "Nu versturen" still sends it.
    later.OokOpgegeven = true;
    uit = BezorgPostvak(later);
    ASSERT_EQ(uit.size(), 1);
    EXPECT_EQ(uit[0].Resultaat, Bezorging::Uitkomst::Verzonden);
    EXPECT_EQ(server.Berichten(), 1);
    EXPECT_EQ(Postvak(vak).Aantal(), 0);
}

// Run by TwoProgramsSendOneCopy as a program of its own: one round over the outbox it is given.
TEST(PostvakKindproces, EenRonde)
{
    // Each child process gets the outbox folder and server port through the environment.
    const QString map = qEnvironmentVariable("HORTELBRINK_POSTVAK_MAP");
    // Without the variable, as in a normal test run, there is nothing to do.
    if (map.isEmpty()) GTEST_SKIP() << "only as a child process of TwoProgramsSendOneCopy";
    Bezorgopdracht op;
    op.Map = map;
    op.Host = QStringLiteral("127.0.0.1");
    op.Poort = qEnvironmentVariableIntValue("HORTELBRINK_POSTVAK_POORT");
    // A generous limit, well above the pause the parent's server makes after the message.
    op.Tijdslimiet = 20000;
    op.Nu = QDateTime::currentDateTimeUtc();
    for (const Bezorging &b : BezorgPostvak(op))
        std::printf("UITKOMST %d\n", int(b.Resultaat));
    // Flushed before the process ends, so the parent reads every line.
    std::fflush(stdout);
}

// Two copies of this test program each run one round over the same outbox at the same time. The
// server receives exactly one message, exactly one child reports it sent, and the outbox ends
// empty.
TEST_F(Postvaktest, TwoProgramsSendOneCopy)
{
    Bewaard();
    SmtpDraaiboekserver::Draaiboek traag;
    // The first program holds the message long enough for the second to find it under way.
    traag.PauzeNaPunt = 1500;
    SmtpDraaiboekserver server;
    ASSERT_TRUE(server.Start(traag));

    QProcess kinderen[2];
    for (QProcess &kind : kinderen) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HORTELBRINK_POSTVAK_MAP"), vak);
        env.insert(QStringLiteral("HORTELBRINK_POSTVAK_POORT"), QString::number(server.Poort()));
        // The child needs no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        kind.setProcessEnvironment(env);
        // The child is this same test program, limited to the child-process test.
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=PostvakKindproces.EenRonde")});
    }
    QString uitvoer;
    for (QProcess &kind : kinderen) {
        // Each child gets a minute; a child that hangs fails the test instead of blocking it.
        ASSERT_TRUE(kind.waitForFinished(60000));
        EXPECT_EQ(kind.exitCode(), 0);
        uitvoer += QString::fromUtf8(kind.readAllStandardOutput());
    }
    EXPECT_EQ(server.Berichten(), 1);
    EXPECT_EQ(uitvoer.count(QStringLiteral("UITKOMST %1\n").arg(int(Bezorging::Uitkomst::Verzonden))), 1)
        << uitvoer.toStdString();
    EXPECT_EQ(Postvak(vak).Aantal(), 0);
}

TEST_F(Postvaktest, ARelayThatNeverAnswersLeavesTheEventLoopFree)
{
    const Postvakbericht b = Bewaard();
    SmtpProefserver stil;
    ASSERT_TRUE(stil.Start({QStringLiteral("--stil")}));
    // The Postbode builds its job from this function, here with a one-minute limit against a
    // server that never answers.
    auto postbode = std::make_unique<Postbode>([&] { return Opdracht(stil.Poort(), 60000); });
    bool klaar = false;
    // Set only when a round finishes; it must stay false while the silent server holds the round.
    QObject::connect(postbode.get(), &Postbode::rondeKlaar, [&klaar] { klaar = true; });

    // Measured from inside a turn of the test's own loop: a wait of the sender on this thread would
    // run its own event loop, one level deeper.
    int tikken = 0, diepste = 0;
    QTimer tik;
    tik.setInterval(5);
    // Every 5 ms the timer records the deepest event-loop level it fires in. If sending waited in
    // a nested loop, the timer would fire one level deeper than the test's own loop.
    QObject::connect(&tik, &QTimer::timeout, [&] {
        ++tikken;
        diepste = std::max(diepste, QThread::currentThread()->loopLevel());
    });
    tik.start();
    QEventLoop lus;
    // Probeer is called from inside the test's loop, so the round starts where the application
    // would start it.
    QTimer::singleShot(0, &lus, [&] {
        // Starting a round returns at once, with the round under way.
        EXPECT_TRUE(postbode->Probeer());
        EXPECT_TRUE(postbode->Bezig());
    });
    // The loop runs until the silent server has the connection and a little longer.
    QTimer kijk;
    kijk.setInterval(20);
    // Quits once the silent server has accepted the connection and more than 40 ticks (about 200
    // ms) have passed.
    QObject::connect(&kijk, &QTimer::timeout, &lus, [&] {
        if (stil.Dialoog().contains(QStringLiteral("VERBINDING")) && tikken > 40) lus.quit();
    });
    kijk.start();
    // A fallback quit after 15 seconds, so the test ends even if the condition is never met.
    QTimer::singleShot(15000, &lus, &QEventLoop::quit);
    // exec adds one loop level, so this is the level timers inside it should see.
    const int niveau = QThread::currentThread()->loopLevel() + 1;
    lus.exec();
    tik.stop();

    EXPECT_TRUE(stil.Dialoog().contains(QStringLiteral("VERBINDING")));
    EXPECT_GT(tikken, 40);
    // Every tick ran directly in the test's loop; the round never blocked the thread in a nested
    // loop.
    EXPECT_EQ(diepste, niveau);
    EXPECT_TRUE(postbode->Bezig());
    EXPECT_FALSE(klaar);
    // Closing the program stops the round; the message stays for the next start.
    postbode.reset();
    EXPECT_EQ(Postvak(vak).Aantal(), 1);
    // The message file stays whole and readable for the next round.
    EXPECT_TRUE(Postvak::Lees(Postvak(vak).Pad(b.Id)).has_value());
}

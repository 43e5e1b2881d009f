// The quote request without its window: checks in order, the text, the relay setting, and whole
// requests against a real SMTP server on the loopback.
#include "../io/ontwerp_omgeving.h"
#include "core/fout.h"
#include "costing/ontwerpprijs.h"
#include "io/ontwerpbestand.h"
#include "net/offerteaanvraag.h"
#include "smtp_proefserver.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// Details that pass every check. Each case below spoils one or two fields of a copy.
Klantgegevens Goed()
{
    return {QStringLiteral("Jan Jansen"),  QStringLiteral("Dorpsstraat 1"),
            QStringLiteral("1234 AB"),     QStringLiteral("Ergens"),
            QStringLiteral("012-3456789"), QStringLiteral("jan@voorbeeld.nl")};
}

// Runs f and returns the Fout it throws. If nothing is thrown it returns number 0, an empty source
// and "no error", so checks on Number or Source fail visibly instead of crashing.
template <typename F> Fout FoutVan(F &&f)
{
    try {
        f();
    } catch (const Fout &fout) {
        return fout;
    }
    return Fout{0, QString(), QStringLiteral("no error")};
}
} // namespace

TEST(Offerteaanvraag, FieldsAreCheckedInTheOrderOfTheForm)
{
    struct Geval {
        std::function<void(Klantgegevens &)> maak;
        Gegevensveld veld;
        const char *melding;
    };
    // Many cases spoil a later field as well, so the reported field shows the checking order. With
    // Adres and Email both empty, Adres is named; with Telefoon empty and Email wrong, Telefoon is
    // named. Email needs an "@", a dot in the domain and no space.
    const Geval gevallen[] = {
        {[](Klantgegevens &g) { g = Klantgegevens{}; }, Gegevensveld::Naam,
         "U moet eerst een naam invullen."},
        {[](Klantgegevens &g) { g.Adres.clear(), g.Email.clear(); }, Gegevensveld::Adres,
         "U moet eerst een adres invullen."},
        {[](Klantgegevens &g) { g.Postcode.clear(), g.Plaats.clear(); }, Gegevensveld::Postcode,
         "U moet eerst een postcode invullen."},
        {[](Klantgegevens &g) { g.Plaats.clear(); }, Gegevensveld::Plaats,
         "U moet eerst een plaatsnaam invullen."},
        {[](Klantgegevens &g) { g.Telefoon.clear(), g.Email = QStringLiteral("fout"); },
         Gegevensveld::Telefoon, "U moet eerst een telefoon nummer invullen."},
        {[](Klantgegevens &g) { g.Email.clear(); }, Gegevensveld::Email,
         "U moet eerst een e-mail adres invullen."},
        {[](Klantgegevens &g) { g.Email = QStringLiteral("jan@voorbeeld"); }, Gegevensveld::Email,
         "U heeft een ongeldig e-mail adres ingevuld."},
        {[](Klantgegevens &g) { g.Email = QStringLiteral("jan.voorbeeld.nl"); }, Gegevensveld::Email,
         "U heeft een ongeldig e-mail adres ingevuld."},
        {[](Klantgegevens &g) { g.Email = QStringLiteral("jan @voorbeeld.nl"); }, Gegevensveld::Email,
         "U heeft een ongeldig e-mail adres ingevuld."},
        // The address goes into the mail's commands, which carry plain ASCII only.
        {[](Klantgegevens &g) { g.Email = QStringLiteral("jos\u00e9@voorbeeld.nl"); }, Gegevensveld::Email,
         "U heeft een ongeldig e-mail adres ingevuld."},
    };
    for (const Geval &g : gevallen) {
        Klantgegevens k = Goed();
        g.maak(k);
        const auto a = ControleerGegevens(k);
        ASSERT_TRUE(a.has_value()) << g.melding;
        EXPECT_EQ(a->Veld, g.veld) << g.melding;
        EXPECT_EQ(a->Melding, QString::fromUtf8(g.melding));
    }
    // Unchanged details give no complaint at all.
    EXPECT_FALSE(ControleerGegevens(Goed()).has_value());

    // A line break or NUL in any detail is refused, in that field, with a message of its own.
    QString Klantgegevens::*const velden[] = {&Klantgegevens::Naam,     &Klantgegevens::Adres,
                                              &Klantgegevens::Postcode, &Klantgegevens::Plaats,
                                              &Klantgegevens::Telefoon, &Klantgegevens::Email};
    // velden follows the form. Each field's position must equal Veld cast to int, so Gegevensveld
    // runs from Naam as 0 to Email as 5.
    for (int i = 0; i < 6; ++i) {
        for (const QString &breuk : {QStringLiteral("\r\n"), QStringLiteral("\r"), QString(QChar(0))}) {
            Klantgegevens k = Goed();
            // The "x.nl" after the break keeps the Email field valid apart from the break, so only
            // the break can cause the refusal.
            k.*velden[i] += breuk + QStringLiteral("x.nl");
            const auto a = ControleerGegevens(k);
            ASSERT_TRUE(a.has_value()) << i;
            EXPECT_EQ(int(a->Veld), i);
            EXPECT_TRUE(a->Melding.contains(QStringLiteral("regeleinde"))) << a->Melding.toStdString();
        }
    }

    // What Windows-1252 holds passes; anything else is named, in its field, the remarks last.
    Klantgegevens accenten = Goed();
    accenten.Naam = QStringLiteral("Jos\u00e9 \u00cblberg");
    accenten.Plaats = QStringLiteral("Cura\u00e7ao \u2013 \u20ac");
    // é, Ë, ç, the en dash, € and the curly quotes all exist in Windows-1252, so both the details
    // and the remarks pass.
    EXPECT_FALSE(ControleerGegevens(accenten, QStringLiteral("Na\u00efef, \u201egraag\u201d")).has_value());
    struct Onverstuurbaar {
        QString Klantgegevens::*veld;
        QString opmerkingen;
        Gegevensveld verwacht;
        const char *melding;
    };
    // A check mark in Naam is matched against the whole message. In Adres only the quoted
    // character is checked. An emoji in the remarks is named as itself, while the control
    // character U+0085 is named by its code.
    const Onverstuurbaar tekens[] = {
        {&Klantgegevens::Naam, QString(), Gegevensveld::Naam,
         "Het veld naam bevat het teken \"\u2713\", dat niet per e-mail verstuurd kan worden. Haal dat weg "
         "en probeer het opnieuw."},
        {&Klantgegevens::Adres, QString(), Gegevensveld::Adres, "\"\u2713\""},
        {nullptr, QStringLiteral("Kleur: eiken \U0001F600"), Gegevensveld::Opmerkingen,
         "Het veld opmerkingen bevat het teken \"\U0001F600\""},
        {nullptr, QStringLiteral("stuur\u0085teken"), Gegevensveld::Opmerkingen, "\"U+0085\""},
    };
    for (const Onverstuurbaar &t : tekens) {
        Klantgegevens k = Goed();
        // A null member pointer leaves the details untouched, so only the remarks carry the bad
        // character, and they are checked after all six fields.
        if (t.veld) k.*t.veld += QStringLiteral(" \u2713");
        const auto a = ControleerGegevens(k, t.opmerkingen);
        ASSERT_TRUE(a.has_value()) << t.melding;
        EXPECT_EQ(a->Veld, t.verwacht) << t.melding;
        EXPECT_TRUE(a->Melding.contains(QString::fromUtf8(t.melding))) << a->Melding.toStdString();
    }
}

TEST(Offerteaanvraag, TextRelayAndMessages)
{
    // The labels are padded so the "=" signs line up. Lines end in CRLF, blank lines come after
    // the heading and before the remarks, and the text ends in CRLF.
    EXPECT_EQ(Offertetekst(Goed(), QStringLiteral("Graag in het rood.")),
              QStringLiteral("Offerteaanvraag vanuit het Hortelbrink programma van:\r\n\r\n"
                             "Naam     = Jan Jansen\r\n"
                             "Adres    = Dorpsstraat 1\r\n"
                             "Postcode = 1234 AB\r\n"
                             "Plaats   = Ergens\r\n"
                             "Telefoon = 012-3456789\r\n"
                             "E-mail   = jan@voorbeeld.nl\r\n"
                             "\r\n"
                             "Graag in het rood.\r\n"));
    struct Geval {
        const char *waarde;
        const char *host;
        qint32 poort;
    };
    // A numeric port after the colon is split off and spaces are trimmed. Without a port, or with
    // a port that is not a number, the whole value is the host and the port is 25.
    const Geval relays[] = {{"mail.drossaver.nl", "mail.drossaver.nl", 25},
                            {"127.0.0.1:2525", "127.0.0.1", 2525},
                            {" relay:587 ", "relay", 587},
                            {"relay:geen", "relay:geen", 25}};
    for (const Geval &r : relays) {
        const Relayadres a = LeesRelay(QString::fromUtf8(r.waarde));
        EXPECT_EQ(a.Host, QString::fromUtf8(r.host));
        EXPECT_EQ(a.Poort, r.poort);
    }
    // The confirmation uses bare CR breaks and puts the given address into its last sentence.
    EXPECT_EQ(
        Verzondenmelding(QStringLiteral("t@t.nl")),
        QStringLiteral("De prijsaanvraag is verstuurd.\r\rU ontvangt binnen minimaal een week een reactie.\r"
                       "Wanneer u dit niet krijgt, is er waarschijnlijk iets mis gegaan met het versturen.\r"
                       "In dat geval dient u zelf via een e-mail naar t@t.nl met het meubel als bijlage een "
                       "offerte aan te vragen."));
}

TEST(Offerteaanvraag, DetailsAreStoredAndReadBack)
{
    // The settings file lives in a temporary folder that disappears with the test.
    QTemporaryDir dir;
    Instellingen inst(dir.filePath(QStringLiteral("h.ini")));
    Klantgegevens k = Goed();
    k.Naam.clear();
    // An empty name is stored as an empty value, and saving still succeeds.
    ASSERT_TRUE(k.Bewaar(inst));
    EXPECT_EQ(inst.Lees(QStringLiteral("Naam")), QString());
    EXPECT_EQ(inst.Lees(QStringLiteral("Email")), QStringLiteral("jan@voorbeeld.nl"));
    const Klantgegevens terug = Klantgegevens::Lees(inst);
    EXPECT_EQ(terug.Adres, k.Adres);
    EXPECT_EQ(terug.Telefoon, k.Telefoon);
    EXPECT_EQ(terug.Email, k.Email);
}

// o holds the design and its settings file, and server is the SMTP server on the loopback. Members
// are destroyed in reverse order of declaration, so the server stops before o goes.
class OfferteVerzenden : public ::testing::Test
{
  protected:
    Omgeving o;
    SmtpProefserver server;

    // An ASSERT inside this void helper only leaves the helper, so a failed start does not stop
    // the calling test by itself.
    void Start(const QStringList &extra = {})
    {
        ASSERT_TRUE(server.Start(extra));
        ZetRelay(server.Relay());
    }

    void ZetRelay(const QString &relay)
    {
        // Writes straight into o's settings file and syncs it, so the request reads the new relay
        // when it sends.
        QSettings s(o.p.instellingen().path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Verbindingen/Relay"), relay);
        s.sync();
    }
};

TEST_F(OfferteVerzenden, TheDesignTravelsAsTheWriterWritesIt)
{
    // Fills o with a sample design to send.
    BouwVoorbeeld(o);
    Start();
    // The changed flag and the path are set beforehand, so the end of the test can prove that
    // sending left them alone.
    o.p.Wijzigingen().MarkeerGewijzigd();
    o.p.Ontwerppad = QStringLiteral("/ergens/kast.meu");
    Offerteaanvraag aanvraag(o.p, o.blad);
    aanvraag.Verstuur(Goed(), QStringLiteral("Met dank."));

    // The HELO domain and MAIL come from the customer's address, and RCPT is the fixed recipient.
    EXPECT_EQ(server.Dialoog(), (QStringList{"HELO voorbeeld.nl", "MAIL jan@voorbeeld.nl",
                                             "RCPT tornavelde@tornavelde.nl", "DATA", "QUIT"}));
    const QByteArray bericht = server.Bericht();
    EXPECT_TRUE(bericht.contains("\r\nSubject: Offerteaanvraag vanuit Hortelbrink\r\n"));
    // Reply-To is the customer, and X-Priority 3 is the normal importance that Belangregels(1)
    // gives.
    EXPECT_TRUE(bericht.contains("\r\nReply-To: jan@voorbeeld.nl\r\nX-Priority: 3\r\n"));
    // The quote text is followed by the uuencoded attachment, named meubelontwerp.meu with mode
    // 664.
    EXPECT_TRUE(bericht.contains("\r\n\r\n" + Offertetekst(Goed(), QStringLiteral("Met dank.")).toUtf8() +
                                 "\r\n\r\nbegin 664 meubelontwerp.meu\r\n"));
    ASSERT_TRUE(server.HeeftBijlage());
    // The attachment must equal, byte for byte, what o's own writer produces for the same design.
    EXPECT_EQ(server.Bijlage(), o.bytes());

    // The temporary file lived in a private folder, not in the program's, and is gone again.
    EXPECT_FALSE(aanvraag.LaatsteBijlage().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(aanvraag.LaatsteBijlage()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(aanvraag.LaatsteBijlage()).absolutePath()));
    EXPECT_FALSE(aanvraag.LaatsteBijlage().startsWith(QCoreApplication::applicationDirPath()));
    // The open design's own name, path and changed flag are not touched.
    EXPECT_TRUE(o.p.Gewijzigd());
    EXPECT_EQ(o.p.Ontwerppad, QStringLiteral("/ergens/kast.meu"));
}

TEST_F(OfferteVerzenden, ATableDesignTravelsAsATableFile)
{
    Start();
    // With the table view on, the table is sent instead of the cabinet and decodes back with its
    // length of 6000.
    o.blad.Tafelweergave = true;
    o.p.Tafel = {6000, 2400, 4, QStringLiteral("7"), 1290, 300, 84, 150, 90, 270, 2, 9, 1050, 2, 1};
    Offerteaanvraag aanvraag(o.p, o.blad);
    aanvraag.Verstuur(Goed(), QString());
    ASSERT_TRUE(server.HeeftBijlage());
    const QByteArray bijlage = server.Bijlage();
    EXPECT_EQ(bijlage, o.bytes());
    const Decodeeruitkomst d = DecodeerOntwerp(bijlage);
    ASSERT_TRUE(d.Geldig);
    EXPECT_TRUE(d.Bestand.Tafel);
    EXPECT_EQ(d.Bestand.Tafelwaarden.Tafellengte, 6000);
}

TEST_F(OfferteVerzenden, AFailureLeavesNoTemporaryFileBehind)
{
    BouwVoorbeeld(o);
    // The extra arguments make the server fail the session. Verstuur then throws a Fout from
    // SendMail instead of returning.
    Start({QStringLiteral("--data"), QStringLiteral("554")});
    Offerteaanvraag aanvraag(o.p, o.blad);
    const Fout f = FoutVan([&] { aanvraag.Verstuur(Goed(), QString()); });
    EXPECT_EQ(f.Source, QStringLiteral("SendMail"));
    // A server failure counts neither as an abort nor as still busy. The temporary file was named,
    // but it is gone again.
    EXPECT_FALSE(aanvraag.Afgebroken());
    EXPECT_FALSE(aanvraag.Bezig());
    EXPECT_FALSE(aanvraag.LaatsteBijlage().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(aanvraag.LaatsteBijlage()));
}

TEST_F(OfferteVerzenden, TextThatCannotBeSentIsRefusedBeforeConnecting)
{
    BouwVoorbeeld(o);
    // This server only counts the connections made to it.
    SmtpDraaiboekserver regie;
    ASSERT_TRUE(regie.Start());
    ZetRelay(regie.Relay());
    Offerteaanvraag aanvraag(o.p, o.blad);
    // The check mark is not in Windows-1252, so Verstuur throws number 5 with cause Onverstuurbaar
    // before it opens any connection.
    const Fout f = FoutVan([&] { aanvraag.Verstuur(Goed(), QStringLiteral("Kleur: eiken \u2713")); });
    EXPECT_EQ(f.Number, 5);
    EXPECT_EQ(aanvraag.Mislukt(), SendMail::Oorzaak::Onverstuurbaar);
    EXPECT_FALSE(aanvraag.Afgebroken());
    EXPECT_FALSE(QFileInfo::exists(aanvraag.LaatsteBijlage()));
    // The wait gives a late connection attempt time to arrive before the count is read.
    QTest::qWait(100);
    EXPECT_EQ(regie.Verbindingen(), 0);
}

TEST_F(OfferteVerzenden, TheRequestMayGoAwayWhileItWaits)
{
    BouwVoorbeeld(o);
    // With "--stil" the request stays waiting, so the timer fires while Verstuur is still running.
    Start({QStringLiteral("--stil")});
    // The window that owns the request is torn down while the greeting is awaited.
    auto aanvraag = std::make_unique<Offerteaanvraag>(o.p, o.blad);
    // This raw pointer keeps Verstuur callable after the timer resets the unique_ptr.
    Offerteaanvraag *const zelf = aanvraag.get();
    QString bijlage;
    bool bezig = false;
    // Verstuur keeps the event loop turning while it waits, so this lambda runs in the middle of
    // it and deletes the object whose method is active.
    QTimer::singleShot(300, [&] {
        bezig = aanvraag->Bezig();
        bijlage = aanvraag->LaatsteBijlage();
        aanvraag.reset();
    });
    const Fout f = FoutVan([&] { zelf->Verstuur(Goed(), QString()); });
    EXPECT_TRUE(bezig);
    EXPECT_EQ(aanvraag, nullptr);
    // Deleting the request mid-send ends Verstuur with error 1004 and still removes the attachment
    // file.
    EXPECT_EQ(f.Number, 1004);
    EXPECT_FALSE(bijlage.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(bijlage));
}

namespace
{

// With a price list the mail carries the price the customer saw, as one more labelled line after the
// details, in the mail's own code page; the rest of the mail is as before.
TEST_F(OfferteVerzenden, TheMailCarriesTheIndicativePriceAfterTheDetails)
{
    BouwVoorbeeld(o);
    const QString lijst = o.dir.filePath(QStringLiteral("prijzen.ini"));
    QFile f(lijst);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A price list with VAT 21, a date, and wood, part and cabinet prices. It is registered under
    // the "Prijzen" setting.
    f.write("[Algemeen]\nBtw = 21\nDatum = 2026-11-01\n[Hout]\nGrenen = 200\nEiken = 300\n"
            "[Onderdeel]\ndeur = 50\nlade = 40\n[Kast]\nGrenen = 100\nEiken = 150\n");
    f.close();
    ASSERT_TRUE(o.p.instellingen().Schrijf(QStringLiteral("Prijzen"), lijst));
    // The price is computed before sending, so the expected mail line can be built from it.
    const Indicatieprijs prijs = HuidigeIndicatieprijs(o.p, false);
    ASSERT_TRUE(prijs.Prijs.has_value());
    ASSERT_GT(prijs.Prijs->Totaal, 0);
    Start();
    Offerteaanvraag aanvraag(o.p, o.blad);
    aanvraag.Verstuur(Goed(), QStringLiteral("Met dank."));

    const QByteArray bericht = server.Bericht();
    // The euro sign is byte 0x80 in Windows-1252.
    const QByteArray regel = "E-mail   = jan@voorbeeld.nl\r\nIndicatieprijs = \x80 " +
                             Euro(prijs.Prijs->Totaal).mid(2).toLatin1() +
                             " incl. btw (vrijblijvend, prijslijst van 1 november 2026)\r\n\r\nMet dank.\r\n";
    EXPECT_TRUE(bericht.contains(regel)) << bericht.left(900).toStdString();
    EXPECT_TRUE(bericht.contains("\r\nSubject: Offerteaanvraag vanuit Hortelbrink\r\n"));
    ASSERT_TRUE(server.HeeftBijlage());
    EXPECT_EQ(server.Bijlage(), o.bytes());
}

} // namespace

// The texts of a mail message: uuencoded lines and blocks, addresses, date, importance and the
// message lines as they go on the wire.
#include "net/smtp_tekst.h"
#include "net/uuencode.h"
#include <QTimeZone>
#include <gtest/gtest.h>

namespace
{
// Makes n bytes cycling through 26 letters from start. Bytes(3) is "abc", and Bytes(28) ends in
// "ab".
QByteArray Bytes(int n, char start = 'a')
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(start + i % 26));
    return b;
}

// The data lines of a block: everything between "begin" and "`".
QList<QByteArray> Datalijnen(const QList<QByteArray> &blok)
{
    // A block is a blank line, the begin line, the data lines, the "`" line and the end line.
    // mid(2, size-4) drops two lines at each end, so the four-line empty block gives no data
    // lines.
    return blok.mid(2, blok.size() - 4);
}
} // namespace

TEST(Uuencode, LinesFollowTheLengthAndZeroRules)
{
    struct Geval {
        QByteArray stuk;
        QByteArray regel;
    };
    // Each line starts with a length character counting its input bytes, "#" for three and "!" for
    // one. Four characters follow per group of three bytes, then CRLF.
    const Geval gevallen[] = {
        {QByteArrayLiteral("Cat"), QByteArrayLiteral("#0V%T\r\n")},
        // Zero values become "`" except in the first place of a group, which stays a blank.
        {QByteArray(1, '\0'), QByteArrayLiteral("! ```\r\n")},
        {QByteArray(3, '\0'), QByteArrayLiteral("# ```\r\n")},
        // A short last group is padded with zero bytes.
        {QByteArrayLiteral("ab"), QByteArrayLiteral("\"86(`\r\n")},
        {QByteArrayLiteral("\xff\xff\xff"), QByteArrayLiteral("#____\r\n")},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(UuRegel(g.stuk), g.regel) << g.stuk.toHex().constData();
}

TEST(Uuencode, BlockSplitsIntoPiecesOf45Bytes)
{
    // Empty input still gets the whole frame, with a lone "`" line as the only content line.
    const QList<QByteArray> leeg = UuBlok(QByteArray(), 664, QStringLiteral("meubelontwerp.meu"));
    ASSERT_EQ(leeg.size(), 4);
    EXPECT_EQ(leeg[0], QByteArrayLiteral("\r\n"));
    EXPECT_EQ(leeg[1], QByteArrayLiteral("begin 664 meubelontwerp.meu\r\n"));
    EXPECT_EQ(leeg[2], QByteArrayLiteral("`\r\n"));
    EXPECT_EQ(leeg[3], QByteArrayLiteral("end\r\n"));

    // 45 bytes fill exactly one line: the length character "M", 15 groups of four characters (60
    // in all), then CRLF.
    const QList<QByteArray> vol = Datalijnen(UuBlok(Bytes(45), 664, QStringLiteral("x")));
    ASSERT_EQ(vol.size(), 1);
    EXPECT_EQ(vol[0].at(0), 'M');
    EXPECT_EQ(vol[0].size(), 1 + 60 + 2);

    // The 46th byte spills into a second line: "!" for one byte, a single padded group of four
    // characters, then CRLF.
    const QList<QByteArray> meer = Datalijnen(UuBlok(Bytes(46), 664, QStringLiteral("x")));
    ASSERT_EQ(meer.size(), 2);
    EXPECT_EQ(meer[0].at(0), 'M');
    EXPECT_EQ(meer[1].at(0), '!');
    EXPECT_EQ(meer[1].size(), 1 + 4 + 2);

    // The mode is written in three digits.
    EXPECT_EQ(UuBlok(QByteArray(), 44, QStringLiteral("y"))[1], QByteArrayLiteral("begin 044 y\r\n"));
}

TEST(SmtpTekst, AddressesForCommandsAndHeaderLines)
{
    struct Geval {
        const char *invoer, *opdracht, *kop, *helo;
    };
    // For commands, surrounding spaces, an "SMTP:" or "mailto:" prefix in any case, and angle
    // brackets are stripped. The header form keeps a display name and its brackets, but keeps an
    // unmatched ">" as it stands. The HELO domain is the part after "@", or the whole input when
    // there is none.
    const Geval gevallen[] = {
        {"Jan Jansen <jan@voorbeeld.nl>", "jan@voorbeeld.nl", "Jan Jansen <jan@voorbeeld.nl>",
         "voorbeeld.nl"},
        {"  <SMTP:piet@x.nl> ", "piet@x.nl", "<piet@x.nl>", "x.nl"},
        {"mailto:kees@y.org", "kees@y.org", "kees@y.org", "y.org"},
        {"MailTo:a@b.c>", "a@b.c", "a@b.c>", "b.c"},
        {"zonderapestaart", "zonderapestaart", "zonderapestaart", "zonderapestaart"},
    };
    for (const Geval &g : gevallen) {
        const QString in = QString::fromUtf8(g.invoer);
        EXPECT_EQ(AdresVoorOpdracht(in), QString::fromUtf8(g.opdracht)) << g.invoer;
        EXPECT_EQ(AdresVoorKop(in), QString::fromUtf8(g.kop)) << g.invoer;
        EXPECT_EQ(HeloDomein(in), QString::fromUtf8(g.helo)) << g.invoer;
    }
}

TEST(SmtpTekst, DateInEnglishWithTheZoneOffset)
{
    struct Geval {
        QDateTime moment;
        const char *tekst;
    };
    // Day and month are English names and the day has two digits. The offset is a sign and four
    // digits hhmm: minus three and a half hours gives "-0330", and UTC gives "+0000".
    const Geval gevallen[] = {
        {QDateTime(QDate(2026, 12, 13), QTime(23, 18, 5), Qt::OffsetFromUTC, 3600),
         "Sun, 13 Dec 2026 23:18:05 +0100"},
        {QDateTime(QDate(2025, 9, 3), QTime(7, 4, 0), Qt::OffsetFromUTC, -(3 * 3600 + 1800)),
         "Wed, 03 Sep 2025 07:04:00 -0330"},
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0), Qt::UTC), "Thu, 29 Feb 2024 00:00:00 +0000"},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(Datumtekst(g.moment), QString::fromLatin1(g.tekst));
}

TEST(SmtpTekst, ImportanceLines)
{
    // Importance 2 is high and 0 is low, each with three lines. 1 is normal and gets no Importance
    // line, only two lines.
    EXPECT_EQ(Belangregels(2),
              (QStringList{"X-Priority: 1 (Highest)", "X-MSMail-Priority: High", "Importance: High"}));
    EXPECT_EQ(Belangregels(1), (QStringList{"X-Priority: 3", "X-MSMail-Priority: Normal"}));
    EXPECT_EQ(Belangregels(0),
              (QStringList{"X-Priority: 5 (Lowest)", "X-MSMail-Priority: Low", "Importance: Low"}));
}

TEST(SmtpTekst, MessageLinesNeverCarryABareLineEndOrAnOverlongLine)
{
    // CRLF, a lone CR and a lone LF each end one line. A CRLF pair counts as one break, not two.
    EXPECT_EQ(Berichtregels(QStringLiteral("a\r\nb\rc\nd")), (QList<QByteArray>{"a", "b", "c", "d"}));
    // A trailing line end yields an empty last line.
    EXPECT_EQ(Berichtregels(QStringLiteral("x\r\n")), (QList<QByteArray>{"x", ""}));
    // NUL is dropped without splitting the line.
    EXPECT_EQ(Berichtregels(QStringLiteral("n\u0000ul")), (QList<QByteArray>{"nul"}));

    // 2500 characters starting with a dot: every piece, dot doubled and line end added, fits.
    const QString lang = QLatin1Char('.') + QString(2499, QLatin1Char('x'));
    const QList<QByteArray> stukken = Berichtregels(lang);
    // 2500 characters split into three pieces. Joining them gives back the exact bytes, so no dot
    // is doubled here; that is Verdubbelpunt's job. Even after doubling, each piece stays within
    // kMaxRegellengte plus the CRLF.
    ASSERT_EQ(stukken.size(), 3);
    EXPECT_EQ(stukken.join(), lang.toLocal8Bit());
    for (const QByteArray &s : stukken)
        EXPECT_LE(Verdubbelpunt(s).size(), kMaxRegellengte + 2);

    // Every character is one byte of Windows-1252, so a wrapped line keeps its characters whole.
    const QString breed = QString(996, QLatin1Char('y')) + QStringLiteral("\u00e9\u20ac");
    // 996 times "y", then é and € make 998 characters, and é is 0xE9 and € is 0x80 in
    // Windows-1252. The first piece holds 997 bytes, ending with é, and € alone is the second
    // piece.
    const QList<QByteArray> breedStukken = Berichtregels(breed);
    ASSERT_EQ(breedStukken.size(), 2);
    EXPECT_EQ(breedStukken[0], QByteArray(996, 'y') + "\xE9");
    EXPECT_EQ(breedStukken[1], QByteArrayLiteral("\x80"));

    // Only a leading dot is doubled, and every result ends in CRLF.
    EXPECT_EQ(Verdubbelpunt("."), QByteArrayLiteral("..\r\n"));
    EXPECT_EQ(Verdubbelpunt("a.b"), QByteArrayLiteral("a.b\r\n"));
    // CR, LF and NUL each count as a line break. Ordinary address text does not.
    EXPECT_TRUE(HeeftRegelbreuk(QStringLiteral("a\nb")));
    EXPECT_TRUE(HeeftRegelbreuk(QStringLiteral("a\rb")));
    EXPECT_TRUE(HeeftRegelbreuk(QString(QChar(0))));
    EXPECT_FALSE(HeeftRegelbreuk(QStringLiteral("Jan Jansen <jan@x.nl>")));
}

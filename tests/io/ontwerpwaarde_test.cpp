// The tagged values of design files: reading never passes the end, numbers whatever the tag.
#include "bestand_bouwer.h"
#include "core/fout.h"
#include "io/ontwerpwaarde.h"
#include <QBuffer>
#include <gtest/gtest.h>

TEST(Ontwerpwaarde, ReadsEachTagAndGivesNothingAtTheEnd)
{
    Bestandbouwer b;
    // One value of each tag is laid down in turn, so the reader is checked against known input.
    b.Geheel(-2).Getal(1.25).Tekst("abc").Leeg().Geheel(32767);
    Waardelezer r(b.bytes);
    Ontwerpwaarde w = r.Lees();
    EXPECT_EQ(w.soort, Ontwerpwaarde::Soort::Geheel);
    EXPECT_EQ(w.geheel, -2);
    w = r.Lees();
    EXPECT_EQ(w.soort, Ontwerpwaarde::Soort::Getal);
    EXPECT_EQ(w.getal, 1.25);
    // Kijk shows the next value without consuming it, so the following Lees still returns abc.
    EXPECT_EQ(r.Kijk().tekst, QByteArray("abc"));
    EXPECT_EQ(r.Lees().tekst, QByteArray("abc"));
    EXPECT_TRUE(r.Lees().isLeeg());
    EXPECT_EQ(r.Lees().geheel, 32767);
    // Past the end, Lees keeps returning nothing instead of raising.
    EXPECT_TRUE(r.Lees().isNiets());
    EXPECT_TRUE(r.Lees().isNiets());
}

TEST(Ontwerpwaarde, AValueCutByTheEndRaisesInsteadOfReadingOn)
{
    Bestandbouwer b;
    b.Getal(3.5).Tekst("hortelbrink");
    // Each prefix cuts at a different point, from inside the first value to one byte short of the
    // end. Every cut inside a value must raise 62.
    for (qsizetype n = 1; n < b.bytes.size(); ++n) {
        if (n == 10) continue; // the double ends here: the text has not started
        const QByteArray kort = b.bytes.left(n);
        Waardelezer r(kort);
        try {
            // Reading until nothing, without an error, is itself the failure.
            while (!r.Lees().isNiets()) {
            }
            ADD_FAILURE() << "no error at length " << n;
        } catch (const Fout &f) {
            EXPECT_EQ(f.Number, 62) << n;
        }
    }
}

TEST(Ontwerpwaarde, UnknownTagRaises)
{
    Bestandbouwer b;
    // Tag 3 is refused, so the first Lees must raise 458 before reaching the integer.
    b.Tag(3).Geheel(0);
    Waardelezer r(b.bytes);
    try {
        r.Lees();
        ADD_FAILURE();
    } catch (const Fout &f) {
        EXPECT_EQ(f.Number, 458);
    }
}

TEST(Ontwerpwaarde, NumbersAreAcceptedWhateverTheTag)
{
    struct Geval {
        Ontwerpwaarde w;
        std::optional<double> getal;
    };
    const auto tekst = [](const char *t) {
        Ontwerpwaarde w;
        w.soort = Ontwerpwaarde::Soort::Tekst;
        w.tekst = t;
        return w;
    };
    Ontwerpwaarde geheel;
    geheel.soort = Ontwerpwaarde::Soort::Geheel;
    geheel.geheel = 7;
    Ontwerpwaarde getal;
    getal.soort = Ontwerpwaarde::Soort::Getal;
    getal.getal = 2.5;
    const std::vector<Geval> gevallen{
        {geheel, 7.0},
        {getal, 2.5},
        {tekst("11"), 11.0},
        {tekst(" 5.4 "), 5.4},
        {tekst(""), 0.0},
        {tekst("abc"), std::nullopt},
        {Ontwerpwaarde(), std::nullopt},
    };
    // Integers, floats and number texts become numbers. Text is trimmed, and empty text gives 0.
    // Other text and an empty value give no number.
    for (const Geval &g : gevallen)
        EXPECT_EQ(g.w.alsGetal(), g.getal) << g.w.alsTekst().toStdString();
    // Waardevan takes the leading number, exponent included, and ignores the rest. So -3.5e1x
    // gives -35, and no leading number gives 0.
    EXPECT_EQ(Waardevan(QStringLiteral("12abc")), 12);
    EXPECT_EQ(Waardevan(QStringLiteral("abc")), 0);
    EXPECT_EQ(Waardevan(QStringLiteral("-3.5e1x")), -35);
}

TEST(Ontwerpwaarde, WritesTheBytesTheReaderTakes)
{
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    Waardeschrijver w(buffer);
    w.Geheel(258);
    w.Getal(-0.5);
    w.Tekst(QStringLiteral("é€"));
    w.Tekst(QByteArray());
    Bestandbouwer verwacht;
    verwacht.Geheel(258).Getal(-0.5).Tekst(QByteArray("\xE9\x80")).Leeg();
    EXPECT_EQ(uit, verwacht.bytes);
    // Fixed hex pins the layout apart from Bestandbouwer. 258 is 0x0102, and its last two bytes 02
    // 01 show the low byte first.
    EXPECT_EQ(uit.left(4), QByteArray::fromHex("02000201"));
    // é, € and Ÿ are the Windows-1252 bytes E9, 80 and 9F; a character that Windows-1252 lacks
    // becomes a question mark.
    EXPECT_EQ(VanWindows1252(QByteArray("\xE9\x80\x9F")), QStringLiteral("é€Ÿ"));
    EXPECT_EQ(NaarWindows1252(QStringLiteral("a\u4E2D")), QByteArray("a?"));
}

TEST(Ontwerpwaarde, ATextIsCutAtItsSixteenBitLength)
{
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    Waardeschrijver(buffer).Tekst(QByteArray(70000, 'x'));
    Waardelezer r(uit);
    // 70000 bytes are cut to 65535. The following nothing shows that no rest of the text was
    // written.
    EXPECT_EQ(r.Lees().tekst.size(), 65535);
    EXPECT_TRUE(r.Lees().isNiets());
}

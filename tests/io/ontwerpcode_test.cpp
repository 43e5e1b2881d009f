// The code table of design files: what is written for a name and what is read back.
#include "io/ontwerpcode.h"
#include <QSet>
#include <gtest/gtest.h>

TEST(Ontwerpcode, WritingAndReadingNames)
{
    struct Geval {
        const char *naam;
        bool code;         // written as one code character
        const char *terug; // what reading gives
    };
    // Names with a code become one character, and several read back as another name. Names without
    // a code, such as deur3r or 13, are written another way and read back as written.
    const std::vector<Geval> gevallen{
        {"deur1", true, "deur1"},
        {"deur3g", true, "deur3g"},
        {"deur3r", false, "deur3r"},
        {"lade2", true, "lade1"},
        {"lade2g", true, "lade1"},
        {"lade2v", true, "lade1"},
        {"deur4v", true, "deur4"},
        {"klep3v", true, "klep3"},
        {"klep4v", true, "klep4"},
        {"keyboard", true, "extracomputer"},
        {"box", true, "computer"},
        {"waschocolade", true, "donkereiken"},
        {"legplank", true, "legplank"},
        {"legplankje", true, "legplank"},
        {"schuifplank2", true, "schuifplank"},
        {"kop", true, "kop"},
        {"kopfoo", true, "kop"},
        {"koplijst", true, "koplijst"},
        {"kopschuin", true, "kopschuin"},
        {"kopplint", true, "kopplint"},
        {"invallendeplint", true, "invallendeplint"},
        {"", true, ""},
        {"0", true, "0"},
        {"22", true, "22"},
        {"13", false, "13"},
        {"tafel", true, "tafel"},
        {"onbekend", false, "onbekend"},
    };
    for (const Geval &g : gevallen) {
        const QString naam = QString::fromLatin1(g.naam);
        const QByteArray bytes = Ontwerpcode::Codeer(naam);
        // A code is a single byte of at least 111; anything else counts as written without a code.
        EXPECT_EQ(bytes.size() == 1 && uchar(bytes[0]) >= 111, g.code) << g.naam;
        EXPECT_EQ(Ontwerpcode::HeeftCode(naam), g.code) << g.naam;
        EXPECT_EQ(Ontwerpcode::Decodeer(bytes), QString::fromLatin1(g.terug)) << g.naam;
    }
    // kopfoo reads back as kop, yet koplijst keeps a code of its own rather than taking kop's.
    EXPECT_NE(Ontwerpcode::Codeer(QStringLiteral("koplijst")), Ontwerpcode::Codeer(QStringLiteral("kop")));
}

TEST(Ontwerpcode, OneCharacterPerRowInTheCodeRange)
{
    QSet<int> codes;
    // Each row's code must lie between kEerste and kLaatste. A set as large as the table proves
    // that no two rows share a code.
    for (const Ontwerpcode::Regel &r : Ontwerpcode::Tabel()) {
        EXPECT_GE(r.code, Ontwerpcode::kEerste);
        EXPECT_LE(r.code, Ontwerpcode::kLaatste);
        codes.insert(r.code);
    }
    EXPECT_EQ(codes.size(), Ontwerpcode::Tabel().size());
}

TEST(Ontwerpcode, RetiredCodesAreReadButNeverWritten)
{
    QStringList gelezen;
    for (const Ontwerpcode::Regel &r : Ontwerpcode::Tabel()) {
        // For read-only rows, the code must still decode, while encoding the name it reads as must
        // give other bytes.
        if (!r.alleenLezen) continue;
        const QByteArray code(1, char(r.code));
        gelezen << Ontwerpcode::Decodeer(code);
        EXPECT_NE(Ontwerpcode::Codeer(r.leesAls), code) << r.leesAls.toStdString();
    }
    // The decoded names follow table order.
    EXPECT_EQ(gelezen, (QStringList{"plint", "computer", "grenen", "eiken", "wasnaturel"}));
}

TEST(Ontwerpcode, OtherTextsReadUnchanged)
{
    EXPECT_EQ(Ontwerpcode::Decodeer(QByteArray("a")), QStringLiteral("a"));
    // Bytes 112 and 113 lie at or above 111, yet as a two-byte text they read as plain characters.
    EXPECT_EQ(Ontwerpcode::Decodeer(QByteArray("\x70\x71")), QStringLiteral("pq"));
    // A character past the last row stands for nothing.
    EXPECT_EQ(Ontwerpcode::Decodeer(QByteArray(1, char(254))), QString(QChar(0xFE)));
}

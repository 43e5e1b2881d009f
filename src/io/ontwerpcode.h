#pragma once
// The code table of design files: style and kind names stored as one character, shared by reader and writer.
#include <QByteArray>
#include <QList>
#include <QString>

class Ontwerpcode
{
  public:
    // Code characters run from here up; a text of one such character stands for a name.
    static constexpr int kEerste = 111;
    static constexpr int kLaatste = 254;

    struct Regel {
        QString naam;     // what the writer matches
        bool begin;       // match names that begin with naam (otherwise the whole name)
        QString leesAls;  // what the reader gives for this code
        bool alleenLezen; // a retired code: never written
        unsigned char code;
    };

    // The one table, in the order the writer tries it.
    static const QList<Regel> &Tabel();

    // The bytes to write for a name: its code when the table has it (the last matching rule wins),
    // otherwise the name itself in Windows-1252.
    static QByteArray Codeer(const QString &naam);
    // Whether a name is written as one code character.
    static bool HeeftCode(const QString &naam);
    // A text of exactly one code character gives its name; any other text is returned unchanged.
    static QString Decodeer(const QByteArray &bytes);
};

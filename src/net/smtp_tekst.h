#pragma once
// The texts of a mail message: addresses for commands and header lines, the date line, the
// importance lines, and the message lines as they go on the wire.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// For a command: trimmed, the part after the first "<" without a closing ">", every "MAILTO:" and
// "SMTP:" removed (any letter case).
QString AdresVoorOpdracht(const QString &adres);
// For a header line: trimmed and cleared of "MAILTO:" and "SMTP:"; display names stay.
QString AdresVoorKop(const QString &adres);
// The domain for HELO: what follows the first "@" of the command address, or all of it.
QString HeloDomein(const QString &from);

// "Sun, 13 Dec 2026 23:18:00 +0100": English day and month names, 24-hour time and the offset from
// universal time of the moment's own zone.
QString Datumtekst(const QDateTime &moment);

// Importance 2 (high), 1 (normal) or 0 (low).
QStringList Belangregels(int importance);

// True when the text holds a CR, an LF or a NUL: it cannot go into a command or a header line.
bool HeeftRegelbreuk(const QString &tekst);

// True when every character is plain ASCII, as addresses and header lines must be.
bool IsAscii(const QString &tekst);

// The first character of the text that Windows-1252 has no byte for, or that is a control code of
// the range 0x80 to 0x9F; none when the whole text fits. NaarWindows1252 (io/ontwerpwaarde.h) makes
// the bytes.
std::optional<char32_t> OnverstuurbaarTeken(const QString &tekst);
// A character as the user can see it in a message: the character itself, or "U+XXXX" when it does
// not print.
QString ToonbaarTeken(char32_t teken);

// The message text as lines for the wire, in Windows-1252: any CR LF, lone CR or lone LF ends a line,
// NUL characters are dropped, and a line longer than fits is wrapped so that no line (with a doubled
// leading ".") is longer than 998 bytes. Without line ends and without dot-doubling.
QList<QByteArray> Berichtregels(const QString &tekst);
inline constexpr int kMaxRegellengte = 998;

// A line of the message text ready to send: a leading "." doubled, CR LF appended unless present.
QByteArray Verdubbelpunt(QByteArray regel);

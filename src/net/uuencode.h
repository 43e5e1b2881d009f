#pragma once
// The uuencoded block in which a file travels at the end of a mail message.
#include <QByteArray>
#include <QList>
#include <QString>

// One data line for a piece of at most 45 bytes: the length character, four characters per three
// bytes (a short last group padded with zero bytes), "`" for a zero value except in the first place
// of a group, and CR LF.
QByteArray UuRegel(const QByteArray &stuk);

// The whole block as lines, each ending in CR LF: an empty line, "begin <mode> <name>", the data
// lines, "`" and "end".
QList<QByteArray> UuBlok(const QByteArray &inhoud, int unixModus, const QString &naam);

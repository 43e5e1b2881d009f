/*
 * Turns error numbers and errno values into Fout objects with a readable description.
 * Standaardtekst maps a fixed set of numbers to fixed texts and gives one catch-all text for any
 * other number. Maak uses that text only when no description is passed. Systeemfout joins an
 * optional context sentence with the system's own strerror text, each ending in a closing mark,
 * and folds the errno into the 0x80070000 range.
 */
#include "net/netfout.h"
#include <cstring>

namespace
{
// Trims, then adds a "." unless the text already ends in ".", "?" or "!". So "Disk full " becomes
// "Disk full.", while an empty or all-blank text comes back empty and callers can still test it
// with isEmpty.
QString MetSlotteken(QString tekst)
{
    tekst = tekst.trimmed();
    if (tekst.isEmpty()) return tekst;
    const QChar laatste = tekst.back();
    if (laatste != QLatin1Char('.') && laatste != QLatin1Char('?') && laatste != QLatin1Char('!'))
        tekst += QLatin1Char('.');
    return tekst;
}
} // namespace

QString Netfout::Standaardtekst(int number)
{
    switch (number) {
    case 5:
        return QStringLiteral("Invalid procedure call or argument");
    case 13:
        return QStringLiteral("Type mismatch");
    case 53:
        return QStringLiteral("File not found");
    case 75:
        return QStringLiteral("Path/File access error");
    case 380:
        return QStringLiteral("Invalid property value");
    case 1004:
        return QStringLiteral("The operation was canceled.");
    case 40006:
        return QStringLiteral("Wrong protocol or connection state for the requested transaction or request.");
    case 40014:
        return QStringLiteral(
            "The argument passed to a function was not in the correct format or in the specified range.");
    case 40018:
        return QStringLiteral("Unsupported variant type.");
    case 40020:
        return QStringLiteral("Invalid operation at current state.");
    case 40021:
        return QStringLiteral("Argument is out of range.");
    case 40026:
        return QStringLiteral("Wrong protocol for the requested transaction or request.");
    case 40050:
        return QStringLiteral(
            "De geinstalleerd versie van Winsock wordt niet ondersteunt. Installeer Sockets "
            "versie 2.0 of hoger.");
    // Any number not listed above gets this generic text, including NietVerbonden (10057).
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

Fout Netfout::Maak(int number, const QString &source, const QString &description)
{
    return Fout{number, source, description.isEmpty() ? Standaardtekst(number) : description};
}

QString Netfout::Systeemtekst(int code)
{
    return MetSlotteken(QString::fromLocal8Bit(std::strerror(code)));
}

Fout Netfout::Systeemfout(int code, const QString &source, const QString &context)
{
    const QString zin = MetSlotteken(context);
    const QString tekst = Systeemtekst(code);
    // errno 2 gives 0x80070002.
    const int number = int(0x80070000u + unsigned(code));
    // With context "cannot open log" the description reads "cannot open log.", a line break, then
    // the system text.
    return Fout{number, source, zin.isEmpty() ? tekst : zin + QLatin1Char('\n') + tekst};
}

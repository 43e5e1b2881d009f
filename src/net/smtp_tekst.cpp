/*
 * Turns typed addresses, a moment, an importance level and message text into the exact strings an
 * SMTP exchange needs. The address helpers strip angle brackets and scheme prefixes, and
 * HeloDomein builds on AdresVoorOpdracht. The text checks let a caller refuse input before
 * anything is sent. Berichtregels, then Verdubbelpunt on each line it returns, gives the body
 * bytes in order.
 */
#include "net/smtp_tekst.h"
#include "io/ontwerpwaarde.h"
#include <QRegularExpression>
#include <QTimeZone>

namespace
{
QString ZonderVoorvoegsels(QString adres)
{
    // Static, so the pattern is built once. remove() drops every match anywhere in the text, not
    // only at the start, so "smtp:box@host" and "box@hostSMTP:" both lose the prefix.
    static const QRegularExpression voorvoegsel(QStringLiteral("MAILTO:|SMTP:"),
                                                QRegularExpression::CaseInsensitiveOption);
    return adres.remove(voorvoegsel);
}
} // namespace

QString AdresVoorOpdracht(const QString &adres)
{
    QString a = adres.trimmed();
    // Only the first "<" counts: "Name <box@host>" becomes "box@host>", and the check below chops
    // the ">".
    const qsizetype open = a.indexOf(QLatin1Char('<'));
    if (open >= 0) a = a.mid(open + 1);
    if (a.endsWith(QLatin1Char('>'))) a.chop(1);
    return ZonderVoorvoegsels(a.trimmed());
}

QString AdresVoorKop(const QString &adres)
{
    return ZonderVoorvoegsels(adres.trimmed());
}

QString HeloDomein(const QString &from)
{
    const QString a = AdresVoorOpdracht(from);
    const qsizetype apestaart = a.indexOf(QLatin1Char('@'));
    // "box@host" gives "host"; without an "@" the whole cleaned address is returned.
    return apestaart < 0 ? a : a.mid(apestaart + 1);
}

QString Datumtekst(const QDateTime &moment)
{
    // Fixed English names: a locale's abbreviations may differ ("Sept") from what mail dates allow.
    static const char *const dagen[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const maanden[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = moment.date();
    const QTime t = moment.time();
    // offsetFromUtc is in seconds. Sign and size are split, so -5400 seconds gives minuten -90 and
    // absoluut 90, printed as "-0130".
    const int minuten = moment.offsetFromUtc() / 60;
    const int absoluut = minuten < 0 ? -minuten : minuten;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday and month from 1 to 12, so subtracting 1
    // indexes the arrays above.
    return QStringLiteral("%1, %2 %3 %4 %5 %6%7%8")
        .arg(QLatin1String(dagen[d.dayOfWeek() - 1]))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(maanden[d.month() - 1]))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(t.toString(QStringLiteral("HH:mm:ss")))
        .arg(minuten < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absoluut / 60, 2, 10, QLatin1Char('0'))
        .arg(absoluut % 60, 2, 10, QLatin1Char('0'));
}

// Any value other than 0 or 2, out-of-range ones included, gets the normal lines, which carry no
// Importance line.
QStringList Belangregels(int importance)
{
    switch (importance) {
    case 2:
        return {QStringLiteral("X-Priority: 1 (Highest)"), QStringLiteral("X-MSMail-Priority: High"),
                QStringLiteral("Importance: High")};
    case 0:
        return {QStringLiteral("X-Priority: 5 (Lowest)"), QStringLiteral("X-MSMail-Priority: Low"),
                QStringLiteral("Importance: Low")};
    default:
        return {QStringLiteral("X-Priority: 3"), QStringLiteral("X-MSMail-Priority: Normal")};
    }
}

bool HeeftRegelbreuk(const QString &tekst)
{
    for (QChar c : tekst)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0)) return true;
    return false;
}

bool IsAscii(const QString &tekst)
{
    for (QChar c : tekst)
        if (c.unicode() > 0x7F) return false;
    return true;
}

std::optional<char32_t> OnverstuurbaarTeken(const QString &tekst)
{
    // toUcs4 yields whole code points, so a character beyond the basic plane is tested as one
    // unit, not as two surrogates.
    for (char32_t teken : tekst.toUcs4()) {
        const QString een = QString::fromUcs4(&teken, 1);
        // Control codes of that range are no text, even where the code page keeps their byte.
        if ((teken >= 0x80 && teken < 0xA0) || VanWindows1252(NaarWindows1252(een)) != een) return teken;
    }
    return std::nullopt;
}

QString ToonbaarTeken(char32_t teken)
{
    const QString tekst = QString::fromUcs4(&teken, 1);
    // Spaces count as not showable here, so a no-break space 0xA0 comes out as "U+00A0" after the
    // padding and toUpper.
    if (QChar::isPrint(teken) && !QChar::isSpace(teken)) return tekst;
    return QStringLiteral("U+%1").arg(quint32(teken), 4, 16, QLatin1Char('0')).toUpper();
}

QList<QByteArray> Berichtregels(const QString &tekst)
{
    QString t = tekst;
    // CR LF is folded first so that it becomes one break; turning lone CRs into LF first would
    // make it two breaks and add an empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.remove(QChar(0));
    QList<QByteArray> regels;
    for (const QString &regel : t.split(QLatin1Char('\n'))) {
        QByteArray bytes = NaarWindows1252(regel);
        // Pieces of at most 997 bytes leave room for a doubled dot.
        while (bytes.size() > kMaxRegellengte - 1) {
            regels.append(bytes.left(kMaxRegellengte - 1));
            bytes.remove(0, kMaxRegellengte - 1);
        }
        // An empty input line stays as an empty entry, so blank lines of the text survive.
        regels.append(bytes);
    }
    return regels;
}

QByteArray Verdubbelpunt(QByteArray regel)
{
    // A line starting with "." gets a second one so the server does not read a lone "." as the end
    // of the data.
    if (regel.startsWith('.')) regel.prepend('.');
    if (!regel.endsWith("\r\n")) regel.append("\r\n");
    return regel;
}

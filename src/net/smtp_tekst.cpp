#include "net/smtp_tekst.h"
#include <QRegularExpression>
#include <QTimeZone>

namespace
{
QString ZonderVoorvoegsels(QString adres)
{
    static const QRegularExpression voorvoegsel(QStringLiteral("MAILTO:|SMTP:"),
                                                QRegularExpression::CaseInsensitiveOption);
    return adres.remove(voorvoegsel);
}
} // namespace

QString AdresVoorOpdracht(const QString &adres)
{
    QString a = adres.trimmed();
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
    const int minuten = moment.offsetFromUtc() / 60;
    const int absoluut = minuten < 0 ? -minuten : minuten;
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

namespace
{
// The characters of the bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the byte unused.
constexpr char16_t kHogeHelft[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> Windows1252Byte(char32_t teken)
{
    if (teken < 0x80 || (teken >= 0xA0 && teken <= 0xFF)) return char(teken);
    for (int i = 0; i < 32; ++i)
        if (kHogeHelft[i] != 0 && kHogeHelft[i] == teken) return char(0x80 + i);
    return std::nullopt;
}
} // namespace

std::optional<char32_t> OnverstuurbaarTeken(const QString &tekst)
{
    for (char32_t teken : tekst.toUcs4())
        if (!Windows1252Byte(teken)) return teken;
    return std::nullopt;
}

QByteArray NaarWindows1252(const QString &tekst)
{
    QByteArray uit;
    uit.reserve(tekst.size());
    for (char32_t teken : tekst.toUcs4())
        uit.append(Windows1252Byte(teken).value_or('?'));
    return uit;
}

QString ToonbaarTeken(char32_t teken)
{
    const QString tekst = QString::fromUcs4(&teken, 1);
    if (QChar::isPrint(teken) && !QChar::isSpace(teken)) return tekst;
    return QStringLiteral("U+%1").arg(quint32(teken), 4, 16, QLatin1Char('0')).toUpper();
}

QList<QByteArray> Berichtregels(const QString &tekst)
{
    QString t = tekst;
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
        regels.append(bytes);
    }
    return regels;
}

QByteArray Verdubbelpunt(QByteArray regel)
{
    if (regel.startsWith('.')) regel.prepend('.');
    if (!regel.endsWith("\r\n")) regel.append("\r\n");
    return regel;
}

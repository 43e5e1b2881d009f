/*
 * Turns bytes into uuencoded text lines. UuBlok cuts the content into pieces of 45 bytes and hands
 * each to UuRegel. UuRegel packs every three bytes into four six-bit values, which Teken turns
 * into printable characters.
 */
#include "net/uuencode.h"
#include "io/ontwerpwaarde.h"

namespace
{
char Teken(unsigned waarde, bool eerste)
{
    waarde &= 0x3F;
    // A zero value becomes a backquote, except in the first place of a group, where it gives
    // char(32), a space.
    if (waarde == 0 && !eerste) return '`';
    return char(waarde + 32);
}
} // namespace

QByteArray UuRegel(const QByteArray &stuk)
{
    QByteArray regel;
    // The length character: a full piece of 45 bytes gives char 77 ('M'), and a last piece of 10
    // bytes gives char 42.
    regel.append(char(stuk.size() + 32));
    for (qsizetype i = 0; i < stuk.size(); i += 3) {
        // A byte past the end counts as 0, so a piece of 10 bytes still yields four groups, or 16
        // characters.
        const auto byte = [&](qsizetype k) { return k < stuk.size() ? unsigned(quint8(stuk[k])) : 0u; };
        const unsigned a = byte(i), b = byte(i + 1), c = byte(i + 2);
        regel.append(Teken(a >> 2, true));
        regel.append(Teken(((a & 0x03) << 4) | (b >> 4), false));
        regel.append(Teken(((b & 0x0F) << 2) | (c >> 6), false));
        regel.append(Teken(c & 0x3F, false));
    }
    regel.append("\r\n");
    return regel;
}

QList<QByteArray> UuBlok(const QByteArray &inhoud, int unixModus, const QString &naam)
{
    QList<QByteArray> regels;
    regels.append(QByteArrayLiteral("\r\n"));
    regels.append(QByteArrayLiteral("begin ") +
                  QString::number(unixModus).rightJustified(3, QLatin1Char('0')).toLatin1() + ' ' +
                  NaarWindows1252(naam) + "\r\n");
    for (qsizetype i = 0; i < inhoud.size(); i += 45)
        regels.append(UuRegel(inhoud.mid(i, 45)));
    regels.append(QByteArrayLiteral("`\r\n"));
    regels.append(QByteArrayLiteral("end\r\n"));
    return regels;
}

/*
 * Reads and writes the tagged values that design files consist of, and converts their texts
 * between bytes and QString. Each value is a little-endian 16-bit tag followed by a 16-bit
 * integer, an 8-byte double, or a 16-bit length and that many bytes. Waardelezer walks such values
 * over a byte array; Waardeschrijver sends them to a QIODevice. Text bytes are mapped through
 * k1252 for 0x80 to 0x9F and taken as Latin-1 otherwise.
 */
#include "io/ontwerpwaarde.h"
#include "core/fout.h"
#include <QIODevice>
#include <QtEndian>
#include <array>
#include <cstring>

namespace
{
// The 32 characters where Windows-1252 differs from Latin-1; the five holes keep their control code.
constexpr std::array<char16_t, 32> k1252 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

Fout Afgebroken()
{
    return Fout{62, QStringLiteral("LeesOntwerp"),
                QStringLiteral("Invoer voorbij het einde van het bestand")};
}
} // namespace

// Index into k1252 is the byte minus 0x80; every other byte becomes the code point of the same
// value, one character per byte.
QString VanWindows1252(const QByteArray &bytes)
{
    QString uit;
    uit.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        uit.append(b >= 0x80 && b < 0xA0 ? QChar(k1252[b - 0x80]) : QChar(b));
    }
    return uit;
}

QByteArray NaarWindows1252(const QString &tekst)
{
    QByteArray uit;
    uit.reserve(tekst.size());
    for (QChar ch : tekst) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            uit.append(char(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < int(k1252.size()); ++i)
            if (k1252[i] == u) b = char(0x80 + i);
        uit.append(b);
    }
    return uit;
}

// "12abc" gives 12, " -3.5e2x" gives -350, "7e" gives 7 because an exponent without digits is left
// off, and "abc" or "." gives 0; unlike alsGetal it never fails.
double Waardevan(const QString &tekst)
{
    // The longest leading part that is a number: sign, digits, one decimal point, an exponent.
    const QString t = tekst.trimmed();
    qsizetype eind = 0;
    if (eind < t.size() && (t[eind] == QLatin1Char('-') || t[eind] == QLatin1Char('+'))) ++eind;
    bool cijfers = false;
    while (eind < t.size() && t[eind].isDigit()) {
        ++eind;
        cijfers = true;
    }
    if (eind < t.size() && t[eind] == QLatin1Char('.')) {
        ++eind;
        while (eind < t.size() && t[eind].isDigit()) {
            ++eind;
            cijfers = true;
        }
    }
    if (!cijfers) return 0;
    if (eind < t.size() && (t[eind] == QLatin1Char('e') || t[eind] == QLatin1Char('E'))) {
        qsizetype e = eind + 1;
        if (e < t.size() && (t[e] == QLatin1Char('-') || t[e] == QLatin1Char('+'))) ++e;
        if (e < t.size() && t[e].isDigit()) {
            while (e < t.size() && t[e].isDigit())
                ++e;
            eind = e;
        }
    }
    return t.left(eind).toDouble();
}

// A text must be a number as a whole after trimming: "2.5" gives 2.5, "2.5cm" nullopt, blank text
// 0.
std::optional<double> Ontwerpwaarde::alsGetal() const
{
    switch (soort) {
    case Soort::Geheel:
        return geheel;
    case Soort::Getal:
        return getal;
    case Soort::Tekst: {
        const QString t = VanWindows1252(tekst).trimmed();
        if (t.isEmpty()) return 0.0;
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok) return v;
        return std::nullopt;
    }
    case Soort::Niets:
        break;
    }
    return std::nullopt;
}

// Doubles use QString::number with six significant digits, so 1234567.0 reads as "1.23457e+06";
// Niets gives a null string.
QString Ontwerpwaarde::alsTekst() const
{
    switch (soort) {
    case Soort::Geheel:
        return QString::number(geheel);
    case Soort::Getal:
        return QString::number(getal);
    case Soort::Tekst:
        return VanWindows1252(tekst);
    case Soort::Niets:
        break;
    }
    return QString();
}

// pos moves only after a complete value, so a throw leaves it where the value began. No bytes left
// is a clean end; a value running past the end throws, e.g. a text of length 10 with 8 bytes
// behind its header needs 14 but has 12.
Ontwerpwaarde Waardelezer::leesOp(qsizetype &pos) const
{
    Ontwerpwaarde w;
    const qsizetype rest = m_bytes.size() - pos;
    if (rest <= 0) return w;
    if (rest < 2) throw Afgebroken();
    const char *p = m_bytes.constData() + pos;
    const quint16 tag = qFromLittleEndian<quint16>(p);
    switch (tag) {
    case Ontwerpwaarde::kTagGeheel:
        if (rest < 4) throw Afgebroken();
        w.soort = Ontwerpwaarde::Soort::Geheel;
        w.geheel = qFromLittleEndian<qint16>(p + 2);
        pos += 4;
        break;
    case Ontwerpwaarde::kTagGetal: {
        if (rest < 10) throw Afgebroken();
        const quint64 bits = qFromLittleEndian<quint64>(p + 2);
        // The bit pattern is copied as it is, so NaN and infinity arrive as stored.
        std::memcpy(&w.getal, &bits, sizeof bits);
        w.soort = Ontwerpwaarde::Soort::Getal;
        pos += 10;
        break;
    }
    case Ontwerpwaarde::kTagTekst: {
        if (rest < 4) throw Afgebroken();
        const quint16 n = qFromLittleEndian<quint16>(p + 2);
        if (rest < 4 + qsizetype(n)) throw Afgebroken();
        w.soort = Ontwerpwaarde::Soort::Tekst;
        w.tekst = QByteArray(p + 4, n);
        pos += 4 + n;
        break;
    }
    default:
        throw Fout{458, QStringLiteral("LeesOntwerp"),
                   QStringLiteral("Het bestand bevat een waarde van een onbekend type (") +
                       QString::number(tag) + QStringLiteral(")")};
    }
    return w;
}

Ontwerpwaarde Waardelezer::Lees()
{
    return leesOp(m_pos);
}

// Works on a copy of the position, yet still throws on a truncated or unknown value, as Lees
// would.
Ontwerpwaarde Waardelezer::Kijk()
{
    qsizetype pos = m_pos;
    return leesOp(pos);
}

// A position past the end is clamped to the size, so the next read returns Niets instead of
// failing.
void Waardelezer::ZetPositie(qsizetype pos)
{
    m_pos = qBound<qsizetype>(0, pos, m_bytes.size());
}

// A short write counts as failure too, and the Fout carries the device's error string.
void Waardeschrijver::schrijf(const char *data, qint64 n)
{
    if (m_uit.write(data, n) != n)
        throw Fout{57, QStringLiteral("SchrijfOntwerp"),
                   QStringLiteral("Fout bij het schrijven van het bestand: ") + m_uit.errorString()};
}

void Waardeschrijver::Geheel(qint16 v)
{
    char b[4];
    qToLittleEndian<quint16>(Ontwerpwaarde::kTagGeheel, b);
    qToLittleEndian<qint16>(v, b + 2);
    schrijf(b, 4);
}

void Waardeschrijver::Getal(double v)
{
    char b[10];
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<quint16>(Ontwerpwaarde::kTagGetal, b);
    qToLittleEndian<quint64>(bits, b + 2);
    schrijf(b, 10);
}

// Longer texts are cut to kMaxTekst and the count is stored in 16 bits; the bytes are a second
// write, skipped for an empty text.
void Waardeschrijver::Tekst(const QByteArray &bytes)
{
    const qsizetype n = qMin<qsizetype>(bytes.size(), Ontwerpwaarde::kMaxTekst);
    char b[4];
    qToLittleEndian<quint16>(Ontwerpwaarde::kTagTekst, b);
    qToLittleEndian<quint16>(quint16(n), b + 2);
    schrijf(b, 4);
    if (n > 0) schrijf(bytes.constData(), n);
}

// Carries no tag, so Waardelezer cannot read it as a value; a reader has to step over it by
// position.
void Waardeschrijver::Byte(char b)
{
    schrijf(&b, 1);
}

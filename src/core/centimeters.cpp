/*
 * Turns centimetre values into box text and back in Dutch notation, whatever the system's
 * language. CmTekst rounds to one decimal and formats with a fixed nl_NL locale. CmWaarde rewrites
 * a box text into C-locale form before parsing it. CmToets keeps a key only when CmWaarde still
 * accepts the text with that key added.
 */
#include "core/centimeters.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace
{
const QLocale &Nederlands()
{
    static const QLocale l(QLocale::Dutch, QLocale::Netherlands);
    return l;
}
} // namespace

QString CmTekst(double cm)
{
    // Halves go up as written in decimals, whatever binary value a typed "45,05" became.
    const double x = std::abs(cm) * 10;
    double n = std::floor(x);
    if (x - n >= 0.5 - 1e-9) n += 1;
    // A zero result drops its sign: -0.04 gives "0,0", not "-0,0".
    const double r = n == 0 ? 0 : std::copysign(n / 10, cm);
    return Nederlands().toString(r, 'f', 1);
}

bool CmWaarde(const QString &tekst, double &waarde)
{
    // Digits, full stops grouping the thousands, one decimal comma, a sign; blanks around it.
    static const QRegularExpression getal(QStringLiteral("^\\s*([+-]?)(\\d[\\d.]*)?(,(\\d*))?\\s*$"));
    const QRegularExpressionMatch m = getal.match(tekst);
    if (!m.hasMatch()) return false;
    QString geheel = m.captured(2);
    const QString decimalen = m.captured(4);
    // Rejects "", "-" and a bare ",".
    if (geheel.isEmpty() && decimalen.isEmpty()) return false;
    geheel.remove(QLatin1Char('.'));
    // "1.044,5" becomes "1044.5"; ",5" becomes "0.5".
    const QString c = m.captured(1) + (geheel.isEmpty() ? QStringLiteral("0") : geheel) + QLatin1Char('.') +
                      (decimalen.isEmpty() ? QStringLiteral("0") : decimalen);
    bool ok = false;
    waarde = QLocale::c().toDouble(c, &ok);
    return ok && std::isfinite(waarde);
}

QChar CmToets(const QString &tekst, QChar toets)
{
    if (toets == QLatin1Char('\b')) return toets;
    if (toets == QLatin1Char('.')) toets = QLatin1Char(',');
    const bool cijfer = toets >= QLatin1Char('0') && toets <= QLatin1Char('9');
    double v = 0;
    // Starting with a comma fails here, because "," alone is no number.
    if ((cijfer || toets == QLatin1Char(',')) && CmWaarde(tekst + toets, v)) return toets;
    return QChar();
}

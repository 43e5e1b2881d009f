/*
 * Shared sheet rules: the shift that keeps a rectangle on the usable sheet, clamping twips into a
 * record's 16-bit range, naming a fitting kind by its name's prefix, and telling `img` from `pic`
 * arrays. HoudBruikbaar builds on NaarBruikbaar and Bewaarbaar.
 */
#include "sheet/bladregels.h"
#include "elements/element_control.h"
#include "model/text_match.h"
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{

// Fitting kinds as their names begin, in the order the set-up tests them.
const QStringList &Interieurnamen()
{
    static const QStringList namen{QStringLiteral("legplank"),    QStringLiteral("glasplank"),
                                   QStringLiteral("tussenschot"), QStringLiteral("interieurlade"),
                                   QStringLiteral("uittrekla"),   QStringLiteral("draaiplateau"),
                                   QStringLiteral("schuifplank")};
    return namen;
}

} // namespace

QPointF NaarBruikbaar(const QRectF &r)
{
    // Clamps the start into [0, kBruikbareMaat - maat] and returns how far it moved; begin 29000
    // with maat 2000 gives min(29000, 28000) = 28000, so a shift of -1000.
    const auto schuif = [](double begin, double maat) {
        // A rectangle larger than the sheet keeps its start at 0.
        return std::max(0.0, std::min(begin, kBruikbareMaat - maat)) - begin;
    };
    return QPointF(schuif(r.left(), r.width()), schuif(r.top(), r.height()));
}

void HoudBruikbaar(qint16 &left, qint16 &top, qint16 breedte, qint16 hoogte)
{
    const QPointF terug = NaarBruikbaar(QRectF(left, top, breedte, hoogte));
    left = Bewaarbaar(left + terug.x());
    top = Bewaarbaar(top + terug.y());
}

// std::lround rounds halves away from zero, so 12.5 becomes 13; 40000 is held at 32767.
qint16 Bewaarbaar(double twips)
{
    return qint16(std::clamp(std::lround(twips), -32768L, 32767L));
}

QString Interieursoort(const QString &naam)
{
    // The first prefix in list order that matches is the one returned.
    for (const QString &s : Interieurnamen())
        if (BeginsWith(naam, s)) return s;
    return {};
}

bool IsImg(const ElementControl &c)
{
    return BeginsWith(c.arrayName(), QStringLiteral("img"));
}

bool IsPic(const ElementControl &c)
{
    return BeginsWith(c.arrayName(), QStringLiteral("pic"));
}

const QLocale &Nederlands()
{
    static const QLocale l(QLocale::Dutch, QLocale::Netherlands);
    return l;
}

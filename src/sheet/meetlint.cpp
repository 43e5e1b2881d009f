/*
 * Records the tape's start at a press, reshapes it on each move into a strip 30 twips thick along
 * whichever axis the pointer has moved farther, and at release hides it and reports its length
 * divided by 30 as centimetres. Each change calls Meld so the sheet redraws.
 */
#include "sheet/meetlint.h"
#include "sheet/bladregels.h"
#include "sheet/ontwerpblad.h"
#include <algorithm>
#include <cmath>

namespace
{

// A Single in the system's default format: up to seven significant digits, no grouping.
QString Enkel(double v)
{
    QLocale l = Nederlands();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(double(float(v)), 'g', 7);
}

} // namespace

Meetlint::Meetlint(Ontwerpblad &blad) : m_blad(blad) {}

void Meetlint::Leegmaken()
{
    m_actief = false;
    m_zichtbaar = false;
}

void Meetlint::BeginBij(QPointF punt)
{
    m_start = punt;
    m_rect = QRectF(punt.x(), punt.y(), 30, 30);
    m_zichtbaar = true;
    m_blad.Meld();
}

void Meetlint::Rek(QPointF muis)
{
    const double dx = muis.x() - m_start.x();
    const double dy = muis.y() - m_start.y();
    // A tie goes vertical: with dx 60 and dy -60 the strip is 30 wide and 60 high, starting 60
    // above the start.
    if (std::abs(dx) > std::abs(dy))
        m_rect = QRectF(std::min(m_start.x(), muis.x()), m_start.y(), std::abs(dx), 30);
    else
        m_rect = QRectF(m_start.x(), std::min(m_start.y(), muis.y()), 30, std::abs(dy));
    m_blad.Meld();
}

void Meetlint::Eindig()
{
    m_actief = false;
    if (!m_zichtbaar) {
        m_blad.Meld();
        return;
    }
    // The height decides the direction. A strip 450 twips wide and 30 high reports "Horizontale
    // afstand is 15cm".
    const QString tekst =
        m_rect.height() != 30
            ? QStringLiteral("Verticale afstand is ") + Enkel(m_rect.height() / 30) + QStringLiteral("cm")
            : QStringLiteral("Horizontale afstand is ") + Enkel(m_rect.width() / 30) + QStringLiteral("cm");
    m_zichtbaar = false;
    m_blad.Meld();
    m_blad.VraagOm(Bladmelding{tekst, QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Informatie});
}

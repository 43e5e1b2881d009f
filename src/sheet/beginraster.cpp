/*
 * Turns two typed sizes in centimetres into the start-grid rectangle at 30 twips per centimetre,
 * centred on the usable part of the sheet. It keeps the typed texts and a visible flag, and places
 * the two size labels against the rectangle. Maak and Verwijder tell the sheet to repaint through
 * Meld.
 */
#include "sheet/beginraster.h"
#include "sheet/bladregels.h"
#include "sheet/ontwerpblad.h"
#include <algorithm>
#include <cmath>

namespace
{

// A number typed the Dutch way ("44,5") or with a full stop.
bool LeesGetal(const QString &tekst, double &waarde)
{
    QString t = tekst.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    QLocale l = Nederlands();
    // Rejecting group separators makes "44.5" fail in the Dutch locale instead of reading as 445.
    // The C locale then reads it as 44.5.
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    waarde = l.toDouble(t, &ok);
    if (!ok) waarde = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(waarde);
}

} // namespace

Beginraster::Beginraster(Ontwerpblad &blad) : m_blad(blad) {}

bool Beginraster::Maak(const QString &hoogte, const QString &breedte, double bladBreedte, double bladHoogte)
{
    double h = 0, b = 0;
    // Height is checked first, so when both boxes are wrong the message names Hoogte.
    const bool hGoed = LeesGetal(hoogte, h) && h > 0;
    const bool bGoed = LeesGetal(breedte, b) && b > 0;
    if (!hGoed || !bGoed) {
        const QString vak = !hGoed ? QStringLiteral("Hoogte") : QStringLiteral("Breedte");
        m_blad.VraagOm(Bladmelding{QStringLiteral("Vul bij ") + vak +
                                       QStringLiteral(" een getal groter dan 0 in: de maat in centimeters, "
                                                      "bijvoorbeeld 100 of 72,5."),
                                   QStringLiteral("Beginraster"), Bladmelding::Knoppen::Ok,
                                   Bladmelding::Icoon::Informatie});
        return false;
    }
    // "72,5" cm gives 72.5 * 30 = 2175 twips.
    const double w = b * 30, hh = h * 30;
    // Centred on the part of the sheet a design can use.
    const double breed = std::min(bladBreedte, kBruikbareMaat), hoog = std::min(bladHoogte, kBruikbareMaat);
    m_rect = QRectF((breed - w) / 2, (hoog - hh) / 2, w, hh);
    // The centred rectangle is then moved by the offset NaarBruikbaar gives for it, which shifts
    // it inside the usable area.
    m_rect.translate(NaarBruikbaar(m_rect));
    // The texts are kept exactly as typed, not the parsed numbers.
    m_hoogte = hoogte;
    m_breedte = breedte;
    m_zichtbaar = true;
    m_blad.Meld();
    return true;
}

void Beginraster::Verwijder()
{
    m_zichtbaar = false;
    m_blad.Meld();
}

QRectF Beginraster::BreedteLabel(double labelHoogte) const
{
    return QRectF(m_rect.left(), m_rect.top() - labelHoogte, m_rect.width(), labelHoogte);
}

QRectF Beginraster::HoogteLabel(double labelBreedte, double labelHoogte) const
{
    // The label sits 120 twips right of the rectangle, with its middle level with the rectangle's
    // middle.
    return QRectF(m_rect.right() + 120, m_rect.top() + (m_rect.height() - labelHoogte) / 2, labelBreedte,
                  labelHoogte);
}

/*
 * Holds the zoom and the origin, which is the sheet point at the view's top-left. It zooms about a
 * pixel, steps through fixed zoom levels, fits a design into a free area and pans. Every change of
 * the origin ends in opHelePixels, which snaps it to a whole pixel at the new zoom.
 */
#include "sheet/bladtransform.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The steps are ascending; Stap depends on this order.
constexpr std::array kStappen{0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
} // namespace

void Bladtransform::opHelePixels()
{
    const double t = TwipsPerPixel();
    // Rounds the origin to the nearest multiple of a pixel's twips: at 200% that is 7.5, so 100
    // becomes 97.5.
    m_oorsprong = QPointF(std::round(m_oorsprong.x() / t) * t, std::round(m_oorsprong.y() / t) * t);
}

void Bladtransform::ZoomOm(double zoom, QPointF pixel)
{
    // The sheet point under the pixel is read before the zoom changes, and the new origin puts it
    // back under that pixel, up to the snap.
    const QPointF vast = NaarTwips(pixel);
    m_zoom = std::clamp(zoom, kKleinsteZoom, kGrootsteZoom);
    m_oorsprong = vast - pixel * TwipsPerPixel();
    opHelePixels();
}

double Bladtransform::Stap(int richting) const
{
    // A zoom between steps (after "Passend") goes to the nearest step in that direction.
    constexpr double marge = 1e-6;
    // A zoom of 0.8 steps up to 1.0 and down to 0.75. At 4.0, up stays at 4.0; at 0.25, down stays
    // at 0.25.
    if (richting > 0) {
        for (double s : kStappen)
            if (s > m_zoom + marge) return s;
        return kStappen.back();
    }
    for (auto it = kStappen.rbegin(); it != kStappen.rend(); ++it)
        if (*it < m_zoom - marge) return *it;
    return kStappen.front();
}

void Bladtransform::WareGrootte()
{
    m_zoom = 1.0;
    m_oorsprong = QPointF();
}

void Bladtransform::Passend(const QRectF &ontwerp, const QRectF &vrij)
{
    if (ontwerp.isEmpty() || vrij.isEmpty()) return;
    // A little air around the design.
    const QRectF ruim = ontwerp.marginsAdded(QMarginsF(300, 300, 300, 300));
    // Free pixels times 15 give the twips seen at 100%, and dividing by the design's size gives
    // the zoom: 900 pixels over 27000 twips is 0.5.
    const double zoom = std::min(vrij.width() * kTwipsPerPixelBijHonderd / ruim.width(),
                                 vrij.height() * kTwipsPerPixelBijHonderd / ruim.height());
    m_zoom = std::clamp(zoom, kKleinsteZoom, kGrootsteZoom);
    // The origin is chosen so that the centre of the widened design lands on the free area's
    // centre pixel.
    m_oorsprong = ruim.center() - vrij.center() * TwipsPerPixel();
    opHelePixels();
}

void Bladtransform::Verschuif(QPointF pixels, QSizeF view)
{
    const QPointF nieuw = m_oorsprong + pixels * TwipsPerPixel();
    // A view 1000 pixels wide at 100% gives a limit of 7500, so the origin's x stays between -7500
    // and 22500.
    const double grensX = view.width() * TwipsPerPixel() / 2, grensY = view.height() * TwipsPerPixel() / 2;
    // The usable sheet runs to 30000 twips; the view may not wander off it entirely.
    m_oorsprong = QPointF(std::clamp(nieuw.x(), -grensX, 30000.0 - grensX),
                          std::clamp(nieuw.y(), -grensY, 30000.0 - grensY));
    opHelePixels();
}

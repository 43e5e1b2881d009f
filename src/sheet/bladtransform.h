#pragma once
// The one transform between sheet twips and screen pixels: a zoom (100% is 15 twips a pixel) and the
// sheet point at the view's top-left corner. Drawing, hit tests, drags, drops, tool tips and the widgets
// that stand on the sheet all go through it, so a gesture stores the same twips at every zoom.
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class Bladtransform
{
  public:
    static constexpr double kTwipsPerPixelBijHonderd = 15.0;
    static constexpr double kKleinsteZoom = 0.25;
    static constexpr double kGrootsteZoom = 4.0;

    double Zoom() const { return m_zoom; }
    double TwipsPerPixel() const { return kTwipsPerPixelBijHonderd / m_zoom; }
    QPointF Oorsprong() const { return m_oorsprong; }

    QPointF NaarTwips(QPointF pixels) const { return m_oorsprong + pixels * TwipsPerPixel(); }
    QPointF NaarPixels(QPointF twips) const { return (twips - m_oorsprong) / TwipsPerPixel(); }
    QRectF NaarPixels(const QRectF &twips) const
    {
        return QRectF(NaarPixels(twips.topLeft()), twips.size() / TwipsPerPixel());
    }
    QRectF NaarTwips(const QRectF &pixels) const
    {
        return QRectF(NaarTwips(pixels.topLeft()), pixels.size() * TwipsPerPixel());
    }

    // Sets the zoom (held between 25% and 400%) so that the sheet point under the pixel stays there.
    void ZoomOm(double zoom, QPointF pixel);
    // The next step up (richting 1) or down (-1) from the current zoom: 25, 33, 50, 67, 75, 100, 125,
    // 150, 200, 300 and 400%.
    double Stap(int richting) const;
    // 100% with the sheet's corner in the view's corner, as the sheet always was.
    void WareGrootte();
    // The largest zoom at which ontwerp (twips) fits vrij (the view's free pixels, beside the palettes),
    // centred there.
    void Passend(const QRectF &ontwerp, const QRectF &vrij);
    // Shifts the view by a number of pixels (the wheel), the sheet's corner at most half a view away.
    void Verschuif(QPointF pixels, QSizeF view);

  private:
    // The sheet's corner lands on a whole pixel, so what is drawn lies exactly where it is hit.
    void opHelePixels();

    double m_zoom = 1.0;
    QPointF m_oorsprong;
};

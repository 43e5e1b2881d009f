#pragma once
// The start grid `shpRaster`: a rectangle of a size the user types, centred on the usable sheet, with
// its two size labels.
#include <QRectF>
#include <QSizeF>
#include <QString>

class Ontwerpblad;

class Beginraster
{
  public:
    explicit Beginraster(Ontwerpblad &blad);

    // "Maak raster" with the two box texts and the sheet size; false (after a message) for a box that
    // holds no positive number, and nothing changes.
    bool Maak(const QString &hoogte, const QString &breedte, double bladBreedte, double bladHoogte);
    void Verwijder();
    // Hidden without a repaint (a new design).
    void Leegmaken() { m_zichtbaar = false; }
    const QString &Hoogte() const { return m_hoogte; }
    const QString &Breedte() const { return m_breedte; }
    bool Zichtbaar() const { return m_zichtbaar; }
    QRectF Rect() const { return m_rect; }
    // The space it stands for, width by height in centimetres.
    QSizeF MaatCm() const { return m_rect.size() / 30.0; }
    // Label `lblRasterBreedte` spans the rectangle directly above it; `lblRasterHoogte` 120 right of
    // it, centred vertically. labelHoogte is the labels' height in twips.
    QRectF BreedteLabel(double labelHoogte) const;
    QRectF HoogteLabel(double labelBreedte, double labelHoogte) const;

  private:
    Ontwerpblad &m_blad;
    QString m_hoogte, m_breedte;
    bool m_zichtbaar = false;
    QRectF m_rect;
};

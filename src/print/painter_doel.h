#pragma once
// The print canvas over a QPainter: the preview page (an image), a printer or a PDF writer. Page
// twips are mapped onto the device by its resolution.
#include "print/print_doel.h"
#include <QPainter>
#include <QSizeF>
#include <functional>

class PainterDoel : public PrintDoel
{
  public:
    // schilder is active on a device of dpi dots per inch whose origin is the drawable area's top left.
    // pagina and tekenvlak are the page's and the drawable area's extents in twips.
    PainterDoel(QPainter &schilder, double dpi, QSizeF pagina, QSizeF tekenvlak);

    double Width() const override { return m_pagina.width(); }
    double Height() const override { return m_pagina.height(); }
    double ScaleWidth() const override { return m_tekenvlak.width(); }
    double ScaleHeight() const override { return m_tekenvlak.height(); }

    void Line(double x1, double y1, double x2, double y2) override;
    void Rectangle(double x1, double y1, double x2, double y2) override;
    void Circle(double x, double y, double straal) override;
    void PaintPicture(const QImage &plaatje, double x, double y, double breedte, double hoogte) override;
    void Cls() override;

    // What EndDoc does on this device (a printer job ends, a PDF gets its next page); nothing when unset.
    std::function<void()> einde;
    void EndDoc() override
    {
        if (einde) einde();
    }

  protected:
    void tekenTekst(double x, double y, const QString &tekst) override;

  private:
    QPen pen() const;

    QPainter &m_schilder;
    double m_dpi;
    QSizeF m_pagina;
    QSizeF m_tekenvlak;
};

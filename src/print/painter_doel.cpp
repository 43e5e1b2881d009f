/*
 * Carries out the print commands with a QPainter on a printer page or a preview, in twips. The
 * constructor scales the painter by dpi / 1440, so every coordinate passed in is a twip. pen()
 * turns the line width, given in device pixels, back into twips. Shapes are filled according to
 * FillStyle, and the brush is reset to none after each shape so later drawing starts without a
 * fill.
 */
#include "print/painter_doel.h"
#include <QFontMetricsF>

PainterDoel::PainterDoel(QPainter &schilder, double dpi, QSizeF pagina, QSizeF tekenvlak)
    : m_schilder(schilder), m_dpi(dpi > 0 ? dpi : 96), m_pagina(pagina), m_tekenvlak(tekenvlak)
{
    m_schilder.setRenderHint(QPainter::Antialiasing);
    m_schilder.setRenderHint(QPainter::TextAntialiasing);
    m_schilder.setRenderHint(QPainter::SmoothPixmapTransform);
    // For example, 600 dpi gives 0.4167 device pixels a twip, so 1440 twips make 600 pixels, one
    // inch.
    const double schaal = m_dpi / 1440.0;
    // The transform is reset first, so a painter that is already transformed is not scaled twice.
    m_schilder.resetTransform();
    m_schilder.scale(schaal, schaal);
}

QPen PainterDoel::pen() const
{
    // The line width is given in device pixels; in page twips that is 1440 / dpi per pixel.
    QPen p(ForeColor());
    // For example, width 6 at 600 dpi gives 14.4 twips, which is 6 device pixels again after
    // scaling.
    p.setWidthF(DrawWidth() * 1440.0 / m_dpi);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void PainterDoel::Line(double x1, double y1, double x2, double y2)
{
    m_schilder.setPen(pen());
    m_schilder.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterDoel::Rectangle(double x1, double y1, double x2, double y2)
{
    m_schilder.setPen(pen());
    m_schilder.setBrush(FillStyle() == Vulstijl::Vol ? QBrush(FillColor()) : QBrush(Qt::NoBrush));
    // normalized() lets the two corners come in any order.
    m_schilder.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    m_schilder.setBrush(Qt::NoBrush);
}

void PainterDoel::Circle(double x, double y, double straal)
{
    m_schilder.setPen(pen());
    m_schilder.setBrush(FillStyle() == Vulstijl::Vol ? QBrush(FillColor()) : QBrush(Qt::NoBrush));
    m_schilder.drawEllipse(QPointF(x, y), straal, straal);
    m_schilder.setBrush(Qt::NoBrush);
}

void PainterDoel::PaintPicture(const QImage &plaatje, double x, double y, double breedte, double hoogte)
{
    if (plaatje.isNull()) return;
    m_schilder.drawImage(QRectF(x, y, breedte, hoogte), plaatje);
}

void PainterDoel::Cls()
{
    // Clearing fills the whole page size, not only the drawing area.
    m_schilder.fillRect(QRectF(QPointF(0, 0), m_pagina), Qt::white);
}

void PainterDoel::tekenTekst(double x, double y, const QString &tekst)
{
    const QFont f = Lettertype();
    m_schilder.setFont(f);
    m_schilder.setPen(ForeColor());
    // The transparent background of every printout: only the glyphs are drawn.
    m_schilder.setBackgroundMode(Qt::TransparentMode);
    // y is the top of the text; the ascent is added because drawText places text on its baseline.
    m_schilder.drawText(QPointF(x, y + QFontMetricsF(f).ascent()), tekst);
}

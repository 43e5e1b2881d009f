#pragma once
// Drawing tools shared by the painters of the carried pictures: canvases at stored size, light, metal,
// shadows.
#include "pictures/picture.h"
#include "pictures/wood_painter.h"
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

// The pixel size a picture of this many twips is painted at (7.5 twips per pixel, at least one pixel).
QSize PixelsForTwips(QSizeF twips);
// An ARGB canvas of that size filled with the colour (transparent by default).
QImage NewCanvas(QSizeF twips, QColor fill = Qt::transparent);
// A painter with antialiasing and smooth scaling switched on.
void PreparePainter(QPainter &p);

// A small deterministic random source: the same seed gives the same pictures on every run and machine.
class Toeval
{
  public:
    explicit Toeval(quint32 seed);
    quint32 next();
    double unit(); // [0, 1)
    double range(double low, double high);
    int below(int n); // 0 .. n-1
  private:
    quint64 m_state;
};

// A stable seed from a name, independent of Qt's per-process hash seed.
quint32 NameSeed(const QString &text, int n = 0);

// Lighter (f > 1) or darker (f < 1) version of a colour, alpha kept.
QColor Shade(const QColor &c, double f);
// Blend of a and b, t = 0 gives a.
QColor Mix(const QColor &a, const QColor &b, double t);

// The soft grey sweep of a product photograph: wall above floorY, floor below it.
void PaintStudioBackdrop(QPainter &p, const QRectF &r, double floorY, QColor tint = QColor(236, 233, 228));
// A soft contact shadow in the ellipse.
void PaintSoftShadow(QPainter &p, const QRectF &ellipse, double strength = 0.45);
// Polished metal across the given direction: bright band, dark edges.
QBrush MetalBrush(const QRectF &r, const QColor &tint, Qt::Orientation across);
// A raised rectangle with light from the top left.
void FillBevelRect(QPainter &p, const QRectF &r, const QColor &base, double bevel);

// Wood of the shared wood painter, as a tile of the given size.
QImage WoodTile(QSize px, const QString &houtsoort, int kleur, Grain grain, quint32 seed);
// Wood mapped onto the quadrilateral (top left, top right, bottom right, bottom left), darkened by light < 1.
void DrawWoodQuad(QPainter &p, const QPolygonF &quad, const QImage &wood, double light = 1.0);
// Only the source part of the wood image mapped onto the quadrilateral, so thin faces keep their grain scale.
void DrawWoodQuad(QPainter &p, const QPolygonF &quad, const QImage &wood, double light, const QRectF &source);
// Wood filling a rectangle, lit by the given factor.
void DrawWoodRect(QPainter &p, const QRectF &r, const QImage &wood, double light = 1.0);

#pragma once
// Paints deterministic pine and oak surfaces in the three finishes of each wood.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

enum class Grain { Horizontal, Vertical };

// Deterministic wood surface: houtsoort "grenen" or "eiken", kleur = finish index 0..2
// (grenen: "Geloogd Grenen", "Creme Wit", "Grenen Rood"; eiken: "Eiken Naturel", "Eiken Wit", "Eiken
// Donker"). The same arguments always give the same pixels; the seed picks the board.
QImage PaintWood(QSize pixels, const QString &houtsoort, int kleur, Grain grain, quint32 seed);

// A stable seed from names, so every picture keeps its board from run to run.
quint32 WoodSeed(const QString &a, const QString &b = QString(), int n = 0);

// The mid-tone of a finish, for flat fills (end grain, shadows) that must match the painted wood.
QColor WoodBaseColor(const QString &houtsoort, int kleur);

// One board of wood, endless in both directions; painters cut the pieces of an assembled part from it
// so neighbouring pieces continue each other's grain.
class WoodSurface
{
  public:
    WoodSurface(const QString &houtsoort, int kleur, quint32 seed);

    bool isOak() const { return m_oak; }
    // Colour at a point of the board, u along the grain and v across it, in device pixels.
    QRgb at(double u, double v) const;
    // Fills target's rect; the board point (origin + offset into rect) is sampled, turned by grain.
    void paint(QImage &target, const QRect &rect, Grain grain, QPointF origin = QPointF()) const;
    // A board of the given size on its own.
    QImage image(QSize pixels, Grain grain, QPointF origin = QPointF()) const;

  private:
    double ringCoordinate(double u, double v, double *knotCore) const;

    bool m_oak = false;
    quint32 m_seed = 0;
    double m_ringWidth = 12.0;
    double m_early[3], m_late[3], m_pore[3], m_fleck[3];
    double m_knot[3];
    double m_lateStrength = 1.0, m_poreStrength = 0.0, m_fleckStrength = 0.0, m_fibre = 0.05;
    double m_pithOffset = 0.0, m_depth = 80.0;
};

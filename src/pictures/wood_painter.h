#pragma once
// Paints deterministic pine and oak surfaces in the three finishes of each wood.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

enum class Grain { Horizontal, Vertical };

// How a board was sawn from the log. Flat-sawn boards show the growth rings as nested arches that all
// point one way along the board; quarter-sawn boards show straight, even lines (and in oak the broad
// ray flecks), which stay straight however much a picture is squeezed along or across them.
enum class Cut { Flat, Quarter };

// Deterministic wood surface: houtsoort "grenen" or "eiken", kleur = finish index 0..2
// (grenen: "Geloogd Grenen", "Creme Wit", "Grenen Rood"; eiken: "Eiken Naturel", "Eiken Wit", "Eiken
// Donker"). The same arguments always give the same pixels; the seed picks the board.
QImage PaintWood(QSize pixels, const QString &houtsoort, int kleur, Grain grain, quint32 seed);

// A stable seed from names, so every picture keeps its board from run to run.
quint32 WoodSeed(const QString &a, const QString &b = QString(), int n = 0);

// The mid-tone of a finish, for flat fills (end grain, shadows) that must match the painted wood.
QColor WoodBaseColor(const QString &houtsoort, int kleur);

// What the grain is at one point of a board, before any finish colours it.
struct WoodSample {
    float late = 0;  // 0 earlywood .. 1 latewood
    float pore = 0;  // open pores (oak)
    float fleck = 0; // medullary ray flecks (oak)
    float knot = 0;  // inside a knot (pine)
    float fibre = 0; // fibre streaks, -1..1; each finish shows them as strongly as its colour allows
    float gain = 1;  // the varnish sheen, as a brightness factor
};

// The figure of one board, endless in both directions: growth rings cut through the tapering stem,
// knots in pine, pores and rays in oak. Painters cut the pieces of an assembled part from one board
// so neighbouring pieces continue each other's grain. `scale` sets the size of the figure: small parts
// (plinths, mouldings, feet) use less than 1 so their grain has the size it has on the doors beside them.
class WoodPattern
{
  public:
    WoodPattern(const QString &houtsoort, quint32 seed, Cut cut = Cut::Flat, double scale = 1.0);
    bool isOak() const { return m_oak; }
    Cut cut() const { return m_cut; }
    // u along the grain, v across it, in device pixels.
    WoodSample at(double u, double v) const;
    // Where across the board (v, device pixels) the heart of a flat-sawn board lies: the arches close
    // over this line, so a painter can keep it away from the middle of a panel.
    double heartLine() const { return m_pithOffset * m_scale; }

  private:
    double ringCoordinate(double u, double v, double *knotCore) const;
    double knots(double u, double v, double *knotCore, double *knotRings, double *knotWeight) const;

    bool m_oak = false;
    Cut m_cut = Cut::Flat;
    double m_scale = 1.0;
    quint32 m_seed = 0;
    double m_ringWidth = 10.0;
    double m_pithOffset = 0.0, m_depth = 80.0, m_taper = 0.05, m_eccentric = 0.8;
};

// The colours of one finish.
class WoodFinish
{
  public:
    WoodFinish(const QString &houtsoort, int kleur);
    QRgb colour(const WoodSample &s) const;

  private:
    float m_early[3], m_late[3], m_pore[3], m_fleck[3], m_knot[3];
    float m_lateStrength, m_poreStrength, m_fleckStrength, m_fibre;
};

// A board in one finish.
class WoodSurface
{
  public:
    WoodSurface(const QString &houtsoort, int kleur, quint32 seed, Cut cut = Cut::Flat, double scale = 1.0);
    QRgb at(double u, double v) const { return m_finish.colour(m_pattern.at(u, v)); }
    // Fills target's rect; the board point (origin + offset into rect) is sampled, turned by grain.
    void paint(QImage &target, const QRect &rect, Grain grain, QPointF origin = QPointF()) const;
    QImage image(QSize pixels, Grain grain, QPointF origin = QPointF()) const;
    const WoodPattern &pattern() const { return m_pattern; }
    const WoodFinish &finish() const { return m_finish; }

  private:
    WoodPattern m_pattern;
    WoodFinish m_finish;
};

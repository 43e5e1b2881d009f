#pragma once
// Shared tools of the element painters: a relief of height, wood and coverage that is lit into a picture,
// and the cutting of assembled parts into their pieces.
#include "pictures/picture.h"
#include "pictures/wood_painter.h"
#include <QImage>
#include <QList>
#include <QRectF>
#include <cmath>
#include <functional>
#include <vector>

// Stored twips to device pixels (7.5 twips each), so pictures keep their stored proportions exactly.
inline int Px(double twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

double Clamp01(double x);
double Smoothstep(double a, double b, double x);

// Per pixel: which board it shows and where on that board, how high the surface stands (pixels, for
// the light), how much it is covered (alpha) and an extra tone for joints and shadows.
class Relief
{
  public:
    Relief(int width, int height);

    int width() const { return m_w; }
    int height() const { return m_h; }
    int index(int x, int y) const { return y * m_w + x; }

    std::vector<float> heightMap;
    std::vector<float> u, v; // board coordinates: u along the grain
    std::vector<float> alpha;
    std::vector<float> tone;
    std::vector<quint8> layer;

    // Shows board `layer` at (x, y) with the grain running as given, shifted by the board origin.
    void setWood(int x, int y, int layerIndex, Grain grain, QPointF origin = QPointF());

    // Lights the relief from the upper left with a soft varnish gloss, once for each finish; `boards`
    // are indexed by layer. The grain is sampled once and only coloured per finish.
    QList<QImage> render(const std::vector<const WoodPattern *> &boards, const QList<WoodFinish> &finishes,
                         double gloss = 1.0) const;
    QImage render(const WoodPattern &board, const WoodFinish &finish, double gloss = 1.0) const
    {
        return render(std::vector<const WoodPattern *>{&board}, QList<WoodFinish>{finish}, gloss).first();
    }

  private:
    int m_w, m_h;
};

// Cuts an assembled part into the nine keypad pieces (1 top-left ... 9 bottom-right); widths of the
// left and right columns and heights of the top and bottom rows in pixels.
QList<QImage> CutNine(const QImage &whole, int left, int top, int right, int bottom);
// Cuts a run with two ends: 1 left end, 2 run, 3 right end.
QList<QImage> CutThree(const QImage &whole, int left, int right);

// The distance from a point to a rectangle measured as the larger of its horizontal and vertical
// distances: its contours bend at the diagonals, which is exactly where a frame is mitred.
struct RectDistance {
    double dx = 0, dy = 0; // outside distances, 0 when within that span
    double chebyshev() const { return std::max(dx, dy); }
};
RectDistance DistanceOutside(const QRectF &r, double x, double y);

// A frame around openings: the profile runs from each opening's edge outwards.
// Mitre: mitred all round. Cope: the stiles run through and the rails butt against them; only the
// profile itself meets in a mitre (cope and stick), copeReach being how far the profile reaches (0..1).
enum class Joint { Mitre, Cope };
struct FrameLayout {
    QSize size;
    QList<QRectF> openings; // pixels; may reach beyond the picture
    QMarginsF frameWidths;  // frame width left/top/right/bottom of every opening, to scale the profile
    std::function<double(double t)>
        profile; // height in pixels, t = 0 at the opening, 1 at the frame's outer edge
    Joint joint = Joint::Mitre;
    double copeReach = 0.0;
    std::function<double(double t)> shade; // extra tone by t (shadows in grooves), 1 = none
    Qt::Edges outerEdges;      // the picture edges that are the outside of the part (rounded arris)
    double arris = 2.0;        // roundover of the outer edges in pixels
    bool fillOpenings = false; // paint the openings as a flat panel (layer 2, vertical grain)
    double openingLevel = -4.0;
    QPointF panelOrigin;   // where on its board the panel in the openings is cut
    bool oneBoard = false; // rails and stiles are one board with vertical grain (raised panel border)
};
// Layers: 0 rails (horizontal grain), 1 stiles (vertical grain), 2 the panel.
Relief FrameRelief(const FrameLayout &info);

// A piece turned on a lathe or cut square, seen from the front, standing upright in the picture.
struct LatheSegment {
    double y0, y1; // fraction of the height
    double r0, r1; // half width as a fraction of half the picture width, at y0 and y1
    enum Shape { Straight, Bulge, Cove, Ball } shape = Straight;
    bool square = false; // a square section: one flat face with rounded arrises
};
// A turned or square piece from its segments; transparent outside. Grain vertical.
Relief LatheRelief(QSize size, const QList<LatheSegment> &segments, double depth = 1.0);

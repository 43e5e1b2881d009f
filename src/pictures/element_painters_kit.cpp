/*
 * Shared machinery for the painters. A Relief holds per-pixel height, grain coordinates (u along
 * the grain, v across), coverage, tone and board layer. FrameRelief and LatheRelief fill one from
 * a layout, and render shades it from the height map under a fixed light, giving one image per
 * wood finish. CutNine and CutThree then slice the assembled picture into the pieces handed to the
 * arrays.
 */
#include "pictures/element_painters_kit.h"
#include <algorithm>

double Clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

// Example: a = 0, b = 0.2, x = 0.05 gives t = 0.25 and a result of 0.156. x = 0.1 gives 0.5.
double Smoothstep(double a, double b, double x)
{
    const double t = Clamp01((x - a) / (b - a));
    return t * t * (3.0 - 2.0 * t);
}

// The six per-pixel arrays all hold width × height entries, counted in size_t. Defaults are flat
// (height 0), opaque, tone 1 and layer 0.
Relief::Relief(int width, int height)
    : heightMap(size_t(width) * height, 0.0f), u(size_t(width) * height, 0.0f),
      v(size_t(width) * height, 0.0f), alpha(size_t(width) * height, 1.0f),
      tone(size_t(width) * height, 1.0f), layer(size_t(width) * height, 0), m_w(width), m_h(height)
{
}

// Records the board layer and where on the board the pixel samples. Pixel centres are used,
// shifted by origin; u follows the grain. Example: x = 3, origin (200, 0) with Horizontal grain
// gives u = 203.5.
void Relief::setWood(int x, int y, int layerIndex, Grain grain, QPointF origin)
{
    const int i = index(x, y);
    layer[i] = quint8(layerIndex);
    const double px = x + 0.5 + origin.x(), py = y + 0.5 + origin.y();
    u[i] = float(grain == Grain::Horizontal ? px : py);
    v[i] = float(grain == Grain::Horizontal ? py : px);
}

QList<QImage> Relief::render(const std::vector<const WoodPattern *> &boards,
                             const QList<WoodFinish> &finishes, double gloss) const
{
    QList<QImage> images;
    for (int f = 0; f < finishes.size(); ++f) {
        images << QImage(m_w, m_h, QImage::Format_ARGB32_Premultiplied);
        images.last().fill(Qt::transparent);
    }
    // Light from the upper left and a little in front, as furniture is drawn.
    const double lx = -0.5, ly = -0.7, lz = 0.75;
    // The light is normalised. h is the half vector between the light and the viewer (0, 0, 1).
    // flatGlint is the highlight a flat surface would get; it is later subtracted so that only
    // tilted facets glint.
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double Lx = lx / ll, Ly = ly / ll, Lz = lz / ll;
    double hx = Lx, hy = Ly, hz = Lz + 1.0;
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= hl;
    hy /= hl;
    hz /= hl;
    const double flatGlint = std::pow(hz, 40.0);
    std::vector<QRgb *> lines(finishes.size());
    for (int y = 0; y < m_h; ++y) {
        for (int f = 0; f < finishes.size(); ++f)
            lines[f] = reinterpret_cast<QRgb *>(images[f].scanLine(y));
        for (int x = 0; x < m_w; ++x) {
            const int i = index(x, y);
            const double a = alpha[i];
            // Near-transparent pixels stay as filled, fully transparent.
            if (a <= 0.003) continue;
            // A layer beyond the given boards falls back to the last one. So a render with a
            // single board reads that board for the rails, the stiles and the panel alike.
            const WoodPattern *board = boards[std::min<size_t>(layer[i], boards.size() - 1)];
            const WoodSample sample = board->at(u[i], v[i]);
            // Neighbours outside the picture repeat the border height, so edge pixels see a
            // one-sided slope.
            auto h = [&](int xx, int yy) {
                xx = std::clamp(xx, 0, m_w - 1);
                yy = std::clamp(yy, 0, m_h - 1);
                return double(heightMap[index(xx, yy)]);
            };
            // The central-difference slope is capped at ±4, so a sharp step cannot tip the normal
            // to grazing.
            const double gx = std::clamp((h(x + 1, y) - h(x - 1, y)) * 0.5, -4.0, 4.0);
            const double gy = std::clamp((h(x, y + 1) - h(x, y - 1)) * 0.5, -4.0, 4.0);
            const double nl = std::sqrt(gx * gx + gy * gy + 1.0);
            const double nx = -gx / nl, ny = -gy / nl, nz = 1.0 / nl;
            const double diffuse = std::max(0.0, nx * Lx + ny * Ly + nz * Lz);
            // Diffuse light is divided by Lz, so a flat pixel gives exactly 0.42 + 0.58 = 1 times
            // its tone. Facets turned towards the light exceed 1.
            const double factor = (0.42 + 0.58 * diffuse / Lz) * tone[i];
            const double glint =
                std::max(0.0, std::pow(std::max(0.0, nx * hx + ny * hy + nz * hz), 40.0) - flatGlint);
            const double add = glint * 45.0 * gloss;
            // Above 1, 85% of the excess lifts the colour towards white. Below 1, the colour is
            // scaled down. Example: factor 1.2 gives lift 0.17, so channel 100 becomes about 126.
            const double lift = factor > 1.0 ? (factor - 1.0) * 0.85 : 0.0;
            const double dim = factor > 1.0 ? 1.0 : factor;
            for (int f = 0; f < finishes.size(); ++f) {
                const QRgb c = finishes[f].colour(sample);
                auto channel = [&](int v) {
                    const double out = std::clamp(v * dim + (255.0 - v) * lift + add, 0.0, 255.0);
                    // Colour channels are premultiplied by the coverage, as the image format
                    // requires.
                    return int(out * a + 0.5);
                };
                lines[f][x] =
                    qRgba(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)), int(a * 255.0 + 0.5));
            }
        }
    }
    return images;
}

// Pieces run row by row from top-left to bottom-right, so piece 5 is the middle. Example: width
// 100 with left = right = 20 gives columns 0–20, 20–80 and 80–100.
QList<QImage> CutNine(const QImage &whole, int left, int top, int right, int bottom)
{
    const int xs[3] = {0, left, whole.width() - right};
    const int ws[3] = {left, whole.width() - left - right, right};
    const int ys[3] = {0, top, whole.height() - bottom};
    const int hs[3] = {top, whole.height() - top - bottom, bottom};
    QList<QImage> pieces;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            pieces << whole.copy(xs[c], ys[r], ws[c], hs[r]);
    return pieces;
}

// Left, middle and right pieces, each the full height.
QList<QImage> CutThree(const QImage &whole, int left, int right)
{
    return {whole.copy(0, 0, left, whole.height()),
            whole.copy(left, 0, whole.width() - left - right, whole.height()),
            whole.copy(whole.width() - right, 0, right, whole.height())};
}

// Per-axis distance outside the rectangle. Both values are zero anywhere inside it.
RectDistance DistanceOutside(const QRectF &r, double x, double y)
{
    RectDistance d;
    d.dx = std::max({r.left() - x, x - r.right(), 0.0});
    d.dy = std::max({r.top() - y, y - r.bottom(), 0.0});
    return d;
}

Relief FrameRelief(const FrameLayout &info)
{
    Relief relief(info.size.width(), info.size.height());
    const int w = info.size.width(), h = info.size.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int i = relief.index(x, y);
            const double px = x + 0.5, py = y + 0.5;
            // The nearest opening decides the profile; its frame widths scale it.
            int nearest = -1;
            double best = 1e9;
            RectDistance bestD;
            for (int k = 0; k < info.openings.size(); ++k) {
                const QRectF &o = info.openings[k];
                RectDistance d = DistanceOutside(o, px, py);
                // Distances are divided by the frame width on that side, so 1.0 means one full
                // frame width from the opening. Example: width 30 and a pixel 15 px left of the
                // opening gives dx = 0.5.
                const double wx = px < o.left() ? info.frameWidths.left() : info.frameWidths.right();
                const double wy = py < o.top() ? info.frameWidths.top() : info.frameWidths.bottom();
                d.dx /= std::max(1.0, wx);
                d.dy /= std::max(1.0, wy);
                // The strict comparison keeps the earlier opening on a tie.
                if (d.chebyshev() < best) {
                    best = d.chebyshev();
                    bestD = d;
                    nearest = k;
                }
            }
            // A zero distance means the pixel lies in an opening. The panel there is either filled
            // or cut away.
            if (nearest >= 0 && best <= 0.0) {
                if (info.fillOpenings) {
                    // Layer 2 is the third board in the list, the panel in the door painters.
                    relief.setWood(x, y, 2, Grain::Vertical, info.panelOrigin);
                    relief.heightMap[i] = float(info.openingLevel);
                } else {
                    relief.alpha[i] = 0.0f;
                }
                continue;
            }
            // Beyond one frame width the argument stays at 1, so the profile holds its outer
            // value.
            double height = info.profile ? info.profile(std::min(best, 1.0)) : 0.0;
            // Diagonally off the opening: beside it and above or below it at once.
            const bool corner = bestD.dx > 0 && bestD.dy > 0;
            const QRectF &o = info.openings[nearest];
            const double stileLeft = o.left() - info.copeReach * info.frameWidths.left();
            const double stileRight = o.right() + info.copeReach * info.frameWidths.right();
            const bool inProfile = best < info.copeReach;
            bool stile;
            // Decides whether the pixel belongs to a stile (vertical grain) or a rail. A mitre
            // splits each corner along its diagonal. A cope gives the corner to the rail inside
            // the copeReach band and to the stile outside it.
            if (info.oneBoard)
                stile = true;
            else if (info.joint == Joint::Mitre || (corner && inProfile))
                stile = bestD.dx > bestD.dy;
            else if (!corner)
                stile = bestD.dx > 0; // beside the opening: a stile; above or below it: a rail
            else
                stile = px < stileLeft || px > stileRight;
            // Rails and stiles are separate boards: shift them apart on the board so they differ.
            if (stile)
                relief.setWood(x, y, 1, Grain::Vertical, QPointF(px < w / 2.0 ? 0.0 : 1400.0, 0.0));
            else
                relief.setWood(x, y, 0, Grain::Horizontal, QPointF(0.0, py < h / 2.0 ? 0.0 : 900.0));
            // Joints show as a fine dark line: the mitre, and where a rail butts against a stile.
            const double minWidth = std::min(info.frameWidths.left(), info.frameWidths.top());
            // Marks the diagonal joint with a darker line wherever the two scaled offsets differ
            // by less than about 0.7 px.
            if (!info.oneBoard && corner && (info.joint == Joint::Mitre || inProfile) &&
                std::abs(bestD.dx - bestD.dy) * minWidth < 0.7)
                relief.tone[i] *= 0.8f;
            // Marks the butt joint with a darker line: a vertical line within 0.6 px of the stile
            // edge, above or below the opening.
            if (!info.oneBoard && info.joint == Joint::Cope && !inProfile && bestD.dy > 0 &&
                (std::abs(px - stileLeft) < 0.6 || std::abs(px - stileRight) < 0.6))
                relief.tone[i] *= 0.72f;
            if (info.shade) relief.tone[i] *= float(info.shade(std::min(best, 1.0)));
            // Rounded outer arrises.
            double edge = 1e9;
            if (info.outerEdges & Qt::LeftEdge) edge = std::min(edge, px);
            if (info.outerEdges & Qt::RightEdge) edge = std::min(edge, w - px);
            if (info.outerEdges & Qt::TopEdge) edge = std::min(edge, py);
            if (info.outerEdges & Qt::BottomEdge) edge = std::min(edge, h - py);
            // A quarter-circle roundover of radius arris on the chosen outer edges. Example: arris
            // 4 at 2 px from the edge lowers the height by about 0.54.
            if (edge < info.arris) {
                const double t = 1.0 - edge / info.arris;
                height -= info.arris * (1.0 - std::sqrt(std::max(0.0, 1.0 - t * t)));
            }
            relief.heightMap[i] = float(height);
        }
    }
    return relief;
}

// Segments give height ranges as fractions (y0..y1) and radii as fractions of half the width. The
// first segment covering a row wins, and rows that no segment covers keep radius 0 and come out
// transparent.
Relief LatheRelief(QSize size, const QList<LatheSegment> &segments, double depth)
{
    Relief relief(size.width(), size.height());
    const double cx = size.width() / 2.0;
    const double half = size.width() / 2.0;
    std::vector<double> radius(size.height(), 0.0);
    std::vector<char> square(size.height(), 0);
    for (int y = 0; y < size.height(); ++y) {
        const double fy = (y + 0.5) / size.height();
        for (const LatheSegment &s : segments) {
            if (fy < s.y0 || fy > s.y1) continue;
            const double t = (fy - s.y0) / std::max(1e-6, s.y1 - s.y0);
            double r = s.r0 + (s.r1 - s.r0) * t;
            switch (s.shape) {
            case LatheSegment::Straight:
                break;
            case LatheSegment::Bulge: // a swelling between the two radii
                // Swells by 35% of the larger radius at mid-segment. Example: r0 = 0.4, r1 = 0.6
                // at t = 0.5 gives 0.5 + 0.21 = 0.71.
                r += (std::max(s.r0, s.r1) * 0.35) * std::sin(t * M_PI);
                break;
            case LatheSegment::Cove:
                r -= (std::min(s.r0, s.r1) * 0.3) * std::sin(t * M_PI);
                break;
            case LatheSegment::Ball: // an ellipse from r0 at the ends to r1 at the middle
                // At t = 0 and t = 1 the square root is 0, giving r0. At t = 0.5 it is 1, giving
                // r1.
                r = s.r0 + (s.r1 - s.r0) * std::sqrt(std::max(0.0, 1.0 - (2 * t - 1) * (2 * t - 1)));
                break;
            }
            radius[y] = r * half;
            square[y] = s.square;
            break;
        }
    }
    for (int y = 0; y < size.height(); ++y) {
        const double r = radius[y];
        for (int x = 0; x < size.width(); ++x) {
            const int i = relief.index(x, y);
            const double dx = x + 0.5 - cx;
            const double inside = r - std::abs(dx);
            // Coverage ramps over one pixel centred on the silhouette, which antialiases the
            // outline.
            relief.alpha[i] = float(Clamp01(inside + 0.5));
            if (inside <= -0.5) {
                relief.alpha[i] = 0.0f;
                continue;
            }
            double hgt;
            double across;
            if (square[y]) {
                // One flat face with rounded corners, the grain straight.
                const double round = std::min(3.0, r * 0.3);
                // e rises from 0 at the silhouette to 1 after the rounding width, then stays flat.
                const double e = Clamp01(inside / std::max(0.5, round));
                hgt = r * 0.6 * depth * std::sqrt(std::max(0.0, 1.0 - (1 - e) * (1 - e)));
                across = dx;
            } else {
                // A turned surface: a half cylinder; the grain crowds towards the silhouette.
                const double q = std::clamp(dx / std::max(0.5, r), -1.0, 1.0);
                hgt = r * depth * std::sqrt(std::max(0.0, 1.0 - q * q));
                // Arc length over the half cylinder. Equal grain steps on the wood bunch together
                // in screen space towards the silhouette.
                across = r * std::asin(q);
            }
            relief.heightMap[i] = float(hgt);
            relief.layer[i] = 0;
            // u runs down the picture, so the grain is vertical along the turning.
            relief.u[i] = float(y + 0.5);
            relief.v[i] = float(across + 500.0);
        }
    }
    return relief;
}

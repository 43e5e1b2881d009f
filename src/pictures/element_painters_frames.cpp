// Door frames, raised-panel borders, drawer fronts and table tops: each assembled once and cut into pieces.
#include "pictures/element_painters_families.h"
#include <algorithm>

QSize SetPainter::pixels(const QString &array) const
{
    const ElementArrayInfo *a = info.find(array);
    return a ? QSize(Px(a->sizeTwips.width()), Px(a->sizeTwips.height())) : QSize();
}

QList<int> SetPainter::variants(const QString &array) const
{
    const ElementArrayInfo *a = info.find(array);
    return a ? a->variants : QList<int>();
}

QList<WoodFinish> SetPainter::finishes(const QString &array) const
{
    QList<WoodFinish> list;
    for (int v : variants(array))
        list << WoodFinish(houtsoort(), v);
    return list;
}

void SetPainter::giveAll(const QString &array, const QList<QImage> &images) const
{
    const QList<int> v = variants(array);
    for (int i = 0; i < v.size() && i < images.size(); ++i)
        give(array, v[i], images[i]);
}

namespace
{

const Qt::Edges kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// A small rounding over the first `a` of the profile, dropping `depth` pixels at the very edge.
double RoundDown(double t, double a, double depth)
{
    if (t >= a) return 0.0;
    const double s = 1.0 - t / a;
    return -depth * (1.0 - std::sqrt(std::max(0.0, 1.0 - s * s)));
}

// The frame pieces are squeezed to a few screen pixels when a door is drawn small, and the picture is
// sampled rather than averaged then: the profile is laid out in broad bands of the frame width and
// carries its own tone, so a dark groove and a lit bevel still show when only a few samples land on it.

// Contra: a quirk by the panel, a cove, a long bevel, a fine step, then the flat frame.
double ContraProfile(double t)
{
    if (t < 0.05) return 0.0;
    if (t < 0.08) return 1.0 * Smoothstep(0.05, 0.08, t);
    if (t < 0.22) {
        const double s = (t - 0.08) / 0.14; // cove: concave rise
        return 1.0 + 1.5 * (1.0 - std::sqrt(std::max(0.0, 1.0 - s * s)));
    }
    if (t < 0.46) return 2.5 + 2.0 * (t - 0.22) / 0.24; // the bevel, kept shallow so every side is lit
    if (t < 0.50) return 4.5 - 0.8 * std::sin((t - 0.46) / 0.04 * M_PI); // the step onto the frame
    return 4.5;
}

// Contra tone: the quirk and cove lie in the frame's own shadow, the bevel catches the light.
double ContraShade(double t)
{
    if (t < 0.05) return 0.48;
    if (t < 0.22) return 0.62 + 0.28 * Smoothstep(0.05, 0.22, t);
    if (t < 0.46) return 1.0 + 0.2 * Smoothstep(0.22, 0.25, t);
    if (t < 0.50) return 0.8;
    return 1.0;
}

// Pen: a plain square frame; its inner arris softened and lit.
double PenProfile(double t)
{
    return 6.0 + RoundDown(t - 0.2, 0.06, 1.5);
}

// Pen tone: a clear shadow line where the square frame stands over the panel.
double PenShade(double t)
{
    if (t < 0.2) return 0.52 + 0.26 * Smoothstep(0.0, 0.2, t);
    if (t < 0.28) return 1.14;
    return 1.0;
}

// Vlak: narrow flat frame with a small V-chamfer where it meets the panel.
double FlatProfile(double t)
{
    return t < 0.22 ? -2.2 * (1.0 - t / 0.22) : 0.0;
}

// The chamfer's bottom shows as a dark line between frame and panel.
double FlatShade(double t)
{
    return t < 0.12 ? 0.62 + 0.38 * Smoothstep(0.0, 0.12, t) : 1.0;
}

// Raised-panel border: shoulder of the raised field, the long bevel down, the flat tongue.
double BossingProfile(double t)
{
    if (t < 0.06) return 16.0 - 2.0 * Smoothstep(0.0, 0.06, t);
    if (t < 0.82) return 14.0 - 13.6 * (t - 0.06) / 0.76;
    return 0.4;
}

// A lit line along the shoulder of the raised field; the frame casts a shadow on the tongue.
double BossingShade(double t)
{
    if (t < 0.06) return 1.15;
    return 0.6 + 0.4 * (1.0 - Smoothstep(0.8, 1.0, t));
}

// Cuts each finish's assembled picture into nine and hands the pieces over.
void DeliverNine(const SetPainter &p, const QString &base, const QList<QImage> &wholes, int l, int t, int r,
                 int b, bool withMiddle)
{
    const QList<int> variants = p.variants(base + "1");
    for (int f = 0; f < wholes.size(); ++f) {
        const QList<QImage> pieces = CutNine(wholes[f], l, t, r, b);
        for (int n = 1; n <= 9; ++n)
            if (n != 5 || withMiddle) p.give(base + QString::number(n), variants[f], pieces[n - 1]);
    }
}

void DeliverThree(const SetPainter &p, const QString &base, const QList<QImage> &wholes, int l, int r)
{
    const QList<int> variants = p.variants(base + "1");
    for (int f = 0; f < wholes.size(); ++f) {
        const QList<QImage> pieces = CutThree(wholes[f], l, r);
        for (int n = 1; n <= 3; ++n)
            p.give(base + QString::number(n), variants[f], pieces[n - 1]);
    }
}

// Where across a panel its board is placed: the heart of the board (where the arches close) lies well
// to one side, as in a board sawn beside the heart rather than through it, never in the middle.
QPointF PanelOrigin(const WoodPattern &wood, int width)
{
    return QPointF(wood.heartLine() - 0.3 * width, 0.0);
}

// A flat panel with vertical grain, as the doors show it inside their frames. It lies deeper than the
// frame: a shade darker, with the frame's shadow along its top and left edges (light from the upper left).
QList<QImage> Panel(QSize size, const WoodPattern &wood, const QList<WoodFinish> &finishes)
{
    Relief r(size.width(), size.height());
    const QPointF origin = PanelOrigin(wood, size.width());
    // The piece is squeezed more in height than in width when laid out, so the top band is deeper.
    const double left = std::max(4.0, size.width() * 0.05), top = std::max(4.0, size.height() * 0.025);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            r.setWood(x, y, 0, Grain::Vertical, origin);
            const double shadow = std::max(1.0 - (x + 0.5) / left, 1.0 - (y + 0.5) / top);
            r.tone[r.index(x, y)] = float(0.9 * (1.0 - 0.32 * Smoothstep(0.0, 1.0, shadow)));
        }
    return r.render({&wood}, finishes);
}

// Rails, stiles and panel are three boards.
struct Woods {
    WoodPattern rails, stiles, panel;
    Woods(const SetPainter &p, const QString &part)
        : rails(p.houtsoort(), p.seed(part + "rails")), stiles(p.houtsoort(), p.seed(part + "stiles")),
          panel(p.houtsoort(), p.seed(part + "panel"))
    {
    }
    std::vector<const WoodPattern *> list() const { return {&rails, &stiles, &panel}; }
};

// The outer frame (nine pieces) and the middle rail (three pieces) of one door style.
struct DoorFrame {
    FrameLayout frame, rail;
    int cw, ch;
};

DoorFrame MakeDoorFrame(const SetPainter &p, const QString &corner, const QString &top, const QString &side,
                        const QString &railEnd, const QString &railRun, std::function<double(double)> profile,
                        std::function<double(double)> shade, Joint joint, double reach)
{
    DoorFrame d;
    const QSize c = p.pixels(corner), t = p.pixels(top), s = p.pixels(side);
    d.cw = c.width();
    d.ch = c.height();
    d.frame.size = QSize(2 * c.width() + t.width(), 2 * c.height() + s.height());
    d.frame.openings = {QRectF(c.width(), c.height(), t.width(), s.height())};
    d.frame.frameWidths = QMarginsF(c.width(), c.height(), c.width(), c.height());
    d.frame.profile = profile;
    d.frame.shade = shade;
    d.frame.joint = joint;
    d.frame.copeReach = reach;
    d.frame.outerEdges = kAllEdges;
    if (!railEnd.isEmpty()) {
        const QSize e = p.pixels(railEnd), r = p.pixels(railRun);
        d.rail = d.frame;
        d.rail.size = QSize(2 * e.width() + r.width(), e.height());
        // The rail lies between an upper and a lower panel.
        d.rail.openings = {QRectF(e.width(), -4000, r.width(), 4000),
                           QRectF(e.width(), e.height(), r.width(), 4000)};
        d.rail.frameWidths = QMarginsF(e.width(), c.height(), e.width(), c.height());
        d.rail.outerEdges = Qt::LeftEdge | Qt::RightEdge;
    }
    return d;
}

} // namespace

void PaintContraSet(const SetPainter &p)
{
    const DoorFrame d = MakeDoorFrame(p, "imgDeur1", "imgDeur2", "imgDeur4", "imgContradubbel1",
                                      "imgContradubbel2", ContraProfile, ContraShade, Joint::Cope, 0.5);
    const int railEnd = p.pixels("imgContradubbel1").width();
    const Woods woods(p, "contra");
    const QList<WoodFinish> finishes = p.finishes("imgDeur1");
    DeliverNine(p, "imgDeur", FrameRelief(d.frame).render(woods.list(), finishes), d.cw, d.ch, d.cw, d.ch,
                false);
    p.giveAll("imgDeur5", Panel(p.pixels("imgDeur5"), woods.panel, finishes));
    DeliverThree(p, "imgContradubbel", FrameRelief(d.rail).render(woods.list(), finishes), railEnd, railEnd);
}

void PaintPenSet(const SetPainter &p)
{
    const DoorFrame pen = MakeDoorFrame(p, "imgDeurpen1", "imgDeurpen2", "imgDeurpen4", "imgPendubbel1",
                                        "imgPendubbel2", PenProfile, PenShade, Joint::Cope, 0.0);
    const QString bossing = p.oak() ? "imgDeurbossing" : "imgDeur";
    DoorFrame raised = MakeDoorFrame(p, bossing + "1", bossing + "2", bossing + "4", QString(), QString(),
                                     BossingProfile, BossingShade, Joint::Mitre, 0.0);
    raised.frame.oneBoard = true;
    raised.frame.outerEdges = {};
    const int railEnd = p.pixels("imgPendubbel1").width();
    const Woods woods(p, "pen");
    const QList<WoodFinish> finishes = p.finishes("imgDeurpen1");
    DeliverNine(p, "imgDeurpen", FrameRelief(pen.frame).render(woods.list(), finishes), pen.cw, pen.ch,
                pen.cw, pen.ch, false);
    DeliverThree(p, "imgPendubbel", FrameRelief(pen.rail).render(woods.list(), finishes), railEnd, railEnd);
    // The border of the raised panel is cut from the panel board itself.
    DeliverNine(p, bossing, FrameRelief(raised.frame).render({&woods.panel}, finishes), raised.cw, raised.ch,
                raised.cw, raised.ch, false);
}

void PaintFlatDoorSet(const SetPainter &p)
{
    const DoorFrame d = MakeDoorFrame(p, "imgDeur1", "imgDeur2", "imgDeur4", QString(), QString(),
                                      FlatProfile, FlatShade, Joint::Mitre, 0.0);
    FrameLayout info = d.frame;
    info.fillOpenings = true;
    info.openingLevel = 0.0;
    const Woods woods(p, "vlak");
    info.panelOrigin = PanelOrigin(woods.panel, p.pixels("imgDeur5").width()) - QPointF(d.cw, 0.0);
    DeliverNine(p, "imgDeur", FrameRelief(info).render(woods.list(), p.finishes("imgDeur1")), d.cw, d.ch,
                d.cw, d.ch, true);
}

namespace
{

// Signed distance inside a rounded rectangle (positive inside).
double InsideRoundedRect(double x, double y, double w, double h, double radius)
{
    const double qx = std::abs(x - w / 2) - (w / 2 - radius);
    const double qy = std::abs(y - h / 2) - (h / 2 - radius);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    const double outside = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
    return radius - outside;
}

// One board (or glued boards) lying flat with a profiled edge all round.
Relief EdgedBoard(QSize size, double radius, std::function<double(double d)> edge, double boardWidth)
{
    Relief r(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int i = r.index(x, y);
            const double d = InsideRoundedRect(x + 0.5, y + 0.5, size.width(), size.height(), radius);
            r.alpha[i] = float(Clamp01(d + 0.5));
            r.heightMap[i] = float(edge(std::max(0.0, d)));
            // Glued from boards along the length: each board its own stretch of the tree.
            const int board = boardWidth > 0 ? int((y + 0.5) / boardWidth) : 0;
            r.setWood(x, y, 0, Grain::Horizontal, QPointF(board * 611.0, board * 173.0));
            if (boardWidth > 0 && board > 0 && std::abs((y + 0.5) - board * boardWidth) < 0.55)
                r.tone[i] *= 0.9f;
        }
    }
    return r;
}

// The front of a drawer: rounded outer arris, a flat band and a fine decorative groove.
double DrawerEdge(double d)
{
    double h = 0.0;
    if (d < 6.0) {
        const double s = 1.0 - d / 6.0;
        h -= 4.0 * (1.0 - std::sqrt(std::max(0.0, 1.0 - s * s)));
    }
    if (d > 12.0 && d < 15.5) h -= 1.4 * std::sin((d - 12.0) / 3.5 * M_PI);
    return h;
}

// A table top's edge seen from above: a broad roundover.
double TableEdge(double d)
{
    if (d >= 16.0) return 0.0;
    const double s = 1.0 - d / 16.0;
    return -9.0 * (1.0 - std::sqrt(std::max(0.0, 1.0 - s * s)));
}

} // namespace

void PaintDrawerFront(const SetPainter &p)
{
    const QSize c = p.pixels("imgLade1"), t = p.pixels("imgLade2"), s = p.pixels("imgLade4");
    const QSize whole(2 * c.width() + t.width(), 2 * c.height() + s.height());
    // A drawer front is a small part: its figure is finer than a door panel's.
    const WoodPattern wood(p.houtsoort(), p.seed("lade"), Cut::Flat, 0.75);
    DeliverNine(p, "imgLade", EdgedBoard(whole, 1.0, DrawerEdge, 0.0).render({&wood}, p.finishes("imgLade1")),
                c.width(), c.height(), c.width(), c.height(), true);
}

void PaintTableTopSet(const SetPainter &p)
{
    const QSize c = p.pixels("imgBlad1"), t = p.pixels("imgBlad2"), s = p.pixels("imgBlad4");
    const QSize whole(2 * c.width() + t.width(), 2 * c.height() + s.height());
    // Rounded corners as big as the corner pieces; glued from boards of about 24 cm.
    const Relief relief = EdgedBoard(whole, c.width(), TableEdge, whole.height() / 5.0);
    const WoodPattern wood(p.houtsoort(), p.seed("blad"));
    DeliverNine(p, "imgBlad", relief.render({&wood}, p.finishes("imgBlad1")), c.width(), c.height(),
                c.width(), c.height(), true);
}

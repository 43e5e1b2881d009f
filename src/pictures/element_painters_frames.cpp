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

// Contra: quirk by the panel, a cove, a straight bevel, a rounded shoulder, then the flat frame.
double ContraProfile(double t)
{
    if (t < 0.03) return 0.0;
    if (t < 0.06) return 1.6 * Smoothstep(0.03, 0.06, t);
    if (t < 0.15) {
        const double s = (t - 0.06) / 0.09; // cove: concave rise
        return 1.6 + 2.2 * (1.0 - std::sqrt(std::max(0.0, 1.0 - s * s)));
    }
    if (t < 0.34) return 3.8 + 4.0 * (t - 0.15) / 0.19; // the bevel
    if (t < 0.40) {
        const double s = (t - 0.34) / 0.06; // rounded shoulder
        return 7.8 + 0.7 * std::sin(s * M_PI / 2);
    }
    if (t < 0.425) return 8.5 - 1.2 * std::sin((t - 0.40) / 0.025 * M_PI); // a fine bead line
    return 8.5;
}

// Pen: a plain square frame, only its inner arris softened.
double PenProfile(double t)
{
    return 6.0 + RoundDown(t, 0.05, 2.0);
}

// Vlak: narrow flat frame with a small V-chamfer where it meets the panel.
double FlatProfile(double t)
{
    return t < 0.22 ? -2.2 * (1.0 - t / 0.22) : 0.0;
}

// Raised-panel border: shoulder of the raised field, the long bevel down, the flat tongue.
double BossingProfile(double t)
{
    if (t < 0.06) return 9.0 - 1.2 * Smoothstep(0.0, 0.06, t);
    if (t < 0.82) return 7.8 - 7.6 * (t - 0.06) / 0.76;
    return 0.2;
}

// The frame casts a soft shadow on the tongue of the raised panel.
double BossingShade(double t)
{
    return 0.72 + 0.28 * (1.0 - Smoothstep(0.86, 1.0, t));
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

// A flat panel with vertical grain, as the doors show it inside their frames.
QList<QImage> Panel(QSize size, const WoodPattern &wood, const QList<WoodFinish> &finishes)
{
    Relief r(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            r.setWood(x, y, 0, Grain::Vertical, QPointF(40.0, 0.0));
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
                        Joint joint, double reach)
{
    DoorFrame d;
    const QSize c = p.pixels(corner), t = p.pixels(top), s = p.pixels(side);
    d.cw = c.width();
    d.ch = c.height();
    d.frame.size = QSize(2 * c.width() + t.width(), 2 * c.height() + s.height());
    d.frame.openings = {QRectF(c.width(), c.height(), t.width(), s.height())};
    d.frame.frameWidths = QMarginsF(c.width(), c.height(), c.width(), c.height());
    d.frame.profile = profile;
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
                                      "imgContradubbel2", ContraProfile, Joint::Cope, 0.43);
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
                                        "imgPendubbel2", PenProfile, Joint::Cope, 0.0);
    const QString bossing = p.oak() ? "imgDeurbossing" : "imgDeur";
    DoorFrame raised = MakeDoorFrame(p, bossing + "1", bossing + "2", bossing + "4", QString(), QString(),
                                     BossingProfile, Joint::Mitre, 0.0);
    raised.frame.oneBoard = true;
    raised.frame.shade = BossingShade;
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
                                      FlatProfile, Joint::Mitre, 0.0);
    FrameLayout info = d.frame;
    info.fillOpenings = true;
    info.openingLevel = 0.0;
    const Woods woods(p, "vlak");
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
    const WoodPattern wood(p.houtsoort(), p.seed("lade"));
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

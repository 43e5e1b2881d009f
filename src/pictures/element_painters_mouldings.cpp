// Plinths, crown mouldings, bevelled tops, boards and table-top edges: runs with their section
// shaded as bands, and end pieces that show where the part turns the corner.
#include "pictures/element_painters_families.h"
#include <algorithm>

namespace
{

double Round(double s)
{
    return std::sqrt(std::max(0.0, 1.0 - s * s));
}

// Plinth section from the top (f = 0) down: top fillet, a torus, a small cove, the flat face.
double PlinthSection(double f)
{
    if (f < 0.05) return 7.0 - 1.5 * Round(f / 0.05);
    if (f < 0.20) {
        const double s = (f - 0.05) / 0.15 * 2.0 - 1.0; // torus: a half round standing out
        return 4.0 + 4.0 * Round(s);
    }
    if (f < 0.27) {
        const double s = (f - 0.20) / 0.07;
        return 4.0 * (1.0 - s) + 1.2 * s * s; // cove falling back to the face
    }
    if (f > 0.985) return -1.0;
    return 0.0;
}

// Crown moulding from the top: flat crown band, a deep cove, a bead, the bottom fillet.
double CorniceSection(double f)
{
    if (f < 0.2) return 8.0 - (f < 0.03 ? 1.2 * Round(f / 0.03) : 0.0);
    if (f < 0.68) {
        const double s = (f - 0.2) / 0.48;
        return 8.0 - 7.0 * std::sqrt(s); // cove: steep under the crown, flattening out
    }
    if (f < 0.84) {
        const double s = (f - 0.68) / 0.16 * 2.0 - 1.0;
        return 1.0 + 1.8 * Round(s);
    }
    return 0.6;
}

// Bevelled top: the straight front edge of the top, then the bevel under it running back.
double BevelSection(double f)
{
    if (f < 0.45) return 7.0 - (f < 0.04 ? 1.2 * Round(f / 0.04) : 0.0);
    return 7.0 * (1.0 - (f - 0.45) / 0.55);
}

// How far the part stands out at a height, 0..1, for the silhouette of its end pieces.
double Projection(double section, double maxHeight)
{
    return 0.18 + 0.82 * Clamp01(section / maxHeight);
}

enum class EndStyle { Turning, Silhouette, Chamfer };

// A run with two ends. section(f) gives the height across the part; ends turn the corner.
// One assembled picture per finish.
QList<QImage> PaintRun(QSize end, QSize run, std::function<double(double)> section, double maxHeight,
                       EndStyle style, const WoodPattern &wood, const QList<WoodFinish> &finishes)
{
    const int w = 2 * end.width() + run.width(), h = run.height();
    Relief r(w, h);
    for (int y = 0; y < h; ++y) {
        const double f = (y + 0.5) / h;
        const double sec = section(f);
        for (int x = 0; x < w; ++x) {
            const int i = r.index(x, y);
            r.setWood(x, y, 0, Grain::Horizontal);
            double height = sec;
            // Distance into the end piece from the outer end, 0..1 over the end piece.
            const double px = x + 0.5;
            const double fromOuter = std::min(px, w - px) / end.width();
            if (fromOuter < 1.0) {
                switch (style) {
                case EndStyle::Turning: // the corner turns away: a quarter round over the end piece
                    height -= 10.0 * (1.0 - Round(1.0 - fromOuter));
                    break;
                case EndStyle::Chamfer:
                    if (fromOuter < 0.5) height -= 12.0 * (0.5 - fromOuter);
                    break;
                case EndStyle::Silhouette: {
                    // The profile seen at the end: material reaches as far as the part stands out.
                    const double reach = Projection(sec, maxHeight);
                    const double edge = (fromOuter - (1.0 - reach)) * end.width();
                    r.alpha[i] = float(Clamp01(edge + 0.5));
                    if (edge < 3.0) height -= 3.0 * (1.0 - Round(1.0 - std::max(0.0, edge) / 3.0));
                    // The mitre where the front turns back along the side.
                    if (std::abs(fromOuter - (1.0 - f * (1.0 - 0.18))) * end.width() < 0.6 && edge > 1.0)
                        r.tone[i] *= 0.85f;
                    break;
                }
                }
            }
            r.heightMap[i] = float(height);
        }
    }
    return r.render({&wood}, finishes);
}

void GiveThree(const SetPainter &p, const QString &base, const QList<QImage> &wholes)
{
    const QList<int> variants = p.variants(base + "1");
    const int end = p.pixels(base + "1").width();
    for (int f = 0; f < wholes.size(); ++f) {
        const QList<QImage> pieces = CutThree(wholes[f], end, end);
        for (int n = 0; n < 3; ++n)
            p.give(base + QString::number(n + 1), variants[f], pieces[n]);
    }
}

} // namespace

void PaintMouldingSet(const SetPainter &p)
{
    {
        // Plinths and mouldings are small parts: their figure is finer than a door panel's, so beside the
        // doors it has the size it has in the furniture.
        const WoodPattern wood(p.houtsoort(), p.seed("plint"), Cut::Flat, 0.5);
        const QList<WoodFinish> finishes = p.finishes("imgHogeplint1");
        GiveThree(p, "imgHogeplint",
                  PaintRun(p.pixels("imgHogeplint1"), p.pixels("imgHogeplint2"), PlinthSection, 8.0,
                           EndStyle::Turning, wood, finishes));
        // The plinth profile used as a top: the moulded edge at the bottom, against the cabinet.
        GiveThree(p, "imgKopplint",
                  PaintRun(
                      p.pixels("imgKopplint1"), p.pixels("imgKopplint2"),
                      [](double f) { return PlinthSection(1.0 - f); }, 8.0, EndStyle::Turning, wood,
                      finishes));
        GiveThree(p, "imgKoplijst",
                  PaintRun(p.pixels("imgKoplijst1"), p.pixels("imgKoplijst2"), CorniceSection, 8.0,
                           EndStyle::Silhouette, wood, finishes));
        GiveThree(p, "imgKopschuin",
                  PaintRun(p.pixels("imgKopschuin1"), p.pixels("imgKopschuin2"), BevelSection, 7.0,
                           EndStyle::Silhouette, wood, finishes));
    }
    {
        const WoodPattern wood(p.houtsoort(), p.seed("tussenschot"), Cut::Flat, 0.6);
        auto board = [](double f) {
            if (f < 0.1) return -3.0 * (1.0 - Round(1.0 - f / 0.1));
            if (f > 0.9) return -3.0 * (1.0 - Round(1.0 - (1.0 - f) / 0.1));
            return 0.0;
        };
        GiveThree(p, "imgTussenschot",
                  PaintRun(p.pixels("imgTussenschot1"), p.pixels("imgTussenschot2"), board, 4.0,
                           EndStyle::Chamfer, wood, p.finishes("imgTussenschot1")));
    }
}

void PaintBoards(const SetPainter &p)
{
    // The edge of a board shows its rings as fine straight lines.
    const WoodPattern wood(p.houtsoort(), p.seed("plank"), Cut::Quarter, 0.45);
    // The front edge of a board: rounded arrises at both long sides.
    auto edge = [](double f) { return 3.0 * Round(std::clamp(f * 2.0 - 1.0, -1.0, 1.0) * 0.8); };
    for (bool vertical : {false, true}) {
        const QString array = vertical ? "imgPlank1" : "imgPlank";
        const QSize s = p.pixels(array);
        Relief r(s.width(), s.height());
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const int i = r.index(x, y);
                const double f = vertical ? (x + 0.5) / s.width() : (y + 0.5) / s.height();
                r.setWood(x, y, 0, vertical ? Grain::Vertical : Grain::Horizontal);
                r.heightMap[i] = float(edge(f) * (vertical ? s.width() : s.height()) / 12.0);
            }
        p.giveAll(array, r.render({&wood}, p.finishes(array)));
    }
}

void PaintTableEdgeSet(const SetPainter &p)
{
    const QSize end = p.pixels("imgTafelbladkop1"), run = p.pixels("imgTafelbladkop2");
    const int h = run.height();
    // The edge face of the top: softened arrises above and below.
    auto face = [h](double y) {
        const double a = 0.14 * h;
        if (y < a) return -6.0 * (1.0 - Round(1.0 - y / a));
        if (y > h - a) return -6.0 * (1.0 - Round(1.0 - (h - y) / a));
        return 0.0;
    };
    {
        const WoodPattern wood(p.houtsoort(), p.seed("tafelbladkop"));
        const QList<WoodFinish> finishes = p.finishes("imgTafelbladkop2");
        {
            Relief r(run.width(), h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < run.width(); ++x) {
                    r.setWood(x, y, 0, Grain::Horizontal, QPointF(end.width(), 0));
                    r.heightMap[r.index(x, y)] = float(face(y + 0.5));
                }
            p.giveAll("imgTafelbladkop2", r.render({&wood}, finishes));
        }
        // End profiles: 0 square, 1 bullnose, 2 ogee under a straight upper edge.
        for (int profile = 0; profile < 3; ++profile) {
            for (bool right : {false, true}) {
                Relief r(end.width(), h);
                for (int y = 0; y < h; ++y) {
                    const double fy = (y + 0.5) / h;
                    double inset; // how far the silhouette lies in from the outer end, pixels
                    if (profile == 0)
                        inset = 0.0;
                    else if (profile == 1)
                        inset = (h / 2.0) * (1.0 - Round(fy * 2.0 - 1.0));
                    else
                        inset =
                            fy < 0.42 ? 0.0 : 0.55 * h * (1.0 - std::cos((fy - 0.42) / 0.58 * M_PI)) / 2.0;
                    for (int x = 0; x < end.width(); ++x) {
                        const int i = r.index(x, y);
                        const double fromOuter = right ? end.width() - (x + 0.5) : x + 0.5;
                        const double d = fromOuter - inset;
                        r.alpha[i] = float(Clamp01(d + 0.5));
                        const double boardX = right ? end.width() + run.width() + x : x;
                        r.setWood(x, y, 0, Grain::Horizontal, QPointF(boardX - x, 0));
                        double height = face(y + 0.5);
                        const double round = profile == 0 ? 6.0 : h * 0.35;
                        if (d < round)
                            height -=
                                (profile == 0 ? 4.0 : 14.0) * (1.0 - Round(1.0 - std::max(0.0, d) / round));
                        r.heightMap[i] = float(height);
                    }
                }
                const QString name =
                    QStringLiteral("imgTafelbladkop%1")
                        .arg(profile == 0 ? (right ? 3 : 1) : profile * 10 + (right ? 3 : 1));
                p.giveAll(name, r.render({&wood}, finishes));
            }
        }
    }
}

// Handles and knobs in the front view, by hardware code, inside the box the control gives them.
#include "print/tekencontext.h"

namespace
{
// The hardware's box in page units, x0,y0 top left and x1,y1 bottom right, with y growing
// downwards; xc and yc are the middles that knobs and rhombuses centre on.
struct Handvatbox {
    double x0, y0, x1, y1;
    double xc() const { return (x0 + x1) / 2; }
    double yc() const { return (y0 + y1) / 2; }
};

// Each shape sets its own fill style, so filled and hollow shapes can follow each other in any
// order; TekenBeslag restores the caller's style at the end.
void cirkel(Tekencontext &c, double x, double y, double straal, bool gevuld)
{
    c.doel.setFillStyle(gevuld ? Vulstijl::Vol : Vulstijl::Transparant);
    c.doel.Circle(x, y, straal);
}

void balk(Tekencontext &c, double x1, double y1, double x2, double y2)
{
    c.doel.setFillStyle(Vulstijl::Vol);
    c.doel.Rectangle(x1, y1, x2, y2);
}

void omtrek(Tekencontext &c, double x1, double y1, double x2, double y2)
{
    c.doel.setFillStyle(Vulstijl::Transparant);
    c.doel.Rectangle(x1, y1, x2, y2);
}

// A rhombus through the box's middles, set in dx across and dy down.
void ruit(Tekencontext &c, const Handvatbox &b, double dx, double dy)
{
    // Left, top, right and bottom middles, each pulled in by its inset; the first point is
    // repeated to close the outline.
    c.Polylijn({{b.x0 + dx, b.yc()},
                {b.xc(), b.y0 + dy},
                {b.x1 - dx, b.yc()},
                {b.xc(), b.y1 - dy},
                {b.x0 + dx, b.yc()}});
}

// A knob's screw slot or a lock plate's outline, drawn from its point list in a box rounded to whole
// twips, and only where it starts on the page.
void profiel(Tekencontext &c, double links, double breedte, double top, const QStringList &lijst)
{
    // The right edge is truncated from links + breedte rather than from l, so the width can differ
    // by one twip: links 10.6 and breedte 1.6 give l 10 and r 12.
    const double l = std::trunc(links), r = std::trunc(links + breedte), t = std::trunc(top);
    if (l >= 33000) return;
    TekenProfielPagina(c, l, r, t, lijst, {}, false);
}

const QStringList kSleuf = {"0.8,0", "0.6,0.1", "0.5,0.2", "0.3,0.3", "0.2,0.5", "0.1,0.7", "0,1",
                            "0,4.2", "0.1,4.5", "0.2,4.7", "0.3,4.9", "0.5,5",   "0.6,5.1", "0.8,5.2"};
const QStringList kSchild = {"1,0",     "0.8,0.1", "0.6,0.3", "0.5,0.5", "0.6,0.7", "0.8,0.9",
                             "0.5,1.4", "0.6,1.7", "0.7,2",   "0.6,2.3", "0.4,2.7", "0,3",
                             "0,5.2",   "0.4,5.5", "0.6,5.9", "0.7,6.2", "0.6,6.5", "0.5,6.8",
                             "0.8,7.3", "0.6,7.5", "0.5,7.7", "0.6,7.9", "0.8,8.1", "1,8.2"};
// Drawn in the same box as kSchild, so the keyhole shares the plate's coordinates and sits inside
// it.
const QStringList kSleutelgat = {"1,3.3", "0.8,3.4", "0.6,3.6", "0.5,3.8",
                                 "0.6,4", "0.8,4.2", "0.6,5.1", "1,5.1"};

// The grid of a grille over the element's front, in lines twice as heavy.
void rooster(Tekencontext &c, double xe, double ye, QSizeF element)
{
    // The grid is inset 3.5u from the edges of the whole element, not from the hardware box, with
    // one line every u; an inner width of exactly 10u gives 11 vertical lines, but a width just
    // short of whole steps loses the last line.
    const double u = c.u();
    const double l = xe + 3.5 * u, t = ye + 3.5 * u;
    const double r = xe + c.L(element.width()) - 3.5 * u, o = ye + c.L(element.height()) - 3.5 * u;
    // The caller's line width is saved and set back afterwards, so only the grid is drawn heavier.
    const int dikte = c.doel.DrawWidth();
    c.doel.setDrawWidth(2 * dikte);
    for (double x = l; x <= r; x += u)
        c.Lijn(x, t, x, o);
    for (double y = t; y <= o; y += u)
        c.Lijn(l, y, r, y);
    c.doel.setDrawWidth(dikte);
}
} // namespace

void TekenBeslag(Tekencontext &c, int code, const Element &e, int i, double xe, double ye)
{
    // Takes the hardware measures for this element from the source and uses the element's own size
    // for grilles.
    TekenBeslag(c, code, c.bron.Beslag(e), QSizeF(e.Breedte, e.Hoogte), i, xe, ye);
}

void TekenBeslag(Tekencontext &c, int code, const Beslagmaten &m, QSizeF element, int i, double xe, double ye)
{
    const double u = c.u();
    Handvatbox b;
    // i is clamped to 0..3, so an index out of range uses the first or the last left position.
    b.x0 = xe + c.L(m.left[qBound(0, i, 3)]);
    b.y0 = ye + c.L(m.top);
    b.x1 = b.x0 + c.L(m.width);
    b.y1 = b.y0 + c.L(m.height);
    // Only the fill style is restored at the end; the fill colour is left white whatever it was
    // before.
    const Vulstijl stijl = c.doel.FillStyle();
    c.doel.setFillColor(Qt::black);
    // Codes ten apart are the same part turned a quarter: 7/17 and 9/19 swap the rhombus insets,
    // and 10/20 and 12/22 swap the bar's insets. Unknown codes draw nothing.
    switch (code) {
    case 5:
        // A recessed grip: the hollow's outline.
        c.Polylijn({{b.x0 + 1.75 * u, b.y1 - 1.25 * u},
                    {b.x0 + 2.55 * u, b.y1 - 2.85 * u},
                    {b.x0 + 3.65 * u, b.y1 - 3.95 * u},
                    {b.x0 + 5.05 * u, b.y0 + 1.25 * u},
                    {b.x1 - 5.05 * u, b.y0 + 1.25 * u},
                    {b.x1 - 3.65 * u, b.y1 - 3.95 * u},
                    {b.x1 - 2.55 * u, b.y1 - 2.85 * u},
                    {b.x1 - 1.75 * u, b.y1 - 1.25 * u},
                    {b.x0 + 1.75 * u, b.y1 - 1.25 * u}});
        break;
    case 6:
    case 16:
        cirkel(c, b.xc(), b.yc(), 1.5 * u, true);
        break;
    case 7:
    case 17:
        if (code == 7)
            ruit(c, b, 2.6 * u, 1.25 * u);
        else
            ruit(c, b, 1.25 * u, 2.6 * u);
        cirkel(c, b.xc(), b.yc(), 0.3 * u, true);
        // The hollow ring's centre lies one radius below the box middle, so its top passes through
        // the small dot.
        cirkel(c, b.xc(), b.yc() + 1.75 * u, 1.75 * u, false);
        break;
    case 8:
        omtrek(c, b.x0 + 1.5 * u, b.y0 + 0.25 * u, b.x1 - 1.5 * u, b.y1 - 0.25 * u);
        omtrek(c, b.x0 + 2.35 * u, b.y0 + 1.1 * u, b.x1 - 2.35 * u, b.y0 + 2.6 * u);
        break;
    case 9:
    case 19:
        if (code == 9)
            ruit(c, b, 2.6 * u, 1.25 * u);
        else
            ruit(c, b, 1.25 * u, 2.6 * u);
        cirkel(c, b.xc(), b.yc(), 1.5 * u, true);
        break;
    case 10:
        balk(c, b.x0 + 0.05 * u, b.y0 + 2.05 * u, b.x1 - 0.05 * u, b.y1 - 2.05 * u);
        break;
    case 20:
        balk(c, b.x0 + 2.05 * u, b.y0 + 0.05 * u, b.x1 - 2.05 * u, b.y1 - 0.05 * u);
        break;
    case 11:
    case 21:
        balk(c, b.x0 + 1.5 * u, b.y0 + 1.5 * u, b.x1 - 1.5 * u, b.y1 - 1.5 * u);
        break;
    case 12:
        balk(c, b.x0 + 4.25 * u, b.y0 + 1.5 * u, b.x1 - 4.25 * u, b.y1 - 1.5 * u);
        break;
    case 22:
        balk(c, b.x0 + 1.5 * u, b.y0 + 4.25 * u, b.x1 - 1.5 * u, b.y1 - 4.25 * u);
        break;
    case 13:
        // The grille covers the element's whole front and ignores the hardware box.
        rooster(c, xe, ye, element);
        break;
    case 14:
        omtrek(c, b.x0 + 1.5 * u, b.y0 + 1.5 * u, b.x1 - 1.5 * u, b.y1 - 1.5 * u);
        // Four screw dots, 2.2u in from each corner, just inside the outline drawn at 1.5u.
        for (const auto &[x, y] :
             {std::pair{b.x0 + 2.2 * u, b.y0 + 2.2 * u}, std::pair{b.x1 - 2.2 * u, b.y0 + 2.2 * u},
              std::pair{b.x0 + 2.2 * u, b.y1 - 2.2 * u}, std::pair{b.x1 - 2.2 * u, b.y1 - 2.2 * u}})
            cirkel(c, x, y, 0.2 * u, true);
        profiel(c, b.x0 + 2 * u, 1.6 * u, b.y0 + 2.9 * u, kSleuf);
        break;
    case 15:
        cirkel(c, b.x0 + 2.75 * u, b.y0 + 1.9 * u, 0.2 * u, true);
        cirkel(c, b.x0 + 2.75 * u, b.y1 - 1.9 * u, 0.2 * u, true);
        profiel(c, b.x0 + 1.75 * u, 2 * u, b.y0 + 1.4 * u, kSchild);
        profiel(c, b.x0 + 1.75 * u, 2 * u, b.y0 + 1.4 * u, kSleutelgat);
        break;
    default:
        break;
    }
    c.doel.setFillStyle(stijl);
    c.doel.setFillColor(Qt::white);
}

// Roller shutters, closed and opened, in the modern style with their frames.
#include "print/tekencontext.h"

namespace
{
// Slat pitch in cm; the loops multiply it by u.
constexpr double kLamel = 3.5; // cm between slats

bool modern(const Tekencontext &c)
{
    // Only the "modern" style gets a frame; otherwise the frame widths stay 0 and the slats reach
    // the outline.
    return c.p.Stijl.Stijl == QLatin1String("modern");
}

void handvat(Tekencontext &c, const Element &e, int i, double dx, double dy)
{
    const QPointF pos = Beslagpositie(c, e);
    TekenBeslag(c, e.Beslag, e, i, pos.x() + dx, pos.y() + dy);
}

void horizontaal(Tekencontext &c, const Element &e, Weergave weergave, const Paginavak &v)
{
    const double u = c.u();
    double fw = 0, fh = 0;
    if (modern(c)) {
        // The modern frame has sides 4 u wide and top and bottom bands 1.1 u high, and the slats
        // run only between them.
        fw = 4, fh = 1.1;
        c.Rechthoek(v.X0, v.Y0, v.X0 + 4 * u, v.Y0 + v.H);
        c.Rechthoek(v.X0 + v.W - 4 * u, v.Y0, v.X0 + v.W, v.Y0 + v.H);
        c.Rechthoek(v.X0 + 4 * u, v.Y0, v.X0 + v.W - 4 * u, v.Y0 + 1.1 * u);
        c.Rechthoek(v.X0 + 4 * u, v.Y0 + v.H - 1.1 * u, v.X0 + v.W - 4 * u, v.Y0 + v.H);
    }
    const double y1 = v.Y0 + fh * u, y2 = v.Y0 + v.H - fh * u;
    const double links = v.X0 + fw * u, rechts = v.X0 + v.W - fw * u;
    const auto lamel = [&](double x) { c.Lijn(x, y1, x, y2); };
    if (weergave == Weergave::Gesloten) {
        const double midden = v.X0 + v.W / 2;
        // Closed view: one slat at the centre, then slats every 3.5 u outward starting 8.3 u from
        // it, which leaves room for the two handles.
        lamel(midden);
        for (double x = midden - 8.3 * u; x >= links; x -= kLamel * u)
            lamel(x);
        for (double x = midden + 8.3 * u; x <= rechts; x += kLamel * u)
            lamel(x);
        handvat(c, e, 0, 0, 0);
        handvat(c, e, 1, 0, 0);
        return;
    }
    // Opened: both halves rolled aside into the sides.
    for (double x = v.X0 + 4 * u; x >= links; x -= kLamel * u)
        lamel(x);
    for (double x = v.X0 + v.W - 4 * u; x <= rechts; x += kLamel * u)
        lamel(x);
    // The rolled-up halves appear as blocks reaching in to the left and right margins.
    c.Rechthoek(links, y1, v.X0 + c.L(e.MargeLinks), y2);
    c.Rechthoek(v.X0 + v.W - c.L(e.MargeRechts), y1, rechts, y2);
    // The handles move outward by half the width minus 10.5 u.
    handvat(c, e, 0, -v.W / 2 + 10.5 * u, 0);
    handvat(c, e, 1, v.W / 2 - 10.5 * u, 0);
    TekenNummer(c, v.X0 + v.W - c.L(e.MargeRechts), v.Y0, e.Nummer);
}

void verticaal(Tekencontext &c, const Element &e, Weergave weergave, const Paginavak &v)
{
    const double u = c.u();
    double ft = 0, fs = 0;
    if (modern(c)) {
        // The shutter box at the top; a vertical shutter has no band at the bottom.
        ft = 4, fs = 1.1;
        c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, v.Y0 + 4 * u);
        c.Rechthoek(v.X0, v.Y0 + 4 * u, v.X0 + 1.1 * u, v.Y0 + v.H);
        c.Rechthoek(v.X0 + v.W - 1.1 * u, v.Y0 + 4 * u, v.X0 + v.W, v.Y0 + v.H);
    }
    const double x1 = v.X0 + fs * u, x2 = v.X0 + v.W - fs * u;
    const double boven = v.Y0 + ft * u;
    const auto lamel = [&](double y) { c.Lijn(x1, y, x2, y); };
    // A second handle is drawn when the width is over 40 cm multiplied by Schaal.
    const bool tweeHandvatten = e.Breedte > 40 * c.p.Schaal;
    // Closed view: slats run from 8.3 u above the bottom up to the top, every 3.5 u.
    double start = v.Y0 + v.H - 8.3 * u, dy = 0;
    // Numbered view: the rolled shutter is drawn as a band around the MargeBoven line, slats start
    // at the band's top, and the handles move up by v.H minus 11 u.
    if (weergave == Weergave::Genummerd) {
        const double ym = v.Y0 + c.L(e.MargeBoven);
        c.Rechthoek(x1, ym - 1.9 * u, x2, ym + 3.5 * u);
        start = ym - 1.9 * u;
        dy = -v.H + 11 * u;
    }
    for (double y = start; y >= boven; y -= kLamel * u)
        lamel(y);
    handvat(c, e, 0, 0, dy);
    if (tweeHandvatten) handvat(c, e, 1, 0, dy);
    if (weergave == Weergave::Genummerd)
        TekenNummer(c, v.X0 + v.W - c.L(e.MargeRechts), v.Y0 + c.L(e.MargeBoven), e.Nummer);
}
} // namespace

void TekenRolluik(Tekencontext &c, const Element &e, Weergave weergave)
{
    const Paginavak v = VakVan(c, e);
    // The outline closes a shutter without the modern frame as well.
    c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, v.Y0 + v.H);
    // Any name other than "rolluikhor" is drawn as a vertical shutter.
    if (e.Naam == QLatin1String("rolluikhor"))
        horizontaal(c, e, weergave, v);
    else
        verticaal(c, e, weergave, v);
}

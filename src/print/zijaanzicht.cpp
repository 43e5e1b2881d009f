// The cabinet seen from its right side: carcass, tops, base and feet in section, and what pulls out
// drawn pulled out with its length.
#include "model/text_match.h"
#include "print/tekencontext.h"
#include <vector>

namespace
{
// Outline of the moulded top as fractions of the top's height: x is measured back from the edge at
// xs + de, and y down from the top. The last point, (0.855, 1), is where the bottom line of a
// non-3 Soort ends.
const QPointF kKoplijst[] = {{0, 0},         {0, 0.164},   {0.218, 0.255}, {0.327, 0.418}, {0.473, 0.582},
                             {0.655, 0.673}, {0.655, 0.8}, {0.8, 0.855},   {0.855, 1}};

bool isPlintmetlijst(const QString &onderstel)
{
    // These four undercarriages get the moulded plinth in tekenPlint and the closing white lines
    // under the lowest back panel.
    return onderstel == QLatin1String("plint") || onderstel == QLatin1String("hogeplint") ||
           onderstel == QLatin1String("bolpoten") || onderstel == QLatin1String("bolpotenklein");
}

// The page frame of one side view element.
struct Zijvak {
    // xg is the back of the cabinet on the page and F = xg + L(diepte) its front line. De, Y0 and
    // H are the element's own depth, top and height on the page.
    double xg, F, De, Y0, H;
};

void tekenAchterkant(Tekencontext &c, const Element &e, const Groepsstijl &g, const Zijvak &z)
{
    // u is the page length of one centimetre of furniture, as maatlijn's lengteCm * u shows.
    const double u = c.u();
    c.doel.setFillStyle(Vulstijl::Transparant);
    c.Rechthoek(z.xg, z.Y0, z.xg + z.De, z.Y0 + z.H);
    // A glass top gets two blocks 0.5u high above the back, from 1u to 3u in from each end. This
    // matches the 0.5u gap tekenBlad leaves under a glass top.
    if (g.Blad.endsWith(QLatin1String("glas"))) {
        c.Blok(z.xg + 1 * u, z.Y0 - 0.5 * u, z.xg + 3 * u, z.Y0);
        c.Blok(z.xg + z.De - 3 * u, z.Y0 - 0.5 * u, z.xg + z.De - 1 * u, z.Y0);
    }
    if (g.Blad == QLatin1String("koplijst") || g.Blad == QLatin1String("kopplint")) {
        c.WitteLijn(z.xg + 15, z.Y0, z.xg + z.De, z.Y0);
        c.WitteLijn(z.xg + z.De, z.Y0 - 15, z.xg + z.De, z.Y0 + 0.7 * u - 15);
    }
    if (!isPlintmetlijst(g.Onderstel)) return;
    // Only the back panel whose bottom (Top + Hoogte) is the largest of all back panels gets the
    // closing lines. If two share that bottom, both get them.
    int laagste = 0;
    for (const Element &k : c.p.Tabel.Slots())
        if (k.Naam == QLatin1String("achterkant")) laagste = std::max(laagste, k.Top + k.Hoogte);
    if (e.Top + e.Hoogte != laagste) return;
    const double onder = z.Y0 + z.H;
    c.WitteLijn(z.xg, onder, z.F, onder);
    c.WitteLijn(z.F, onder - 0.7 * u, z.F, onder + 15);
}

void tekenOrnament(Tekencontext &c, const Element &e, const Zijvak &z)
{
    const double u = c.u();
    double da = 0;
    // The first back panel of the same group gives the depth. With none, da stays 0 and the
    // ornament sits at xg.
    for (const Element &k : c.p.Tabel.Slots())
        if (k.Naam == QLatin1String("achterkant") && k.Groep == e.Groep) {
            da = k.Diepte;
            break;
        }
    const double xb = z.xg + c.L(da);
    // A 0.5u strip plus a bulge 1u further out, which tapers back over 2.5u at the top and bottom.
    c.Rechthoek(xb, z.Y0, xb + 0.5 * u, z.Y0 + z.H);
    c.Polylijn({{xb + 0.5 * u, z.Y0},
                {xb + 1.5 * u, z.Y0 + 2.5 * u},
                {xb + 1.5 * u, z.Y0 + z.H - 2.5 * u},
                {xb + 0.5 * u, z.Y0 + z.H}});
}

void tekenBlad(Tekencontext &c, const Element &e, const Groepsstijl &g, const Zijvak &z, double diepte)
{
    const double u = c.u();
    // The top starts g.Overstekachterkant centimetres behind the cabinet's back.
    const double xs = z.xg - g.Overstekachterkant * u;
    const double y0 = z.Y0, h = z.H, de = z.De, onder = y0 + h;
    const QString &blad = g.Blad;
    // Any Blad value not matched below draws nothing.
    if (blad == QLatin1String("rechtblad")) return c.Rechthoek(xs, y0, xs + de, onder);
    if (blad.endsWith(QLatin1String("glas"))) return c.Rechthoek(xs, y0, xs + de, onder - 0.5 * u);
    if (blad == QLatin1String("koplijst")) {
        c.Lijn(xs, y0, xs, onder);
        c.Lijn(xs, y0, xs + de, y0);
        // Soort 3 closes the section with a vertical line at the cabinet front and one where the
        // moulding starts (de - h). Other sorts draw a bottom line up to the moulding's foot at
        // 0.855h.
        if (e.Soort != 3) {
            c.Lijn(xs, onder, xs + de - 0.855 * h, onder);
        } else {
            c.Lijn(xs + c.L(diepte), y0, xs + c.L(diepte), onder);
            c.Lijn(xs + de - h, y0, xs + de - h, onder);
        }
        for (size_t i = 1; i < std::size(kKoplijst); ++i)
            c.Lijn(xs + de - kKoplijst[i - 1].x() * h, y0 + kKoplijst[i - 1].y() * h,
                   xs + de - kKoplijst[i].x() * h, y0 + kKoplijst[i].y() * h);
        // These three lines run from the back to the outline points (0.218, 0.255), (0.473, 0.582)
        // and (0.655, 0.8), so they meet the moulding at its steps.
        for (const auto &[fx, fy] : {std::pair{0.218, 0.255}, std::pair{0.473, 0.582}, std::pair{0.655, 0.8}})
            c.Lijn(xs, y0 + fy * h, xs + de - fx * h, y0 + fy * h);
    } else if (blad == QLatin1String("profiel")) {
        c.Lijn(xs, y0, xs, onder);
        c.Lijn(xs, y0, xs + de - 2 * u, y0);
        c.Lijn(xs, y0 + 1.3 * u, xs + de - 0.2 * u, y0 + 1.3 * u);
        c.Lijn(xs, onder, xs + de, onder);
        c.Polylijn({{xs + de, onder},
                    {xs + de - 0.2 * u, y0 + 1.3 * u},
                    {xs + de - 1.3 * u, y0 + 0.6 * u},
                    {xs + de - 2 * u, y0}});
    } else if (blad == QLatin1String("kopplint")) {
        // The kopplint profile is placed from the cabinet front fs, not from the top's own depth.
        const double fs = xs + c.L(diepte);
        c.Lijn(xs, y0, xs, onder);
        c.Lijn(xs, y0, fs + 1.8 * u, y0);
        // Soort 11 replaces the two lower horizontal lines with a vertical line at the cabinet
        // front.
        if (e.Soort != 11) {
            c.Lijn(xs, onder, fs + 0.5 * u, onder);
            c.Lijn(xs, onder - 1.7 * u, fs + 1.8 * u, onder - 1.7 * u);
        } else {
            c.Lijn(fs, y0, fs, onder);
        }
        c.Polylijn({{fs + 0.5 * u, onder},
                    {fs + 0.5 * u, onder - 0.2 * u},
                    {fs + 0.7 * u, onder - 0.2 * u},
                    {fs + 1.6 * u, onder - 1.7 * u},
                    {fs + 1.8 * u, onder - 1.7 * u},
                    {fs + 1.8 * u, y0}});
    } else if (blad == QLatin1String("kopschuin")) {
        c.Lijn(xs, y0, xs, onder);
        // The bevel runs back by h over a height of h, so it is at 45 degrees whatever the top's
        // thickness.
        c.Lijn(xs + de, y0, xs + de - h, onder);
        c.Lijn(xs, y0, xs + de, y0);
        c.Lijn(xs, onder, xs + de - h, onder);
    }
}

void tekenPlint(Tekencontext &c, const Groepsstijl &g, const Zijvak &z)
{
    const double u = c.u();
    const double xg = z.xg, F = z.F, y0 = z.Y0, onder = z.Y0 + z.H;
    // An inset plinth is a plain rectangle. Any other undercarriage outside the four moulded ones
    // draws no plinth.
    if (g.Onderstel == QLatin1String("invallendeplint")) return c.Rechthoek(xg, y0, xg + z.De, onder);
    if (!isPlintmetlijst(g.Onderstel)) return;
    c.Lijn(xg, y0, xg, onder);
    // Zonderplintlinks of 1 drops the two upper lines and draws a vertical line at the front
    // instead. The profile at F is the kopplint profile turned upside down.
    if (g.Zonderplintlinks != 1) {
        c.Lijn(xg, y0, F + 0.5 * u, y0);
        c.Lijn(xg, y0 + 1.7 * u, F + 1.8 * u, y0 + 1.7 * u);
    } else {
        c.Lijn(F, y0, F, onder);
    }
    c.Lijn(xg, onder, F + 1.8 * u, onder);
    c.Polylijn({{F + 0.5 * u, y0},
                {F + 0.5 * u, y0 + 0.2 * u},
                {F + 0.7 * u, y0 + 0.2 * u},
                {F + 1.6 * u, y0 + 1.7 * u},
                {F + 1.8 * u, y0 + 1.7 * u},
                {F + 1.8 * u, onder}});
}

void tekenPoot(Tekencontext &c, const Element &e, const Groepsstijl &g, const Zijvak &z)
{
    const double u = c.u();
    const QString &o = g.Onderstel;
    const double wf = c.L(e.Breedte), y0 = z.Y0, h = z.H, onder = y0 + h;
    // A turned foot: each foot element draws itself.
    if (const std::optional<Draaiprofiel> d = Voetprofiel(o, c.p.Stijl.Houtsoort)) {
        // The back foot is seen square on; the front one shows its turning.
        if (e.Index == 0) return c.Rechthoek(z.xg, y0, z.xg + wf, onder);
        return TekenProfielPagina(c, z.F - wf, z.F, y0, d->lijst, d->ringen, true);
    }
    // For the other foot types only the element with Index 0 draws, and it draws both feet: the
    // back one at xg and the front one ending at F.
    if (e.Index != 0) return;
    for (const double x0 : {z.xg, z.F - wf}) {
        if (o == QLatin1String("blokken") || o == QLatin1String("rvspoten") ||
            o == QLatin1String("rvspotenklein")) {
            c.Polylijn({{x0, y0}, {x0, onder}, {x0 + wf, onder}, {x0 + wf, y0}});
            // The rvs feet get a solid 0.5u band at the bottom; plain blocks do not.
            if (o != QLatin1String("blokken")) c.Blok(x0, onder - 0.5 * u, x0 + wf, onder);
        } else if (o == QLatin1String("blokpoten")) {
            // The cut corners sit at fixed offsets (1.7u and 4.8u from x0), not at fractions of
            // the foot width wf.
            c.Polylijn({{x0, y0},
                        {x0, y0 + 4.7 * u},
                        {x0 + 1.7 * u, onder},
                        {x0 + 4.8 * u, onder},
                        {x0 + wf, y0 + 4.7 * u},
                        {x0 + wf, y0}});
        }
    }
    if (o == QLatin1String("tapsepoten")) {
        // Each tapered foot narrows to half its width at the floor. The back foot tapers on its
        // front side and the front foot on its back side.
        c.Polylijn({{z.xg, y0}, {z.xg, onder}, {z.xg + wf / 2, onder}, {z.xg + wf, y0}});
        c.Polylijn({{z.F - wf, y0}, {z.F - wf / 2, onder}, {z.F, onder}, {z.F, y0}});
    }
}

// The pull-out length: a dimension line with arrowheads at both ends and the length centred above.
void maatlijn(Tekencontext &c, double x, double y, double lengteCm, double labelTop)
{
    const double u = c.u();
    const double x2 = x + lengteCm * u, pijl = 1.7 * u;
    c.Lijn(x, y, x2, y);
    c.Lijn(x, y, x + pijl, y - pijl);
    c.Lijn(x, y, x + pijl, y + pijl);
    c.Lijn(x2, y, x2 - pijl, y - pijl);
    c.Lijn(x2, y, x2 - pijl, y + pijl);
    // int() truncates, so 40.7 would read "40 cm".
    const QString label = QStringLiteral("%1 cm").arg(int(lengteCm));
    const double punten = c.doel.FontSize();
    // The size starts at 7 points and grows one point at a time. The 200-step cap ends the loop
    // even if TextHeight never reaches 5u. The earlier size is put back at the end.
    c.doel.setFontSize(7);
    // The label grows with the scale, up to 5 cm of furniture high.
    for (int stap = 0; stap < 200 && c.doel.TextHeight(label) < 5 * u; ++stap)
        c.doel.setFontSize(c.doel.FontSize() + 1);
    // The label is centred over the line by taking half of the length left over after the text
    // width.
    PrintTekst(c.doel, x + (lengteCm * u - c.doel.TextWidth(label)) / 2, labelTop, label);
    c.doel.setFontSize(punten);
}

void tekenUitgetrokken(Tekencontext &c, const Element &e, const Zijvak &z)
{
    const double u = c.u(), F = z.F;
    if (BeginsWith(e.Naam, QStringLiteral("uittrekla"))) {
        // The drawer's Top is relative to its host, so without a host position it is not drawn.
        const std::optional<QPointF> host = Hostpositie(c, e);
        if (!host) return;
        const double yt = c.Y(host->y() + e.Top);
        // A slide 38.2u long and a front 1.8u thick, 40 cm in all, matching the 40 cm dimension
        // line above it.
        c.Rechthoek(F, yt + 7.8 * u, F + 38.2 * u, yt + 9.6 * u);
        c.Rechthoek(F + 38.2 * u, yt + 7.8 * u, F + 40 * u, yt + 16.6 * u);
        return maatlijn(c, F, yt, 40, yt - 6.7 * u);
    }
    const double yb = z.Y0 + z.H;
    if (e.Naam == QLatin1String("klep2")) {
        c.Rechthoek(F, yb - 1.8 * u, F + 30 * u, yb);
        // The second rectangle is as long as the flap is high and lies 1.8u below its bottom line,
        // beyond the 30 cm pulled out.
        c.Rechthoek(F + 30 * u, yb, F + 30 * u + z.H, yb + 1.8 * u);
        return maatlijn(c, F, yb - 8.5 * u, 30, yb - 15.1 * u);
    }
    // Both work tops are drawn 40 cm out, with an end block as long as the element's height.
    c.Rechthoek(F, yb - 1.8 * u, F + 40 * u, yb);
    c.Rechthoek(F + 40 * u, yb - 1.8 * u, F + 40 * u + z.H, yb);
    maatlijn(c, F, yb - 8.5 * u, 40, yb - 15.1 * u);
}
} // namespace

void TekenZijaanzicht(PrintDoel &doel, const Programma &p, const Besturingsbron &bron, const Element &e,
                      double diepte, double xg, const Tekenschaal &ts)
{
    // A free slot draws nothing.
    if (e.isFree()) return;
    Tekencontext c{doel, p, bron, ts};
    // Solid white fill is the default for every part. tekenAchterkant switches to transparent for
    // the back panel.
    doel.setFillStyle(Vulstijl::Vol);
    doel.setFillColor(Qt::white);
    const Groepsstijl &g = c.Stijl(e);
    // Element depth and height are turned into page lengths with c.L, and the top into a page
    // coordinate with c.Y.
    const Zijvak z{xg, xg + c.L(diepte), c.L(e.Diepte), c.Y(e.Top), c.L(e.Hoogte)};
    const QString &n = e.Naam;
    // Exact names are tested before the "kop*" pattern. A name that matches nothing draws nothing.
    if (n == QLatin1String("achterkant"))
        tekenAchterkant(c, e, g, z);
    else if (n == QLatin1String("sierlijst"))
        c.Rechthoek(xg, z.Y0, xg + z.De, z.Y0 + z.H);
    else if (n == QLatin1String("ornament"))
        tekenOrnament(c, e, z);
    else if (MatchesPattern(n, QStringLiteral("kop*")))
        tekenBlad(c, e, g, z, diepte);
    else if (n == QLatin1String("plint"))
        tekenPlint(c, g, z);
    else if (n == QLatin1String("pootje"))
        tekenPoot(c, e, g, z);
    else if (BeginsWith(n, QStringLiteral("uittrekla")) || n == QLatin1String("werkblad1") ||
             n == QLatin1String("werkblad2") || n == QLatin1String("klep2"))
        tekenUitgetrokken(c, e, z);
}

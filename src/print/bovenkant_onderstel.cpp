// The construction parts in front view: the carcass, the tops by their code, plinths and feet.
#include "model/text_match.h"
#include "print/tekencontext.h"
#include <algorithm>

namespace
{
// The crown moulding's end profile, fractions of its height, x inwards from the end.
const QPointF kKoplijst[] = {{0, 0},         {0, 0.164},   {0.218, 0.255}, {0.327, 0.418}, {0.473, 0.582},
                             {0.655, 0.673}, {0.655, 0.8}, {0.8, 0.855},   {0.855, 1}};
// Its horizontal lines: height and the inset where each meets the profile.
const QPointF kKoplijstlijnen[] = {{0.218, 0.255}, {0.473, 0.582}, {0.655, 0.8}, {0.855, 1}};

// Plinth kinds whose top carries a moulding; both the back's bottom joint and the plinth's end
// sections depend on this list.
bool isPlintmetlijst(const QString &onderstel)
{
    return onderstel == QLatin1String("plint") || onderstel == QLatin1String("hogeplint") ||
           onderstel == QLatin1String("bolpoten") || onderstel == QLatin1String("bolpotenklein");
}

void kader(Tekencontext &c, const Paginavak &v)
{
    c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, v.Y0 + v.H);
}

void tekenAchterkant(Tekencontext &c, const Element &e, const Paginavak &v)
{
    // The frame is drawn first; the white lines that follow erase parts of it where a moulding
    // runs on.
    kader(c, v);
    const Groepsstijl &g = c.Stijl(e);
    const double u = c.u();
    // A moulding on top runs on into the carcass: no line where they meet.
    if (g.Blad == QLatin1String("koplijst") || g.Blad == QLatin1String("kopplint")) {
        c.WitteLijn(v.X0, v.Y0, v.X0 + v.W, v.Y0);
        // Only the top 0.7u of each side, less 15 twips, is erased, so the side lines resume below
        // the moulding.
        c.WitteLijn(v.X0, v.Y0, v.X0, v.Y0 + 0.7 * u - 15);
        c.WitteLijn(v.X0 + v.W, v.Y0, v.X0 + v.W, v.Y0 + 0.7 * u - 15);
    }
    if (!isPlintmetlijst(g.Onderstel)) return;
    // The lowest bottom edge among all back slots; only a back ending there meets the plinth, and
    // several backs tied at that edge all get their joint erased.
    int laagste = 0;
    for (const Element &k : c.p.Tabel.Slots())
        if (k.Naam == QLatin1String("achterkant")) laagste = std::max(laagste, k.Top + k.Hoogte);
    if (e.Top + e.Hoogte != laagste) return;
    c.WitteLijn(v.X0, v.Y0 + v.H, v.X0 + v.W, v.Y0 + v.H);
    c.WitteLijn(v.X0, v.Y0 + v.H - 0.7 * u, v.X0, v.Y0 + v.H);
    c.WitteLijn(v.X0 + v.W, v.Y0 + v.H - 0.7 * u, v.X0 + v.W, v.Y0 + v.H);
}

// Two tops that meet or overlap at the same height print as one: the joint is drawn over in white.
void verbergNaden(Tekencontext &c, const Element &e, const Paginavak &v)
{
    const int links = e.Left, rechts = e.Left + e.Breedte;
    bool naadLinks = false, naadRechts = false;
    for (const Element &a : c.p.Tabel.Slots()) {
        // The element itself is skipped by name and index, and only tops at the same height can
        // form a joint.
        if (a.isFree() || (a.Naam == e.Naam && a.Index == e.Index)) continue;
        if (!MatchesPattern(a.Naam, QStringLiteral("kop*")) || a.Top != e.Top) continue;
        const int al = a.Left, ar = a.Left + a.Breedte;
        // Across the edge, or ending right at it from the other side.
        if ((al < links && links < ar) || (links == ar && al < links)) naadLinks = true;
        if ((al < rechts && rechts < ar) || (rechts == al && ar > rechts)) naadRechts = true;
    }
    // The white line starts 15 twips below the top, so the top edge stays unbroken across the
    // joint.
    if (naadLinks) c.WitteLijn(v.X0, v.Y0 + 15, v.X0, v.Y0 + v.H);
    if (naadRechts) c.WitteLijn(v.X0 + v.W, v.Y0 + 15, v.X0 + v.W, v.Y0 + v.H);
}

void tekenKoplijst(Tekencontext &c, const Element &e, const Paginavak &v)
{
    // Soort 0 profiles both ends, 1 only the left and 2 only the right; any other value gives two
    // plain ends.
    const bool profielLinks = e.Soort == 0 || e.Soort == 1;
    const bool profielRechts = e.Soort == 0 || e.Soort == 2;
    const double h = v.H;
    for (int kant = 0; kant < 2; ++kant) {
        const bool profiel = kant == 0 ? profielLinks : profielRechts;
        const double rand = kant == 0 ? v.X0 : v.X0 + v.W;
        const double richting = kant == 0 ? 1 : -1;
        if (!profiel) {
            c.Lijn(rand, v.Y0, rand, v.Y0 + h);
            continue;
        }
        // The profile is scaled by the height in both directions and mirrored at the right end
        // through richting; with h 1000, the first segment runs 164 down from the top corner.
        for (size_t i = 1; i < std::size(kKoplijst); ++i)
            c.Lijn(rand + richting * kKoplijst[i - 1].x() * h, v.Y0 + kKoplijst[i - 1].y() * h,
                   rand + richting * kKoplijst[i].x() * h, v.Y0 + kKoplijst[i].y() * h);
    }
    for (const QPointF &l : kKoplijstlijnen) {
        const double y = v.Y0 + l.y() * h;
        // Each horizontal line starts where it meets the profile at a profiled end, and at the
        // edge otherwise.
        c.Lijn(v.X0 + (profielLinks ? l.x() * h : 0), y, v.X0 + v.W - (profielRechts ? l.x() * h : 0), y);
    }
    c.Lijn(v.X0, v.Y0, v.X0 + v.W, v.Y0);
}

void tekenProfielblad(Tekencontext &c, const Groepsstijl &g, const Paginavak &v)
{
    const double u = c.u();
    const bool links = g.Overstekzijkantlinks != 0, rechts = g.Overstekzijkantrechts != 0;
    // r is +1 at the left end and -1 at the right, so the curve always bends inwards.
    const auto eind = [&](double rand, double r, bool gevormd) {
        if (!gevormd) return c.Lijn(rand, v.Y0, rand, v.Y0 + v.H);
        c.Polylijn({{rand, v.Y0 + v.H},
                    {rand + r * 0.2 * u, v.Y0 + 1.3 * u},
                    {rand + r * 1.3 * u, v.Y0 + 0.7 * u},
                    {rand + r * 2 * u, v.Y0}});
    };
    eind(v.X0, 1, links);
    eind(v.X0 + v.W, -1, rechts);
    // The top line is shortened by 2u and the line at 1.3u by 0.2u at each shaped end, so both
    // meet the curve.
    c.Lijn(v.X0 + (links ? 2 * u : 0), v.Y0, v.X0 + v.W - (rechts ? 2 * u : 0), v.Y0);
    c.Lijn(v.X0 + (links ? 0.2 * u : 0), v.Y0 + 1.3 * u, v.X0 + v.W - (rechts ? 0.2 * u : 0), v.Y0 + 1.3 * u);
    c.Lijn(v.X0, v.Y0 + v.H, v.X0 + v.W, v.Y0 + v.H);
}

void tekenKopplint(Tekencontext &c, const Groepsstijl &g, const Paginavak &v)
{
    const double u = c.u();
    const double onder = v.Y0 + v.H, lijn = onder - 1.7 * u;
    if (g.Overstekzijkantlinks == 0 && g.Overstekzijkantrechts == 0) {
        kader(c, v);
        c.Lijn(v.X0, lijn, v.X0 + v.W, lijn);
        return;
    }
    // Once either side overhangs, both ends get the section, whichever side it is.
    for (const auto &[rand, r] : {std::pair{v.X0, 1.0}, std::pair{v.X0 + v.W, -1.0}}) {
        c.Lijn(rand, v.Y0, rand, lijn);
        c.Polylijn({{rand, lijn},
                    {rand + r * 0.2 * u, lijn},
                    {rand + r * 1.1 * u, onder - 0.2 * u},
                    {rand + r * 1.3 * u, onder - 0.2 * u},
                    {rand + r * 1.3 * u, onder}});
    }
    c.Lijn(v.X0 + 1.3 * u, onder, v.X0 + v.W - 1.3 * u, onder);
    c.Lijn(v.X0, v.Y0, v.X0 + v.W, v.Y0);
    c.Lijn(v.X0 + 0.2 * u, lijn, v.X0 + v.W - 0.2 * u, lijn);
}

void tekenBlad(Tekencontext &c, const Element &e, const Paginavak &v)
{
    const Groepsstijl &g = c.Stijl(e);
    const QString &blad = g.Blad;
    const double u = c.u();
    // The top's kind comes from the group style; kinds not named here draw nothing.
    if (blad == QLatin1String("rechtblad")) {
        kader(c, v);
        verbergNaden(c, e, v);
    } else if (blad.endsWith(QLatin1String("glas"))) {
        const double onder = v.Y0 + v.H;
        c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, onder - 0.5 * u);
        // The plate rests on two blocks near its ends, inside the side overhangs.
        c.Blok(v.X0 + (g.Overstekzijkantlinks + 1) * u, onder - 0.5 * u,
               v.X0 + (g.Overstekzijkantlinks + 3) * u, onder);
        c.Blok(v.X0 + v.W - (g.Overstekzijkantrechts + 3) * u, onder - 0.5 * u,
               v.X0 + v.W - (g.Overstekzijkantrechts + 1) * u, onder);
        verbergNaden(c, e, v);
    } else if (blad == QLatin1String("kopschuin")) {
        c.Lijn(v.X0, v.Y0, v.X0 + v.W, v.Y0);
        // The slanted ends move in by the height, so the sides run at 45 degrees and the bottom
        // edge is 2H shorter than the top.
        c.Lijn(v.X0, v.Y0, v.X0 + v.H, v.Y0 + v.H);
        c.Lijn(v.X0 + v.W, v.Y0, v.X0 + v.W - v.H, v.Y0 + v.H);
        c.Lijn(v.X0 + v.H, v.Y0 + v.H, v.X0 + v.W - v.H, v.Y0 + v.H);
    } else if (blad == QLatin1String("koplijst")) {
        tekenKoplijst(c, e, v);
    } else if (blad == QLatin1String("profiel")) {
        tekenProfielblad(c, g, v);
    } else if (blad == QLatin1String("kopplint")) {
        tekenKopplint(c, g, v);
    }
}

void tekenPlint(Tekencontext &c, const Element &e, const Paginavak &v)
{
    const Groepsstijl &g = c.Stijl(e);
    // A recessed plinth is a plain frame; plinth kinds outside the moulded list draw nothing.
    if (g.Onderstel == QLatin1String("invallendeplint")) return kader(c, v);
    if (!isPlintmetlijst(g.Onderstel)) return;
    const double u = c.u();
    double bovenLinks = v.X0, bovenRechts = v.X0 + v.W;
    // An end where a side plinth runs on shows the moulding's section.
    const auto eind = [&](double rand, double r, bool doorlopend) {
        if (!doorlopend) return c.Lijn(rand, v.Y0, rand, v.Y0 + v.H);
        c.Polylijn({{rand, v.Y0 + v.H},
                    {rand, v.Y0 + 1.7 * u},
                    {rand + r * 0.2 * u, v.Y0 + 1.7 * u},
                    {rand + r * 1.1 * u, v.Y0 + 0.2 * u},
                    {rand + r * 1.3 * u, v.Y0 + 0.2 * u},
                    {rand + r * 1.3 * u, v.Y0}});
    };
    // Any value other than 1 draws the moulding section at that end and shortens the top line by
    // 1.3u there.
    eind(v.X0, 1, g.Zonderplintlinks != 1);
    eind(v.X0 + v.W, -1, g.Zonderplintrechts != 1);
    if (g.Zonderplintlinks != 1) bovenLinks += 1.3 * u;
    if (g.Zonderplintrechts != 1) bovenRechts -= 1.3 * u;
    c.Lijn(bovenLinks, v.Y0, bovenRechts, v.Y0);
    c.Lijn(v.X0, v.Y0 + v.H, v.X0 + v.W, v.Y0 + v.H);
    c.Lijn(v.X0 + 0.2 * u, v.Y0 + 1.7 * u, v.X0 + v.W - 0.2 * u, v.Y0 + 1.7 * u);
}

void tekenPoot(Tekencontext &c, const Element &e, const Paginavak &v)
{
    const Groepsstijl &g = c.Stijl(e);
    const QString &o = g.Onderstel;
    const double u = c.u();
    const double x0 = v.X0, y0 = v.Y0, w = v.W, h = v.H;
    if (o == QLatin1String("blokken") || o == QLatin1String("rvspoten") ||
        o == QLatin1String("rvspotenklein")) {
        kader(c, v);
        if (o != QLatin1String("blokken")) c.Blok(x0, y0 + h - 0.5 * u, x0 + w, y0 + h);
    } else if (o == QLatin1String("tapsepoten")) {
        // Soort 3 is a plain block; Soort 6 keeps the left side straight and tapers the right, and
        // every other Soort does the reverse.
        if (e.Soort == 3) return kader(c, v);
        if (e.Soort == 6) return c.Polylijn({{x0, y0}, {x0, y0 + h}, {x0 + w / 2, y0 + h}, {x0 + w, y0}});
        c.Polylijn({{x0, y0}, {x0 + w / 2, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}});
    } else if (o == QLatin1String("blokpoten")) {
        c.Polylijn({{x0, y0},
                    {x0, y0 + 4.7 * u},
                    {x0 + 1.7 * u, y0 + h},
                    {x0 + 4.8 * u, y0 + h},
                    {x0 + w, y0 + 4.7 * u},
                    {x0 + w, y0}});
    } else if (const std::optional<Draaiprofiel> d = Voetprofiel(o, c.p.Stijl.Houtsoort)) {
        TekenProfiel(c.doel, e.Left, e.Breedte, e.Top, d->lijst, d->ringen, c.ts, c.p.Schaal);
    }
}
} // namespace

void TekenConstructie(Tekencontext &c, const Element &e)
{
    // Dispatch by the element's name; names not matched here draw nothing.
    const Paginavak v = VakVan(c, e);
    if (e.Naam == QLatin1String("achterkant"))
        tekenAchterkant(c, e, v);
    else if (e.Naam == QLatin1String("sierlijst"))
        kader(c, v);
    else if (MatchesPattern(e.Naam, QStringLiteral("kop*")))
        tekenBlad(c, e, v);
    else if (e.Naam == QLatin1String("plint"))
        tekenPlint(c, e, v);
    else if (e.Naam == QLatin1String("pootje"))
        tekenPoot(c, e, v);
}

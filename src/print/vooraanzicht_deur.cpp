// Doors and the flaps and drawers that are built like a door turned on its side.
#include "model/text_match.h"
#include "print/tekencontext.h"
#include <cmath>
#include <vector>

namespace
{
const QColor kGlasgrijs(200, 200, 200);

bool eindigt(const QString &naam, char c)
{
    return naam.endsWith(QLatin1Char(c));
}

void zetGlasvulling(Tekencontext &c, const QString &naam)
{
    if (!eindigt(naam, 'g') && !eindigt(naam, 'd')) return;
    c.doel.setFillStyle(Vulstijl::Vol);
    c.doel.setFillColor(kGlasgrijs);
}

// The outline in the fill a glass front asks for: a flat glass front is grey all over, a profiled
// one only in its panels (the fill is left set for them).
void tekenBladen(Tekencontext &c, const Element &e, const QString &profiel,
                 const std::vector<Paginavak> &bladen)
{
    const bool vlakGlas = profiel == QLatin1String("vlak") && !eindigt(e.Naam, 'd');
    if (vlakGlas) zetGlasvulling(c, e.Naam);
    for (const Paginavak &b : bladen)
        c.Rechthoek(b.X0, b.Y0, b.X0 + b.W, b.Y0 + b.H);
    if (!vlakGlas) zetGlasvulling(c, e.Naam);
}

// The panel insets (cm) a profile shows: the panel edge, and the mouldings of a raised panel.
std::vector<double> insets(const QString &profiel, const QString &naam)
{
    std::vector<double> d{0};
    if (profiel == QLatin1String("contra") || profiel == QLatin1String("bossing")) d.push_back(0.6);
    if (profiel == QLatin1String("bossing") && !eindigt(naam, 'd') && !eindigt(naam, 'h') &&
        !eindigt(naam, 'g')) {
        d.push_back(2.6);
        d.push_back(3.2);
    }
    return d;
}

// The panels of one door leaf, split at a middle rail on a tall door.
void tekenDeurpanelen(Tekencontext &c, const Paginavak &b, double s, double r, const std::vector<double> &ds,
                      bool middenregel)
{
    const double u = c.u();
    // Where the upper panel ends and the lower one starts for inset d.
    const auto regel = [&](double d) {
        const double rd = (r + d) * u;
        const double eind = b.Y0 + rd + (2.0 / 3.0) * (b.H - 2 * rd) - rd / 2;
        return std::pair<double, double>{eind, eind + (r + 2 * d) * u};
    };
    for (double d : ds) {
        const double x1 = b.X0 + (s + d) * u, x2 = b.X0 + b.W - (s + d) * u;
        const double y1 = b.Y0 + (r + d) * u, y2 = b.Y0 + b.H - (r + d) * u;
        if (!middenregel) {
            c.Rechthoek(x1, y1, x2, y2);
            continue;
        }
        auto [eind, begin] = regel(d);
        if (d > 3) {
            // The inner moulding keeps a full centimetre from the raised panel's edge at the rail.
            const auto [eind26, begin26] = regel(2.6);
            eind = eind26 - u;
            begin = begin26 + u;
        }
        c.Rechthoek(x1, y1, x2, eind);
        c.Rechthoek(x1, begin, x2, y2);
    }
}

// Panes across a length binnen (page twips) of glass with bars, panes about paneCm wide.
int ruiten(double binnen, double u, double paneCm)
{
    const double metSponning = binnen + 0.6 * u;
    int n = int(metSponning / (paneCm * u));
    if (n < 1) n = 1;
    if (n == 1 && metSponning > 20 * u) n = 2;
    return n;
}

void tekenRoedes(Tekencontext &c, const Paginavak &b, double s, double r, double paneCm)
{
    const double u = c.u();
    const double wi = b.W - 2 * s * u, hi = b.H - 2 * r * u;
    const int nx = ruiten(wi, u, paneCm), ny = ruiten(hi, u, paneCm);
    c.doel.setFillColor(Qt::black);
    const double pw = (wi - 3 * u * (nx - 1)) / nx;
    for (int j = 0; j + 1 < nx; ++j) {
        const double x = b.X0 + s * u + 3 * u * j + (j + 1) * pw;
        c.Rechthoek(x, b.Y0 + r * u, x + 3 * u, b.Y0 + b.H - r * u);
    }
    const double ph = (hi - 3 * u * (ny - 1)) / ny;
    for (int j = 0; j + 1 < ny; ++j) {
        const double y = b.Y0 + r * u + 3 * u * j + (j + 1) * ph;
        c.Rechthoek(b.X0 + s * u, y, b.X0 + b.W - s * u, y + 3 * u);
    }
}

void tekenDeurscharnieren(Tekencontext &c, const Element &e, const Paginavak &v)
{
    const double u = c.u();
    const double boven = v.Y0 + 0.123 * v.H, onder = v.Y0 + v.H - 0.123 * v.H;
    const auto paar = [&](double x1, double x2) {
        c.Blok(x1, boven, x2, boven + 7 * u);
        c.Blok(x1, onder - 7 * u, x2, onder);
    };
    const bool deur3 = BeginsWith(e.Naam, QStringLiteral("deur3"));
    if (BeginsWith(e.Naam, QStringLiteral("deur1"))) paar(v.X0 - 0.3 * u, v.X0 + 0.3 * u);
    if (deur3) paar(v.X0 - 10, v.X0 + 0.3 * u);
    if (deur3 || BeginsWith(e.Naam, QStringLiteral("deur2"))) paar(v.X0 + v.W - 10, v.X0 + v.W + 0.3 * u);
}

void tekenOpenDeur(Tekencontext &c, const Element &e, const Paginavak &v)
{
    c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, v.Y0 + v.H);
    const double u = c.u();
    const auto strook = [&](double x1, double x2) { c.Rechthoek(x1, v.Y0, x2, v.Y0 + v.H); };
    const QString &n = e.Naam;
    if (BeginsWith(n, QStringLiteral("deur1")) || BeginsWith(n, QStringLiteral("deur3")))
        strook(v.X0, v.X0 + c.L(e.MargeLinks));
    if (BeginsWith(n, QStringLiteral("deur2")) || BeginsWith(n, QStringLiteral("deur3")))
        strook(v.X0 + v.W - c.L(e.MargeRechts), v.X0 + v.W);
    if (BeginsWith(n, QStringLiteral("deur4"))) {
        // The two doors stand folded back in their pockets at either side.
        for (const auto &[van, tot] : {std::pair{1.0, 3.8}, std::pair{5.4, 7.2}}) {
            strook(v.X0 + van * u, v.X0 + tot * u);
            strook(v.X0 + v.W - tot * u, v.X0 + v.W - van * u);
        }
    }
    TekenNummer(c, v.X0 + v.W - c.L(e.MargeRechts), v.Y0, e.Nummer);
}
} // namespace

void TekenDeur(Tekencontext &c, const Element &e, Weergave weergave)
{
    const QString &n = e.Naam;
    // Three sliding doors have no drawing of their own.
    if (BeginsWith(n, QStringLiteral("deur6"))) return;
    const Paginavak v = VakVan(c, e);
    if (weergave == Weergave::Genummerd) return tekenOpenDeur(c, e, v);

    const Groepsstijl &g = c.Stijl(e);
    const QString &profiel = g.Deurprofiel;
    const bool tweeBladen = BeginsWith(n, QStringLiteral("deur3")) ||
                            BeginsWith(n, QStringLiteral("deur4")) || BeginsWith(n, QStringLiteral("deur5"));
    std::vector<Paginavak> bladen;
    if (tweeBladen)
        bladen = {{v.X0, v.Y0, v.W / 2, v.H}, {v.X0 + v.W / 2, v.Y0, v.W / 2, v.H}};
    else
        bladen = {v};
    tekenBladen(c, e, profiel, bladen);

    const bool roedes = eindigt(n, 'd');
    if (roedes || profiel != QLatin1String("vlak")) {
        const bool middenregel = e.Hoogte > 140 * c.p.Schaal && !roedes;
        const std::vector<double> ds = insets(profiel, n);
        for (const Paginavak &b : bladen)
            tekenDeurpanelen(c, b, g.Breedtestijldeur, g.Hoogteregeldeur, ds, middenregel);
    }
    if (roedes)
        for (const Paginavak &b : bladen)
            tekenRoedes(c, b, g.Breedtestijldeur, g.Hoogteregeldeur, tweeBladen ? 25 : 35);
    c.doel.setFillStyle(Vulstijl::Transparant);
    c.doel.setFillColor(Qt::white);

    if (profiel != QLatin1String("vlak") && e.Scharnieren < 2) tekenDeurscharnieren(c, e, v);
    const QPointF pos = Beslagpositie(c, e);
    TekenBeslag(c, e.Beslag, e, 0, pos.x(), pos.y());
    if (tweeBladen) TekenBeslag(c, e.Beslag, e, 1, pos.x(), pos.y());
}

void TekenKlepscharnieren(Tekencontext &c, double x, double w, double y, double drempelCm)
{
    const double u = c.u();
    const auto scharnier = [&](double x1) { c.Blok(x1, y - 0.3 * u, x1 + 7 * u, y + 0.3 * u); };
    if (w > drempelCm * u) {
        const double afstand = 0.123 * w + 2 * u;
        scharnier(x + afstand);
        scharnier(x + w - afstand - 7 * u);
    } else {
        scharnier(x + w / 2 - 3.5 * u);
    }
}

void TekenPaneelklep(Tekencontext &c, const Element &e)
{
    const Paginavak v = VakVan(c, e);
    const QString &n = e.Naam;
    const Groepsstijl &g = c.Stijl(e);
    const QString &profiel = g.Deurprofiel;
    const bool klep4 = BeginsWith(n, QStringLiteral("klep4"));
    std::vector<Paginavak> bladen{v};
    if (klep4) bladen = {{v.X0, v.Y0, v.W / 2, v.H}, {v.X0 + v.W / 2, v.Y0, v.W / 2, v.H}};
    if (klep4) c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, v.Y0 + v.H);
    tekenBladen(c, e, profiel, bladen);
    if (profiel != QLatin1String("vlak")) {
        // Turned on its side: the rails set the panel in across, the stiles from top and bottom.
        const std::vector<double> ds = insets(profiel, n);
        for (const Paginavak &b : bladen)
            tekenDeurpanelen(c, b, g.Hoogteregeldeur, g.Breedtestijldeur, ds, false);
    }
    c.doel.setFillStyle(Vulstijl::Transparant);
    c.doel.setFillColor(Qt::white);
    const bool klep3 = BeginsWith(n, QStringLiteral("klep3"));
    if ((klep3 || klep4) && profiel != QLatin1String("vlak")) {
        if (klep4) {
            // Each leaf hinges on its own, the pair spaced by the width of the whole flap.
            const double drempel = v.W > 90 * c.u() ? 0 : 1e9;
            for (const Paginavak &b : bladen)
                TekenKlepscharnieren(c, b.X0, b.W, v.Y0, drempel);
        } else {
            TekenKlepscharnieren(c, v.X0, v.W, v.Y0, 50);
        }
    }
    const QPointF pos = Beslagpositie(c, e);
    std::vector<int> nummers{0};
    if (klep4) nummers = {0, 2};
    const bool breed = klep4 ? e.Breedte > 90 * c.p.Schaal : e.Breedte > 50 * c.p.Schaal;
    if (breed) nummers.push_back(1);
    if (breed && klep4) nummers.push_back(3);
    for (int i : nummers)
        TekenBeslag(c, e.Beslag, e, i, pos.x(), pos.y());
}

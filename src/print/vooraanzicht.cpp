/*
 * Draws the front view of one element onto a print target. TekenVooraanzicht builds a
 * Tekencontext, works out the element's page rectangle and picks a drawing by name: doors go to
 * TekenDeur, fronts, flaps, worktops and shutters to tekenVoorkant, fittings to tekenFitting, the
 * ornament to tekenOrnament, and anything else to TekenConstructie. A fitting finds its host by
 * parsing its own name (HostVan) and asking the Besturingsbron where that host stands; BladBron
 * looks in the sheet's controls first and then in the programme's element table. Fill style and
 * colour sit on the shared PrintDoel, so branches that change them set them back afterwards.
 */
#include "elements/element_control.h"
#include "model/text_match.h"
#include "print/tekencontext.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"

namespace
{
const QColor kGlasgrijs(200, 200, 200);
// Names beginning with one of these prefixes are fittings placed inside a host; HostVan and
// TekenVooraanzicht both stop at the first prefix that matches.
const char *const kFittingen[] = {"legplank",    "glasplank", "schuifplank",
                                  "tussenschot", "uittrekla", "interieurlade"};

bool begint(const QString &naam, const char *voorvoegsel)
{
    return BeginsWith(naam, QLatin1String(voorvoegsel));
}

// Compares the model width with cm multiplied by p.Schaal, and the test is strict: with Schaal 2
// and cm 50 the limit is 100, so a Breedte of 100 is not wider.
bool breder(const Tekencontext &c, const Element &e, int cm)
{
    return e.Breedte > cm * c.p.Schaal;
}

void tekenKader(Tekencontext &c, const Paginavak &v)
{
    c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, v.Y0 + v.H);
}

// Draws each listed handle of the element's hardware at its hardware position.
void handvatten(Tekencontext &c, const Element &e, std::initializer_list<int> nummers)
{
    const QPointF pos = Beslagpositie(c, e);
    for (int i : nummers)
        TekenBeslag(c, e.Beslag, e, i, pos.x(), pos.y());
}

// Handle 0, and handle 1 on a front wider than 50 cm.
void eenOfTweeHandvatten(Tekencontext &c, const Element &e)
{
    if (breder(c, e, 50))
        handvatten(c, e, {0, 1});
    else
        handvatten(c, e, {0});
}

// A band across the top of the box, MargeBoven high after conversion by L.
void bovenstrook(Tekencontext &c, const Element &e, const Paginavak &v)
{
    c.Rechthoek(v.X0, v.Y0, v.X0 + v.W, v.Y0 + c.L(e.MargeBoven));
}

void onderstrook(Tekencontext &c, const Element &e, const Paginavak &v)
{
    c.Rechthoek(v.X0, v.Y0 + v.H - c.L(e.MargeOnder), v.X0 + v.W, v.Y0 + v.H);
}

// TekenNummer ends the text left of x, so the number sits inside the right margin line.
void nummerRechts(Tekencontext &c, const Element &e, const Paginavak &v, double y)
{
    TekenNummer(c, v.X0 + v.W - c.L(e.MargeRechts), y, e.Nummer);
}

// The two drawer pedestals under a desk top, seen with the fronts removed.
void tekenLadeblokken(Tekencontext &c, const Element &e, const Paginavak &v)
{
    // yu is the lower end of the pedestals, on top of the bottom margin band.
    const double yu = v.Y0 + v.H - c.L(e.MargeOnder);
    const double u = c.u();
    // Each row is x1, y1, x2, y2, with x measured from the left edge: the outer side 1.8 u thick,
    // the top and bottom rails, and the inner side from 19.3 to 21.1 u. The second call mirrors
    // each part from the right edge.
    const double delen[4][4] = {{0, v.Y0, 1.8 * u, yu},
                                {1.8 * u, v.Y0, 19.3 * u, v.Y0 + 1.8 * u},
                                {1.8 * u, yu - 1.8 * u, 19.3 * u, yu},
                                {19.3 * u, v.Y0, 21.1 * u, yu}};
    for (const auto &d : delen) {
        c.Rechthoek(v.X0 + d[0], d[1], v.X0 + d[2], d[3]);
        c.Rechthoek(v.X0 + v.W - d[0], d[1], v.X0 + v.W - d[2], d[3]);
    }
    const QPointF pos = Beslagpositie(c, e);
    // Hardware code 9 draws handles 2 and 3, set 3.5 u to either side of the element's hardware
    // position.
    TekenBeslag(c, 9, e, 2, pos.x() - 3.5 * u, pos.y());
    TekenBeslag(c, 9, e, 3, pos.x() + 3.5 * u, pos.y());
}

void tekenUittrekla(Tekencontext &c, const Paginavak &v)
{
    // Every size is a fixed number of u from the top of the box, so the drawing keeps the same
    // height whatever v.H is.
    const double u = c.u();
    const double xp = v.X0, yp = v.Y0, w = v.W, xc = xp + w / 2;
    c.Rechthoek(xp, yp, xp + w, yp + 1.8 * u);
    c.Lijn(xp, yp + 7.8 * u, xp + w, yp + 7.8 * u);
    c.Lijn(xp, yp + 7.8 * u, xp, yp + 14.8 * u);
    c.Lijn(xp + w, yp + 7.8 * u, xp + w, yp + 14.8 * u);
    const double yo = yp + 14.8 * u;
    // The lower edge is left open for 4 u on each side of the centre, where the grip shape
    // follows.
    c.Lijn(xp, yo, xc - 4 * u, yo);
    c.Lijn(xc + 4 * u, yo, xp + w, yo);
    // The finger grip cut out of the front's lower edge.
    c.Polylijn({{xc - 4 * u, yo},
                {xc - 2.7 * u, yp + 13.5 * u},
                {xc - 1.3 * u, yp + 12.1 * u},
                {xc + 1.3 * u, yp + 12.1 * u},
                {xc + 2.7 * u, yp + 13.5 * u},
                {xc + 4 * u, yo}});
}

// Gives up at the first failing step: a name that parses to no host, a closed view whose host is
// not an open compartment, a negative Top on anything but a pull-out drawer, or a host with no
// known position.
void tekenFitting(Tekencontext &c, const Element &e, Weergave weergave)
{
    const std::optional<Hostverwijzing> host = HostVan(e.Naam);
    if (!host) return;
    const bool uittrekla = begint(e.Naam, "uittrekla");
    const bool lade = begint(e.Naam, "interieurlade");
    // Behind a closed front only what stands in an open compartment shows.
    if (weergave == Weergave::Gesloten && !MatchesPattern(host->naam, QStringLiteral("openvak*"))) return;
    if (e.Top < 0 && !uittrekla) return;
    const std::optional<QPointF> positie = Hostpositie(c, e);
    if (!positie) return;
    // The box is offset by the host's model position, so the fitting's Left and Top are relative
    // to its host.
    const Paginavak v = VakVan(c, e, *positie);
    if (uittrekla) {
        tekenUittrekla(c, v);
    } else if (begint(e.Naam, "glasplank")) {
        c.doel.setFillColor(kGlasgrijs);
        c.doel.setFillStyle(Vulstijl::Vol);
        tekenKader(c, v);
        // Only the fill style goes back to transparent; the fill colour stays grey.
        c.doel.setFillStyle(Vulstijl::Transparant);
    } else if (begint(e.Naam, "schuifplank")) {
        // A runner strip 2 u wide is drawn at each side, with the shelf between them.
        const double loper = 2 * c.u();
        c.Rechthoek(v.X0, v.Y0, v.X0 + loper, v.Y0 + v.H);
        c.Rechthoek(v.X0 + loper, v.Y0, v.X0 + v.W - loper, v.Y0 + v.H);
        c.Rechthoek(v.X0 + v.W - loper, v.Y0, v.X0 + v.W, v.Y0 + v.H);
    } else {
        tekenKader(c, v);
    }
    // Only interior drawers get handles and a number.
    if (!lade) return;
    const QPointF pos = Beslagpositie(c, e);
    // The host position is converted with the same ts.k truncation that Beslagpositie uses, so the
    // handles move along with the host.
    const double dx = std::trunc(positie->x() / c.ts.k), dy = std::trunc(positie->y() / c.ts.k);
    // A wide drawer has two handles.
    const int handvatten = breder(c, e, 50) ? 2 : 1;
    for (int i = 0; i < handvatten; ++i)
        TekenBeslag(c, e.Beslag, e, i, pos.x() + dx, pos.y() + dy);
    TekenNummer(c, v.X0 + v.W, v.Y0, e.Nummer);
}

// An outline with a crossing: lines from the top corners meet at quarter height, lines from the
// bottom corners meet at three-quarter height, and a vertical line joins the two points.
void tekenOrnament(Tekencontext &c, const Paginavak &v)
{
    tekenKader(c, v);
    const QPointF boven(v.X0 + v.W / 2, v.Y0 + v.H / 4), onder(v.X0 + v.W / 2, v.Y0 + 3 * v.H / 4);
    c.Lijn(v.X0, v.Y0, boven.x(), boven.y());
    c.Lijn(v.X0 + v.W, v.Y0, boven.x(), boven.y());
    c.Lijn(v.X0, v.Y0 + v.H, onder.x(), onder.y());
    c.Lijn(v.X0 + v.W, v.Y0 + v.H, onder.x(), onder.y());
    c.Lijn(boven.x(), boven.y(), onder.x(), onder.y());
}

// Flaps, drawers, worktops and open compartments.
bool tekenVoorkant(Tekencontext &c, const Element &e, Weergave weergave, const Paginavak &v)
{
    const QString &n = e.Naam;
    const bool genummerd = weergave == Weergave::Genummerd;
    if (begint(n, "openvak")) {
        tekenKader(c, v);
        if (genummerd) nummerRechts(c, e, v, v.Y0);
    } else if (begint(n, "lade2")) {
        TekenPaneelklep(c, e);
    } else if (begint(n, "klep3") || begint(n, "klep4")) {
        // The comma expression draws the panel flap and then returns true.
        if (!genummerd) return TekenPaneelklep(c, e), true;
        tekenKader(c, v);
        bovenstrook(c, e, v);
        nummerRechts(c, e, v, v.Y0 + c.L(e.MargeBoven));
    } else if (n == QLatin1String("klep1") || n == QLatin1String("klep2") ||
               n == QLatin1String("werkblad1") || n == QLatin1String("werkblad2")) {
        tekenKader(c, v);
        if (!genummerd) {
            // In the normal view only klep1 gets hinges, along its bottom edge, two of them once
            // wider than 50 cm.
            if (n == QLatin1String("klep1")) TekenKlepscharnieren(c, v.X0, v.W, v.Y0 + v.H, 50);
            eenOfTweeHandvatten(c, e);
            return true;
        }
        onderstrook(c, e, v);
        // In the numbered view werkblad1 also shows the drawer pedestals beneath it.
        if (n == QLatin1String("werkblad1")) tekenLadeblokken(c, e, v);
        nummerRechts(c, e, v, v.Y0);
    } else if (n == QLatin1String("lade1") || n == QLatin1String("ladedossier")) {
        tekenKader(c, v);
        eenOfTweeHandvatten(c, e);
        if (genummerd) TekenNummer(c, v.X0 + v.W, v.Y0, e.Nummer);
    } else if (n == QLatin1String("rolluikhor") || n == QLatin1String("rolluikver")) {
        TekenRolluik(c, e, weergave);
    } else {
        return false;
    }
    return true;
}
} // namespace

const Groepsstijl &Tekencontext::Stijl(const Element &e) const
{
    static const Groepsstijl leeg;
    // Groups are numbered from 1; group 0 or a group past the end gets a shared default style.
    if (e.Groep < 1 || e.Groep > p.Stijl.Groepsstijlen.size()) return leeg;
    return p.Stijl.Groep(e.Groep);
}

void Tekencontext::WitteLijn(double x1, double y1, double x2, double y2)
{
    // Draws in white and then restores the previous line colour.
    const QColor voor = doel.ForeColor();
    doel.setForeColor(QColor(255, 255, 255));
    doel.Line(x1, y1, x2, y2);
    doel.setForeColor(voor);
}

void Tekencontext::Blok(double x1, double y1, double x2, double y2)
{
    // Saves the fill colour and style and puts them back, so a black block leaves the following
    // shapes unchanged.
    const QColor vul = doel.FillColor();
    const Vulstijl stijl = doel.FillStyle();
    doel.setFillColor(Qt::black);
    doel.setFillStyle(Vulstijl::Vol);
    doel.Rectangle(x1, y1, x2, y2);
    doel.setFillColor(vul);
    doel.setFillStyle(stijl);
}

void Tekencontext::Polylijn(std::initializer_list<QPointF> punten)
{
    // Joins each point to the one before it; a list of fewer than two points draws nothing.
    const QPointF *vorige = nullptr;
    for (const QPointF &punt : punten) {
        if (vorige) doel.Line(vorige->x(), vorige->y(), punt.x(), punt.y());
        vorige = &punt;
    }
}

void TekenNummer(Tekencontext &c, double x, double y, int nummer)
{
    // Leaves the target at font size 7 with a black fore colour, not at the settings it had
    // before.
    c.doel.setFontSize(7);
    c.doel.setForeColor(QColor(250, 0, 0));
    const QString tekst = QString::number(nummer);
    // The text ends 120 units left of x and starts 15 below y.
    PrintTekst(c.doel, x - 120 - c.doel.TextWidth(tekst), y + 15, tekst);
    c.doel.setForeColor(Qt::black);
}

Paginavak VakVan(const Tekencontext &c, const Element &e)
{
    return {c.X(e.Left), c.Y(e.Top), c.L(e.Breedte), c.L(e.Hoogte)};
}

Paginavak VakVan(const Tekencontext &c, const Element &e, QPointF host)
{
    // The host offset is added in model units before the conversion to the page.
    return {c.X(host.x() + e.Left), c.Y(host.y() + e.Top), c.L(e.Breedte), c.L(e.Hoogte)};
}

// The expected name form is prefix, one separator character, host name, '_' and index. For example
// "legplank_openvak1_3" gives rest "openvak1_3", the last '_' at position 8, host "openvak1" and
// index 3. An empty host name or a non-numeric index gives nullopt, and no later prefix is tried.
std::optional<Hostverwijzing> HostVan(const QString &naam)
{
    for (const char *voorvoegsel : kFittingen) {
        if (!begint(naam, voorvoegsel)) continue;
        const QString rest = naam.mid(qsizetype(qstrlen(voorvoegsel)) + 1);
        const qsizetype streep = rest.lastIndexOf(QLatin1Char('_'));
        if (rest.isEmpty() || streep <= 0) return std::nullopt;
        bool goed = false;
        const int index = rest.mid(streep + 1).toInt(&goed);
        if (!goed) return std::nullopt;
        return Hostverwijzing{rest.left(streep), index};
    }
    return std::nullopt;
}

std::optional<QPointF> Hostpositie(const Tekencontext &c, const Element &e)
{
    const std::optional<Hostverwijzing> host = HostVan(e.Naam);
    if (!host) return std::nullopt;
    return c.bron.Hostpositie(host->naam, host->index);
}

QPointF Beslagpositie(const Tekencontext &c, const Element &e)
{
    // Truncates the model position divided by ts.k and then subtracts the page origin ox, oy.
    return {std::trunc(e.Left / c.ts.k) - c.ts.ox, std::trunc(e.Top / c.ts.k) - c.ts.oy};
}

void TekenVooraanzicht(PrintDoel &doel, const Programma &p, const Besturingsbron &bron, const Element &e,
                       Weergave weergave, const Tekenschaal &ts)
{
    // Free elements draw nothing; every drawn element starts with a transparent white fill.
    if (e.isFree()) return;
    Tekencontext c{doel, p, bron, ts};
    doel.setFillStyle(Vulstijl::Transparant);
    doel.setFillColor(Qt::white);
    const Paginavak v = VakVan(c, e);
    if (begint(e.Naam, "deur")) return TekenDeur(c, e, weergave);
    if (tekenVoorkant(c, e, weergave, v)) return;
    for (const char *f : kFittingen)
        if (begint(e.Naam, f)) return tekenFitting(c, e, weergave);
    if (e.Naam == QLatin1String("ornament")) return tekenOrnament(c, v);
    TekenConstructie(c, e);
}

Beslagmaten BeslagmatenVan(const ElementControl &b)
{
    Beslagmaten m;
    for (int i = 0; i < 4; ++i)
        m.left[i] = b.Beslagleft(i);
    m.top = b.Beslagtop();
    m.width = b.Beslagwidth();
    m.height = b.Beslagheight();
    return m;
}

Beslagmaten BladBron::Beslag(const Element &e) const
{
    const ElementControl *b = m_blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
    // When no control matches, default hardware sizes are returned.
    return b ? BeslagmatenVan(*b) : Beslagmaten{};
}

std::optional<QPointF> BladBron::Hostpositie(const QString &naam, int index) const
{
    // A host control is looked up with group 0; when none exists, the element table is used, and a
    // negative slot means the host is unknown.
    if (const ElementControl *b = m_blad.besturingen().Getbesturing(naam, index, 0))
        return QPointF(b->Left(), b->Top());
    const ElementTable &tabel = m_blad.programma().Tabel;
    const int slot = tabel.FindSlot(naam, index, false);
    if (slot < 0) return std::nullopt;
    const Element &host = tabel.Slots()[slot];
    return QPointF(host.Left, host.Top);
}

Tekenaars MaakTekenaars(const Programma &p, const Besturingsbron &bron)
{
    Tekenaars t;
    // The callbacks hold p and bron by reference, so both must outlive the Tekenaars returned.
    t.TekenVooraanzicht = [&p, &bron](PrintDoel &doel, const Element &e, Weergave w, const Tekenschaal &ts) {
        TekenVooraanzicht(doel, p, bron, e, w, ts);
    };
    t.TekenZijaanzicht = [&p, &bron](PrintDoel &doel, const Element &e, double diepte, double xg,
                                     const Tekenschaal &ts) {
        TekenZijaanzicht(doel, p, bron, e, diepte, xg, ts);
    };
    t.TekenBeslag = [&p, &bron](PrintDoel &doel, int code, const QRectF &elementvak,
                                const ElementControl &control, int i, const Tekenschaal &ts) {
        // Each hardware call builds its own context and draws with the control's hardware sizes at
        // the element box's top-left corner.
        Tekencontext c{doel, p, bron, ts};
        TekenBeslag(c, code, BeslagmatenVan(control), QSizeF(control.Width(), control.Height()), i,
                    elementvak.left(), elementvak.top());
    };
    return t;
}

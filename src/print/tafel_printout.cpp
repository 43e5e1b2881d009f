/*
 * Draws the table page from the table views' controls: LeesAanzicht collects the top, the two
 * legs, the rail and the visible drawers of one view, a Tekenschaal maps their sheet boxes to page
 * twips, and TekenAanzicht draws each part in its box. The front view's top is placed at page
 * (400, 2500). The side view goes below the front view's top and first leg. The text block starts
 * 500 below the side view. Leg shapes come from KiesPoot by wood and leg number, and drawer
 * handles are drawn only when tekenaars.TekenBeslag is set.
 */
#include "print/tafel_printout.h"
#include "elements/element_control.h"
#include "pictures/tafelpootvormen.h"
#include "sheet/bladregels.h"
#include "state/programma.h"
#include "table/maaktafel.h"
#include "table/tafelkeuzes.h"
#include <QPointF>
#include <cmath>
#include <span>

namespace
{
// 1440 twips per inch divided by 2.54 centimetres per inch; it enters the sheet-to-page divisor k.
constexpr double kTwipsPerCm = 566.9291338582677;

// s turns profile units into page twips. The top line spans the box, the outline runs inwards from
// the left edge and is mirrored from the right edge, and each ring joins the two outlines at its
// height. Example: s = 10 and box l = 100, r = 300, t = 50 put point (1, 2) at (110, 70) and (290,
// 70). An empty point list still draws the top line and the rings.
void TekenDraaiprofiel(PrintDoel &doel, const Draaiprofiel &profiel, const QRectF &vak, double u)
{
    const double s = kProfieleenheid * u;
    const double l = vak.left(), r = vak.right(), t = vak.top();
    doel.Line(l, t, r, t);
    const auto links = [&](const Punt &p) { return QPointF(l + p.x * s, t + p.y * s); };
    const auto rechts = [&](const Punt &p) { return QPointF(r - p.x * s, t + p.y * s); };
    for (size_t i = 1; i < profiel.punten.size(); ++i) {
        const QPointF a = links(profiel.punten[i - 1]), b = links(profiel.punten[i]);
        doel.Line(a.x(), a.y(), b.x(), b.y());
    }
    for (size_t i = 1; i < profiel.punten.size(); ++i) {
        const QPointF a = rechts(profiel.punten[i - 1]), b = rechts(profiel.punten[i]);
        doel.Line(a.x(), a.y(), b.x(), b.y());
    }
    for (const Punt &ring : profiel.ringen) {
        const QPointF a = links(ring), b = rechts(ring);
        doel.Line(a.x(), a.y(), b.x(), b.y());
    }
    if (profiel.punten.empty()) return;
    const QPointF a = links(profiel.punten.back()), b = rechts(profiel.punten.back());
    doel.Line(a.x(), a.y(), b.x(), b.y());
}

// breuk is the fraction of the height where the inner taper starts, and voet is the fraction of
// the width left at the foot. Example: hy = 1000 and breuk = 0.4 give b = ty + 400; wx = 200 and
// voet = 0.5 give a foot 100 wide. Index 0 keeps its straight edge on the left, and index 1
// mirrors it.
void TekenBinnenTaps(PrintDoel &doel, const Pootkeuze &poot, int index, const QRectF &vak)
{
    const double lx = vak.left(), ty = vak.top(), wx = vak.width(), hy = vak.height();
    const double b = ty + poot.breuk * hy;
    const double onder = ty + hy;
    if (index == 0) {
        doel.Line(lx, ty, lx, onder);
        doel.Line(lx, onder, lx + poot.voet * wx, onder);
        doel.Line(lx + poot.voet * wx, onder, lx + wx, b);
        doel.Line(lx + wx, b, lx + wx, ty);
    } else {
        doel.Line(lx, ty, lx, b);
        doel.Line(lx, b, lx + (1 - poot.voet) * wx, onder);
        doel.Line(lx + (1 - poot.voet) * wx, onder, lx + wx, onder);
        doel.Line(lx + wx, onder, lx + wx, ty);
    }
    doel.Line(lx, ty, lx + wx, ty);
    doel.Line(lx, b, lx + wx, b);
}

// The controls of one view and the page offsets that place them.
struct Aanzicht {
    // Pointers stay null when the view has no member of that name. The poot and regel pointers are
    // checked before use, but blad is dereferenced, which TafelpaginaBestaat guarantees for both
    // views.
    const ElementControl *blad = nullptr;
    const ElementControl *poot[2] = {nullptr, nullptr};
    const ElementControl *regel = nullptr;
    QList<const ElementControl *> lades;
    Tekenschaal ts;

    // Sheet twips divided by k, minus the view's offset. Example: Left 8000, k = 2 and ox = 100
    // give page x 3900.
    QRectF Vak(const ElementControl &c) const
    {
        return QRectF(c.Left() / ts.k - ts.ox, c.Top() / ts.k - ts.oy, c.Width() / ts.k, c.Height() / ts.k);
    }
};

// The number of drawers comes from the design. Indexes the view lacks and drawers that are hidden
// are both left out.
Aanzicht LeesAanzicht(const Tafelweergaven &w, const char *blad, const char *poot, const char *regel,
                      const char *lade, int lades)
{
    Aanzicht a;
    a.blad = w.Member(QLatin1String(blad), 0);
    a.poot[0] = w.Member(QLatin1String(poot), 0);
    a.poot[1] = w.Member(QLatin1String(poot), 1);
    a.regel = w.Member(QLatin1String(regel), 0);
    // Drawers the views did not show (no rail to hang in) have no place to print either.
    for (int i = 0; i < lades; ++i)
        if (const ElementControl *c = w.Member(QLatin1String(lade), i); c && c->Visible()) a.lades << c;
    return a;
}

// Parts are drawn unfilled. The rail is outlined only when the design has a rail width (Dikteregel
// > 0) and the view has a rail control.
void TekenAanzicht(PrintDoel &doel, const Programma &p, const Aanzicht &a, const Tekenaars &tekenaars)
{
    const Tafelgegevens &t = p.Tafel;
    doel.setFillStyle(Vulstijl::Transparant);
    TekenTafelblad(doel, t.Bladprofiel, a.Vak(*a.blad));
    const int nummer = GewonePoot(t.Tafelpoot).toInt();
    for (int i = 0; i < 2; ++i)
        if (a.poot[i])
            TekenTafelpoot(doel, p.Stijl.Houtsoort, nummer, i, a.Vak(*a.poot[i]), a.ts.u(p.Schaal));
    if (t.Dikteregel > 0 && a.regel) {
        const QRectF r = a.Vak(*a.regel);
        doel.Rectangle(r.left(), r.top(), r.right(), r.bottom());
    }
    for (const ElementControl *lade : a.lades) {
        const QRectF r = a.Vak(*lade);
        doel.setFillStyle(Vulstijl::Transparant);
        doel.Rectangle(r.left(), r.top(), r.right(), r.bottom());
        // Without a handle drawer, drawers print as bare rectangles.
        if (!tekenaars.TekenBeslag) continue;
        // The handle sits where the cabinet drawing puts it: from the drawer's position rounded
        // down to whole page twips.
        const QRectF elementvak(std::trunc(lade->Left() / a.ts.k) - a.ts.ox,
                                std::trunc(lade->Top() / a.ts.k) - a.ts.oy, r.width(), r.height());
        // The handle is filled black. The fill goes back to transparent so the next drawer's
        // rectangle is drawn hollow.
        doel.setFillColor(Qt::black);
        tekenaars.TekenBeslag(doel, t.Tafelbeslag, elementvak, *lade, 0, a.ts);
        doel.setFillStyle(Vulstijl::Transparant);
    }
}

// Falls back to the view's top when the control is absent, for example a view without a second
// leg.
double Onderkant(const Aanzicht &a, const ElementControl *c)
{
    return c ? a.Vak(*c).bottom() : a.Vak(*a.blad).bottom();
}

// Only corner codes 3, 4 and 6 produce a line; any other code yields an empty string, which
// PrintTeksten skips.
QString Bladregel(const Tafelgegevens &t, qint16 bladkleur)
{
    if (t.Bladhoeken == 3) return QStringLiteral("Blad: rechte hoeken");
    if (t.Bladhoeken == 4) return QStringLiteral("Blad: ronde hoeken");
    if (t.Bladhoeken != 6) return {};
    static const char *const glas[] = {"zwart", "blauw", "wit", "paars", "rood", "oranje", "geel"};
    // Glass colour codes 4 to 10 index the seven names; for example, 6 gives "wit". Codes outside
    // that range print no top line.
    if (bladkleur < 4 || bladkleur > 10) return {};
    return QStringLiteral("Blad: %1 glas").arg(QLatin1String(glas[bladkleur - 4]));
}

// Two columns start at the same yt: sizes at x 400 and other data at x 5000. Stored lengths are
// divided by 30 for centimetres and by 3 for millimetres. Example: Poothoogte 2100 plus Bladdikte
// 90 gives 2190 / 30 = 73 cm.
void PrintTeksten(PrintDoel &doel, const Programma &p, const Tafelweergaven &w, double yt,
                  const QStringList &prijsregels)
{
    const Tafelgegevens &t = p.Tafel;
    PrintTekstkop(doel, 400, yt, QStringLiteral("Maten tafel:"));
    QStringList maten{
        QStringLiteral("Hoogte: ") + TafelGetal((t.Poothoogte + t.Bladdikte) / 30.0) + QStringLiteral(" cm"),
        QStringLiteral("Lengte:  ") + TafelGetal(t.Tafellengte / 30.0) + QStringLiteral(" cm"),
        QStringLiteral("Breedte:  ") + TafelGetal(t.Tafelbreedte / 30.0) + QStringLiteral(" cm"),
        QStringLiteral("Dikte blad: ") + TafelGetal(t.Bladdikte / 3.0) + QStringLiteral(" mm"),
        QStringLiteral("Overstek aan kopse kant:  ") + TafelGetal(t.Overstek / 30.0) + QStringLiteral(" cm"),
        QStringLiteral("Overstek aan lange kant:  ") + TafelGetal(t.Overstek1 / 30.0) +
            QStringLiteral(" cm")};
    if (t.Dikteregel > 0)
        maten << QStringLiteral("Breedte regel: ") + TafelGetal(t.Dikteregel / 30.0) + QStringLiteral(" cm");
    for (const QString &regel : maten) {
        doel.CurrentX = 400;
        doel.Print(regel);
    }
    // Two empty lines follow the sizes. The resulting y is kept because the second column moves
    // CurrentY back to yt.
    doel.Print();
    doel.Print();
    const double eindeLinks = doel.CurrentY;

    PrintTekstkop(doel, 5000, yt, QStringLiteral("Overige gegevens:"));
    QStringList regels;
    if (p.Stijl.Houtsoort == QLatin1String("grenen"))
        regels << QStringLiteral("Gekozen houtsoort: Geloogd Grenen");
    if (p.Stijl.Houtsoort == QLatin1String("eiken"))
        regels << QStringLiteral("Gekozen houtsoort: Rustiek Eiken");
    regels << QStringLiteral("Gekozen afwerking: ") + p.Stijl.Afwerking;
    static const char *const profielen[] = {"recht", "type 1", "type 2"};
    // Profile codes outside 0 to 2 print no profile line.
    if (t.Bladprofiel >= 0 && t.Bladprofiel <= 2)
        regels << QStringLiteral("Gekozen bladprofiel: ") + QLatin1String(profielen[t.Bladprofiel]);
    if (const QString blad = Bladregel(t, w.Tafelbladkleur); !blad.isEmpty()) regels << blad;
    regels << QStringLiteral("Type poten: ") + t.Tafelpoot;
    regels << QStringLiteral("Dikte poten: ") + TafelGetal(double(t.Pootbreedte) / p.Schaal);
    regels << prijsregels;
    for (const QString &r : regels)
        PrintTekst(doel, 5000, std::nullopt, r);
    doel.Print();
    // The foot note goes below whichever column ends lower.
    PrintVoetTafel(doel, std::max(eindeLinks, doel.CurrentY));
}
} // namespace

// With 'g' and 15 significant digits, whole numbers print without decimals and fractions use a
// decimal comma. Examples: 73 becomes "73", 2.5 becomes "2,5", and 1/3 becomes
// "0,333333333333333".
QString TafelGetal(double waarde)
{
    QLocale taal = Nederlands();
    taal.setNumberOptions(QLocale::OmitGroupSeparator);
    return taal.toString(waarde, 'g', 15);
}

// For profiles 1 and 2, the points are fractions of the thickness t, mirrored at both ends. The
// top edge runs between the last points' insets. Example: type1 ends at (0.6, 0), so t = 100
// insets the top edge by 60 on each side. Profile 7 bevels both ends at 45°, making the bottom
// edge 2t shorter than the top.
void TekenTafelblad(PrintDoel &doel, int bladprofiel, const QRectF &vak)
{
    const double x = vak.left(), y = vak.top(), w = vak.width(), t = vak.height();
    static const QPointF type1[] = {{0, 1},     {0, 0.6},     {0.05, 0.35}, {0.2, 0.2},
                                    {0.3, 0.1}, {0.45, 0.05}, {0.6, 0}};
    static const QPointF type2[] = {{0, 1},      {0, 0.7},    {0.1, 0.45}, {0.2, 0.3},
                                    {0.35, 0.2}, {0.55, 0.1}, {0.75, 0.1}, {0.75, 0}};
    if (bladprofiel == 1 || bladprofiel == 2) {
        const std::span<const QPointF> profiel =
            bladprofiel == 1 ? std::span<const QPointF>(type1) : std::span<const QPointF>(type2);
        for (size_t i = 1; i < profiel.size(); ++i) {
            const QPointF a = profiel[i - 1] * t, b = profiel[i] * t;
            doel.Line(x + a.x(), y + a.y(), x + b.x(), y + b.y());
            doel.Line(x + w - a.x(), y + a.y(), x + w - b.x(), y + b.y());
        }
        const double inspring = profiel.back().x() * t;
        doel.Line(x + inspring, y, x + w - inspring, y);
        doel.Line(x, y + t, x + w, y + t);
    } else if (bladprofiel == 7) {
        doel.Line(x, y, x + t, y + t);
        doel.Line(x + w, y, x + w - t, y + t);
        doel.Line(x, y, x + w, y);
        doel.Line(x + t, y + t, x + w - t, y + t);
    } else {
        // Straight, and any profile the program does not know: the top is never left out.
        doel.Rectangle(x, y, x + w, y + t);
    }
}

// Geen draws nothing. Taps narrows symmetrically to the middle 60% of the width at the foot. Only
// BinnenTaps uses index.
void TekenTafelpoot(PrintDoel &doel, const QString &houtsoort, int nummer, int index, const QRectF &vak,
                    double u)
{
    const Pootkeuze poot = KiesPoot(houtsoort, nummer);
    const double lx = vak.left(), ty = vak.top(), wx = vak.width(), hy = vak.height();
    switch (poot.vorm) {
    case Pootvorm::Geen:
        break;
    case Pootvorm::Rechthoek:
        doel.Rectangle(lx, ty, lx + wx, ty + hy);
        break;
    case Pootvorm::Draaiprofiel:
        TekenDraaiprofiel(doel, poot.profiel, vak, u);
        break;
    case Pootvorm::Taps:
        doel.Line(lx, ty, lx + wx, ty);
        doel.Line(lx + 0.2 * wx, ty + hy, lx + 0.8 * wx, ty + hy);
        doel.Line(lx, ty, lx + 0.2 * wx, ty + hy);
        doel.Line(lx + wx, ty, lx + 0.8 * wx, ty + hy);
        break;
    case Pootvorm::BinnenTaps:
        TekenBinnenTaps(doel, poot, index, vak);
        break;
    }
}

// Both top controls must exist, because TekenTafelpagina reads their positions without a null
// check.
bool TafelpaginaBestaat(const Tafelweergaven &weergaven)
{
    return weergaven.Samengesteld() && weergaven.Member(QStringLiteral("imgTafelblad1"), 0) &&
           weergaven.Member(QStringLiteral("imgTafelblad3"), 0);
}

void TekenTafelpagina(PrintDoel &doel, const Programma &p, const Tafelweergaven &weergaven,
                      const Tafelpagina &pagina, const Tekenaars &tekenaars)
{
    if (!TafelpaginaBestaat(weergaven)) return;
    // Lines are 6 wide on a printer and 1 wide in the preview.
    doel.setDrawWidth(pagina.Printer ? 6 : 1);
    doel.setForeColor(Qt::black);
    doel.setFillStyle(Vulstijl::Transparant);
    PrintKop(doel, pagina.Kop);

    // Sheet positions are divided by k to get page twips. Example: Schaal 30 and N 20 give k = 600
    // / 566.93 ≈ 1.058.
    const double k = p.Schaal * double(pagina.N) / kTwipsPerCm;
    Aanzicht voor = LeesAanzicht(weergaven, "imgTafelblad1", "imgTafelpoot1", "imgTafelstijl1",
                                 "imgTafellade1", p.Tafel.Aantallades1);
    // The offsets make the front top's left edge land at page x 400 and its top at page y 2500.
    voor.ts = Tekenschaal{k, voor.blad->Left() / k - 400, voor.blad->Top() / k - 2500};
    TekenAanzicht(doel, p, voor, tekenaars);

    // The side view starts 500 below the front view's first leg.
    Aanzicht zij = LeesAanzicht(weergaven, "imgTafelblad3", "imgTafelpoot3", "imgTafelstijl3",
                                "imgTafellade3", p.Tafel.Aantallades2);
    // The side view starts 500 below the front view's top and first leg.
    const double bovenZij =
        2500 + voor.blad->Height() / k + (voor.poot[0] ? voor.poot[0]->Height() / k : 0) + 500;
    // Example: a top 100 page twips high and a first leg 1500 high give bovenZij = 2500 + 100 +
    // 1500 + 500 = 4600. Without a first leg, only the top's height is added.
    zij.ts = Tekenschaal{k, zij.blad->Left() / k - 400, zij.blad->Top() / k - bovenZij};
    TekenAanzicht(doel, p, zij, tekenaars);

    // The text starts 500 below the side view's second leg, or below its top when that leg is
    // missing.
    PrintTeksten(doel, p, weergaven, Onderkant(zij, zij.poot[1]) + 500, pagina.Prijsregels);
}

void PrintVoetTafel(PrintDoel &doel, double y)
{
    doel.setFontSize(8);
    // The rule lies at y + 100 and runs 100 in from both page edges; the note's text is at y +
    // 200. The 8-point font stays set afterwards.
    const double f = y + 300;
    doel.Line(100, f - 200, doel.Width() - 100, f - 200);
    PrintTekst(doel, 200, f - 100, QStringLiteral("* Geringe maatafwijkingen voorbehouden."));
}

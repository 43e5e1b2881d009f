/*
 * Builds the preview pictures of the table wizard's pages as named rectangles in page twips.
 * Verhoudingsvoorbeeld scales the top into the ratio area and, for round corners, cuts it into
 * nine pieces. Bladstrook lays out a top seen edge-on as a run and end pieces, and
 * PlaatsVoorbeeldpoot sizes a leg and cuts off a tall one. The page functions combine these with
 * the choices in Tafelkeuzes into one Wizardvoorbeeld of pictures and legs.
 */
#include "table/wizardvoorbeeld.h"
#include <cmath>

using namespace Voorbeeldmaat;

namespace
{
// Side of each square corner piece of a round top, in twips.
constexpr double kHoek = 210;

double OpPixel(double twips)
{
    // Rounds down to a multiple of 15 twips, e.g. 4297 becomes 4290.
    return std::floor(twips / 15) * 15;
}

// The chosen leg number as text; the mirrored view asks GespiegeldePoot for the picture that fits
// this wood.
QString Leg(const Tafelkeuzes &k, bool gespiegeld)
{
    const QString nummer = QString::number(k.Poot());
    return gespiegeld ? GespiegeldePoot(k.Houtsoort(), nummer) : nummer;
}

QString Regelplaatje(const Tafelkeuzes &k)
{
    // A steel leg gets the "rvshor" rail picture; any other leg gets picture 5 of the top in its
    // wood.
    return IsStalenPoot(k.Houtsoort(), QString::number(k.Poot()))
               ? QStringLiteral("rvshor")
               : Houtprefix(k.Eiken) + QStringLiteral("tafelblad5");
}

double Bladhoogte(const Tafelkeuzes &k)
{
    // Thickness × 5 twips, e.g. 18 gives a strip 90 twips high.
    return k.Dikte * 5.0;
}
} // namespace

QString Houtprefix(bool eiken)
{
    return eiken ? QStringLiteral("eiken") : QString();
}

QList<Voorbeeldplaatje> Verhoudingsvoorbeeld(double lengte, double breedte, bool rond, bool eiken)
{
    // A zero or negative size would divide by zero in the scale below.
    if (lengte <= 0 || breedte <= 0) return {};
    const QRectF &vak = Verhoudingsvlak;
    // Fit the length to the area's width first, and only if the width then overflows the area's
    // height, fit that instead; e.g. 200 × 100 in 7000 × 3000 gives s 35, then 3500 ≥ 3000 so s
    // becomes 30, the top is 6000 × 3000 and it is centred at x 4580.
    double s = vak.width() / lengte;
    if (breedte * s >= vak.height()) s = vak.height() / breedte;
    const double L = lengte * s, B = breedte * s;
    const double x = vak.left() + (vak.width() - L) / 2, y = vak.top() + (vak.height() - B) / 2;
    const QString prefix = Houtprefix(eiken) + QStringLiteral("tafelblad");
    // The square top uses only the centre picture, number 5, stretched over the whole rectangle.
    if (!rond) return {{prefix + QStringLiteral("5"), QRectF(x, y, L, B)}};
    // The middle column starts after the left corner and the right column is snapped down to the
    // 15-twip grid, so the middle widths are L and B less two corners.
    const double kolommen[] = {x, x + kHoek, OpPixel(x + L - kHoek)};
    const double breedtes[] = {kHoek, L - 2 * kHoek, kHoek};
    const double rijen[] = {y, y + kHoek, OpPixel(y + B - kHoek)};
    const double hoogtes[] = {kHoek, B - 2 * kHoek, kHoek};
    QList<Voorbeeldplaatje> stukken;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            stukken.append(
                {prefix + QString::number(r * 3 + c + 1),
                 QRectF(kolommen[c], rijen[r], std::max(0.0, breedtes[c]), std::max(0.0, hoogtes[r]))});
    return stukken;
}

QList<Voorbeeldplaatje> Bladstrook(const QRectF &vak, int profiel, bool eiken, bool linkereind)
{
    const QString kop = Houtprefix(eiken) + QStringLiteral("tafelbladkop");
    // Profile 0 adds no digit, so only the end pieces change with the profile, e.g. profile 2
    // gives "…kop21" and "…kop23", while the run stays "…kop2".
    const QString cijfer = profiel > 0 ? QString::number(profiel) : QString();
    const double eind = 1.5 * vak.height();
    QList<Voorbeeldplaatje> stukken;
    const double runLinks = linkereind ? vak.left() + eind : vak.left();
    stukken.append(
        {kop + QStringLiteral("2"),
         QRectF(runLinks, vak.top(), std::max(0.0, vak.right() - eind - runLinks + 30), vak.height())});
    if (linkereind)
        stukken.append(
            {kop + cijfer + QStringLiteral("1"), QRectF(vak.left(), vak.top(), eind, vak.height())});
    stukken.append(
        {kop + cijfer + QStringLiteral("3"), QRectF(vak.right() - eind, vak.top(), eind, vak.height())});
    return stukken;
}

Voorbeeldpoot PlaatsVoorbeeldpoot(const Tafelpootmaat &poot, const QString &soort, double rechts, double top)
{
    Voorbeeldpoot v;
    v.soort = soort;
    // Picture pixels × 50 / 30, e.g. a picture 60 wide gives 100 twips.
    const double breedte = poot.Breedte * Schaal / 30, hoogte = poot.Hoogte * Schaal / 30;
    v.pootHoogte = hoogte;
    v.detail = hoogte > MaxPoothoogte ? 1 : 0;
    v.rect = QRectF(rechts - breedte, top, breedte, std::min(hoogte, MaxPoothoogte));
    return v;
}

Wizardvoorbeeld Diktevoorbeeld(const Tafelkeuzes &k)
{
    Wizardvoorbeeld v;
    const auto strook = [&](double dikte, double top) {
        // This page draws 15 twips per unit of thickness, so the 18 reference strip is 270 twips
        // high.
        const double hoogte = dikte * 15;
        v.platen += Bladstrook(QRectF(DikteRechts - DikteLengte, top, DikteLengte, hoogte), k.Profiel,
                               k.Eiken, false);
    };
    strook(18, Dikte18Top);
    strook(k.Dikte, GekozenTop);
    return v;
}

Wizardvoorbeeld Overstekvoorbeeld(const Tafelkeuzes &k)
{
    Wizardvoorbeeld v;
    // The strip ends on the line OverstekOnder and the legs and rail hang from that line.
    const double h = Bladhoogte(k), top = OverstekOnder - h;
    const double regel = k.Waarde(Tafelveld::Regel) * Schaal;
    // The strip runs from links past the leg's right edge by the overhang, and the rail fills from
    // links to the leg's left edge.
    const auto kant = [&](double links, double rechts, double overstek) {
        v.platen +=
            Bladstrook(QRectF(links, top, rechts - links + overstek * Schaal, h), k.Profiel, k.Eiken, false);
        const Voorbeeldpoot poot = PlaatsVoorbeeldpoot(k.GekozenPoot(), Leg(k, true), rechts, OverstekOnder);
        v.platen.append({Regelplaatje(k), QRectF(links, OverstekOnder, poot.rect.left() - links, regel)});
        v.poten.append(poot);
    };
    kant(KopLinks, KopRechts, k.Waarde(Tafelveld::OverstekKop));
    kant(LangLinks, LangRechts, k.Waarde(Tafelveld::OverstekLang));
    return v;
}

Wizardvoorbeeld Regelvoorbeeld(const Tafelkeuzes &k)
{
    Wizardvoorbeeld v;
    const double h = Bladhoogte(k), o = k.Waarde(Tafelveld::OverstekKop);
    // The strip starts one overhang left of the table and its width adds 2 × 50 per unit, so the
    // overhang shows equally at both ends.
    v.platen += Bladstrook(QRectF(RegelLinks - o * Schaal, RegelOnder - h, RegelBreedte + o * 100, h),
                           k.Profiel, k.Eiken, true);
    const Tafelpootmaat &maat = k.GekozenPoot();
    const double breedte = maat.Breedte * Schaal / 30;
    // The left leg is placed by its right edge at RegelLinks plus its width, so its left edge
    // lands on RegelLinks; the right leg, mirrored, ends at the table's right edge.
    v.poten.append(PlaatsVoorbeeldpoot(maat, Leg(k, false), RegelLinks + breedte, RegelOnder));
    v.poten.append(PlaatsVoorbeeldpoot(maat, Leg(k, true), RegelLinks + RegelBreedte, RegelOnder));
    // The rail spans exactly the gap between the two legs' inner edges.
    v.platen.append({Regelplaatje(k), QRectF(RegelLinks + breedte, RegelOnder, RegelBreedte - 2 * breedte,
                                             k.Waarde(Tafelveld::Regel) * Schaal)});
    return v;
}

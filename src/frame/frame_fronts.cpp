#include "frame/frame_fronts.h"
#include "frame/framematen.h"
#include "model/element_table.h"
#include "model/text_match.h"
#include "sheet/bladregels.h"
#include "style/design_style.h"
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace
{
using Sleutel = ElementTable::Sleutel;
using Richting = ElementTable::Richting;

// What lies within this distance of the group's bottom or right edge is meant to stand on it.
constexpr int kVangafstand = 150;
// How far above a raised front the push-up still finds the fronts that stood on it.
constexpr int kDuwafstand = 162;

void SorteerOpOnderkant(ElementTable &t)
{
    t.SortElements(Sleutel::TopPlusHoogte, Sleutel::Left, Richting::Aflopend);
}

// m lies within l's width or covers one of l's side edges.
bool OverlaptVoorPakken(const Element &m, const Element &l)
{
    const bool binnen = m.Left >= l.Left && Rechterkant(m) <= Rechterkant(l);
    const bool links = m.Left < l.Left && l.Left < Rechterkant(m);
    const bool rechts = m.Left < Rechterkant(l) && Rechterkant(l) < Rechterkant(m);
    return binnen || links || rechts;
}

void PakVerticaal(QList<Element> &rijen, int i, int groep, const Framematen &m, int maxy)
{
    Element &l = rijen[i];
    const int onder = Onderkant(l);
    bool ietsOnder = false;
    int hoogsteTop = 0;
    bool gevonden = false;
    for (int j = 0; j < rijen.size(); ++j) {
        const Element &o = rijen[j];
        if (j == i || !IsVoorkantVan(o, groep)) continue;
        if (o.Top + m.RF >= onder) ietsOnder = true;
        if (OverlaptVoorPakken(o, l) && o.Top + m.RF > onder) {
            hoogsteTop = gevonden ? std::min(hoogsteTop, int(o.Top)) : int(o.Top);
            gevonden = true;
        }
    }
    if (!ietsOnder) {
        l.Top = Bewaarbaar(maxy - l.Hoogte);
        l.BovenVrij = 1;
    } else if (gevonden) {
        l.Top = Bewaarbaar(hoogsteTop - l.Hoogte);
        l.BovenVrij = 1;
    }
}

void PakHorizontaal(QList<Element> &rijen, int i, int groep, const Framematen &m, int maxx)
{
    Element &l = rijen[i];
    bool ietsNaast = false;
    const Element *buur = nullptr;
    for (int j = 0; j < rijen.size(); ++j) {
        const Element &o = rijen[j];
        if (j == i || !IsVoorkantVan(o, groep)) continue;
        if (o.Left < Rechterkant(l) - m.SF || Rechterkant(o) <= Rechterkant(l) + m.SF) continue;
        if (Onderkant(o) > l.Top) ietsNaast = true;
        // The neighbour to stand against is the leftmost one that reaches l's height.
        if (o.Top < Onderkant(l) && (!buur || o.Left + m.SF < buur->Left)) buur = &o;
    }
    if (!ietsNaast)
        l.Left = Bewaarbaar(maxx - l.Breedte);
    else if (buur)
        l.Left = Bewaarbaar(buur->Left - l.Breedte - m.SF);
    l.ZijVrij = 1;
}

// P of the rail: the front l stands on (or another group's front just under it), the first in the
// given order.
const Element *Draagvlak(const QList<Element> &rijen, const std::vector<int> &volgorde, const Element &l,
                         int groep, const Framematen &m)
{
    for (const int i : volgorde) {
        const Element &o = rijen[i];
        if (o.isFree() || !IsVoorkant(o.Onderdeel) || Zelfde(o, l)) continue;
        const bool links = o.Left < l.Left && l.Left < Rechterkant(o);
        const bool rechts = o.Left < Rechterkant(l) && Rechterkant(l) < Rechterkant(o);
        const bool gelijk = o.Left == l.Left && Rechterkant(o) == Rechterkant(l);
        if (!links && !rechts && !gelijk) continue;
        const int grens = o.Groep == groep ? Onderkant(l) : Onderkant(l) + m.RF;
        if (o.Top <= grens) return &o;
    }
    return nullptr;
}

int Regelhoogte(const Element &l, const Element *draagvlak, const Framematen &m, const Ontwerpstijl &stijl,
                int groep)
{
    if (!draagvlak || 2 * std::abs(draagvlak->Top - Onderkant(l)) > m.RF) return 0;
    if (draagvlak->Breedte != l.Breedte || draagvlak->Naam != l.Naam)
        return BeginsWith(l.Naam, QStringLiteral("verbinding")) ? 0 : m.RF;
    // Equal drawers of a modern cabinet without drawer room sit directly on each other.
    const bool dichteLades = BeginsWith(l.Naam, QStringLiteral("lade")) &&
                             stijl.Groep(groep).Ruimtelades == 0 && stijl.Stijl == QLatin1String("modern");
    return dichteLades ? 0 : m.RF;
}

bool DoetMee(const Element &e, int groep)
{
    return !e.isFree() && e.Groep == groep && (IsVoorkant(e.Onderdeel) || IsConstructie(e.Onderdeel));
}

bool EenBinnenAnder(const Element &a, const Element &b)
{
    const bool aInB = a.Left >= b.Left && Rechterkant(a) <= Rechterkant(b);
    const bool bInA = b.Left >= a.Left && Rechterkant(b) <= Rechterkant(a);
    return aInB || bInA;
}

// Lifts what stood on a front that rose by g, and what stood on that, until nothing moves.
void DuwOmhoog(QList<Element> &rijen, int groep, int g)
{
    // Two fronts left overlapping could lift each other for ever; no cabinet needs this many rounds.
    constexpr int kMaxRondes = 1000;
    // Only the group's own parts take part; looking at those alone keeps a large design fast.
    QList<int> mee;
    for (int i = 0; i < rijen.size(); ++i)
        if (DoetMee(rijen[i], groep)) mee.append(i);
    int rondes = 0;
    for (bool bewogen = true; bewogen && rondes < kMaxRondes; ++rondes) {
        bewogen = false;
        for (const int i : mee) {
            for (const int j : mee) {
                Element &o = rijen[j];
                if (j == i || o.BovenVrij) continue;
                const int basis = rijen[i].Top + g;
                if (Onderkant(o) < basis || Onderkant(o) > basis + kDuwafstand) continue;
                if (!EenBinnenAnder(o, rijen[i])) continue;
                o.Top = Bewaarbaar(o.Top - g);
                bewogen = true;
            }
        }
    }
}
} // namespace

bool LijnVoorkantenUit(ElementTable &t, const Ontwerpstijl &stijl, int groep)
{
    using O = ElementTable::Omvang;
    const int maxx = t.ExtentElements(O::MaxX, groep, true, false, false);
    const int maxy = t.ExtentElements(O::MaxY, groep, true, false, false);
    if (maxy == 0) return false;
    const Framematen m = Framematen::Van(stijl.Groep(groep));

    for (Element &e : t.Slots()) {
        if (!IsVoorkantVan(e, groep)) continue;
        if (Onderkant(e) + kVangafstand >= maxy) e.Top = Bewaarbaar(maxy - e.Hoogte);
        if (Rechterkant(e) + kVangafstand >= maxx) e.Left = Bewaarbaar(maxx - e.Breedte);
    }

    for (Element &e : t.Slots())
        e.ZijVrij = e.BovenVrij = 0;
    SorteerOpOnderkant(t);
    QList<Element> &rijen = t.Slots();
    for (int i = 0; i < rijen.size(); ++i) {
        if (!IsVoorkantVan(rijen[i], groep)) continue;
        if (!rijen[i].BovenVrij) PakVerticaal(rijen, i, groep, m, maxy);
        if (!rijen[i].ZijVrij) PakHorizontaal(rijen, i, groep, m, maxx);
    }
    return true;
}

void ZetRegels(ElementTable &t, const Ontwerpstijl &stijl, int groep)
{
    const Framematen m = Framematen::Van(stijl.Groep(groep));
    SorteerOpOnderkant(t);
    // A group with a single front has nothing to stand on.
    int inGroep = 0;
    for (const Element &e : t.Slots())
        if (IsVoorkantVan(e, groep)) ++inGroep;
    for (int i = 0; i < t.Slots().size(); ++i) {
        const Element l = t.Slots()[i];
        if (!IsVoorkantVan(l, groep) || l.BovenVrij) continue;

        // Look for P in the order by top, then sort by bottom again; the records move once.
        const std::vector<int> opTop = t.Volgorde(Sleutel::Top, Richting::Aflopend);
        const Element *gevonden = inGroep < 2 ? nullptr : Draagvlak(t.Slots(), opTop, l, groep, m);
        const std::optional<Element> draagvlak = gevonden ? std::optional<Element>(*gevonden) : std::nullopt;
        t.ZetVolgorde(t.Volgorde(Sleutel::TopPlusHoogte, Sleutel::Left, Richting::Aflopend, opTop));
        const int g = Regelhoogte(l, draagvlak ? &*draagvlak : nullptr, m, stijl, groep);

        Element &rij = *std::find_if(t.Slots().begin(), t.Slots().end(),
                                     [&](const Element &e) { return !e.isFree() && Zelfde(e, l); });
        rij.Top = Bewaarbaar(rij.Top - g);
        rij.BovenVrij = 1;
        if (g > 0) {
            DuwOmhoog(t.Slots(), groep, g);
            // Everything may have moved: begin again with the lowest front.
            SorteerOpOnderkant(t);
            i = -1;
        }
    }
}

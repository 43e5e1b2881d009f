/*
 * Builds a group's carcass, crown and top as Deel values measured from the fronts' outline v and
 * the group's frame measures, and hands each one to maak. KastEnBlad makes the carcass first, then
 * the crown (a moulding and two ornaments) when the group's Tijdloos is "1", then the top through
 * MaakBlad. Every step stops at the first false from maak, so the parts after it are not made.
 * MaakBlad can write a default top height back into the group style.
 */
#include "frame/frame_kast.h"
#include "frame/framematen.h"
#include "model/kind_ranges.h"
#include "style/design_style.h"

namespace
{

// Head room of a raised crown above the fronts.
constexpr int kKapruimte = 435;
// A moulding reaches this far past the carcass at a side with overhang.
constexpr int kLijstOversteek = 45;
constexpr int kLijsthoogte = 54;
constexpr int kOrnamentBreedte = 126;
constexpr int kOrnamentHoogte = 315;

struct Bladsoort {
    const char *code;
    int soort;
};
// Each glass top has its own fixed soort, and Standaardhoogte gives every one of them 45.
const Bladsoort kGlasbladen[] = {{"zwartglas", 4}, {"blauwglas", 5},  {"witglas", 6},  {"paarsglas", 7},
                                 {"roodglas", 8},  {"oranjeglas", 9}, {"geelglas", 10}};
// Each moulding top's soort is a base value plus Zijsoort's 0 to 3, so koplijst covers 0 to 3,
// kopschuin 4 to 7 and kopplint 8 to 11.
const Bladsoort kKoplijsten[] = {{"koplijst", 0}, {"kopschuin", 4}, {"kopplint", 8}};

int Standaardhoogte(const QString &code)
{
    if (code == QLatin1String("kopplint")) return 330;
    if (code == QLatin1String("koplijst")) return 165;
    for (const Bladsoort &g : kGlasbladen)
        if (code == QLatin1String(g.code)) return 45;
    // Every other code with a top, among them rechtblad, profiel and kopschuin, defaults to 84.
    return 84;
}

// 0 both sides overhang, 3 neither, else the one side that does (profile: 4 left, 5 right;
// mouldings: 1 left, 2 right).
int Zijsoort(bool links, bool rechts, int alleenLinks, int alleenRechts)
{
    if (links && rechts) return 0;
    if (!links && !rechts) return 3;
    // Example: a kopschuin with overhang on the left only gives 4 + 1 = 5.
    return links ? alleenLinks : alleenRechts;
}

bool MaakKroon(const Deelmaker &maak, int groep, const Voorkantmaten &v, const Framematen &m,
               const Groepsstijl &s)
{
    // Only whether a side overhangs counts here; the moulding then reaches a fixed 45 past the
    // carcass on that side.
    const int links = s.Overstekzijkantlinks != 0 ? kLijstOversteek : 0;
    const int rechts = s.Overstekzijkantrechts != 0 ? kLijstOversteek : 0;
    // Example with O 1000, M 3000, ZL and ZR 60, left overhang only: left is 1000 - 60 - 45 = 895
    // and width is 2000 + 120 + 45 = 2165.
    const Deel lijst{.naam = QStringLiteral("sierlijst"),
                     .index = groep - 1,
                     .onderdeel = Soortnummer::Sierlijst,
                     .groep = groep,
                     .left = v.O - m.ZL - links,
                     .top = v.P - 63,
                     .breedte = (v.M - v.O) + m.ZL + m.ZR + links + rechts,
                     .hoogte = kLijsthoogte,
                     .diepte = v.D + kLijstOversteek,
                     .laag = Deel::Laag::Voor};
    if (!maak(lijst)) return false;
    // Each ornament sits 18 inside a carcass side. The left one starts 18 in from the carcass's
    // left edge, and the right one ends 18 in from its right edge.
    const int lefts[] = {v.O - m.ZL + 18, v.M + m.ZR - 18 - kOrnamentBreedte};
    for (int zijde = 0; zijde < 2; ++zijde) {
        // Two indices per group keep every ornament apart: group 1 uses 0 and 1, group 2 uses 2
        // and 3.
        const Deel ornament{.naam = QStringLiteral("ornament"),
                            .index = 2 * (groep - 1) + zijde,
                            .onderdeel = Soortnummer::Ornament,
                            .groep = groep,
                            .left = lefts[zijde],
                            .top = v.P - 396,
                            .breedte = kOrnamentBreedte,
                            .hoogte = kOrnamentHoogte,
                            .diepte = 0,
                            .laag = Deel::Laag::Voor};
        if (!maak(ornament)) return false;
    }
    return true;
}

// lijstIndex is the control a strip instead of a top takes.
bool MaakBlad(const Deelmaker &maak, const QString &afwerking, int groep, int lijstIndex,
              const Voorkantmaten &v, const Framematen &m, Groepsstijl &s, int Y)
{
    const QString &code = s.Blad;
    const int ovl = Twips(s.Overstekzijkantlinks), ovr = Twips(s.Overstekzijkantrechts);
    const bool links = s.Overstekzijkantlinks != 0, rechts = s.Overstekzijkantrechts != 0;
    const int binnen = (v.M - v.O) + m.ZL + m.ZR;

    if (code == QLatin1String("sierlijst") || code == QLatin1String("inkeping")) {
        // A strip instead of a top: standing out round the carcass, or set into it.
        const bool inkeping = code == QLatin1String("inkeping");
        // An outstanding strip is 54 wider on each side (+108) and 45 deeper. A set-in strip is 24
        // narrower on each side (-48) and 24 shallower.
        return maak(Deel{.naam = QStringLiteral("sierlijst"),
                         .index = lijstIndex,
                         .onderdeel = Soortnummer::Sierlijst,
                         .groep = groep,
                         .left = inkeping ? v.O + 24 - m.ZL : v.O - 54 - m.ZL,
                         .top = v.P - kLijsthoogte - Y,
                         .breedte = inkeping ? binnen - 48 : binnen + 108,
                         .hoogte = kLijsthoogte,
                         .diepte = inkeping ? v.D - 24 : v.D + kLijstOversteek});
    }

    // A soort of -1 means no top. The checks below go through every list, and a code matches at
    // most one entry.
    int soort = -1;
    bool lijst = false;
    int extraTop = 0;
    if (code == QLatin1String("rechtblad")) soort = 0;
    if (code == QLatin1String("profiel")) {
        soort = Zijsoort(links, rechts, 4, 5);
        // A profile top over a Bovenstuk front sits 30 lower.
        if (v.bovenstuk) extraTop = -30;
    }
    for (const Bladsoort &g : kGlasbladen)
        if (code == QLatin1String(g.code)) soort = g.soort;
    for (const Bladsoort &k : kKoplijsten)
        if (code == QLatin1String(k.code)) {
            soort = k.soort + Zijsoort(links, rechts, 1, 2);
            lijst = true;
            if (code == QLatin1String("kopschuin")) extraTop = 21;
        }
    // "geenblad" and codes without a top of their own.
    if (soort < 0) return true;

    // A zero height is replaced by the default and written back into the group style, so later
    // builds see the same value.
    if (s.Hoogteblad == 0) s.Hoogteblad = qint16(Standaardhoogte(code));
    const int T = s.Hoogteblad;
    // The top's bottom edge lies Y above the fronts' top. Example: P 1000, Y 60 and T 84 give a
    // top at 856 that ends at 940.
    return maak(Deel{.naam = QStringLiteral("kop_") + afwerking,
                     .index = groep - 1,
                     .onderdeel = Soortnummer::Kop,
                     .soort = soort,
                     .groep = groep,
                     .left = v.O - ovl - m.ZL,
                     .top = v.P + extraTop - T - Y,
                     .breedte = binnen + ovl + ovr,
                     .hoogte = T,
                     .diepte = lijst ? v.D + T : v.D + Twips(s.Overstekvoorkant + s.Overstekachterkant),
                     .laag = lijst ? Deel::Laag::Voor : Deel::Laag::Gelaten});
}
} // namespace

bool KastEnBlad(Ontwerpstijl &stijl, int groep, const Voorkantmaten &v, const Deelmaker &maak)
{
    Groepsstijl &s = stijl.Groep(groep);
    const Framematen m = Framematen::Van(s);
    // Only the exact text "1" turns the crown on.
    const bool kroon = s.Tijdloos == QLatin1String("1");

    Deel kast{.naam = QStringLiteral("achterkant"),
              .index = groep - 1,
              .onderdeel = Soortnummer::Achterkant,
              .groep = groep,
              .left = v.O - m.ZL,
              .top = v.P - m.BR,
              .breedte = (v.M - v.O) + m.ZL + m.ZR,
              .hoogte = (v.N - v.P) + m.BR + m.OR,
              .diepte = v.D,
              .laag = Deel::Laag::Achter,
              .kroon = kroon};
    // At a Bovenstuk the carcass starts 30 above the fronts and stops at their bottom, leaving out
    // both rails.
    if (v.bovenstuk) {
        kast.top = v.P - 30;
        kast.hoogte = (v.N - v.P) + 30;
    }
    // The crown case comes after the Bovenstuk case and overrides it.
    if (kroon) {
        kast.top = v.P - kKapruimte;
        kast.hoogte = (v.N - v.P) + m.OR + kKapruimte;
    }
    if (!maak(kast)) return false;
    if (kroon && !MaakKroon(maak, groep, v, m, s)) return false;
    // Under a crown the strip of the crown holds index group - 1; a strip as top then takes one after
    // every group's, so both keep a control and a record of their own.
    const int lijstIndex = kroon ? stijl.AantalGroepen + groep - 1 : groep - 1;
    // Y is the crown's head room under a crown and the top rail otherwise, so without a Bovenstuk
    // the top rests on the carcass's upper edge.
    return MaakBlad(maak, stijl.Afwerking, groep, lijstIndex, v, m, s, kroon ? kKapruimte : m.BR);
}

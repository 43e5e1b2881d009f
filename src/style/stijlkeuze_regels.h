#pragma once
// The rules the style choice's lists and size rows share: the top captions, the limits and steps of
// the rows, and how the overhangs follow a change of top.
#include "core/centimeters.h"
#include "style/stijlkeuze.h"
#include "style/style_catalogue.h"
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Stijlregels
{
inline QString S(const char *tekst)
{
    return QString::fromUtf8(tekst);
}

inline const QString kKaplijst = S("Kaplijst");
inline const QString kPlintlijst = S("Plintlijst");
inline const QString kSierlijst = S("Sierlijst");
inline const QString kStrook = S("Terugvallende strook");
inline const QString kSchuin = S("Blad met schuine hoek");
inline const QString kStrak = S("Blad strak");
inline const QString kProfiel = S("Blad met profilering");
inline const QString kGeenBlad = S("Geen blad");
inline const QString kTerugvallend = QStringLiteral("invallendeplint");
inline const QString kHogeplint = QStringLiteral("hogeplint");
inline const QString kGeenOnderstel = QStringLiteral("geenplint");

inline bool Gelijk(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}
inline bool Boven(double v, double grens)
{
    return v > grens + 1e-9;
}
inline bool Onder(double v, double grens)
{
    return v < grens - 1e-9;
}

// A top whose thickness shows at the edge: its overhang starts at the thickness.
inline bool IsVlakBlad(const QString &blad)
{
    return blad == kStrak || blad == kProfiel || blad == kSchuin;
}

// A step within limits: "+" acts while the value is below the upper limit, "-" while it is above the
// lower one, and neither goes past its limit.
inline QString Begrensd(double v, double stap, int richting, double onder, double boven)
{
    if (richting > 0 && Onder(v, boven)) return CmTekst(std::min(v + stap, boven));
    if (richting < 0 && Boven(v, onder)) return CmTekst(std::max(v - stap, onder));
    return {};
}

struct Stapregel {
    double stap;
    double onder;
    double boven;
};

inline std::optional<Stapregel> VasteStap(Maatveld veld)
{
    switch (veld) {
    case Maatveld::Breedtestijlfront:
    case Maatveld::Hoogteregelfront:
    case Maatveld::Breedtestijlzijkantlinks:
    case Maatveld::Breedtestijlzijkantrechts:
    case Maatveld::Hoogtebovenregel:
    case Maatveld::Hoogteonderregel:
        return Stapregel{0.5, 0, 30};
    case Maatveld::Breedtestijldeur:
    case Maatveld::Hoogteregeldeur:
        return Stapregel{0.1, 3, 10};
    case Maatveld::Onderstelhoogte:
        return Stapregel{0.5, 1.8, 50};
    case Maatveld::Pootbreedte:
        return Stapregel{0.5, 3.5, 50};
    case Maatveld::InvallenZijkant:
    case Maatveld::InvallenVoorkant:
        return Stapregel{0.5, -20, 20};
    default:
        return std::nullopt;
    }
}

// The steps of a row that may be typed into, for the top's thickness by top.
inline std::optional<Stapregel> Typgrenzen(Maatveld veld, const QString &blad)
{
    if (veld != Maatveld::Bladdikte) return VasteStap(veld);
    if (IsVlakBlad(blad)) return Stapregel{0.1, 1.8, 10};
    if (blad == kKaplijst) return Stapregel{0.5, 3, 9};
    if (blad == kPlintlijst) return Stapregel{0.1, 1.8, 15};
    return std::nullopt;
}

inline bool IsDeurmaat(Maatveld veld)
{
    return veld == Maatveld::Breedtestijldeur || veld == Maatveld::Hoogteregeldeur;
}

inline bool IsOverstek(Maatveld veld)
{
    return veld == Maatveld::OverstekLinks || veld == Maatveld::OverstekRechts ||
           veld == Maatveld::OverstekVoor || veld == Maatveld::OverstekAchter;
}

inline QString Nul()
{
    return QStringLiteral("0");
}

// The overhangs after a change of top or thickness: each top has its own edge, so the overhangs
// start again from what suits it.
inline void PasOverstekkenAan(Stijlwaarden &w, const QString &oudBlad)
{
    const QString &blad = w.Blad;
    const QString t = CmTekst(Cm(w.Bladdikte).value_or(0));
    const auto nietNul = [](const QString &tekst) { return !Gelijk(Cm(tekst).value_or(0), 0); };
    const auto zijkanten = [&](const QString &waarde) {
        if (nietNul(w.OverstekLinks)) w.OverstekLinks = waarde;
        if (nietNul(w.OverstekRechts)) w.OverstekRechts = waarde;
    };
    const auto alsNietNul = [&](QString &overstek, const QString &waarde) {
        if (nietNul(overstek)) overstek = waarde;
    };
    const bool oudBijzonder = oudBlad == kKaplijst || oudBlad == kPlintlijst || oudBlad == kSierlijst ||
                              oudBlad == kSchuin || oudBlad == kStrook || IsGlasbladCaption(oudBlad);

    if (blad == kKaplijst) {
        zijkanten(t);
        w.OverstekVoor = t;
        w.OverstekAchter = Nul();
    } else if (blad == kPlintlijst) {
        zijkanten(S("1,8"));
        w.OverstekVoor = S("1,8");
        w.OverstekAchter = Nul();
    } else if (blad == kSierlijst) {
        zijkanten(S("1,8"));
        alsNietNul(w.OverstekVoor, S("1,8"));
        alsNietNul(w.OverstekAchter, S("1,8"));
    } else if (blad == kStrook) {
        zijkanten(S("-1,0"));
        alsNietNul(w.OverstekVoor, S("-1,0"));
        alsNietNul(w.OverstekAchter, S("-1,0"));
    } else if (blad == kSchuin) {
        zijkanten(t);
        alsNietNul(w.OverstekVoor, t);
        alsNietNul(w.OverstekAchter, t);
    } else if (IsGlasbladCaption(blad)) {
        w.OverstekLinks = Nul();
        w.OverstekRechts = Nul();
    } else if (oudBijzonder) {
        zijkanten(S("2,5"));
        alsNietNul(w.OverstekVoor, S("2,5"));
        w.OverstekAchter = Nul();
    }
}
} // namespace Stijlregels

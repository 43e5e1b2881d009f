#include "style/stijlkeuze.h"
#include "core/centimeters.h"
#include "style/style_catalogue.h"
#include "style/style_rules.h"
#include <algorithm>
#include <cmath>

namespace
{
QString S(const char *tekst)
{
    return QString::fromUtf8(tekst);
}

const QString kKaplijst = S("Kaplijst");
const QString kPlintlijst = S("Plintlijst");
const QString kSierlijst = S("Sierlijst");
const QString kStrook = S("Terugvallende strook");
const QString kSchuin = S("Blad met schuine hoek");
const QString kStrak = S("Blad strak");
const QString kProfiel = S("Blad met profilering");
const QString kGeenBlad = S("Geen blad");
const QString kTerugvallend = QStringLiteral("invallendeplint");
const QString kHogeplint = QStringLiteral("hogeplint");
const QString kGeenOnderstel = QStringLiteral("geenplint");

bool Gelijk(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}
bool Boven(double v, double grens)
{
    return v > grens + 1e-9;
}
bool Onder(double v, double grens)
{
    return v < grens - 1e-9;
}

// A top whose thickness shows at the edge: its overhang starts at the thickness.
bool IsVlakBlad(const QString &blad)
{
    return blad == kStrak || blad == kProfiel || blad == kSchuin;
}

// A step within limits: "+" acts while the value is below the upper limit, "-" while it is above the
// lower one, and neither goes past its limit.
QString Begrensd(double v, double stap, int richting, double onder, double boven)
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

std::optional<Stapregel> VasteStap(Maatveld veld)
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
std::optional<Stapregel> Typgrenzen(Maatveld veld, const QString &blad)
{
    if (veld != Maatveld::Bladdikte) return VasteStap(veld);
    if (IsVlakBlad(blad)) return Stapregel{0.1, 1.8, 10};
    if (blad == kKaplijst) return Stapregel{0.5, 3, 9};
    if (blad == kPlintlijst) return Stapregel{0.1, 1.8, 15};
    return std::nullopt;
}

bool IsDeurmaat(Maatveld veld)
{
    return veld == Maatveld::Breedtestijldeur || veld == Maatveld::Hoogteregeldeur;
}

bool IsOverstek(Maatveld veld)
{
    return veld == Maatveld::OverstekLinks || veld == Maatveld::OverstekRechts ||
           veld == Maatveld::OverstekVoor || veld == Maatveld::OverstekAchter;
}

QString Nul()
{
    return QStringLiteral("0");
}

// The overhangs after a change of top or thickness: each top has its own edge, so the overhangs
// start again from what suits it.
void PasOverstekkenAan(Stijlwaarden &w, const QString &oudBlad)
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
} // namespace

std::optional<double> Cm(const QString &tekst)
{
    if (tekst.trimmed().isEmpty()) return 0.0;
    double v = 0;
    if (!CmWaarde(tekst, v)) return std::nullopt;
    return v;
}

Stijlkeuze::Stijlkeuze()
{
    m_nu.Houtsoort = Houtsoorten().first().Caption;
    m_nu.Deurprofiel = Deurprofielen().first().Caption;
    m_nu.Blad = Bladdialoogvolgorde().first();
    m_nu.Onderstel = Onderstellen().value(OnderstelPositie(QStringLiteral("blokpoten"))).Caption;
    m_nu.Beslag = S("Bronzen Knop");
    m_nu.Scharnier = Scharnieren().first().Caption;
    // The finish list always belongs to the wood it shows.
    m_nu.Afwerkingpositie = 0;
    m_nu.Afwerking = Afwerkingen().value(0);
    m_begin = m_nu;
}

Stijlkeuze Stijlkeuze::VanOntwerp(const Ontwerpstijl &stijl, const QList<Element> &elementen,
                                  bool frameGebouwd, int stap)
{
    Stijlkeuze k;
    Stijlwaarden &w = k.m_nu;
    const Groepsstijl &g = stijl.Groep(stijl.HuidigeGroep);
    // An unknown code keeps its own text: the list shows no entry and applying leaves the code alone.
    const auto caption = [](const QString &bekend, const QString &code) {
        return bekend.isEmpty() ? code : bekend;
    };

    if (frameGebouwd) {
        if (HoutsoortPositie(stijl.Houtsoort) >= 0) w.Houtsoort = HoutsoortCaption(stijl.Houtsoort);
        const QStringList afwerkingen = k.Afwerkingen();
        int positie = int(afwerkingen.indexOf(stijl.Kleurnaam));
        if (positie < 0)
            positie = stijl.Kleurindex >= 0 && stijl.Kleurindex < afwerkingen.size() ? stijl.Kleurindex : 0;
        w.Afwerkingpositie = positie;
        w.Afwerking = afwerkingen.value(positie);
        if (!g.Deurprofiel.isEmpty())
            w.Deurprofiel = caption(DeurprofielCaption(g.Deurprofiel), g.Deurprofiel);
        if (!g.Blad.isEmpty()) w.Blad = caption(BladCaption(g.Blad), g.Blad);
        if (!g.Onderstel.isEmpty()) w.Onderstel = caption(OnderstelCaption(g.Onderstel), g.Onderstel);
        w.Tijdloos = g.Tijdloos == QLatin1String("1");
        w.Beslag = Beslagen().value(HuidigBeslag(elementen)).Caption;
        w.Scharnier = Scharnieren().value(HuidigScharnier(elementen)).Caption;
    }

    w.OverstekLinks = CmTekst(g.Overstekzijkantlinks);
    w.OverstekRechts = CmTekst(g.Overstekzijkantrechts);
    w.OverstekVoor = CmTekst(g.Overstekvoorkant);
    w.OverstekAchter = CmTekst(g.Overstekachterkant);
    w.Bladdikte = CmTekst(g.Hoogteblad / 30.0);
    w.Plinthoogte = CmTekst(g.Hoogteplint / 30.0);
    w.Poothoogte = CmTekst(g.Hoogtepoten / 30.0);
    w.Pootbreedte = CmTekst(g.Breedtepoten / 30.0);
    w.InvallenZijkant = CmTekst(g.InvallenPlintzijkant);
    w.InvallenVoorkant = CmTekst(g.InvallenPlintvoorkant);
    w.Breedtestijlfront = CmTekst(g.Breedtestijlfront);
    w.Hoogteregelfront = CmTekst(g.Hoogteregelfront);
    w.Breedtestijlzijkantlinks = CmTekst(g.Breedtestijlzijkantlinks);
    w.Breedtestijlzijkantrechts = CmTekst(g.Breedtestijlzijkantrechts);
    w.Hoogtebovenregel = CmTekst(g.Hoogtebovenregel);
    w.Hoogteonderregel = CmTekst(g.Hoogteonderregel);
    w.Breedtestijldeur = CmTekst(g.Breedtestijldeur);
    w.Hoogteregeldeur = CmTekst(g.Hoogteregeldeur);
    w.Zonderplintlinks = g.Zonderplintlinks;
    w.Zonderplintrechts = g.Zonderplintrechts;
    w.Pootzijkantlinks = g.Pootzijkantlinks;
    w.Pootzijkantrechts = g.Pootzijkantrechts;
    w.Extrapoten = g.Extrapoten;
    w.Ruimtelades = g.Ruimtelades;
    k.m_begin = w;

    switch (stap) {
    case Stijlpagina::Houtsoort:
        k.KiesHoutsoort(w.Houtsoort);
        break;
    case Stijlpagina::Deurprofiel:
        k.KiesDeurprofiel(w.Deurprofiel);
        break;
    case Stijlpagina::Blad:
        k.KiesBlad(w.Blad);
        break;
    case Stijlpagina::Onderstel:
        k.KiesOnderstel(w.Onderstel);
        break;
    case Stijlpagina::Beslag:
        k.KiesBeslag(w.Beslag);
        break;
    case Stijlpagina::Kleur:
        k.KiesAfwerking(w.Afwerkingpositie);
        break;
    case Stijlpagina::Scharnieren:
        k.KiesScharnier(w.Scharnier);
        break;
    default:
        break;
    }
    k.m_begin = k.m_nu;
    return k;
}

// ---- Lists ----

QStringList Stijlkeuze::Afwerkingen() const
{
    QStringList lijst;
    for (const Afwerkingkeuze &a : ::Afwerkingen(HoutsoortCode(m_nu.Houtsoort)))
        lijst.append(a.Caption);
    return lijst;
}

void Stijlkeuze::KiesHoutsoort(const QString &caption)
{
    m_nu.Houtsoort = caption;
    const QStringList lijst = Afwerkingen();
    if (m_nu.Afwerkingpositie < 0 || m_nu.Afwerkingpositie >= lijst.size()) m_nu.Afwerkingpositie = 0;
    m_nu.Afwerking = lijst.value(m_nu.Afwerkingpositie);
}

void Stijlkeuze::KiesAfwerking(int positie)
{
    const QStringList lijst = Afwerkingen();
    if (positie < 0 || positie >= lijst.size()) return;
    m_nu.Afwerkingpositie = positie;
    m_nu.Afwerking = lijst[positie];
}

void Stijlkeuze::KiesDeurprofiel(const QString &caption)
{
    m_nu.Deurprofiel = caption;
}

void Stijlkeuze::KiesBlad(const QString &caption)
{
    m_nu.Blad = caption;
    const Bladkeuze *b = ZoekBladCaption(caption);
    if (!b) return;
    const double getypt = Cm(m_nu.Bladdikte).value_or(0);
    m_nu.Bladdikte = CmTekst(Bladdikte(b->Code, getypt));
}

void Stijlkeuze::KiesOnderstel(const QString &caption)
{
    m_nu.Onderstel = caption;
    if (onderstelCode() == kTerugvallend && OnderstelCode(m_begin.Onderstel) != kTerugvallend) {
        m_nu.InvallenZijkant = S("2,5");
        m_nu.InvallenVoorkant = S("2,5");
    }
}

void Stijlkeuze::KiesBeslag(const QString &caption)
{
    m_nu.Beslag = caption;
}

void Stijlkeuze::KiesScharnier(const QString &caption)
{
    m_nu.Scharnier = caption;
}

// ---- Check boxes ----

QString Stijlkeuze::onderstelCode() const
{
    return OnderstelCode(m_nu.Onderstel);
}

bool Stijlkeuze::Zijkant(bool links) const
{
    if (onderstelCode() == kHogeplint) return (links ? m_nu.Zonderplintlinks : m_nu.Zonderplintrechts) == 0;
    return (links ? m_nu.Pootzijkantlinks : m_nu.Pootzijkantrechts) != 0;
}

void Stijlkeuze::ZetZijkant(bool links, bool aan)
{
    if (onderstelCode() == kHogeplint)
        (links ? m_nu.Zonderplintlinks : m_nu.Zonderplintrechts) = aan ? 0 : 1;
    else
        (links ? m_nu.Pootzijkantlinks : m_nu.Pootzijkantrechts) = aan ? 1 : 0;
}

QString Stijlkeuze::ZijkantCaption(bool links) const
{
    const QString wat = onderstelCode() == kHogeplint ? S("Plint") : S("Poot");
    return wat + (links ? S(" aan de zijkant links:") : S(" aan de zijkant rechts:"));
}

Rijstand Stijlkeuze::ZijkantStand() const
{
    const QString code = onderstelCode();
    if (IsPootOnderstel(code) || code == kHogeplint) return Rijstand::Bewerkbaar;
    return Rijstand::NietVanToepassing;
}

Rijstand Stijlkeuze::ExtrapotenStand() const
{
    const QString code = onderstelCode();
    if (IsPootOnderstel(code) || code == kGeenOnderstel) return Rijstand::Bewerkbaar;
    if (code == kTerugvallend) return Rijstand::Verborgen;
    return Rijstand::NietVanToepassing;
}

// ---- Size rows ----

QString &Stijlkeuze::tekst(Maatveld veld)
{
    switch (veld) {
    case Maatveld::OverstekLinks:
        return m_nu.OverstekLinks;
    case Maatveld::OverstekRechts:
        return m_nu.OverstekRechts;
    case Maatveld::OverstekVoor:
        return m_nu.OverstekVoor;
    case Maatveld::OverstekAchter:
        return m_nu.OverstekAchter;
    case Maatveld::Bladdikte:
        return m_nu.Bladdikte;
    case Maatveld::Onderstelhoogte:
        return IsPlintOnderstel(onderstelCode()) ? m_nu.Plinthoogte : m_nu.Poothoogte;
    case Maatveld::Pootbreedte:
        return m_nu.Pootbreedte;
    case Maatveld::InvallenZijkant:
        return m_nu.InvallenZijkant;
    case Maatveld::InvallenVoorkant:
        return m_nu.InvallenVoorkant;
    case Maatveld::Breedtestijlfront:
        return m_nu.Breedtestijlfront;
    case Maatveld::Hoogteregelfront:
        return m_nu.Hoogteregelfront;
    case Maatveld::Breedtestijlzijkantlinks:
        return m_nu.Breedtestijlzijkantlinks;
    case Maatveld::Breedtestijlzijkantrechts:
        return m_nu.Breedtestijlzijkantrechts;
    case Maatveld::Hoogtebovenregel:
        return m_nu.Hoogtebovenregel;
    case Maatveld::Hoogteonderregel:
        return m_nu.Hoogteonderregel;
    case Maatveld::Breedtestijldeur:
        return m_nu.Breedtestijldeur;
    case Maatveld::Hoogteregeldeur:
        return m_nu.Hoogteregeldeur;
    }
    return m_nu.Breedtestijlfront;
}

QString Stijlkeuze::Tekst(Maatveld veld) const
{
    // A base with fixed feet shows the sizes it brings.
    if (veld == Maatveld::Onderstelhoogte || veld == Maatveld::Pootbreedte) {
        const Onderstelkeuze *o = ZoekOnderstel(onderstelCode());
        if (o && o->Maat == Voetmaat::Vast)
            return CmTekst(veld == Maatveld::Onderstelhoogte ? o->Hoogtepoten : o->Breedtepoten);
    }
    return const_cast<Stijlkeuze *>(this)->tekst(veld);
}

void Stijlkeuze::Typ(Maatveld veld, const QString &invoer)
{
    QString t = invoer;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    tekst(veld) = t;
}

void Stijlkeuze::Stap(Maatveld veld, int richting)
{
    const Rijstand stand = Stand(veld);
    if (stand == Rijstand::Uit || stand == Rijstand::NietVanToepassing) return;
    QString &t = tekst(veld);
    if (t.trimmed().isEmpty()) t = IsDeurmaat(veld) ? S("3,0") : Nul();
    if (IsOverstek(veld)) return stapOverstek(veld, richting);
    if (veld == Maatveld::Bladdikte) return stapBladdikte(richting);
    const std::optional<double> v = Cm(t);
    const std::optional<Stapregel> regel = VasteStap(veld);
    if (!v || !regel) return;
    const QString nieuw = Begrensd(*v, regel->stap, richting, regel->onder, regel->boven);
    if (!nieuw.isEmpty()) t = nieuw;
}

void Stijlkeuze::stapBladdikte(int richting)
{
    QString &t = m_nu.Bladdikte;
    const std::optional<double> v = Cm(t);
    if (!v) return;
    const QString &blad = m_nu.Blad;
    QString nieuw;
    if (IsVlakBlad(blad))
        nieuw = Begrensd(*v, 0.1, richting, 1.8, 10);
    else if (blad == kKaplijst)
        nieuw = Begrensd(*v, 0.5, richting, 3, 9);
    else if (blad == kPlintlijst)
        nieuw = Begrensd(*v, 0.1, richting, 1.8, 15);
    else if (richting > 0 && Gelijk(*v, 1))
        nieuw = S("1,9");
    else if (richting < 0 && Gelijk(*v, 1.9))
        nieuw = S("1,0");
    if (!nieuw.isEmpty()) t = nieuw;
}

void Stijlkeuze::stapOverstek(Maatveld veld, int richting)
{
    QString &t = tekst(veld);
    const std::optional<double> gelezen = Cm(t);
    if (!gelezen) return;
    const double v = *gelezen;
    const std::optional<double> dikte = Cm(m_nu.Bladdikte);
    const double T = dikte.value_or(0);
    const QString dikteTekst = CmTekst(T);
    const bool achter = veld == Maatveld::OverstekAchter;
    const bool voorOfAchter = achter || veld == Maatveld::OverstekVoor;
    const QString &blad = m_nu.Blad;
    QString nieuw;

    if (blad == kKaplijst) {
        if (richting > 0) {
            if (Gelijk(v, 0))
                nieuw = dikteTekst;
            else if (!achter && !(veld == Maatveld::OverstekVoor && !Onder(v, 10)))
                nieuw = CmTekst(v + 0.5);
        } else if (achter) {
            if (Boven(v, 0)) nieuw = Nul();
        } else if (Boven(v, T)) {
            nieuw = CmTekst(std::max(v - 0.5, T));
        } else if (Gelijk(v, T)) {
            nieuw = Nul();
        }
    } else if (blad == kPlintlijst) {
        if (richting > 0 && Gelijk(v, 0)) nieuw = S("1,8");
        if (richting < 0 && Boven(v, 0)) nieuw = Nul();
    } else if (blad == kSchuin) {
        if (richting > 0) {
            if (Gelijk(v, 0))
                nieuw = dikteTekst;
            else if (!voorOfAchter || Onder(v, 10))
                nieuw = CmTekst(voorOfAchter ? std::min(v + 0.1, 10.0) : v + 0.1);
        } else if (Boven(v, T)) {
            nieuw = CmTekst(std::max(v - 0.1, T));
        } else if (Gelijk(v, T)) {
            nieuw = Nul();
        }
    } else if (blad == kStrak) {
        // A straight top steps from flush straight to its own thickness and back.
        if (richting > 0 && Gelijk(v, 0))
            nieuw = dikteTekst;
        else if (richting < 0 && Gelijk(v, T) && !Gelijk(T, 0))
            nieuw = Nul();
        else
            nieuw = Begrensd(v, 0.5, richting, -20, 20);
    } else {
        nieuw = Begrensd(v, 0.5, richting, -20, 20);
    }
    if (!nieuw.isEmpty()) t = nieuw;
}

Rijstand Stijlkeuze::Stand(Maatveld veld) const
{
    const QString code = onderstelCode();
    switch (veld) {
    case Maatveld::OverstekLinks:
    case Maatveld::OverstekRechts:
    case Maatveld::OverstekVoor:
    case Maatveld::OverstekAchter: {
        // Which overhangs a top has follows the top the group had when the dialog opened.
        const QString &blad = m_begin.Blad;
        if (blad == kGeenBlad) return Rijstand::NietVanToepassing;
        if (blad == kSierlijst || blad == kStrook) return Rijstand::Verborgen;
        if (blad == kKaplijst && (veld == Maatveld::OverstekVoor || veld == Maatveld::OverstekAchter))
            return Rijstand::NietVanToepassing;
        return Rijstand::AlleenStappen;
    }
    case Maatveld::Bladdikte: {
        const Bladkeuze *b = ZoekBladCaption(m_nu.Blad);
        return b && b->DikteVast() ? Rijstand::Uit : Rijstand::Bewerkbaar;
    }
    case Maatveld::Onderstelhoogte: {
        if (IsPlintOnderstel(code)) return Rijstand::Bewerkbaar;
        const Onderstelkeuze *o = ZoekOnderstel(code);
        return o && o->Maat == Voetmaat::Getypt ? Rijstand::Bewerkbaar : Rijstand::Uit;
    }
    case Maatveld::Pootbreedte:
    case Maatveld::Breedtestijldeur:
    case Maatveld::Hoogteregeldeur:
        // Their values pass through unchanged.
        return Rijstand::Verborgen;
    case Maatveld::InvallenZijkant:
    case Maatveld::InvallenVoorkant:
        return code == kTerugvallend ? Rijstand::AlleenStappen : Rijstand::NietVanToepassing;
    default:
        return Rijstand::Bewerkbaar;
    }
}

QString Stijlkeuze::Caption(Maatveld veld)
{
    switch (veld) {
    case Maatveld::OverstekLinks:
        return S("Overstek blad zijkant links:");
    case Maatveld::OverstekRechts:
        return S("Overstek blad zijkant rechts:");
    case Maatveld::OverstekVoor:
        return S("Overstek blad voorkant:");
    case Maatveld::OverstekAchter:
        return S("Overstek blad achterkant:");
    case Maatveld::Bladdikte:
    case Maatveld::Onderstelhoogte:
        return S("Hoogte:");
    case Maatveld::Pootbreedte:
        return S("Breedte:");
    case Maatveld::InvallenZijkant:
        return S("Invallen plint zijkant:");
    case Maatveld::InvallenVoorkant:
        return S("Invallen plint voorkant:");
    case Maatveld::Breedtestijlfront:
        return S("Breedte middenstijlen:");
    case Maatveld::Hoogteregelfront:
        return S("Hoogte middenregels:");
    case Maatveld::Breedtestijlzijkantlinks:
        return S("Breedte zijstijl links:");
    case Maatveld::Breedtestijlzijkantrechts:
        return S("Breedte zijstijl rechts:");
    case Maatveld::Hoogtebovenregel:
        return S("Hoogte bovenregel:");
    case Maatveld::Hoogteonderregel:
        return S("Hoogte onderregel:");
    case Maatveld::Breedtestijldeur:
        return S("Breedte stijlen deuren en kleppen:");
    case Maatveld::Hoogteregeldeur:
        return S("Hoogte regels deuren en kleppen:");
    }
    return {};
}

QList<Maatveld> Stijlkeuze::Rijen(int stap)
{
    switch (stap) {
    case Stijlpagina::Deurprofiel:
        return {Maatveld::Breedtestijldeur, Maatveld::Hoogteregeldeur};
    case Stijlpagina::Blad:
        return {Maatveld::Bladdikte, Maatveld::OverstekLinks, Maatveld::OverstekRechts,
                Maatveld::OverstekVoor, Maatveld::OverstekAchter};
    case Stijlpagina::Onderstel:
        return {Maatveld::InvallenZijkant, Maatveld::InvallenVoorkant, Maatveld::Onderstelhoogte,
                Maatveld::Pootbreedte};
    case Stijlpagina::Casco:
        return {Maatveld::Breedtestijlfront,        Maatveld::Hoogteregelfront,
                Maatveld::Breedtestijlzijkantlinks, Maatveld::Breedtestijlzijkantrechts,
                Maatveld::Hoogtebovenregel,         Maatveld::Hoogteonderregel};
    default:
        return {};
    }
}

std::optional<QString> Stijlkeuze::Controleer(int stap) const
{
    for (const Maatveld veld : Rijen(stap)) {
        if (Stand(veld) != Rijstand::Bewerkbaar) continue;
        const std::optional<double> v = Cm(Tekst(veld));
        if (!v) return S("Vul bij \"%1\" een maat in centimeters in, bijvoorbeeld 5,4.").arg(Caption(veld));
        // "+" climbs from 0, "-" stops at the lower limit: what lies between is reachable too, and 0
        // leaves the size to the construction's default.
        const std::optional<Stapregel> grenzen = Typgrenzen(veld, m_nu.Blad);
        const double onder = grenzen ? std::min(0.0, grenzen->onder) : 0;
        if (grenzen && (Onder(*v, onder) || Boven(*v, grenzen->boven)))
            return S("Vul bij \"%1\" een maat van %2 tot %3 cm in.")
                .arg(Caption(veld), CmTekst(onder), CmTekst(grenzen->boven));
    }
    return std::nullopt;
}

Stijlwaarden Stijlkeuze::Toepassen(int stap) const
{
    Stijlwaarden w = m_begin;
    const Stijlwaarden &nu = m_nu;
    switch (stap) {
    case Stijlpagina::Houtsoort:
        // The wood refilled the finish list; its position now names another finish.
        w.Houtsoort = nu.Houtsoort;
        w.Afwerking = nu.Afwerking;
        w.Afwerkingpositie = nu.Afwerkingpositie;
        break;
    case Stijlpagina::Deurprofiel:
        w.Deurprofiel = nu.Deurprofiel;
        w.Breedtestijldeur = nu.Breedtestijldeur;
        w.Hoogteregeldeur = nu.Hoogteregeldeur;
        break;
    case Stijlpagina::Blad: {
        w.Blad = nu.Blad;
        w.Tijdloos = nu.Tijdloos;
        w.Bladdikte = nu.Bladdikte;
        w.OverstekLinks = nu.OverstekLinks;
        w.OverstekRechts = nu.OverstekRechts;
        w.OverstekVoor = nu.OverstekVoor;
        w.OverstekAchter = nu.OverstekAchter;
        const bool andereDikte = !Gelijk(Cm(nu.Bladdikte).value_or(0), Cm(m_begin.Bladdikte).value_or(0));
        if (nu.Blad != m_begin.Blad || andereDikte) PasOverstekkenAan(w, m_begin.Blad);
        break;
    }
    case Stijlpagina::Onderstel:
        w.Onderstel = nu.Onderstel;
        w.Plinthoogte = nu.Plinthoogte;
        w.Poothoogte = nu.Poothoogte;
        w.Pootbreedte = nu.Pootbreedte;
        w.InvallenZijkant = nu.InvallenZijkant;
        w.InvallenVoorkant = nu.InvallenVoorkant;
        w.Zonderplintlinks = nu.Zonderplintlinks;
        w.Zonderplintrechts = nu.Zonderplintrechts;
        w.Pootzijkantlinks = nu.Pootzijkantlinks;
        w.Pootzijkantrechts = nu.Pootzijkantrechts;
        w.Extrapoten = nu.Extrapoten;
        if (OnderstelCode(nu.Onderstel) == kTerugvallend && OnderstelCode(m_begin.Onderstel) != kTerugvallend)
            w.Zonderplintlinks = w.Zonderplintrechts = 1;
        break;
    case Stijlpagina::Casco:
        w.Breedtestijlfront = nu.Breedtestijlfront;
        w.Hoogteregelfront = nu.Hoogteregelfront;
        w.Breedtestijlzijkantlinks = nu.Breedtestijlzijkantlinks;
        w.Breedtestijlzijkantrechts = nu.Breedtestijlzijkantrechts;
        w.Hoogtebovenregel = nu.Hoogtebovenregel;
        w.Hoogteonderregel = nu.Hoogteonderregel;
        break;
    case Stijlpagina::Beslag:
        w.Beslag = nu.Beslag;
        break;
    case Stijlpagina::Kleur:
        w.Afwerking = nu.Afwerking;
        w.Afwerkingpositie = nu.Afwerkingpositie;
        break;
    case Stijlpagina::Scharnieren:
        w.Scharnier = nu.Scharnier;
        break;
    default:
        break;
    }
    return w;
}

/*
 * Holds the choices of the style pages as two Stijlwaarden: m_begin, the values when the dialog
 * opened, and m_nu, what the user has changed since. VanOntwerp fills both from the design's
 * current group, and the Kies and ZetZijkant methods edit m_nu. Controleer checks one page's size
 * fields, and Toepassen copies only that page's fields from m_nu onto m_begin, so edits on other
 * pages are left out. Lengths are held as centimetre text and read back through Cm.
 */
#include "style/stijlkeuze.h"
#include "core/centimeters.h"
#include "style/stijlkeuze_regels.h"
#include "style/style_catalogue.h"
#include "style/style_rules.h"
#include <algorithm>
#include <cmath>

using namespace Stijlregels;

// Blank text counts as 0 cm; text that CmWaarde cannot read gives std::nullopt, which callers turn
// into 0 or an error message.
std::optional<double> Cm(const QString &tekst)
{
    if (tekst.trimmed().isEmpty()) return 0.0;
    double v = 0;
    if (!CmWaarde(tekst, v)) return std::nullopt;
    return v;
}

// Defaults: the first wood, door profile, top and hinge in their lists, the "blokpoten" base, a
// fixed hardware caption, and finish position 0 of the first wood.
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

    // Without a built frame, the list choices keep the constructor's defaults and only the sizes
    // below come from the group.
    if (frameGebouwd) {
        if (HoutsoortPositie(stijl.Houtsoort) >= 0) w.Houtsoort = HoutsoortCaption(stijl.Houtsoort);
        const QStringList afwerkingen = k.Afwerkingen();
        // The finish is found by its caption first, then by the stored index when that falls
        // inside the list, else position 0. Example: a caption missing from a list of 6 with
        // Kleurindex 3 gives position 3.
        int positie = int(afwerkingen.indexOf(stijl.Kleurnaam));
        if (positie < 0)
            positie = stijl.Kleurindex >= 0 && stijl.Kleurindex < afwerkingen.size() ? stijl.Kleurindex : 0;
        w.Afwerkingpositie = positie;
        w.Afwerking = afwerkingen.value(positie);
        if (!g.Deurprofiel.isEmpty())
            w.Deurprofiel = caption(DeurprofielCaption(g.Deurprofiel), g.Deurprofiel);
        if (!g.Blad.isEmpty()) w.Blad = caption(BladCaption(g.Blad), g.Blad);
        if (!g.Onderstel.isEmpty()) w.Onderstel = caption(OnderstelCaption(g.Onderstel), g.Onderstel);
        // Any Tijdloos other than "1", the empty string included, shows as unchecked.
        w.Tijdloos = g.Tijdloos == QLatin1String("1");
        w.Beslag = Beslagen().value(HuidigBeslag(elementen)).Caption;
        w.Scharnier = Scharnieren().value(HuidigScharnier(elementen)).Caption;
    }

    w.OverstekLinks = CmTekst(g.Overstekzijkantlinks);
    w.OverstekRechts = CmTekst(g.Overstekzijkantrechts);
    w.OverstekVoor = CmTekst(g.Overstekvoorkant);
    w.OverstekAchter = CmTekst(g.Overstekachterkant);
    // Top, plinth and foot sizes are stored in sheet units and divided by 30 for centimetres: a
    // Hoogteblad of 90 gives 3 cm.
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
    // m_begin is set before the page's Kies method runs, so KiesOnderstel compares against the
    // design's own base.
    k.m_begin = w;

    // Choosing the current value again applies that page's side effects, such as a finish position
    // that fits the wood or a top thickness the top allows. m_begin is then taken again, so these
    // adjustments count as the starting state.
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
    // The position is kept when the new wood's list is long enough, else reset to 0: position 2
    // stays 2 only if the new list has three or more entries.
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
    // Bladdikte gets the top's code and the typed thickness, with unreadable text counting as 0,
    // and its result replaces the text.
    const double getypt = Cm(m_nu.Bladdikte).value_or(0);
    m_nu.Bladdikte = CmTekst(Bladdikte(b->Code, getypt));
}

void Stijlkeuze::KiesOnderstel(const QString &caption)
{
    m_nu.Onderstel = caption;
    // Only a switch to kTerugvallend from another base sets both inset sizes to 2,5 cm; a design
    // that already had that base keeps its values.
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
    // For kHogeplint the stored flag marks a missing plinth, so a side shows as checked when its
    // Zonderplint value is 0; for other bases the Poot value counts directly.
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
    // kTerugvallend gives Verborgen for the extra-feet row instead of NietVanToepassing.
    if (code == kTerugvallend) return Rijstand::Verborgen;
    return Rijstand::NietVanToepassing;
}

std::optional<QString> Stijlkeuze::Controleer(int stap) const
{
    for (const Maatveld veld : Rijen(stap)) {
        // Rows that are not editable under the current choices are skipped, so a hidden or
        // not-applicable field never blocks the page.
        if (Stand(veld) != Rijstand::Bewerkbaar) continue;
        const std::optional<double> v = Cm(Tekst(veld));
        if (!v) return S("Vul bij \"%1\" een maat in centimeters in, bijvoorbeeld 5,4.").arg(Caption(veld));
        // "+" climbs from 0, "-" stops at the lower limit: what lies between is reachable too, and 0
        // leaves the size to the construction's default.
        const std::optional<Stapregel> grenzen = Typgrenzen(veld, m_nu.Blad);
        // With a rule from 1,8 to 10 cm, the range checked and shown is 0 to 10.
        const double onder = grenzen ? std::min(0.0, grenzen->onder) : 0;
        if (grenzen && (Onder(*v, onder) || Boven(*v, grenzen->boven)))
            return S("Vul bij \"%1\" een maat van %2 tot %3 cm in.")
                .arg(Caption(veld), CmTekst(onder), CmTekst(grenzen->boven));
    }
    return std::nullopt;
}

Stijlwaarden Stijlkeuze::Toepassen(int stap) const
{
    // Starts from the values at opening, so only the fields of page stap carry the user's changes;
    // for an unknown page the result equals m_begin.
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
        // Thicknesses are compared as parsed numbers, with unreadable text counting as 0.
        const bool andereDikte = !Gelijk(Cm(nu.Bladdikte).value_or(0), Cm(m_begin.Bladdikte).value_or(0));
        // A change of top or of thickness passes the copied values and the old top to
        // PasOverstekkenAan.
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
        // A switch to kTerugvallend from another base sets both Zonderplint flags to 1, overriding
        // what the page held.
        if (OnderstelCode(nu.Onderstel) == kTerugvallend && OnderstelCode(m_begin.Onderstel) != kTerugvallend)
            w.Zonderplintlinks = w.Zonderplintrechts = 1;
        break;
    // The door stile and rail sizes belong to the Deurprofiel page, not to this one.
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

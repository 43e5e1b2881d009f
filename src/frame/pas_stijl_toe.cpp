#include "frame/pas_stijl_toe.h"
#include "elements/control_array.h"
#include "elements/control_arrays.h"
#include "elements/element_control.h"
#include "frame/frame_construction.h"
#include "frame/frame_removal.h"
#include "model/onderdelencatalogus.h"
#include "model/text_match.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include "style/stijlkeuze.h"
#include "style/style_catalogue.h"
#include "style/style_rules.h"

namespace
{
double Waarde(const QString &tekst)
{
    return Cm(tekst).value_or(0);
}

// Every loaded member of every array whose name begins with prefix ("" for all of them).
void VoorElkeBesturing(ControlArrays &arrays, const QString &prefix,
                       const std::function<void(ElementControl &)> &doe)
{
    for (const QString &naam : arrays.names()) {
        if (!prefix.isEmpty() && !BeginsWith(naam, prefix)) continue;
        ControlArray *array = arrays.array(naam);
        if (!array) continue;
        for (const int index : array->indexes())
            if (ElementControl *c = array->member(index)) doe(*c);
    }
}

// The control of a rewritten record, told what the record now holds.
ElementGewijzigd Naar(Ontwerpblad &blad, const std::function<void(ElementControl &, const Element &)> &zet)
{
    return [&blad, zet](int, const Element &e) {
        if (ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep)) zet(*c, e);
    };
}
} // namespace

bool FrameGebouwd(Ontwerpblad &blad)
{
    ControlArray *kast = blad.programma().Besturingen().array(QStringLiteral("imgAchterkant"));
    ElementControl *eerste = kast ? kast->member(0) : nullptr;
    return eerste && eerste->Visible();
}

void ZetGroepsstijl(Groepsstijl &g, const Stijlwaarden &w)
{
    const QString onderstel = OnderstelCode(w.Onderstel);
    const Onderstelkeuze *basis = ZoekOnderstel(onderstel);
    if (basis)
        ZetOnderstel(g, onderstel, IsPlintOnderstel(onderstel) ? Waarde(w.Plinthoogte) : Waarde(w.Poothoogte),
                     Waarde(w.Pootbreedte));
    g.Overstekzijkantlinks = Waarde(w.OverstekLinks);
    g.Overstekzijkantrechts = Waarde(w.OverstekRechts);
    g.Overstekvoorkant = Waarde(w.OverstekVoor);
    g.Overstekachterkant = Waarde(w.OverstekAchter);
    g.Zonderplintlinks = w.Zonderplintlinks;
    g.Zonderplintrechts = w.Zonderplintrechts;
    g.Pootzijkantlinks = w.Pootzijkantlinks;
    g.Pootzijkantrechts = w.Pootzijkantrechts;
    g.Extrapoten = w.Extrapoten;
    g.InvallenPlintzijkant = Waarde(w.InvallenZijkant);
    g.InvallenPlintvoorkant = Waarde(w.InvallenVoorkant);
    // Ball feet bring their own plinth height; the typed one belongs to the plinth bases.
    const bool vastePlint = basis && basis->Maat == Voetmaat::Vast && basis->Hoogteplint > 0;
    if (!vastePlint) g.Hoogteplint = CmNaarTwips(Waarde(w.Plinthoogte));
    g.Hoogteblad = CmNaarTwips(Waarde(w.Bladdikte));
    g.Breedtestijlfront = Waarde(w.Breedtestijlfront);
    g.Hoogteregelfront = Waarde(w.Hoogteregelfront);
    g.Breedtestijlzijkantlinks = Waarde(w.Breedtestijlzijkantlinks);
    g.Breedtestijlzijkantrechts = Waarde(w.Breedtestijlzijkantrechts);
    g.Hoogtebovenregel = Waarde(w.Hoogtebovenregel);
    g.Hoogteonderregel = Waarde(w.Hoogteonderregel);
    g.Breedtestijldeur = Waarde(w.Breedtestijldeur);
    g.Hoogteregeldeur = Waarde(w.Hoogteregeldeur);
    g.Ruimtelades = w.Ruimtelades;
    if (const QString blad = BladCode(w.Blad); !blad.isEmpty()) g.Blad = blad;
    g.Tijdloos = w.Tijdloos ? QStringLiteral("1") : QStringLiteral("0");
}

bool StijlPastOpBlad(const Programma &p, const Stijlwaarden &w)
{
    Ontwerpstijl stijl = p.Stijl;
    ZetGroepsstijl(stijl.Groep(stijl.HuidigeGroep), w);
    return FramePastOpBlad(p.Tabel, stijl);
}

void PasStijlToe(Ontwerpblad &blad, const Stijlwaarden &w, const std::function<void(bool bezig)> &bezig)
{
    Programma &p = blad.programma();
    Ontwerpstijl &stijl = p.Stijl;
    const int groepnummer = stijl.HuidigeGroep;
    Ongedaanstap stap(p.Wijzigingen(), QStringLiteral("stijl toepassen"));

    // 1. The frame goes first, so only fronts are rewritten below.
    VerwijderFrame(blad);

    // 2. The wood of the design and of every element control.
    if (HoutsoortPositie(HoutsoortCode(w.Houtsoort)) >= 0) stijl.Houtsoort = HoutsoortCode(w.Houtsoort);
    VoorElkeBesturing(p.Besturingen(), QStringLiteral("img"),
                      [&](ElementControl &c) { c.sethoutsoort(stijl.Houtsoort); });

    // 3. and 4. The group's base, sizes and flags; crown text of old designs goes.
    ZetGroepsstijl(stijl.Groep(groepnummer), w);
    stijl.Koptekst.clear();
    stijl.Kopkleur = 0;

    // 5. The door profile, carried into the Soort of the group's doors and block flaps.
    const QString profiel = DeurprofielCode(w.Deurprofiel);
    if (!profiel.isEmpty())
        ZetProfiel(stijl, p.Tabel, groepnummer, profiel,
                   Naar(blad, [](ElementControl &c, const Element &e) { c.setSoort(e.Soort); }));

    // 6. Hardware and hinges of every element of the design.
    if (const int beslag = BeslagPositie(w.Beslag); beslag >= 0)
        PasBeslagToe(p.Tabel, beslag,
                     Naar(blad, [](ElementControl &c, const Element &e) { c.setBeslag(e.Beslag); }));
    if (const int scharnier = ScharnierPositie(w.Scharnier); scharnier >= 0)
        PasScharnierenToe(p.Tabel, scharnier, Naar(blad, [](ElementControl &c, const Element &e) {
                              c.setScharnieren(e.Scharnieren);
                          }));

    // 7. The finish: its caption for the style label, its position for the colour of every control.
    if (!w.Afwerking.isEmpty()) stijl.Kleurnaam = w.Afwerking;
    stijl.Kleurindex = qint16(w.Afwerkingpositie);
    stijl.BepaalAfwerking([&](qint16 kleur) {
        VoorElkeBesturing(p.Besturingen(), QString(), [kleur](ElementControl &c) { c.setKleur(kleur); });
    });

    // 8. The frame again, and the design stays styled.
    maakframe(blad, bezig);
    blad.ZetGestyled(true);
    blad.Meld();
}

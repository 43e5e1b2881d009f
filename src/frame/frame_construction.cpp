#include "frame/frame_construction.h"
#include "elements/element_control.h"
#include "frame/bezig.h"
#include "frame/frame_deel.h"
#include "frame/frame_fronts.h"
#include "frame/frame_kast.h"
#include "frame/frame_onderstel.h"
#include "frame/frame_removal.h"
#include "model/kind_ranges.h"
#include "sheet/bladregels.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"

namespace
{
void SorteerOpOnderkant(ElementTable &t)
{
    t.SortElements(ElementTable::Sleutel::TopPlusHoogte, ElementTable::Sleutel::Left,
                   ElementTable::Richting::Aflopend);
}

void WisWerkvlaggen(ElementTable &t)
{
    for (Element &e : t.Slots())
        e.ZijVrij = e.BovenVrij = 0;
}

// A plinth stands before the feet and carcass of its own and every earlier group.
void PlintenNaarVoren(Ontwerpblad &blad)
{
    Programma &p = blad.programma();
    for (int groep = 1; groep <= p.Stijl.AantalGroepen; ++groep) {
        if (p.Tabel.FindSlot(QStringLiteral("plint"), groep - 1, false) < 0) continue;
        if (ElementControl *c = blad.besturingen().Getbesturing(QStringLiteral("plint"), groep - 1, groep))
            c->ZOrderFront();
    }
}

// The room the sheet keeps for a design: the usable sheet, and around it as much as lies between its
// end and the largest position a record holds, for the frame that stands out round the fronts.
constexpr double kRand = 32767 - kBruikbareMaat;
bool OpBlad(double left, double top, double breedte, double hoogte)
{
    const auto binnen = [](double v) { return v >= -kRand && v <= kBruikbareMaat + kRand; };
    return breedte >= 0 && hoogte >= 0 && binnen(left) && binnen(top) && binnen(left + breedte) &&
           binnen(top + hoogte);
}
} // namespace

bool BouwFrame(ElementTable &t, Ontwerpstijl &stijl, const Deelmaker &maak,
               const std::function<void()> &voorkantenVerschoven)
{
    int pootnummer = 0;
    for (int groep = 1; groep <= stijl.AantalGroepen; ++groep) {
        // A group without fronts ends the construction: the groups after it are not styled either.
        if (!LijnVoorkantenUit(t, stijl, groep)) return false;
        voorkantenVerschoven();
        WisWerkvlaggen(t);
        SorteerOpOnderkant(t);
        ZetRegels(t, stijl, groep);
        voorkantenVerschoven();

        const Voorkantmaten v = Voorkantmaten::Van(t, groep);
        if (v.leeg) continue;
        if (!KastEnBlad(stijl, groep, v, maak)) return false;
        if (!Onderstel(stijl.Groep(groep), groep, v, pootnummer, maak)) return false;
    }
    return true;
}

void maakframe(Ontwerpblad &blad, const std::function<void(bool bezig)> &bezig)
{
    const Bezig bewaker(bezig);
    Programma &p = blad.programma();
    VerwijderFrame(blad);
    const bool klaar = BouwFrame(
        p.Tabel, p.Stijl, [&blad](const Deel &deel) { return MaakDeel(blad, deel); },
        [&blad] { blad.besturingen().PlaatsBesturingen(); });
    if (!klaar) return;

    PlintenNaarVoren(blad);
    blad.ToonBuitenmaten();
    blad.VerbergHandles();
    blad.Meld();
}

bool FramePastOpBlad(ElementTable t, Ontwerpstijl stijl)
{
    // The frame that stands is built anew: its parts must not push the fronts as they would.
    for (Element &e : t.Slots())
        if (!e.isFree() && IsConstructie(e.Onderdeel)) e = Element{};
    bool past = true;
    BouwFrame(
        t, stijl,
        [&past](const Deel &d) {
            past = OpBlad(d.left, d.top, d.breedte, d.hoogte);
            return past;
        },
        [] {});
    for (const Element &e : t.Slots())
        if (!e.isFree() && IsVoorkant(e.Onderdeel) && !OpBlad(e.Left, e.Top, e.Breedte, e.Hoogte))
            past = false;
    return past;
}

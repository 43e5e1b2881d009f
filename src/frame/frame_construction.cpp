#include "frame/frame_construction.h"
#include "elements/element_control.h"
#include "frame/bezig.h"
#include "frame/frame_deel.h"
#include "frame/frame_fronts.h"
#include "frame/frame_kast.h"
#include "frame/frame_onderstel.h"
#include "frame/frame_removal.h"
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
} // namespace

void maakframe(Ontwerpblad &blad, const std::function<void(bool bezig)> &bezig)
{
    const Bezig bewaker(bezig);
    Programma &p = blad.programma();
    ElementTable &t = p.Tabel;
    VerwijderFrame(blad);

    int pootnummer = 0;
    for (int groep = 1; groep <= p.Stijl.AantalGroepen; ++groep) {
        // A group without fronts ends the construction: the groups after it are not styled either.
        if (!LijnVoorkantenUit(p, groep)) return;
        blad.besturingen().PlaatsBesturingen();
        WisWerkvlaggen(t);
        SorteerOpOnderkant(t);
        ZetRegels(p, groep);
        blad.besturingen().PlaatsBesturingen();

        const Voorkantmaten v = Voorkantmaten::Van(t, groep);
        if (v.leeg) continue;
        if (!MaakKastEnBlad(blad, groep, v)) return;
        if (!MaakOnderstel(blad, groep, v, pootnummer)) return;
    }

    PlintenNaarVoren(blad);
    blad.ToonBuitenmaten();
    blad.VerbergHandles();
    blad.Meld();
}

#include "sheet/plaatsing.h"
#include "model/kind_names.h"
#include "model/kind_ranges.h"
#include "model/palette_table.h"
#include "sheet/bladregels.h"
#include "sheet/interieur.h"
#include "sheet/meetlint.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <algorithm>
#include <cmath>

Plaatsing::Plaatsing(Ontwerpblad &blad) : m_blad(blad), m_p(blad.programma()) {}

ElementControl *Plaatsing::PlaatsNieuwOnderdeel(int k, qint16 s, qint16 x, qint16 y, qint16 h, qint16 b,
                                                qint16 d)
{
    ElementTable &tabel = m_p.Tabel;
    const Element &cat = m_p.Catalogus.Rij(k);
    if (cat.Naam.isEmpty()) return nullptr;
    Ongedaanstap stap(m_p.Wijzigingen(), QStringLiteral("plaatsen"));
    m_p.Wijzigingen().MarkeerGewijzigd();
    if (h == 0) h = cat.Hoogte;
    if (b == 0) b = cat.Breedte;
    HoudBruikbaar(x, y, b, h);

    int i = -1;
    for (int j = 0; j <= tabel.UpperBound() + 1; ++j) {
        if (!tabel.Bezet(k, j)) {
            i = j;
            break;
        }
    }
    if (i < 0) return nullptr;
    const qint16 groep = m_p.Stijl.HuidigeGroep;
    // Feet exist only under a base that has them; a foot copied from another design may not.
    const Groepsstijl &stijl = m_p.Stijl.Groep(groep);
    if (ArrayVoorNaam(cat.Naam, stijl.Blad, stijl.Onderstel).isEmpty()) return nullptr;
    if (i > 0) m_blad.besturingen().LoadBesturing(cat.Naam, i, k, s, groep);

    // The catalogue's own hardware goes in; the control's converted code comes back for the record.
    Besturingsopzet opzet{.naam = cat.Naam,
                          .index = qint16(i),
                          .onderdeel = qint16(k),
                          .soort = s,
                          .groep = groep,
                          .left = x,
                          .top = y,
                          .breedte = b,
                          .hoogte = h,
                          .beslag = cat.Beslag,
                          .scharnieren = cat.Scharnieren};
    if (!m_blad.besturingen().SetBesturing(opzet)) {
        // The error box was shown; nothing is left behind without its control.
        if (i > 0) m_blad.besturingen().UnloadBesturing(cat.Naam, i, groep);
        return nullptr;
    }
    ElementControl *c = m_blad.besturingen().Getbesturing(cat.Naam, i, groep);
    if (c) {
        c->ZOrderFront();
        m_blad.Selecteer(c);
    }
    tabel.SetBezet(k, i, true);

    if (d == 0) {
        d = cat.Diepte;
        // A new front takes the depth of the cabinet already on the sheet; the kinds before the open
        // compartment (the drawers, the first open compartment) keep the catalogue's own.
        if (IsVoorkant(k) && k >= Soortnummer::Openvak) {
            for (const Element &e : tabel.Slots()) {
                if (e.isFree() || e.Diepte <= 0) continue;
                d = tabel.FindElement(e.Naam, e.Index, false).Diepte;
                if (e.Onderdeel == k) break;
            }
        }
    }
    // The record starts as the catalogue row: its limits, margins and corrections come along.
    Element nieuw = cat;
    nieuw.Index = qint16(i);
    nieuw.Onderdeel = qint16(k);
    nieuw.Hoogte = opzet.hoogte;
    nieuw.Breedte = opzet.breedte;
    nieuw.Diepte = d;
    nieuw.Left = 0;
    nieuw.Top = 0;
    nieuw.Beslag = opzet.beslag;
    nieuw.Scharnieren = opzet.scharnieren;
    nieuw.Soort = s;
    nieuw.Groep = groep;
    tabel.AddElement(nieuw);
    m_blad.Meld();
    return c;
}

Overdracht Plaatsing::PaletSleepStart(const PaletSleep &sleep)
{
    const QList<QString> knoppen = PaletteKnoppen();
    const int knop = sleep.attribuut ? 7 + sleep.palet : sleep.palet;
    const bool geldig =
        sleep.palet >= 0 && (sleep.attribuut ? sleep.palet < 4 : sleep.palet < 7) && knop < knoppen.size();
    const PaletteItem *item = geldig ? PaletteItemVan(knoppen[knop], sleep.plaatje) : nullptr;
    if (!item) return {};

    // The new part is held this far in from its top-left corner, as the preview was.
    constexpr int kGreepInDeel = 200;
    const int left = int(std::lround(sleep.greep.x())) - kGreepInDeel;
    const int top = int(std::lround(sleep.greep.y())) - kGreepInDeel;
    // Taking a new part from a palette ends measuring: the tape would take the drop, and the part's
    // record would never get the place its control shows.
    m_blad.meetlint().Leegmaken();
    // Placing the part and the drag that goes on from it are one step, ended by the release.
    m_blad.slepen().BeginSleepstap(QStringLiteral("plaatsen"));
    const int soort = PaletteSoort(*item, m_p.Stijl.Huidig().Deurprofiel);
    // Over the part of the sheet that cannot be used the component starts at its edge.
    const auto opBruikbaar = [](int v) { return qint16(std::clamp(v, 0, int(kBruikbareMaat))); };
    ElementControl *c = PlaatsNieuwOnderdeel(item->Onderdeel, qint16(soort), opBruikbaar(left),
                                             opBruikbaar(top), CmNaarTwips(item->Hoogte),
                                             CmNaarTwips(item->Breedte), CmNaarTwips(item->Diepte));
    if (!c) {
        m_blad.slepen().EindigSleepstap();
        return {};
    }
    if (item->MetLegplanken)
        for (int n = 0; n < 3; ++n)
            VoegLegplankToe();
    m_blad.Selecteer(c);

    // The same button press goes on as a move of the new control, gripped where it was meant to lie:
    // one that had to start at the edge of the usable sheet comes under the pointer at the first move.
    const QPointF punt = sleep.muisOpBlad - QPointF(left, top);
    m_blad.slepen().ElementMouseDown(*c, Qt::LeftButton, false, punt.x(), punt.y());
    m_blad.slepen().VanPalet();
    return Overdracht{c, punt};
}

ElementControl *Plaatsing::VoegLegplankToe()
{
    return m_blad.interieur().VoegLegplankToe();
}

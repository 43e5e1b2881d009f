/*
 * Manages the groups held in the program's style. It adds a group copied from the last one,
 * chooses the current group, and shows or hides the group label on front controls. It removes the
 * current group with its elements, after which the last group takes the freed number, so groups
 * stay numbered 1 to AantalGroepen. It also places the group options and buttons on the sheet in
 * twips. Adding and removing open an Ongedaanstap first, and every change ends with m_blad.Meld().
 */
#include "sheet/groepen.h"
#include "model/text_match.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"

namespace
{

// Front components that carry the group label.
bool DraagtGroepslabel(const QString &naam)
{
    // A front is recognised by its name prefix or by the `openvak*` pattern.
    for (const char *s : {"lade", "deur", "klep", "rolluik", "werkblad"})
        if (BeginsWith(naam, QLatin1String(s))) return true;
    return MatchesPattern(naam, QStringLiteral("openvak*"));
}

} // namespace

Groepen::Groepen(Ontwerpblad &blad) : m_blad(blad), m_p(blad.programma()) {}

void Groepen::NieuweGroep()
{
    Ongedaanstap stap(m_p.Wijzigingen(), QStringLiteral("groep toevoegen"));
    Ontwerpstijl &s = m_p.Stijl;
    const int vorige = s.AantalGroepen;
    const int nieuw = vorige + 1;
    s.ZetAantalGroepen(qint16(nieuw));
    // The new group starts as a copy of the previous last group. Only Tijdloos is then set: "1"
    // for the romantisch style, "0" otherwise.
    s.Groep(nieuw) = s.Groep(vorige);
    s.Groep(nieuw).Tijdloos =
        s.Stijl == QLatin1String("romantisch") ? QStringLiteral("1") : QStringLiteral("0");
    s.HuidigeGroep = qint16(nieuw);
    m_blad.Meld();
}

void Groepen::KiesGroep(int groep)
{
    // A group outside 1 to AantalGroepen is ignored.
    if (groep < 1 || groep > m_p.Stijl.AantalGroepen) return;
    m_p.Stijl.HuidigeGroep = qint16(groep);
    m_blad.Meld();
}

void Groepen::ToonGroep()
{
    for (const Element &e : m_p.Tabel.Slots()) {
        if (e.isFree() || e.Groep != m_p.Stijl.HuidigeGroep || !DraagtGroepslabel(e.Naam)) continue;
        if (ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep))
            c->Showgroep(e.Groep);
    }
    m_blad.Meld();
}

void Groepen::VerbergGroepen()
{
    for (const Element &e : m_p.Tabel.Slots()) {
        if (e.isFree() || !DraagtGroepslabel(e.Naam)) continue;
        // Labels are hidden for every group's fronts, not only the current group's.
        if (ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep)) c->Hidegroep();
    }
    m_blad.Meld();
}

bool Groepen::VerwijderGroep()
{
    const Antwoord a = m_blad.VraagOm(Bladmelding{
        QStringLiteral("Weet u zeker dat u deze groep met de bijbehorende elementen wilt verwijderen?"),
        QStringLiteral("Groep verwijderen"), Bladmelding::Knoppen::JaNee, Bladmelding::Icoon::Vraag});
    if (a != Antwoord::Ja) return false;
    Ongedaanstap stap(m_p.Wijzigingen(), QStringLiteral("groep verwijderen"));
    m_p.Wijzigingen().MarkeerGewijzigd();
    ElementTable &tabel = m_p.Tabel;
    Ontwerpstijl &stijl = m_p.Stijl;
    const int groep = stijl.HuidigeGroep;

    // Each round searches from the start, because removing a record changes the slots. The loop
    // ends when no record of the group is left, or when RemoveElement fails.
    for (;;) {
        const Element *gevonden = nullptr;
        for (const Element &e : tabel.Slots())
            if (!e.isFree() && e.Groep == groep) {
                gevonden = &e;
                break;
            }
        if (!gevonden) break;
        // A copy is taken because gevonden points into the table, which the removal changes.
        const Element e = *gevonden;
        ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        if (c) {
            c->setVisible(false);
            c->setLeft(0);
            c->setTop(0);
        }
        // Frees the element's number only when it lies within the number table.
        if (e.Nummer > 0 && e.Nummer <= tabel.NummersUpperBound()) tabel.SetNummers(e.Nummer, false);
        m_blad.besturingen().VerwijderAttributen(e);
        m_blad.besturingen().VerwijderInterieur(e);
        tabel.SetBezet(e.Onderdeel, e.Index, false);
        // Only part kinds that have an opened list carry an opened flag to clear.
        if (ElementTable::GeopendLijst(e.Onderdeel) >= 0 && e.Index <= tabel.GeopendUpperBound())
            tabel.SetGeopend(e.Onderdeel, e.Index, false);
        // The control is hidden or destroyed only after its attributes and fittings are gone and
        // its flags are cleared.
        if (c) m_blad.besturingen().HideBesturing(c, e.Naam, e.Groep);
        if (!tabel.RemoveElement(e)) break;
    }

    m_blad.ToonBuitenmaten();
    m_blad.VerbergHandles();
    // Sorts descending on top plus height, then on left.
    tabel.SortElements(ElementTable::Sleutel::TopPlusHoogte, ElementTable::Sleutel::Left,
                       ElementTable::Richting::Aflopend);
    const int gebruikt = tabel.CountElements();
    // The sort put the free slots last, so cutting drops only free slots.
    if (gebruikt >= 1) tabel.GrowTables(gebruikt - 1);

    const int laatste = stijl.AantalGroepen;
    // The last group's elements take the removed group's number: removing group 2 of 4 moves group
    // 4's elements to 2. Removing the last group leaves nothing to move.
    if (groep != laatste)
        for (Element &e : tabel.Slots())
            if (!e.isFree() && e.Groep == laatste) e.Groep = qint16(groep);
    stijl.ZetAantalGroepen(qint16(laatste - 1));
    // The new last group becomes the current one.
    stijl.HuidigeGroep = stijl.AantalGroepen;
    m_blad.Meld();
    return true;
}

QRectF Groepen::GroepOptie(int groep) const
{
    // The options stand in a row from x 2520, each 1215 wide with 200 between them; group 3 starts
    // at 2520 + 2 × 1415 = 5350.
    return QRectF(2520 + (groep - 1) * (1215 + 200), 480, 1215, 255);
}

QRectF Groepen::ToonGroepKnop() const
{
    const QRectF laatste = GroepOptie(m_p.Stijl.AantalGroepen);
    // The show button sits 240 twips right of the last option, and the remove button 120 twips
    // right of the show button.
    return QRectF(laatste.right() + 240, laatste.top(), 1575, 255);
}

QRectF Groepen::VerwijderGroepKnop() const
{
    const QRectF toon = ToonGroepKnop();
    return QRectF(toon.right() + 120, toon.top(), 1575, 255);
}

bool Groepen::GroepKnoppenZichtbaar() const
{
    // The buttons appear only when there are two or more groups.
    return m_p.Stijl.AantalGroepen > 1;
}

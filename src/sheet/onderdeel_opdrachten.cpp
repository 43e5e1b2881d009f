/*
 * Carries out the component commands of the menus on the sheet's selected control, keeping that
 * control and its record in the program's element table in step. Each command opens an undo step
 * and calls begin, which ends any move or resize; most then return early when no handles are shown
 * or nothing is selected. Cut and copy keep a copy of the table record, its stamp and the
 * control's glass, hardware and hinges. Plakken places a new component from that copy and, for a
 * cut, then selects and deletes the source while its stamp still finds it. Hardware items map
 * through per-array code rows, in which kGeen marks an item that does nothing.
 */
#include "sheet/onderdeel_opdrachten.h"
#include "core/fout.h"
#include "elements/control_names.h"
#include "elements/element_control.h"
#include "model/kind_names.h"
#include "model/kind_ranges.h"
#include "model/onderdelencatalogus.h"
#include "model/text_match.h"
#include "sheet/bladregels.h"
#include "sheet/interieur.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <array>
#include <cmath>

namespace
{

// Arrays whose members open and close.
bool Openbaar(const QString &array)
{
    // Only the exact names listed here match, and any array whose name matches imgDeur* does as
    // well.
    for (const char *a : {"imgKlep", "imgKlep1", "imgKlep2", "imgKlep3", "imgWerkblad1", "imgWerkblad2",
                          "imgRolluikHorizontaal", "imgRolluikVerticaal"})
        if (array == QLatin1String(a)) return true;
    return MatchesPattern(array, QStringLiteral("imgDeur*"));
}

constexpr qint16 kGeen = -1;
// The inner drawer takes hardware as the fronts do.
using Beslagrij = std::array<qint16, 11>;

// Hardware codes per item for each group of arrays; kGeen: the item does nothing there.
constexpr Beslagrij kDeuren{kGeen, 16, 17, kGeen, 19, 20, 21, 22, 14, 15, 0};
// Like the door row, except that items 8 and 9 do nothing.
constexpr Beslagrij kRolluikHorizontaal{kGeen, 16, 17, kGeen, 19, 20, 21, 22, kGeen, kGeen, 0};
// Items 0..7 give codes 5..12 in order, items 8 and 9 do nothing, and "Geen beslag" gives 0.
constexpr Beslagrij kGrepen{5, 6, 7, 8, 9, 10, 11, 12, kGeen, kGeen, 0};
// The worktop with drawers keeps what the program has always done with it: "Geen beslag" (10)
// leaves its hardware alone and "Schuifdeur greep" (8) is the one item that clears it.
constexpr Beslagrij kWerkbladMetLaden{5, 6, 7, 8, 9, 10, 11, 12, 0, kGeen, kGeen};

// The imgDeur* pattern is tested first, so every door array gets the door row. An array that is
// not listed gets nullptr, and then Beslagcode gives nothing for any item.
const Beslagrij *BeslagrijVoor(const QString &array)
{
    if (MatchesPattern(array, QStringLiteral("imgDeur*"))) return &kDeuren;
    if (array == QLatin1String("imgRolluikHorizontaal")) return &kRolluikHorizontaal;
    if (array == QLatin1String("imgWerkblad1")) return &kWerkbladMetLaden;
    for (const char *a : {"imgRolluikVerticaal", "imgLade1", "imgLadedossier", "imgInterieurlade", "imgKlep",
                          "imgKlep1", "imgKlep2", "imgKlep3", "imgWerkblad2"})
        if (array == QLatin1String(a)) return &kGrepen;
    return nullptr;
}

} // namespace

Onderdeelopdrachten::Onderdeelopdrachten(Ontwerpblad &blad) : m_blad(blad) {}

const QList<QString> &Onderdeelopdrachten::Beslagitems()
{
    // Each caption's position is the item index into the Beslagrij rows, so reordering this list
    // changes which code each caption gives.
    static const QList<QString> items{QStringLiteral("Komgreep"),
                                      QStringLiteral("Houten Knop"),
                                      QStringLiteral("Ringtrekker"),
                                      QStringLiteral("Etiketgreep"),
                                      QStringLiteral("Bronzen Knop"),
                                      QStringLiteral("RvS greep"),
                                      QStringLiteral("RvS greep strak groot"),
                                      QStringLiteral("RvS greep strak klein"),
                                      QStringLiteral("Schuifdeur greep"),
                                      QStringLiteral("Slot op deur"),
                                      QStringLiteral("Geen beslag")};
    return items;
}

std::optional<qint16> Onderdeelopdrachten::Beslagcode(const QString &array, int item)
{
    const Beslagrij *rij = BeslagrijVoor(array);
    // An unknown array, an item outside 0..10 or a kGeen entry gives nullopt. Item 3 on an imgDeur
    // array hits kGeen, while item 8 gives 14.
    if (!rij || item < 0 || item >= int(rij->size()) || (*rij)[item] == kGeen) return std::nullopt;
    return (*rij)[item];
}

bool Onderdeelopdrachten::begin()
{
    // The flags are cleared before the check, so even a command that then does nothing still ends
    // a drag in progress.
    m_blad.Verplaatsen = false;
    m_blad.Vergroten = false;
    m_blad.PaneelVullen = false;
    // The table views hide the sheet, but the menu's keys still reach its commands.
    return !m_blad.Tafelweergave && m_blad.HandlesZichtbaar();
}

ElementControl *Onderdeelopdrachten::selectie() const
{
    // Null when the sheet has no selection, which every caller checks before use.
    return m_blad.HeeftSelectie() ? m_blad.Geselecteerd() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Delete, open, close

void Onderdeelopdrachten::Onderdeel(int index)
{
    // Any other index does nothing.
    switch (index) {
    case 0:
        Verwijder();
        break;
    case 1:
        Open();
        break;
    case 2:
        Sluit();
        break;
    default:
        break;
    }
}

void Onderdeelopdrachten::Verwijder()
{
    // The step is built before begin, so its lifetime spans the whole command, including the early
    // returns.
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("verwijderen"));
    if (!begin()) return;
    ElementControl *c = selectie();
    if (!c) return;
    Programma &p = m_blad.programma();
    ElementTable &tabel = p.Tabel;
    try {
        // The control is hidden, moved to 0,0 and the size boxes are emptied before the table is
        // touched, so a later Fout still leaves it off the sheet.
        p.Wijzigingen().MarkeerGewijzigd();
        c->setVisible(false);
        c->setLeft(0);
        c->setTop(0);
        for (QString &m : m_blad.Paneel().Maten)
            m.clear();

        const QString naam = m_blad.besturingen().KindNaam(*c);
        const int index = c->index();
        const Element e = tabel.FindElement(naam, index, false);
        // The number is released only when it lies in 1..NummersUpperBound, so 0 or an
        // out-of-range number is skipped.
        if (e.Nummer > 0 && e.Nummer <= tabel.NummersUpperBound()) tabel.SetNummers(e.Nummer, false);

        // What lies on it and what stands in it is known by the name the control gives.
        Element houder = e;
        houder.Naam = naam;
        houder.Index = qint16(index);
        m_blad.besturingen().VerwijderAttributen(houder);
        m_blad.besturingen().VerwijderInterieur(houder);

        // The container is read before the control is hidden and its record removed, so the
        // selection can move to it at the end.
        ElementControl *container = c->container();
        if (!e.isFree()) {
            // A free element has no occupied or opened slot to clear. The opened flag is cleared
            // only for kinds that have an opened list and for an index within that list's bound.
            tabel.SetBezet(e.Onderdeel, index, false);
            if (ElementTable::GeopendLijst(e.Onderdeel) >= 0 && index <= tabel.GeopendUpperBound())
                tabel.SetGeopend(e.Onderdeel, index, false);
        }
        // Only a control with an index above 0 is handed to HideBesturing; the one at index 0
        // stays, already hidden and at 0,0.
        if (index > 0) m_blad.besturingen().HideBesturing(c, naam, e.Groep);
        if (!e.isFree()) tabel.RemoveElement(e);
        m_blad.Selecteer(container);
    } catch (const Fout &) {
        // Whatever was deleted stays deleted; the sheet shows the rest.
    }
    // These steps run whether or not a Fout was caught.
    m_blad.setOnderdeellabel(QString());
    m_blad.VerbergHandles();
    m_blad.ToonBuitenmaten();
    m_blad.Meld();
}

void Onderdeelopdrachten::Open()
{
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("openen"));
    if (!begin()) return;
    ElementControl *c = selectie();
    // Only arrays that Openbaar accepts open; any other selection returns before anything changes.
    if (!c || !Openbaar(c->arrayName())) return;
    try {
        const Element e = m_blad.besturingen().ElementVan(*c);
        m_blad.programma().Tabel.SetGeopend(e.Onderdeel, c->index(), true);

        // Sliding doors open the panel that was clicked: the last mouse-down on the control.
        const QPointF s = m_blad.Startpunt;
        const double w = c->Width();
        // The last press counts only inside the control's own width and height; a press anywhere
        // else opens panel 1.
        const bool binnen = s.x() >= 0 && s.y() >= 0 && s.x() <= w && s.y() <= c->Height();
        qint16 status = 1;
        if (c->arrayName() == QLatin1String("imgDeur5")) {
            // imgDeur5 splits at half its width, so a press at x 700 on a control 1000 wide gives
            // status 2.
            status = binnen && s.x() >= w / 2 ? 2 : 1;
        } else if (c->arrayName() == QLatin1String("imgDeur6")) {
            // imgDeur6 splits into thirds: on a control 900 wide, x 450 falls below 600 and gives
            // status 2, and x 650 gives 3.
            if (!binnen || s.x() < w / 3)
                status = 1;
            else if (s.x() < 2 * w / 3)
                status = 2;
            else
                status = 3;
        }
        // Every other openable array keeps status 1.
        c->setStatus(status);
        m_blad.interieur().ToonFittings(0);
    } catch (const Fout &) {
    }
    m_blad.Meld();
}

void Onderdeelopdrachten::Sluit()
{
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("sluiten"));
    if (!begin()) return;
    ElementControl *c = selectie();
    if (!c || !Openbaar(c->arrayName())) return;
    try {
        const Element e = m_blad.besturingen().ElementVan(*c);
        m_blad.programma().Tabel.SetGeopend(e.Onderdeel, c->index(), false);
        // Unlike Open, no press position is read here: every panel goes back to Dicht.
        c->setStatus(OpenStatus::Dicht);
        m_blad.interieur().ToonFittings(1);
    } catch (const Fout &) {
    }
    m_blad.Meld();
}

// ---------------------------------------------------------------------------------------------
// Cut, copy, paste

void Onderdeelopdrachten::Bewerken(int index)
{
    switch (index) {
    case 0:
        Knippen();
        break;
    case 1:
        Kopieren();
        break;
    case 2:
        Plakken();
        break;
    default:
        break;
    }
}

void Onderdeelopdrachten::Knippen()
{
    // Only the cut opens an undo step; the component itself is removed later by Plakken, not here.
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("knippen"));
    neemOp(QStringLiteral("knippen"));
}

void Onderdeelopdrachten::Kopieren()
{
    neemOp(QStringLiteral("kopieren"));
}

void Onderdeelopdrachten::neemOp(const QString &modus)
{
    if (!begin()) return;
    ElementControl *c = selectie();
    if (!c) return;
    ElementTable &tabel = m_blad.programma().Tabel;
    // When the control's name and index have no slot, nothing is taken and the clipboard keeps
    // what it held before.
    const int slot = tabel.FindSlot(m_blad.besturingen().KindNaam(*c), c->index(), false);
    if (slot < 0) return;
    // A copy of the record, so later edits in the table do not change what is pasted; the stamp
    // identifies this very record.
    m_klembord = tabel.Slots()[slot];
    m_klembordStempel = tabel.Stempel(slot);
    m_klembordModus = modus;
    m_glas = c->Glas();
    m_beslag = c->Beslag();
    m_scharnieren = c->Scharnieren();
}

void Onderdeelopdrachten::Plakken()
{
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("plakken"));
    // begin's result is ignored, so pasting works without handles and with nothing selected, but
    // not in the table views.
    begin();
    if (m_klembord.isFree() || m_blad.Tafelweergave) return;
    const Element k = m_klembord;
    ElementTable &tabel = m_blad.programma().Tabel;

    // The copied element's control, while the element is still the very record that was taken. A
    // component that was cut goes once its copy stands; after that its stamp is gone with it.
    ElementControl *bron = nullptr;
    QString naam = k.Naam;
    // While a slot still carries the stamp, its current name is used and its control supplies
    // fresh glass, hardware and hinges. Otherwise the values captured at cut or copy remain.
    if (const int slot = tabel.SlotMetStempel(m_klembordStempel); slot >= 0) {
        const Element &b = tabel.Slots()[slot];
        naam = b.Naam;
        bron = m_blad.besturingen().Getbesturing(b.Naam, b.Index, 0);
    }
    if (bron) {
        m_glas = bron->Glas();
        m_beslag = bron->Beslag();
        m_scharnieren = bron->Scharnieren();
    }
    // Once the cut source is deleted its stamp is gone with it, so a second paste of the same cut
    // only places a copy.
    ElementControl *geknipt = m_klembordModus == QLatin1String("knippen") ? bron : nullptr;

    qint16 x = 0, y = 0;
    if (ElementControl *s = selectie()) {
        // The paste lands 500 units right of and below the selected control's corner: a selection
        // at 1200,800 gives 1700,1300. With no selection it lands at the last click point.
        x = qint16(std::lround(s->Left()) + 500);
        y = qint16(std::lround(s->Top()) + 500);
    } else {
        x = qint16(std::lround(m_blad.Klikpunt.x()));
        y = qint16(std::lround(m_blad.Klikpunt.y()));
    }
    HoudBruikbaar(x, y, k.Breedte, k.Hoogte);

    ElementControl *nieuw = nullptr;
    try {
        nieuw =
            m_blad.plaatsen().PlaatsNieuwOnderdeel(k.Onderdeel, k.Soort, x, y, k.Hoogte, k.Breedte, k.Diepte);
    } catch (const Fout &) {
        nieuw = nullptr;
    }

    if (nieuw) {
        try {
            nieuw->setGlas(m_glas);
            nieuw->setBeslag(m_beslag);
            nieuw->setScharnieren(m_scharnieren);
            // The record follows the control, so a copy keeps its place, glass and hardware when
            // it is saved before it is moved.
            const QString catalogusnaam = m_blad.programma().Catalogus.Rij(k.Onderdeel).Naam;
            // The new record is looked up by the kind's catalogue name and the new control's
            // index.
            Element e = tabel.FindElement(catalogusnaam, nieuw->index(), false);
            if (!e.isFree()) {
                const QString oud = e.Naam;
                // The copy's name carries the glass it was given.
                if (naam.size() == catalogusnaam.size() + 1 && BeginsWith(naam, catalogusnaam)) e.Naam = naam;
                // The place and hardware written here match the new control, so a save before any
                // move keeps them.
                e.Left = x;
                e.Top = y;
                e.Beslag = nieuw->Beslag();
                e.Scharnieren = nieuw->Scharnieren();
                // An appliance or book lies on the front it lands on, as one dragged there does.
                if (IsAttribuut(e.Onderdeel)) m_blad.besturingen().ZoekOuder(e);
                // The old name is passed along, because e.Naam may now differ from the name the
                // record was found under.
                tabel.StoreElement(e, oud, nieuw->index(), false);
            }
        } catch (const Fout &) {
        }
    }

    if (geknipt) {
        // The source is selected and its handles shown first, because Verwijder acts on the
        // selection and returns when no handles are shown.
        m_blad.Selecteer(geknipt);
        m_blad.ToonHandles();
        Verwijder();
    }
    m_blad.Meld();
}

bool Onderdeelopdrachten::PlakkenMogelijk(bool leegBlad) const
{
    // On a component the answer comes from the sheet's command state for Plakken.
    if (!leegBlad) return m_blad.Opdrachtstatus().Plakken;
    // On the empty sheet, pasting is allowed while VerderOntwerpenZichtbaar is false or the
    // clipboard is empty.
    if (!m_blad.VerderOntwerpenZichtbaar() || m_klembord.isFree()) return true;
    // What the built cabinet still lets the user handle: sets, fittings and feet.
    const Element &k = m_klembord;
    return IsAttribuut(k.Onderdeel) || IsInterieur(k.Onderdeel) || k.Naam == QLatin1String("pootje");
}

// ---------------------------------------------------------------------------------------------
// Groups

void Onderdeelopdrachten::VerplaatsNaarGroep(int groep)
{
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("groep wijzigen"));
    if (!begin()) return;
    ElementControl *c = selectie();
    Programma &p = m_blad.programma();
    // Groups are numbered 1..AantalGroepen; any other number, or no selection, does nothing.
    if (!c || groep < 1 || groep > p.Stijl.AantalGroepen) return;
    const QString naam = m_blad.besturingen().KindNaam(*c);
    Element e = p.Tabel.FindElement(naam, c->index(), false);
    if (e.isFree()) return;
    // The back, top, plinth, feet and mouldings are built for the style of their own group, which
    // their name and control carry; in another group they would be another group's parts.
    if (IsConstructie(e.Onderdeel) && e.Groep != groep) {
        m_blad.VraagOm(Bladmelding{QStringLiteral("Dit onderdeel hoort bij de uitvoering van groep %1 en kan "
                                                  "niet naar een andere groep.")
                                       .arg(e.Groep),
                                   QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Informatie});
        return;
    }
    // The moved element's group also becomes the current one, so Groepitems then hides that
    // group's item.
    e.Groep = qint16(groep);
    p.Tabel.StoreElement(e, naam, c->index(), false);
    p.Stijl.HuidigeGroep = qint16(groep);
    m_blad.Meld();
}

QList<Groepitem> Onderdeelopdrachten::Groepitems() const
{
    QList<Groepitem> items;
    const Ontwerpstijl &s = m_blad.programma().Stijl;
    // With one group or none the list is empty. With three groups and current group 2, it holds
    // items 1, 2 and 3, with 2 hidden.
    if (s.AantalGroepen <= 1) return items;
    for (int g = 1; g <= s.AantalGroepen; ++g)
        items.append(Groepitem{g, g != s.HuidigeGroep});
    return items;
}

// ---------------------------------------------------------------------------------------------
// Hardware and door panel

void Onderdeelopdrachten::Beslag(int item)
{
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("beslag wijzigen"));
    if (!begin()) return;
    ElementControl *c = selectie();
    if (!c) return;
    const std::optional<qint16> code = Beslagcode(c->arrayName(), item);
    if (!code) return;
    Programma &p = m_blad.programma();
    p.Wijzigingen().MarkeerGewijzigd();
    // The control takes the code even when no record is found; the record is updated only when it
    // exists.
    c->setBeslag(*code);
    const QString naam = m_blad.besturingen().KindNaam(*c);
    Element e = p.Tabel.FindElement(naam, c->index(), false);
    if (!e.isFree()) {
        e.Beslag = *code;
        p.Tabel.StoreElement(e, naam, c->index(), false);
    }
    m_blad.Meld();
}

bool Onderdeelopdrachten::BeslagitemsZichtbaar(const ElementControl &control) const
{
    const Element e = m_blad.besturingen().ElementVan(control);
    if (e.isFree()) return false;
    // Open compartments have nothing to hold.
    if (IsOpenvak(e.Onderdeel)) return false;
    // Hardware shows only for front kinds and the inner drawer, and never for a control without a
    // record.
    return IsVoorkant(e.Onderdeel) || e.Onderdeel == Soortnummer::Interieurlade;
}

void Onderdeelopdrachten::PaneelInDeur(int knop)
{
    Ongedaanstap stap(m_blad.programma().Wijzigingen(), QStringLiteral("onderdeel wijzigen"));
    if (!begin()) return;
    ElementControl *c = selectie();
    // Buttons outside 0..3 do nothing.
    if (!c || knop < 0 || knop > 3) return;
    const QString naam = m_blad.besturingen().KindNaam(*c);
    const bool deur = BeginsWith(naam, QStringLiteral("deur"));
    // Names starting klep3 or klep4 take every button except 1; any other name that is not a door
    // returns without a change.
    const bool klep = BeginsWith(naam, QStringLiteral("klep3")) || BeginsWith(naam, QStringLiteral("klep4"));
    // Glazing bars come only in doors.
    if (!deur && !(klep && knop != 1)) return;

    static const char *const achtervoegsels[] = {"", "d", "g", "h"};
    static const qint16 glazen[] = {0, 4, 1, 3};
    Programma &p = m_blad.programma();
    p.Wijzigingen().MarkeerGewijzigd();
    // The first five characters keep the base and drop any earlier suffix. With naam "deur3g" and
    // knop 1, the new name is "deur3d" and Glas becomes 4.
    const QString nieuw = naam.left(5) + QLatin1String(achtervoegsels[knop]);
    Element e = p.Tabel.FindElement(naam, c->index(), false);
    c->setGlas(glazen[knop]);
    if (!e.isFree()) {
        e.Naam = nieuw;
        p.Tabel.StoreElement(e, naam, c->index(), false);
    }
    // What stands in the component and what lies on it is found by its name: they take the new one.
    m_blad.interieur().VolgHostnaam(*c);
    // The host name is read again after VolgHostnaam, and attributes on this index that still name
    // the old host are pointed at it.
    const QString hostNaam = m_blad.besturingen().KindNaam(*c);
    for (Element &a : p.Tabel.Slots())
        if (IsAttribuut(a.Onderdeel) && a.OuderIndex == c->index() && a.Ouder == naam) a.Ouder = hostNaam;
    // The label shows the description of the new name.
    m_blad.setOnderdeellabel(QStringLiteral("Onderdeel: ") + Getomschrijving(nieuw));
    m_blad.Meld();
}

/*
 * Handles the mouse on the design sheet, both on element controls and on the empty sheet. Each
 * element event first goes through the mouse hand-over, which decides whether it goes on and gives
 * the kind name. A press starts a move and opens an undo step (m_stap), and every release closes
 * it. Moves shift the control and its attributes, the whole group when shift is held, or an
 * interior fitting within its host's margins. The release writes the final position into the
 * element table, snaps fittings into place and removes a part dropped on a palette. While the
 * measuring tape is active, the events go to the tape instead.
 */
#include "sheet/slepen.h"
#include "core/fout.h"
#include "elements/control_names.h"
#include "elements/mouse_handover.h"
#include "model/kind_names.h"
#include "model/kind_ranges.h"
#include "model/text_match.h"
#include "sheet/bladregels.h"
#include "sheet/interieur.h"
#include "sheet/maatpaneel.h"
#include "sheet/meetlint.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QScopeGuard>
#include <cmath>
#include <utility>

namespace
{

// Any button other than left or right becomes 0, and the release handles that the same way as a
// left release.
int Knop(Qt::MouseButton b)
{
    if (b == Qt::RightButton) return kRightButton;
    if (b == Qt::LeftButton) return kLeftButton;
    return 0;
}

} // namespace

Slepen::Slepen(Ontwerpblad &blad) : m_blad(blad), m_p(blad.programma()) {}

// Shifts the control by the offset NaarBruikbaar gives for its rectangle, and moves an image's
// attributes by the same offset so they stay on it.
void Slepen::legOpBruikbaarBlad(ElementControl &control, const Element &e)
{
    const QPointF terug = NaarBruikbaar(control.rect());
    control.setLeft(control.Left() + terug.x());
    control.setTop(control.Top() + terug.y());
    if (IsImg(control)) m_blad.besturingen().VerplaatsAttributen(e, terug.x(), terug.y(), true);
}

void Slepen::zetGroepNeer()
{
    // The group moved as one and comes back onto the usable sheet as one.
    const QList<ElementControl *> groep = groepVoorSleep();
    // The union starts from the first member's rectangle, so the whole group gets one offset and
    // keeps its shape.
    QRectF omvang;
    for (const ElementControl *c : groep)
        omvang = omvang.isNull() ? c->rect() : omvang.united(c->rect());
    const QPointF terug = NaarBruikbaar(omvang);
    for (ElementControl *c : groep) {
        c->setLeft(c->Left() + terug.x());
        c->setTop(c->Top() + terug.y());
    }
    // Every occupied slot that has a control gets its position stored again, not only the group's
    // members.
    for (Element &s : m_p.Tabel.Slots()) {
        if (s.isFree()) continue;
        if (const ElementControl *c = m_blad.besturingen().Getbesturing(s.Naam, s.Index, s.Groep)) {
            s.Left = Bewaarbaar(c->Left());
            s.Top = Bewaarbaar(c->Top());
        }
    }
}

QList<ElementControl *> Slepen::groepVoorSleep() const
{
    // The whole current group; parts parked in the top-left corner stay where they are.
    QList<ElementControl *> leden;
    const int groep = m_p.Stijl.HuidigeGroep;
    for (const Element &e : m_p.Tabel.Slots()) {
        // Interior fittings are left out because they lie in a host control, not on the sheet.
        if (e.isFree() || IsInterieur(e.Onderdeel) || e.Groep != groep) continue;
        // A part counts as parked in the corner when both Left and Top lie in 0..498.
        if (e.Left >= 0 && e.Left <= 498 && e.Top >= 0 && e.Top <= 498) continue;
        if (ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep)) leden << c;
    }
    return leden;
}

void Slepen::VanPalet()
{
    // Set after PaletSleepStart's mouse-down, because ElementMouseDown clears it. The release then
    // treats the drop as a move even if the control ends where it started.
    m_vanPalet = true;
}

// A null component-palette rectangle means no drop counts as landing on it. The attribute palette
// counts only while it is visible.
void Slepen::ZetPaletten(const QRectF &onderdelenpalet, const QRectF &attribuutpalet,
                         bool attribuutpaletZichtbaar)
{
    m_onderdelenpalet = onderdelenpalet;
    m_attribuutpalet = attribuutpalet;
    m_attribuutpaletZichtbaar = attribuutpaletZichtbaar;
}

// ---------------------------------------------------------------------------------------------
// Mouse on elements

void Slepen::ElementMouseDown(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y)
{
    if (m_blad.Tafelweergave) return;
    const MouseHandover ho = HandOverMouse(control.typeName(), MouseEventKind::Down, Getnaam(control),
                                           Knop(button), shift ? 1 : 0);
    // The hand-over also gives the kind name, whether the part may be edited, whether the drag
    // must be dropped again, and the shift state.
    if (!ho.forwarded) return;
    if (m_blad.meetlint().Actief()) {
        const Element e = m_p.Tabel.FindElement(ho.kindName, control.index(), false);
        // Attributes and interior fittings are no start points (a fitting's position is its host's).
        if (!ho.kindName.isEmpty() && !(IsAttribuut(e.Onderdeel) || IsInterieur(e.Onderdeel)))
            m_blad.meetlint().BeginBij(QPointF(x + e.Left, y + e.Top));
        return;
    }

    // The step opens only when none is open. A drag that goes on from a palette placement
    // therefore stays in the "plaatsen" step that BeginSleepstap opened. The release compares
    // against m_beginplek to tell a click from a drag.
    if (!m_stap) m_stap.emplace(m_p.Wijzigingen(), QStringLiteral("verplaatsen"));
    // A second press while the part is still held (a double-click) goes on with the same press.
    if (!m_blad.Verplaatsen || m_blad.Geselecteerd() != &control) m_beginplek = control.rect();
    m_blad.Verplaatsen = true;
    m_blad.Vergroten = false;
    m_blad.Startpunt = QPointF(x, y);
    m_groepGesleept = false;
    m_vanPalet = false;
    m_blad.Selecteer(&control);
    // Checked in order: the hand-over's answer, then images in Wijzigen mode are locked, then any
    // non-image is unlocked. Only an image can end up not editable; example: an image pressed in
    // Wijzigen mode gives false whatever the hand-over said.
    m_blad.setBewerkbaar(ho.editable);
    if (IsImg(control) && m_p.Modus() == Ontwerpmodus::Wijzigen) m_blad.setBewerkbaar(false);
    if (!IsImg(control)) m_blad.setBewerkbaar(true);
    m_blad.Paneel().MatenBewerkbaar = m_blad.Bewerkbaar();

    if (!ho.kindName.isEmpty() && &control != &m_p.Besturingen().Picture1()) {
        const Element e = m_p.Tabel.FindElement(ho.kindName, control.index(), false);
        // Group 0 is taken as group 1.
        m_p.Stijl.HuidigeGroep = e.Groep != 0 ? e.Groep : 1;
        const QString &n = e.Naam;
        m_blad.Paneel().PaneelInDeur =
            BeginsWith(n, QStringLiteral("deur")) || BeginsWith(n, QStringLiteral("klep3")) ||
            BeginsWith(n, QStringLiteral("klep4")) || BeginsWith(n, QStringLiteral("lade2"));
        m_blad.Paneel().OpenenSluiten =
            BeginsWith(n, QStringLiteral("deur")) || BeginsWith(n, QStringLiteral("rolluik")) ||
            BeginsWith(n, QStringLiteral("klep")) || BeginsWith(n, QStringLiteral("werkblad"));
        m_blad.maatpaneel().Vul(e, control);
        m_blad.setOnderdeellabel(QStringLiteral("Onderdeel: ") + Getomschrijving(ho.kindName));
    }
    // The press has still selected the part and filled the panel. Only the move is cancelled, so
    // the moves that follow do nothing.
    if (ho.clearDragging) m_blad.Verplaatsen = false;
    m_blad.Meld();
}

void Slepen::ElementMouseMove(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y)
{
    if (m_blad.Tafelweergave) return;
    const MouseHandover ho = HandOverMouse(control.typeName(), MouseEventKind::Move, Getnaam(control),
                                           Knop(button), shift ? 1 : 0);
    if (!ho.forwarded) return;
    if (m_blad.meetlint().Actief()) {
        if (m_blad.meetlint().Zichtbaar())
            m_blad.meetlint().Rek(m_blad.besturingen().OpBlad(control).topLeft() + QPointF(x, y));
        return;
    }
    if (!m_blad.Verplaatsen) return;

    // Startpunt stays fixed during a plain move, because the press point inside the control
    // follows the pointer. Example: a press at x 100 and a move 30 to the right gives x 130 and dx
    // 30. The control shifts 30, and the next event sees x near 100 again.
    const double dx = x - m_blad.Startpunt.x();
    const double dy = y - m_blad.Startpunt.y();
    // No movement: return before Meld, so there is no repaint.
    if (dx == 0 && dy == 0) return;
    const QString &naam = ho.kindName;

    if (ho.shift) {
        const QList<ElementControl *> groep = groepVoorSleep();
        for (ElementControl *c : groep) {
            c->setLeft(c->Left() + dx);
            c->setTop(c->Top() + dy);
        }
        m_groepGesleept = true;
        // A part parked in the corner leads the group without moving itself: the pointer's place in
        // it keeps growing, so the next move counts from here.
        if (!groep.contains(&control)) m_blad.Startpunt = QPointF(x, y);
    } else if (naam == QLatin1String("pootje")) {
        control.setLeft(control.Left() + dx);
    } else if (const QString soort = Interieursoort(naam); soort.isEmpty()) {
        // Outside Maken mode an image does not move at all.
        if (IsImg(control) && m_p.Modus() != Ontwerpmodus::Maken) return;
        control.setLeft(control.Left() + dx);
        control.setTop(control.Top() + dy);
        if (IsImg(control))
            m_blad.besturingen().VerplaatsAttributen(m_blad.besturingen().ElementVan(control), dx, dy);
    } else {
        verschuifInterieur(control, soort, dx, dy);
    }
    m_blad.Meld();
}

// Each axis is applied only when its own test passes, so a fitting stopped by a margin on one axis
// still follows the pointer on the other.
void Slepen::verschuifInterieur(ElementControl &control, const QString &soort, double dx, double dy)
{
    const ElementControl *host = control.container();
    if (!host || host == &m_p.Besturingen().Picture1()) return;
    const Element h = m_p.Tabel.FindElement(Getnaam(*host), host->index(), false);
    const double W = host->Width(), H = host->Height();
    const double L = control.Left() + dx, T = control.Top() + dy;
    const double w = control.Width(), hh = control.Height();

    if (soort == QLatin1String("legplank") || soort == QLatin1String("glasplank") ||
        soort == QLatin1String("tussenschot") || soort == QLatin1String("schuifplank")) {
        // Example: a host with W 6000 and MargeRechts 200, and a shelf 5000 wide: moving right,
        // Left may grow to 800 at most.
        if (L >= 0 && ((dx > 0 && L + w <= W - h.MargeRechts) || (dx < 0 && L >= h.MargeLinks)))
            control.setLeft(L);
        if (T >= 0 && ((dy > 0 && T + hh <= H - h.MargeOnder) || (dy < 0 && T >= h.MargeBoven)))
            control.setTop(T);
    } else if (soort == QLatin1String("draaiplateau") || soort == QLatin1String("interieurlade")) {
        if (dx != 0 && L > h.MargeLinks && L + w + h.MargeRechts < W) control.setLeft(L);
        if (dy != 0 && T > 0 && T + 210 < H) control.setTop(T);
    } else if (soort == QLatin1String("uittrekla")) {
        // An uittrekla moves only vertically.
        if (dy != 0 && T > 0 && T + 498 < H) control.setTop(T);
    }
}

void Slepen::ElementMouseUp(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y)
{
    // Every way out of the release ends the drag's step.
    const auto sluitStap = qScopeGuard([this] { m_stap.reset(); });
    if (m_blad.Tafelweergave) return;
    const MouseHandover ho =
        HandOverMouse(control.typeName(), MouseEventKind::Up, Getnaam(control), Knop(button), shift ? 1 : 0);
    if (!ho.forwarded) return;
    if (m_blad.meetlint().Actief()) {
        m_blad.meetlint().Eindig();
        return;
    }
    const QString &naam = ho.kindName;

    if (ho.button == kRightButton) {
        m_blad.Selecteer(&control);
        m_blad.ToonHandles();
        m_blad.Verplaatsen = false;
        m_blad.Meld();
        // A command of the context menu is a step of its own.
        m_stap.reset();
        // The menu opens at the release point inside the control, turned into sheet coordinates.
        if (m_blad.contextmenu)
            m_blad.contextmenu(control, m_blad.besturingen().OpBlad(control).topLeft() + QPointF(x, y));
        return;
    }

    // The back panel and the ornament hand over button 0; their drop is a left drop.
    try {
        m_blad.Selecteer(&control);
        if (naam != QLatin1String("ornament") && naam != QLatin1String("achterkant")) m_blad.ToonHandles();
        // A group drag counts if shift is down now or was down during any move, so letting go of
        // shift before the button still puts the whole group down.
        const bool groepGesleept = ho.shift || m_groepGesleept;
        m_groepGesleept = false;
        // Both flags are cleared before any return, so the next press starts fresh.
        const bool vanPalet = std::exchange(m_vanPalet, false);
        // A release on the sheet picture, or on a control with no kind name, has no record to
        // update. Only a group drag is put down.
        if (naam.isEmpty() || &control == &m_p.Besturingen().Picture1()) {
            if (groepGesleept) zetGroepNeer();
            m_blad.Verplaatsen = false;
            m_blad.Meld();
            return;
        }
        ElementTable &tabel = m_p.Tabel;
        Element e = tabel.FindElement(naam, control.index(), false);
        m_blad.setOnderdeellabel(QStringLiteral("Onderdeel: ") + Getomschrijving(naam));
        // Where it was let go decides about the palettes, before it is pulled onto the usable sheet. A
        // press and release where it lay is a click: a part lying under a palette is only selected.
        const QRectF losgelaten = control.rect();
        // Example: if the released rectangle equals m_beginplek and vanPalet is false, it is a
        // click, and a part under a palette is never removed.
        const bool opPalet =
            !e.isFree() && IsPaletonderdeel(e.Onderdeel) && (vanPalet || losgelaten != m_beginplek) &&
            ((!m_onderdelenpalet.isNull() && losgelaten.left() < m_onderdelenpalet.right()) ||
             (m_attribuutpaletZichtbaar && losgelaten.right() > m_attribuutpalet.left()));

        if (groepGesleept) {
            zetGroepNeer();
            // Read again because zetGroepNeer stored new positions for every slot, this one
            // included.
            e = tabel.FindElement(naam, control.index(), false);
        } else if (!e.isFree() && ((IsImg(control) && e.Onderdeel < Soortnummer::EersteConstructie) ||
                                   naam == QLatin1String("pootje"))) {
            // Interior fittings are not pulled onto the usable sheet because their place is inside
            // the host; klikInHost snaps them after Left and Top are taken from the control. A
            // part dropped on a palette stays where it is, because it is about to be removed.
            if (!IsInterieur(e.Onderdeel) && !opPalet) legOpBruikbaarBlad(control, e);
            e.Left = Bewaarbaar(control.Left());
            e.Top = Bewaarbaar(control.Top());
            if (IsInterieur(e.Onderdeel)) klikInHost(control, e);
            tabel.StoreElement(e, naam, control.index(), false);
        } else if (!e.isFree() && IsPic(control)) {
            if (!opPalet) legOpBruikbaarBlad(control, e);
            e.Left = Bewaarbaar(control.Left());
            e.Top = Bewaarbaar(control.Top());
            m_blad.besturingen().ZoekOuder(e);
            tabel.StoreElement(e, naam, control.index(), false);
            control.ZOrderFront();
        }
        // Outer sizes are worked out again after every left release, even a plain click.
        m_blad.ToonBuitenmaten();
        m_blad.Verplaatsen = false;

        // The Opdrachten fields are, in order, Verwijder, Knippen, Kopieren, Plakken, Open and
        // Sluit. Small parts get all but Open and Sluit. With the design styled, a large part gets
        // only Open and Sluit. Otherwise everything is on.
        const bool klein =
            IsAttribuut(e.Onderdeel) || IsInterieur(e.Onderdeel) || naam == QLatin1String("pootje");
        if (klein) {
            m_blad.setOpdrachtstatus(Opdrachten{true, true, true, true, false, false});
        } else if (m_blad.VerderOntwerpenZichtbaar()) {
            m_blad.setOpdrachtstatus(Opdrachten{false, false, false, false, true, true});
        } else {
            m_blad.setOpdrachtstatus(Opdrachten{});
        }

        if (opPalet && !e.isFree()) verwijderOpPalet(control, e);
    } catch (const Fout &) {
        m_blad.Verplaatsen = false;
    }
    m_blad.Meld();
}

// Fittings that come to rest near the host's inner sides close the gap.
void Slepen::klikInHost(ElementControl &control, Element &e)
{
    const ElementControl *host = control.container();
    if (!host || host == &m_p.Besturingen().Picture1()) return;
    const Element h = m_p.Tabel.FindElement(Getnaam(*host), host->index(), false);
    const int W = int(std::lround(host->Width())), H = int(std::lround(host->Height()));
    // Only narrows the int result to qint16 for the record.
    const auto gedraaid = [&](int v) { return qint16(v); };

    if (MatchesPattern(e.Naam, QStringLiteral("uittrekla*")) ||
        MatchesPattern(e.Naam, QStringLiteral("draaiplateau*"))) {
        // Example: with MargeLinks 100, a fitting dropped at Left 150 is below 120 + 100 and snaps
        // to Left 100. At Left 250 it stays.
        if (e.Left < 120 + h.MargeLinks) e.Left = h.MargeLinks;
        if (e.Top < 99 + h.MargeBoven) e.Top = h.MargeBoven;
        if (e.Top + e.Hoogte > H - h.MargeOnder - 99) e.Top = gedraaid(H - h.MargeOnder - e.Hoogte);
        if (e.Left + e.Breedte > W - h.MargeRechts - 120) e.Left = gedraaid(W - h.MargeRechts - e.Breedte);
        control.setLeft(e.Left);
        control.setTop(e.Top);
    } else if (MatchesPattern(e.Naam, QStringLiteral("tussenschot*"))) {
        if (e.Top < 90 + h.MargeBoven) e.Top = h.MargeBoven;
        // A tussenschot keeps its Top but is stretched down to the bottom margin. Shelves below
        // likewise stretch their width to the right margin.
        if (e.Top + e.Hoogte > H - h.MargeOnder - 90) e.Hoogte = gedraaid(H - h.MargeOnder - e.Top);
        control.setTop(e.Top);
        control.setHeight(e.Hoogte);
    } else if (MatchesPattern(e.Naam, QStringLiteral("legplank*")) ||
               MatchesPattern(e.Naam, QStringLiteral("glasplank*")) ||
               MatchesPattern(e.Naam, QStringLiteral("schuifplank*"))) {
        if (e.Left < 90 + h.MargeLinks) e.Left = h.MargeLinks;
        if (e.Left + e.Breedte > W - h.MargeRechts - 90) e.Breedte = gedraaid(W - h.MargeRechts - e.Left);
        control.setLeft(e.Left);
        control.setWidth(e.Breedte);
    }
}

void Slepen::verwijderOpPalet(ElementControl &control, const Element &e)
{
    // The open drag step is renamed, so undo lists the drop as a removal.
    m_p.Wijzigingen().HernoemStap(QStringLiteral("verwijderen"));
    ElementTable &tabel = m_p.Tabel;
    control.setVisible(false);
    control.setLeft(0);
    control.setTop(0);
    for (QString &m : m_blad.Paneel().Maten)
        m.clear();
    // The element's number is released only when it lies within the numbers table's range.
    if (e.Nummer > 0 && e.Nummer <= tabel.NummersUpperBound()) tabel.SetNummers(e.Nummer, false);
    m_blad.besturingen().VerwijderInterieur(e);
    // What lay on it came along onto the palette; left there, it would lie off the sheet for good.
    m_blad.besturingen().VerwijderAttributen(e);
    tabel.SetBezet(e.Onderdeel, e.Index, false);
    m_blad.Selecteer(control.container());
    // A control with index 0 is only hidden in place, matching PlaatsNieuwOnderdeel, which loads
    // and unloads controls only for an index above 0.
    if (control.index() > 0) m_blad.besturingen().HideBesturing(&control, e.Naam, e.Groep);
    tabel.RemoveElement(e);
    m_blad.interieur().Ruimtecontrole(0);
    m_blad.setOnderdeellabel(QString());
    m_blad.VerbergHandles();
    m_blad.ToonBuitenmaten();
}

// ---------------------------------------------------------------------------------------------
// Sheet, tape, timer

void Slepen::SheetMouseDown(Qt::MouseButton button, double x, double y)
{
    Q_UNUSED(button);
    if (m_blad.Tafelweergave) return;
    if (m_blad.meetlint().Actief()) {
        m_blad.meetlint().BeginBij(QPointF(x, y));
        return;
    }
    // Paste places there: a click beyond the usable sheet pastes at its edge.
    m_blad.Klikpunt = QPointF(std::clamp(x, 0.0, kBruikbareMaat), std::clamp(y, 0.0, kBruikbareMaat));
    m_blad.VerbergHandles();
    m_blad.Selecteer(nullptr);
    m_blad.setOnderdeellabel(QString());
    m_blad.Meld();
}

void Slepen::SheetMouseMove(Qt::MouseButton button, double x, double y)
{
    Q_UNUSED(button);
    if (m_blad.Tafelweergave) return;
    if (m_blad.meetlint().Actief() && m_blad.meetlint().Zichtbaar()) m_blad.meetlint().Rek(QPointF(x, y));
}

void Slepen::SheetMouseUp(Qt::MouseButton button, double x, double y)
{
    if (m_blad.Tafelweergave) return;
    if (m_blad.meetlint().Actief()) {
        m_blad.meetlint().Eindig();
        return;
    }
    // A left release on the empty sheet does nothing more; the press has already cleared the
    // selection.
    if (button == Qt::RightButton && m_blad.bladContextmenu) m_blad.bladContextmenu(QPointF(x, y));
}

void Slepen::BeginSleepstap(const QString &naam)
{
    // Closes any step still open before opening one under the new name. PaletSleepStart calls this
    // before its mouse-down, which then keeps this step.
    m_stap.reset();
    m_stap.emplace(m_p.Wijzigingen(), naam);
}

void Slepen::BuitenBladGeklikt()
{
    // Ends a drag halfway: the step closes, all three drag modes and the tape stop, and controls
    // stay where the last move left them.
    m_stap.reset();
    m_blad.Verplaatsen = false;
    m_blad.Vergroten = false;
    m_blad.PaneelVullen = false;
    m_blad.meetlint().Stop();
    m_blad.Meld();
}

void Slepen::Tik()
{
    // Meld runs only when the handles actually get hidden, so idle ticks cause no repaint.
    if (m_blad.Verplaatsen && m_blad.HandlesZichtbaar()) {
        m_blad.VerbergHandles();
        m_blad.Meld();
    }
}

/*
 * Places eight square handles around the selected component on the sheet and turns a drag on one
 * of them into a resize. MouseDown records the start point, sets the sheet's Vergroten flag and
 * opens one undo step. MouseMove converts the pointer offset into whole 3-twip steps, clamps them
 * to the usable sheet, and writes each new size into the size panel, whose MaatGewijzigd applies
 * it. MouseUp stores the control's final geometry in the element table and closes the step.
 */
#include "sheet/handles.h"
#include "sheet/bladregels.h"
#include "sheet/maatpaneel.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

Handles::Handles(Ontwerpblad &blad) : m_blad(blad), m_p(blad.programma()) {}

// Handles run anticlockwise from the top-left: 0 top-left, 1 left middle, 2 bottom-left, 3 bottom
// middle, 4 bottom-right, 5 right middle, 6 top-right, 7 top middle. Each lies outside the
// component's sheet rectangle, offset by the handle size d.
QRectF Handles::Rect(int handle) const
{
    if (!m_blad.HeeftSelectie()) return {};
    const QRectF r = m_blad.besturingen().OpBlad(*m_blad.Geselecteerd());
    const double L = r.left(), T = r.top(), W = r.width(), H = r.height();
    const double d = m_grootte;
    double x = 0, y = 0;
    switch (handle) {
    case 0:
        x = L - d;
        y = T - d;
        break;
    case 1:
        x = L - d;
        y = T + (H - d) / 2;
        break;
    case 2:
        x = L - d;
        y = T + H;
        break;
    case 3:
        x = L + (W - d) / 2;
        y = T + H;
        break;
    case 4:
        x = L + W;
        y = T + H;
        break;
    case 5:
        x = L + W;
        y = T + (H - d) / 2;
        break;
    case 6:
        x = L + W;
        y = T - d;
        break;
    case 7:
        x = L + (W - d) / 2;
        y = T - d;
        break;
    default:
        return {};
    }
    // The side scales with the handle size, so it is 100 twips at the default 99; at 30 twips a
    // pixel m_grootte is 198 and the side 200.
    const double zijde = 100 * m_grootte / 99;
    return QRectF(x, y, zijde, zijde);
}

// Corners get diagonal cursors and edge midpoints straight ones; an img control that may not be
// edited shows only the arrow.
Qt::CursorShape Handles::Cursor(int handle) const
{
    if (!m_blad.Geselecteerd() || (IsImg(*m_blad.Geselecteerd()) && !m_blad.Bewerkbaar()))
        return Qt::ArrowCursor;
    // An imgTussenschot control shows the plain arrow on handles 1 and 5 instead of a
    // horizontal-resize cursor.
    const bool schot = m_blad.Geselecteerd()->arrayName() == QLatin1String("imgTussenschot");
    switch (handle) {
    case 0:
    case 4:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    case 1:
    case 5:
        return schot ? Qt::ArrowCursor : Qt::SizeHorCursor;
    case 3:
    case 7:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// ---------------------------------------------------------------------------------------------
// Handles

void Handles::MouseDown(int handle, double x, double y)
{
    Q_UNUSED(handle);
    // A pic control may start a resize even while the sheet is not editable.
    if (m_blad.Tafelweergave || !m_blad.HeeftSelectie()) return;
    if (IsPic(*m_blad.Geselecteerd()) || m_blad.Bewerkbaar()) {
        m_blad.Startpunt = QPointF(x, y);
        m_blad.Vergroten = true;
        // Resetting first destroys any step still held from an earlier press, so one undo step
        // spans this press to its release.
        m_stap.reset();
        m_stap.emplace(m_p.Wijzigingen(), QStringLiteral("maten wijzigen"));
    }
}

void Handles::MouseMove(int handle, double x, double y)
{
    if (m_blad.Tafelweergave || !m_blad.Vergroten || !m_blad.HeeftSelectie()) return;
    ElementControl &c = *m_blad.Geselecteerd();
    const Element e = m_blad.besturingen().ElementVan(c);
    // Whole tenths of a centimetre, rounded toward zero.
    double dx = std::trunc((x - m_blad.Startpunt.x()) / 3) * 3;
    double dy = std::trunc((y - m_blad.Startpunt.y()) / 3) * 3;

    // Handles 0 to 2 move the left edge, 4 to 6 the right, 0, 6 and 7 the top, and 2 to 4 the
    // bottom.
    const bool links = handle == 0 || handle == 1 || handle == 2;
    const bool rechts = handle == 4 || handle == 5 || handle == 6;
    const bool boven = handle == 0 || handle == 6 || handle == 7;
    const bool onder = handle == 2 || handle == 3 || handle == 4;

    // An edge that grows outward stops at the edge of the usable sheet, in whole steps.
    const QRectF r = m_blad.besturingen().OpBlad(c);
    // Rounds the room left down to whole 3-twip steps, never below zero: 10 twips of room allow 9.
    const auto stap = [](double twips) { return std::max(0.0, std::floor(twips / 3) * 3); };
    if (rechts && dx > 0) dx = std::min(dx, stap(kBruikbareMaat - r.right()));
    if (links && dx < 0) dx = std::max(dx, -stap(r.left()));
    if (onder && dy > 0) dy = std::min(dy, stap(kBruikbareMaat - r.bottom()));
    if (boven && dy < 0) dy = std::max(dy, -stap(r.top()));

    // Sizes go through panel box k (1 width, 0 height) and MaatGewijzigd, so typed-size limits and
    // proportions apply. Example: Breedte 1350, correction 0, delta 9 gives 45 + 0.3, written
    // "45,3".
    const auto schrijf = [&](int k, double delta) {
        // The size the step starts from is the component's own: the box may hold anything the user
        // typed or erased.
        const Element nu = m_blad.besturingen().ElementVan(c);
        const double oud =
            k == 1 ? nu.Breedte / 30.0 - nu.BreedteCorrectie : nu.Hoogte / 30.0 - nu.HoogteCorrectie;
        m_blad.Paneel().Maten[k] = Nederlands().toString(oud + delta / 30.0, 'f', 1);
        m_blad.maatpaneel().MaatGewijzigd(k);
    };

    // A size the control keeps does not follow the handle, and neither does the edge.
    if (c.BreedteVast()) dx = 0;
    if (c.HoogteVast()) dy = 0;
    if (dx != 0) {
        // Growing right or down needs more than 30 twips (1 cm). Moving the left or top edge also
        // shifts the control and must keep the record's minimum, in centimetres.
        if (rechts && c.Width() + dx > 30) {
            schrijf(1, dx);
            // When a step is refused, Startpunt stays put and the offset keeps growing with the
            // pointer.
            m_blad.Startpunt.rx() += dx;
        } else if (links && c.Width() - dx > 30 && (c.Width() - dx) / 30 >= e.MinBreedte) {
            c.setLeft(c.Left() + dx);
            schrijf(1, -dx);
            m_blad.Startpunt.rx() += dx;
        }
    }
    if (dy != 0) {
        if (onder && c.Height() + dy > 30) {
            schrijf(0, dy);
            m_blad.Startpunt.ry() += dy;
        } else if (boven && c.Height() - dy > 30 && (c.Height() - dy) / 30 >= e.MinHoogte) {
            c.setTop(c.Top() + dy);
            schrijf(0, -dy);
            m_blad.Startpunt.ry() += dy;
        }
    }
    m_blad.Meld();
}

void Handles::MouseUp(int handle, double x, double y)
{
    Q_UNUSED(handle);
    Q_UNUSED(x);
    Q_UNUSED(y);
    // The guard closes the undo step on every return, the table-view one included.
    const auto sluitStap = qScopeGuard([this] { m_stap.reset(); });
    if (m_blad.Tafelweergave) return;
    if (m_blad.Vergroten && m_blad.Bewerkbaar() && m_blad.HeeftSelectie()) {
        ElementControl &c = *m_blad.Geselecteerd();
        const QString naam = m_blad.besturingen().KindNaam(c);
        // The control's geometry, rounded to whole twips, goes back into the record; a free record
        // is left alone.
        Element e = m_p.Tabel.FindElement(naam, c.index(), false);
        if (!e.isFree()) {
            e.Hoogte = qint16(std::lround(c.Height()));
            e.Breedte = qint16(std::lround(c.Width()));
            e.Top = qint16(std::lround(c.Top()));
            e.Left = qint16(std::lround(c.Left()));
            m_p.Tabel.StoreElement(e, naam, c.index(), false);
        }
    }
    m_blad.Vergroten = false;
    m_blad.PaneelVullen = false;
    m_blad.Meld();
}

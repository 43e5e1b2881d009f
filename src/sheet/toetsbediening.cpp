/*
 * Drives the sheet from the keyboard by replaying mouse events through Slepen, so keys obey the
 * same rules as the mouse. A move is a press at the selected control's middle, one move by the
 * step and a release there. A selection is a press and release at the middle of the chosen
 * control. Volgorde collects the visible components and sorts them by their place on the sheet,
 * and Volgende steps round that list from the current selection.
 */
#include "sheet/toetsbediening.h"
#include "elements/element_control.h"
#include "model/kind_ranges.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"
#include "sheet/slepen.h"
#include "state/programma.h"
#include <algorithm>

bool Toetsbediening::Verschuif(int dx, int dy, bool groot)
{
    if (!m_blad.HeeftSelectie()) return false;
    ElementControl &c = *m_blad.Geselecteerd();
    const double stap = groot ? kGroteStap : kStap;
    // The press point is the control's middle in control-local twips, and the move adds dx or dy
    // steps to it. For example, dx = -1 with groot moves the part 30 twips to the left.
    const double x = c.Width() / 2, y = c.Height() / 2;
    Slepen &slepen = m_blad.slepen();
    slepen.ElementMouseDown(c, Qt::LeftButton, false, x, y);
    slepen.ElementMouseMove(c, Qt::LeftButton, false, x + dx * stap, y + dy * stap);
    // The drop may give the part back to a palette or into another host: c may be gone after it.
    slepen.ElementMouseUp(c, Qt::LeftButton, false, x + dx * stap, y + dy * stap);
    return true;
}

QList<ElementControl *> Toetsbediening::Volgorde() const
{
    Programma &p = m_blad.programma();
    struct Plek {
        ElementControl *control;
        QRectF rect;
    };
    QList<Plek> plekken;
    for (const Element &e : p.Tabel.Slots()) {
        // Free slots and parts that IsConstructie marks are never Tab targets.
        if (e.isFree() || IsConstructie(e.Onderdeel)) continue;
        ElementControl *c = m_blad.besturingen().Getbesturing(e.Naam, e.Index, 0);
        if (!c || !c->Visible()) continue;
        // A fitting is visible only while its host is open.
        bool zichtbaar = true;
        // Walks up the container chain until it reaches the sheet's Picture1. A control counts
        // only when every container on the way is visible.
        for (const ElementControl *h = c->container(); h && h != &p.Besturingen().Picture1();
             h = h->container())
            zichtbaar = zichtbaar && h->Visible();
        if (zichtbaar) plekken.append({c, m_blad.besturingen().OpBlad(*c)});
    }
    // Ties on both top and left keep the table's slot order because the sort is stable. Tops
    // compare exactly, so a component one twip lower belongs to a later line.
    std::stable_sort(plekken.begin(), plekken.end(), [](const Plek &a, const Plek &b) {
        if (a.rect.top() != b.rect.top()) return a.rect.top() < b.rect.top();
        return a.rect.left() < b.rect.left();
    });
    QList<ElementControl *> volgorde;
    for (const Plek &plek : plekken)
        volgorde.append(plek.control);
    return volgorde;
}

bool Toetsbediening::Volgende(bool terug)
{
    const QList<ElementControl *> volgorde = Volgorde();
    if (volgorde.isEmpty()) return false;
    const qsizetype nu = volgorde.indexOf(m_blad.Geselecteerd());
    const qsizetype n = volgorde.size();
    // With n = 5 and nu = 0, forward gives 1, and backward gives (0 + 4) % 5 = 4, the last. Adding
    // n - 1 instead of subtracting 1 keeps the index from going negative.
    const qsizetype volgende = nu < 0 ? (terug ? n - 1 : 0) : (nu + (terug ? n - 1 : 1)) % n;
    ElementControl &c = *volgorde[volgende];
    const double x = c.Width() / 2, y = c.Height() / 2;
    // A press and release at the same point is a click for Slepen, so selecting follows the mouse
    // rules. The handles are then shown explicitly.
    m_blad.slepen().ElementMouseDown(c, Qt::LeftButton, false, x, y);
    m_blad.slepen().ElementMouseUp(c, Qt::LeftButton, false, x, y);
    m_blad.ToonHandles();
    m_blad.Meld();
    return true;
}

void Toetsbediening::WisSelectie()
{
    m_blad.VerbergHandles();
    m_blad.Selecteer(nullptr);
    m_blad.setOnderdeellabel(QString());
    m_blad.Meld();
}

/*
 * Shared building blocks for the table wizard's pages. Positions and sizes are in twips, and the
 * code converts them at 15 twips per pixel. Klikplaatje is a label that runs a callback when
 * clicked. Tekst and Knop make positioned labels and styled buttons. Voorbeeldvlak is a
 * see-through layer the size of a page: Toon stores what it should show and asks for a repaint,
 * and paintEvent draws in three passes. It fills the optional white background, then draws the
 * named pictures in the chosen colour, then draws the legs on top.
 */
#pragma once
// What the table wizard's pages and the dialog around them share: the page measures, the clickable
// pictures, the text and button makers and the preview surface.
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "elements/control_painter.h"
#include "elements/element_control.h"
#include "pictures/picture.h"
#include "sheet/ui/design_window_bouw.h"
#include "state/programma.h"
#include "table/wizardvoorbeeld.h"
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <functional>

namespace Tafelwizard
{
using UiStijl::Px;
using UiStijl::Zet;

// All measures are in twips; each page sits kPaginaTop below the top of the window.
inline constexpr double kPaginaBreedte = 11655, kPaginaHoogte = 5160, kPaginaTop = 720;
inline constexpr double kVensterBreedte = 11430, kVensterHoogte = 6525;
inline constexpr double kRechts = 4080; // where a page's own controls begin
inline constexpr double kPootvak = 560;

inline const char *const kKopjes[9] = {
    "Welke type tafel zoekt u?",    "Welke houtsoort?",  "Welke afmetingen?",
    "Welke dikte en welk profiel?", "Hoeveel overstek?", "Wat voor soort poten?",
    "Hoogte van de regel?",         "Laatjes?",          "Wat voor kleur?"};

// A picture that does something when clicked.
class Klikplaatje : public QLabel
{
  public:
    Klikplaatje(QWidget *ouder, std::function<void()> klik) : QLabel(ouder), m_klik(std::move(klik))
    {
        setCursor(Qt::PointingHandCursor);
        setScaledContents(true);
    }
    // An empty Picture clears the label instead of converting an empty image.
    void zet(const Picture &p) { setPixmap(p.isEmpty() ? QPixmap() : QPixmap::fromImage(p.image())); }

  protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The callback runs only when the left button is released inside the label, so a press
        // that is dragged off the label does nothing. A null callback is skipped.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_klik) m_klik();
    }

  private:
    std::function<void()> m_klik;
};

// left, top and breedte are in twips. A breedte of 0 gives one line sized to its text. A positive
// breedte wraps the text at that width, and adjustSize then grows the height, which callers read
// back to stack texts.
inline QLabel *Tekst(const QString &tekst, QWidget *ouder, double left, double top, double breedte = 0,
                     const QFont &font = UiStijl::Verdana())
{
    auto *l = new QLabel(tekst, ouder);
    l->setFont(font);
    if (breedte > 0) {
        l->setWordWrap(true);
        l->setFixedWidth(Px(breedte));
    }
    l->adjustSize();
    l->move(Px(left), Px(top));
    return l;
}

inline QPushButton *Knop(const QString &tekst, const QString &naam, QWidget *ouder)
{
    auto *k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    k->setStyleSheet(Formbouw::KnopStijl(UiStijl::Knop()));
    return k;
}
} // namespace Tafelwizard

// The previews of a page: stretched pictures, then the preview legs in front of them.
class Voorbeeldvlak : public QWidget
{
  public:
    Voorbeeldvlak(Programma &p, QWidget *ouder) : QWidget(ouder), m_p(p)
    {
        // The layer covers the whole page, so mouse events have to pass through it to the controls
        // underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        UiStijl::Zet(this, 0, 0, Tafelwizard::kPaginaBreedte, Tafelwizard::kPaginaHoogte);
    }
    // The legs stand on white, as in the views.
    QRectF achtergrond;
    // The leg controls are held as pointers and are not owned, so they must stay valid until the
    // next Toon.
    void Toon(const QList<Voorbeeldplaatje> &platen, qint16 kleur, QList<const ElementControl *> poten = {})
    {
        m_platen = platen;
        m_kleur = kleur;
        m_poten = std::move(poten);
        update();
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!achtergrond.isEmpty())
            p.fillRect(QRectF(achtergrond.topLeft() / 15.0, achtergrond.size() / 15.0), Qt::white);
        for (const Voorbeeldplaatje &v : m_platen) {
            // Each picture is looked up by name in colour m_kleur. An empty picture or an empty
            // target rectangle is skipped.
            const Picture plaatje = m_p.Elementen().Getelement(m_kleur, v.naam);
            const QRectF r(v.rect.topLeft() / 15.0, v.rect.size() / 15.0);
            if (!plaatje.isEmpty() && !r.isEmpty()) p.drawImage(r, plaatje.image());
        }
        // Legs are painted last so they stand in front of the pictures. Each visible leg is placed
        // at its own Left and Top, converted from twips.
        const ControlPainter schilder(15.0);
        for (const ElementControl *c : m_poten)
            if (c->Visible()) schilder.paint(p, *c, QPointF(c->Left(), c->Top()) / 15.0);
    }

  private:
    Programma &m_p;
    QList<Voorbeeldplaatje> m_platen;
    qint16 m_kleur = 0;
    QList<const ElementControl *> m_poten;
};

/*
 * Helpers for the start screen's look. MaakFrame gives a boxed, sunken frame filled with a colour,
 * and MaakTekst a label in a given font and colour that lets its frame show through. KeuzeKnop
 * paints its own bevelled button, with a sunk look while pressed, an engraved caption when
 * disabled and a dotted focus rectangle.
 */
#include "shell/ui/start_screen_onderdelen.h"
#include "core/ui/twips_plaatsing.h"
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace Startscherm
{

using UiStijl::Achtergrond;

QFrame *MaakFrame(const QString &naam, const QColor &kleur, QWidget *ouder)
{
    auto *f = new QFrame(ouder);
    f->setObjectName(naam);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setLineWidth(1);
    f->setMidLineWidth(0);
    Achtergrond(f, kleur);
    return f;
}

QLabel *MaakTekst(const QString &tekst, QWidget *ouder, const QFont &font, const QColor &kleur)
{
    auto *l = new QLabel(tekst, ouder);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kleur);
    l->setPalette(pal);
    // Transparent: the frame's colour shows through.
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void KeuzeKnop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, UiStijl::Knop());
    const bool in = isDown();
    // When the button is pressed, the light and dark colours swap and the inner shadow turns pale,
    // so the bevel looks sunk.
    const QColor licht = in ? QColor(64, 64, 64) : Qt::white;
    const QColor donker = in ? Qt::white : QColor(64, 64, 64);
    const QColor schaduw = in ? QColor(0xe0, 0xe0, 0xe0) : QColor(128, 128, 128);
    // Outer bevel.
    p.setPen(licht);
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(donker);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // Inner shadow.
    p.setPen(schaduw);
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));

    // The caption keeps 4 pixels at the sides and 3 above and below, and moves one pixel down and
    // right while the button is pressed.
    QRect tekstvak = r.adjusted(4, 3, -4, -3);
    if (in) tekstvak.translate(1, 1);
    p.setFont(font());
    const int vlag = Qt::AlignCenter | Qt::TextWordWrap;
    if (!isEnabled()) {
        // Disabled captions are engraved: a white copy under a grey one.
        p.setPen(Qt::white);
        p.drawText(tekstvak.translated(1, 1), vlag, text());
        p.setPen(QColor(128, 128, 128));
    } else {
        p.setPen(Qt::black);
    }
    p.drawText(tekstvak, vlag, text());
    if (hasFocus()) {
        QPen stip(Qt::black);
        stip.setStyle(Qt::DotLine);
        p.setPen(stip);
        // Focus shows as a dotted rectangle 3 pixels inside the edge.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

} // namespace Startscherm

/*
 * Shows a palette preview picture scaled to fit its box, and hands mouse presses, moves and
 * releases on it to the design window's callbacks.
 */
#include "sheet/ui/palet_plaatje.h"
#include <QMouseEvent>
#include <QPixmap>

PaletPlaatje::PaletPlaatje(bool attribuut, int index, QWidget *parent)
    : QLabel(parent), m_attribuut(attribuut), m_index(index)
{
    // For example imgAparatuur_2 for attribute preview 2.
    setObjectName(QStringLiteral("%1_%2")
                      .arg(attribuut ? QStringLiteral("imgAparatuur") : QStringLiteral("imgOnderdeel"))
                      .arg(index));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);
    setCursor(Qt::OpenHandCursor);
    hide();
}

void PaletPlaatje::zetPlaatje(const Picture &p)
{
    plaatje = p;
    if (p.isEmpty()) {
        clear();
        return;
    }
    const double dpr = devicePixelRatioF();
    const QSize binnen = contentsRect().size() * dpr;
    // Scaled in device pixels and then marked with the ratio: a 100 x 50 box at ratio 2 gets a
    // picture fitted into 200 x 100 that draws at 100 x 50, sharp on high-density screens.
    QPixmap pix = QPixmap::fromImage(p.image().scaled(binnen, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pix.setDevicePixelRatio(dpr);
    setPixmap(pix);
}

void PaletPlaatje::mousePressEvent(QMouseEvent *e)
{
    // Only the left button starts a drag; moves and releases are passed on for any button.
    if (e->button() == Qt::LeftButton && gedrukt) gedrukt(*this);
}

void PaletPlaatje::mouseMoveEvent(QMouseEvent *e)
{
    if (bewogen) bewogen(*this, e);
}

void PaletPlaatje::mouseReleaseEvent(QMouseEvent *e)
{
    if (losgelaten) losgelaten(*this, e);
}

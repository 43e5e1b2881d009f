#include "sheet/ui/onderlaag.h"
#include <QWidget>

void LegOnderDeOnderdelen(const QRegion &onderdelen, const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        if (!w) continue;
        const QRegion bedekt = onderdelen.intersected(w->geometry()).translated(-w->pos());
        QRegion masker;
        if (!bedekt.isEmpty()) {
            masker = QRegion(w->rect()) - bedekt;
            // An empty mask would mean no mask at all: a spot outside the widget hides all of it.
            if (masker.isEmpty()) masker = QRegion(-1, -1, 1, 1);
        }
        // A mask set again repaints the widget: only a changed one is set.
        if (masker.isEmpty()) {
            if (!w->mask().isEmpty()) w->clearMask();
        } else if (w->mask() != masker) {
            w->setMask(masker);
        }
    }
}

/*
 * Fills an open compartment with a filled background rectangle and, for m_soort below 2, a back
 * picture. For the romantic design style, that picture repeats in kStrook-wide strips created on
 * demand. Layout sizes the background to the control, places the picture part or parts, then sends
 * the background furthest back.
 */
#include "elements/cnt_openvak.h"
#include <cmath>

namespace
{
const QString kVak = QStringLiteral("imgOpenvak");
} // namespace

const QString cntOpenvak::kAchtergrond = QStringLiteral("Achtergrond");

cntOpenvak::cntOpenvak(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntOpenvak"), arrayName, index)
{
    ControlPart &achter = ensurePart(kAchtergrond, 0, PartKind::Rectangle);
    achter.filled = true;
    achter.fillColor = QColor(0xF7, 0xF7, 0xF7);
    achter.bordered = false;
    ensurePart(kVak, 0, PartKind::Picture);
    finishConstruction();
}

bool cntOpenvak::romantisch() const
{
    // Without a source the compartment counts as not romantic.
    return source() && source()->designStijl() == QLatin1String("romantisch");
}

void cntOpenvak::loadPictures()
{
    // A compartment without back leaves its pictures empty, so only the background shows.
    Picture foto;
    if (m_soort < 2)
        foto = elementPicture(romantisch() ? QStringLiteral("openvakromantisch") : QStringLiteral("openvak"));
    for (int i : partIndexes(kVak))
        findPart(kVak, i)->picture = foto;
}

void cntOpenvak::layout()
{
    const double W = Width(), H = Height();
    if (W < 0 || H < 0) return;
    findPart(kAchtergrond, 0)->rect = QRectF(0, 0, W, H);
    if (!romantisch()) {
        for (int i : partIndexes(kVak)) {
            ControlPart &vak = *findPart(kVak, i);
            // Only part 0 shows, covering the whole control; this hides strips left over from an
            // earlier romantic layout.
            vak.visible = i == 0;
            if (i == 0) {
                vak.rect = QRectF(0, 0, W, H);
                sendPartToBack(kVak, 0);
            }
        }
    } else {
        // Strips side by side from the left; the last may reach past W and is clipped.
        const int laatste = static_cast<int>(std::floor(W / kStrook));
        for (int i = 0; i <= laatste; ++i) {
            if (!findPart(kVak, i)) {
                const Picture eerste = findPart(kVak, 0)->picture;
                ensurePart(kVak, i, PartKind::Picture).picture = eerste;
            }
            ControlPart &strook = *findPart(kVak, i);
            strook.rect = QRectF(kStrook * i, 0, kStrook, H);
            strook.visible = true;
            sendPartToBack(kVak, i);
        }
    }
    // This comes after the strips, so the background ends up behind all of them.
    sendPartToBack(kAchtergrond, 0);
}

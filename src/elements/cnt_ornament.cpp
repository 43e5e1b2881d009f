/*
 * Shows a single ornament picture sized to the control's full width and height, leaving it
 * unchanged when either is negative.
 */
#include "elements/cnt_ornament.h"

namespace
{
const QString kOrnament = QStringLiteral("imgOrnament");
} // namespace

cntOrnament::cntOrnament(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntOrnament"), arrayName, index)
{
    ensurePart(kOrnament, 0, PartKind::Picture);
    finishConstruction();
}

void cntOrnament::loadPictures()
{
    findPart(kOrnament, 0)->picture = elementPicture(QStringLiteral("ornament"));
}

void cntOrnament::layout()
{
    const double W = Width(), H = Height();
    if (W >= 0 && H >= 0) findPart(kOrnament, 0)->rect = QRectF(0, 0, W, H);
}

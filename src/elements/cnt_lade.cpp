#include "elements/cnt_lade.h"
#include <cmath>

namespace
{

const QString kLade = QStringLiteral("imgLade");
const QString kBsl1 = QStringLiteral("bslLade1");
const QString kBsl2 = QStringLiteral("bslLade2");

// Every drawer shows its knobs at this size, whatever the hardware picture's own size.
constexpr double kKnobW = 330, kKnobH = 165;

QString piece(int n)
{
    return kLade + QString::number(n);
}

} // namespace

cntLade::cntLade(QString arrayName, int index)
    : ElementControl(QStringLiteral("cntLade"), std::move(arrayName), index)
{
    for (int n = 1; n <= 9; ++n)
        ensurePart(piece(n), 0, PartKind::Picture).visible = false;
    for (const QString &name : {kBsl1, kBsl2}) {
        ControlPart &knob = ensurePart(name, 0, PartKind::Picture);
        knob.rect.setSize(QSizeF(kKnobW, kKnobH));
        knob.visible = false;
    }
    finishConstruction();
}

void cntLade::layout()
{
    const double w = Width(), h = Height();

    ControlPart &k1 = ensurePart(kBsl1, 0, PartKind::Picture);
    k1.rect.setSize(QSizeF(kKnobW, kKnobH));
    k1.rect.moveTop((h - k1.rect.height()) / 2);
    ControlPart &k2 = ensurePart(kBsl2, 0, PartKind::Picture);
    k2.rect.moveTop((h - k2.rect.height()) / 2);
    // Hardware 13 is a full-width pull: one piece, never two knobs.
    m_laidOutForPull = m_beslag == 13;
    if (w > 1500 && !m_laidOutForPull) {
        k1.rect.moveLeft(0.123 * w);
        k2.rect.moveLeft(w - 0.123 * w - k2.rect.width());
        k2.visible = true;
    } else {
        k1.rect.moveLeft((w - kKnobW) / 2);
        k2.visible = false;
    }
    k1.visible = true;

    const double bh = h < 300 ? std::floor(0.09 * h) : 150;
    const double bw = w < 300 ? std::floor(0.09 * w) : 150;
    const double widths[3] = {bw, w - 2 * bw, bw};
    const double heights[3] = {bh, h - 2 * bh, bh};
    const double lefts[3] = {0, bw, w - bw};
    const double tops[3] = {0, bh, h - bh};
    // Ordinary and file drawers show their front; the table drawers draw theirs elsewhere.
    const bool show = m_soort == 0 || m_soort == 1;
    for (int n = 1; n <= 9; ++n) {
        ControlPart &p = ensurePart(piece(n), 0, PartKind::Picture);
        const int c = (n - 1) % 3, r = (n - 1) / 3;
        p.rect = QRectF(lefts[c], tops[r], widths[c], heights[r]);
        if (show) p.visible = true;
    }
}

void cntLade::loadPictures()
{
    for (int n = 1; n <= 9; ++n)
        ensurePart(piece(n), 0, PartKind::Picture).picture =
            elementPicture(QStringLiteral("lade") + QString::number(n));
}

const ControlPart *cntLade::hardwarePart(int i) const
{
    return findPart(i == 0 ? kBsl1 : kBsl2, 0);
}

QList<QPair<QString, int>> cntLade::hardwarePartNames() const
{
    return {{kBsl1, 0}, {kBsl2, 0}};
}

void cntLade::applyBeslag()
{
    const bool wasKnobSize = fillHardwareStretched({kBsl1, 0}, {kBsl2, 0}, kKnobW, kKnobH);
    // Also lay out again when the code moves to or from the pull, which changes the number of knobs.
    if (!wasKnobSize || (m_beslag == 13) != m_laidOutForPull) Resize();
}

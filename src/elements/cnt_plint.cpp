#include "elements/cnt_plint.h"

namespace
{
const QString kLinks = QStringLiteral("imgPlint1");
const QString kLoop = QStringLiteral("imgPlint2");
const QString kRechts = QStringLiteral("imgPlint3");
} // namespace

cntPlint::cntPlint(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntPlint"), arrayName, index)
{
    ensurePart(kLinks, 0, PartKind::Picture).rect = QRectF(0, 0, kEindBreedte, 300);
    ensurePart(kLoop, 0, PartKind::Picture).rect = QRectF(kEindBreedte, 0, 8700, 300);
    ensurePart(kRechts, 0, PartKind::Picture).rect = QRectF(kEindBreedte + 8700, 0, kEindBreedte, 300);
    finishConstruction();
}

void cntPlint::loadPictures()
{
    if (m_soort == 2) {
        // The set-back plinth is a plain board; its ends keep whatever they show.
        findPart(kLoop, 0)->picture = elementPicture(QStringLiteral("plank"));
        return;
    }
    findPart(kLinks, 0)->picture = elementPicture(QStringLiteral("hogeplint1"));
    findPart(kLoop, 0)->picture = elementPicture(QStringLiteral("hogeplint2"));
    findPart(kRechts, 0)->picture = elementPicture(QStringLiteral("hogeplint3"));
}

void cntPlint::layout()
{
    ControlPart &links = *findPart(kLinks, 0);
    ControlPart &loop = *findPart(kLoop, 0);
    ControlPart &rechts = *findPart(kRechts, 0);
    const double W = Width(), H = Height();
    const double e1 = kEindBreedte, e3 = kEindBreedte;
    // A width that comes out negative is not applied; the piece keeps its previous width.
    auto setWidth = [](ControlPart &p, double w) {
        if (w >= 0) p.rect.setWidth(w);
    };

    if (W - e1 - e3 > 0) loop.rect.setWidth(W - e1 - e3);

    // Profiled plinths stand 300 high and are cut off by the control; the others fill it.
    const bool vol = m_soort == 0 || m_soort == 3 || m_soort == 4 || m_soort == 5;
    const double h = vol ? H : 300;
    if (h >= 0)
        for (ControlPart *p : {&links, &loop, &rechts})
            p->rect.setHeight(h);

    links.rect.moveTo(0, 0);
    loop.rect.moveTo(e1, 0);
    rechts.rect.moveTo(e1 + loop.rect.width(), 0);

    switch (m_soort) {
    case 3:
        links.visible = false;
        rechts.visible = false;
        loop.rect.moveLeft(0);
        setWidth(loop, W);
        break;
    case 4:
        links.visible = true;
        rechts.visible = false;
        loop.rect.moveLeft(e1);
        setWidth(loop, W - e1);
        break;
    case 5:
        links.visible = false;
        rechts.visible = true;
        loop.rect.moveLeft(0);
        setWidth(loop, W - e3);
        rechts.rect.moveLeft(loop.rect.width());
        break;
    default:
        if (m_soort == 1 && H >= 105) {
            // A top high enough for its profile shows the run alone, set in from both sides.
            links.visible = false;
            rechts.visible = false;
            loop.rect.moveLeft(54);
            setWidth(loop, W - 108);
        } else {
            links.visible = true;
            rechts.visible = true;
        }
        break;
    }
}

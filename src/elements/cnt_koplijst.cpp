/*
 * Draws a moulding as three pictures: a left end, a run and a right end, laid side by side over
 * the control's width. m_soort selects both the profile family (0–3, 4–7, 8–11) and, through its
 * remainder by 4, which ends show. The run takes whatever width the visible ends leave.
 */
#include "elements/cnt_koplijst.h"

namespace
{
const QString kLinks = QStringLiteral("imgKoplijst1");
const QString kLoop = QStringLiteral("imgKoplijst2");
const QString kRechts = QStringLiteral("imgKoplijst3");
} // namespace

cntKoplijst::cntKoplijst(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntKoplijst"), arrayName, index)
{
    // These start rects span 9000 wide, until the first layout sizes them.
    ensurePart(kLinks, 0, PartKind::Picture).rect = QRectF(0, 0, 330, 330);
    ensurePart(kLoop, 0, PartKind::Picture).rect = QRectF(330, 0, 8340, 330);
    ensurePart(kRechts, 0, PartKind::Picture).rect = QRectF(8670, 0, 330, 330);
    finishConstruction();
}

void cntKoplijst::loadPictures()
{
    // The suffixes 1, 2 and 3 load the left end, the run and the right end of the chosen family.
    const QString familie = m_soort >= 8   ? QStringLiteral("kopplint")
                            : m_soort >= 4 ? QStringLiteral("kopschuin")
                                           : QStringLiteral("koplijst");
    findPart(kLinks, 0)->picture = elementPicture(familie + QLatin1Char('1'));
    findPart(kLoop, 0)->picture = elementPicture(familie + QLatin1Char('2'));
    findPart(kRechts, 0)->picture = elementPicture(familie + QLatin1Char('3'));
}

void cntKoplijst::layout()
{
    ControlPart &links = *findPart(kLinks, 0);
    ControlPart &loop = *findPart(kLoop, 0);
    ControlPart &rechts = *findPart(kRechts, 0);
    const double W = Width(), H = Height();
    // Any soort outside 0–11 leaves every part as it was.
    if (m_soort < 0 || m_soort > 11) return;

    // Moulding and bevel ends are square; the plinth profile has narrow ends.
    const double e = m_soort < 8 ? H : 90;
    for (ControlPart *p : {&links, &loop, &rechts}) {
        p->rect.moveTop(0);
        if (H >= 0) p->rect.setHeight(H);
    }
    if (e >= 0) {
        links.rect.setWidth(e);
        rechts.rect.setWidth(e);
    }

    // Which ends the frame construction asked for: both, left only, right only or none.
    const int zijden = m_soort % 4;
    const bool linksZichtbaar = zijden == 0 || zijden == 1;
    const bool rechtsZichtbaar = zijden == 0 || zijden == 2;
    const int enden = (linksZichtbaar ? 1 : 0) + (rechtsZichtbaar ? 1 : 0);
    // For example, soort 0 with W 3000 and H 330 gives a run of 2340 at 330 and a right end at
    // 2670.
    const double loopBreedte = W - enden * e;
    // A run that would not fit keeps its previous width; the ends are placed all the same.
    if (loopBreedte > 0 || (enden == 0 && loopBreedte >= 0)) loop.rect.setWidth(loopBreedte);
    loop.rect.moveLeft(linksZichtbaar ? e : 0);
    links.visible = linksZichtbaar;
    rechts.visible = rechtsZichtbaar;
    if (linksZichtbaar) links.rect.moveLeft(0);
    // The right end follows the run's actual width, even when the run kept an older one.
    if (rechtsZichtbaar) rechts.rect.moveLeft(loop.rect.left() + loop.rect.width());
}

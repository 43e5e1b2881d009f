// The door's hardware: knobs and hinges, the hinge pictures, and the hardware geometry the printouts
// read.
#include "elements/cnt_deur.h"
#include "elements/cnt_deur_delen.h"

using namespace Deurdelen;

void cntDeur::placeHardware(double s)
{
    // All three knobs are hidden first, then shown by Status and kind.
    for (int i = 0; i < 3; ++i)
        show(kKnob, i, false);
    const int kd = kind();
    switch (m_status) {
    case 0:
        show(kKnob, 0, true);
        if (kd >= 2 && kd <= 5) show(kKnob, 1, true);
        if (kd == 5) show(kKnob, 2, true);
        break;
    case 1:
        if (kd == 4 || kd == 5) show(kKnob, 1, true);
        if (kd == 5) show(kKnob, 2, true);
        break;
    case 2:
        show(kKnob, 0, true);
        if (kd == 5) show(kKnob, 2, true);
        break;
    case 3:
        show(kKnob, 0, true);
        show(kKnob, 1, true);
        break;
    default:
        break;
    }

    const double w = Width(), h = Height();
    ControlPart *knob[3] = {findPart(kKnob, 0), findPart(kKnob, 1), findPart(kKnob, 2)};
    // Centres knob i in a stile of width s whose left edge is stileLeft; atRightStile does the
    // same for a stile ending at stileRight. Example: s 165 with a knob 45 wide puts it 60 from
    // the stile's edge.
    auto atLeftStile = [&](int i, double stileLeft) {
        knob[i]->rect.moveLeft(stileLeft + (s - knob[i]->rect.width()) / 2);
    };
    auto atRightStile = [&](int i, double stileRight) {
        const double bw = knob[i]->rect.width();
        knob[i]->rect.moveLeft(stileRight - (s - bw) / 2 - bw);
    };
    switch (kd) {
    case 0:
        atRightStile(0, w);
        break;
    case 1:
        atLeftStile(0, 0);
        break;
    case 2:
    case 3:
        // In kinds 2 and 3 the two leaves meet at w / 2, so the knobs sit in the stiles on either
        // side of it; in kind 5 the second knob sits at the right edge of the middle leaf.
        atRightStile(0, w / 2);
        atLeftStile(1, w / 2);
        break;
    case 4:
        atLeftStile(0, 0);
        atRightStile(1, w);
        break;
    case 5:
        atLeftStile(0, 0);
        atRightStile(1, 2 * w / 3);
        atRightStile(2, w);
        break;
    default:
        break;
    }
    // All three knobs are centred vertically, whether shown or not.
    for (ControlPart *k : knob)
        k->rect.moveTop((h - k->rect.height()) / 2);
}

void cntDeur::placeHinges()
{
    const double w = Width(), h = Height();
    // Example: H 2000 puts the top hinge at 246 and the bottom one at 2000 - 246 - 210 = 1544,
    // each 246 from its end.
    const double top1 = kHingeFraction * h;
    const double top2 = h - kHingeFraction * h - kHingeH;
    for (int pair = 0; pair < 2; ++pair) {
        show(kScharnier1, pair, false);
        show(kScharnier2, pair, false);
    }
    auto put = [&](int pair, double x) {
        findPart(kScharnier1, pair)->rect = QRectF(x, top1, kHingeW, kHingeH);
        findPart(kScharnier2, pair)->rect = QRectF(x, top2, kHingeW, kHingeH);
        show(kScharnier1, pair, true);
        show(kScharnier2, pair, true);
    };
    // Vlak doors and kinds 3 to 5 get no hinges; kind 1 hangs on its right edge.
    if (profile() == Vlak) return;
    switch (kind()) {
    case 0:
        put(0, 0);
        break;
    case 1:
        put(0, w - kHingeW);
        break;
    case 2:
        put(0, 0);
        put(1, w - kHingeW);
        break;
    default:
        break;
    }
}

void cntDeur::loadHingePictures()
{
    Picture hinge;
    // Hinge code 0 or 1 picks one of two finish pictures; any other code, or no source, leaves all
    // four hinges with an empty picture.
    if (source() && (m_scharnieren == 0 || m_scharnieren == 1))
        hinge = source()->finishPicture(QStringLiteral("grenen"), m_scharnieren == 0
                                                                      ? QStringLiteral("bronzenscharnier1")
                                                                      : QStringLiteral("rvsscharnier1"));
    for (int pair = 0; pair < 2; ++pair) {
        findPart(kScharnier1, pair)->picture = hinge;
        findPart(kScharnier2, pair)->picture = hinge;
    }
}

const ControlPart *cntDeur::hardwarePart(int i) const
{
    // Indexes outside 0 to 2 give null.
    return i >= 0 && i < 3 ? findPart(kKnob, i) : nullptr;
}

QList<QPair<QString, int>> cntDeur::hardwarePartNames() const
{
    return {{kKnob, 0}, {kKnob, 1}, {kKnob, 2}};
}

void cntDeur::applyBeslag()
{
    // Comparing knob 0's size before and after tells whether the new hardware has another size.
    const QSizeF before = findPart(kKnob, 0)->rect.size();
    ElementControl::applyBeslag();
    // A knob of another size must move to stay centred in its stile; the rest of the door stays.
    if (findPart(kKnob, 0)->rect.size() != before && !(source() && source()->isForm5Active()))
        placeHardware(stileFromSetting());
}

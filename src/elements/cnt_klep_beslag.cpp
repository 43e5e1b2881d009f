// The flap's hardware: handles, knobs and hinges, their pictures, and the hardware geometry the
// printouts read.
#include "elements/cnt_klep.h"
#include "elements/cnt_klep_delen.h"
#include <QColor>
#include <cmath>

using namespace Klepdelen;

// Places the knobs: it sets their top first, then their lefts for each layout case, then, for
// soort 4, the small-drawer knobs in slot 1. sGroup is the group's stile measure. Without a front
// nothing moves.
void cntKlep::placeHardware(double sGroup)
{
    if (front() == Front::None) return;
    const double w = Width(), h = Height();
    const int s = m_soort;
    // The outer-right knob of a flap only shows on the closed front; other states keep it as it is.
    auto closedOnly = [&](const QString &name, int slot) {
        if (isClosed())
            showPart(name, slot, true);
        else if (isOpen())
            showPart(name, slot, false);
    };
    // A drawer-like front puts knobs at 0.242 of the height (h 1000 gives 242). Soorten 6, 9, 10
    // and 11 centre the knob in a top band sGroup high. The rest start 30 below where a bottom
    // band of that height begins.
    double top;
    if (front() == Front::DrawerLike)
        top = 0.242 * h;
    else if (s == 6 || s == 9 || s == 10 || s == 11)
        top = (sGroup - part(kBsl1, 0).rect.height()) / 2;
    else
        top = h - sGroup + 30;

    // Only a flaps front moves slot 1 vertically; for soort 4 that slot belongs to the small
    // drawers, placed below.
    if (front() == Front::Flaps)
        for (int slot = 0; slot < 2; ++slot) {
            pic(kBsl1, slot).rect.moveTop(top);
            pic(kBsl2, slot).rect.moveTop(top);
        }
    else {
        pic(kBsl1, 0).rect.moveTop(top);
        pic(kBsl2, 0).rect.moveTop(top);
    }

    // Above 1500 wide a single front gets two knobs kKnobShare in from each end: w 2000 puts the
    // first at 246 and the second's right edge at 1754. Narrower fronts get one centred knob.
    if (front() == Front::DrawerLike || flapCount() == 1) {
        ControlPart &k1 = pic(kBsl1, 0);
        if (w > 1500) {
            k1.rect.moveLeft(kKnobShare * w);
            ControlPart &k2 = pic(kBsl2, 0);
            k2.rect.moveLeft(w - kKnobShare * w - k2.rect.width());
            closedOnly(kBsl2, 0);
        } else {
            k1.rect.moveLeft((w - k1.rect.width()) / 2);
            showPart(kBsl2, 0, false);
        }
    } else {
        // Each half is laid out like a single front, but two knobs per half start only above 2700
        // in total. For example, w 3000 puts the first knobs at 184.5 and 1684.5.
        const double half = w / 2;
        if (w > 2700) {
            pic(kBsl1, 0).rect.moveLeft(half * kKnobShare);
            ControlPart &k2a = pic(kBsl2, 0);
            k2a.rect.moveLeft(half - half * kKnobShare - k2a.rect.width());
            pic(kBsl1, 1).rect.moveLeft(half + half * kKnobShare);
            ControlPart &k2b = pic(kBsl2, 1);
            k2b.rect.moveLeft(w - half * kKnobShare - k2b.rect.width());
            closedOnly(kBsl2, 0);
            closedOnly(kBsl2, 1);
        } else {
            ControlPart &k1a = pic(kBsl1, 0);
            k1a.rect.moveLeft((half - k1a.rect.width()) / 2);
            ControlPart &k1b = pic(kBsl1, 1);
            k1b.rect.moveLeft(half + (half - k1b.rect.width()) / 2);
            showPart(kBsl2, 0, false);
            showPart(kBsl2, 1, false);
        }
    }

    if (s == 4) {
        // The small drawers of the worktop each get one knob, centred on the drawer. They are placed
        // while closed as well, where they stay hidden, because the printout draws them on the
        // drawer pedestals whether the worktop is open or not.
        const double lefts[2] = {156, w - 666};
        const QString *names[2] = {&kBsl1, &kBsl2};
        for (int d = 0; d < 2; ++d) {
            ControlPart &k = pic(*names[d], 1);
            // Centres the knob in the 525-wide drawer, 30 above the vertical middle.
            k.rect.moveTo(lefts[d] + (kSmallDrawerW - k.rect.width()) / 2, (h - k.rect.height()) / 2 - 30);
        }
    }
}

// Hinges use the knob thresholds and kKnobShare spacing, with kHingeW in place of the knob width.
// Hinge pair p sits on flap slot p, and each pair holds up to two hinges.
void cntKlep::placeHinges()
{
    const double w = Width(), h = Height();
    const int s = m_soort;
    const bool hinged =
        s == 0 || s == 2 || s == 3 || s == 6 || s == 7 || s == 8 || s == 9 || s == 12 || s == 13;
    if (!hinged) {
        for (int slot = 0; slot < 2; ++slot) {
            showPart(kScharnier1, slot, false);
            showPart(kScharnier2, slot, false);
        }
        return;
    }
    // Soort 0 hangs its hinges on the bottom edge; the other hinged soorten hang theirs on the top
    // edge.
    const double top = s == 0 ? h - kHingeH : 0;
    QList<double> lefts[2]; // per hinge pair: the hinges it shows
    if (flapCount() == 1) {
        if (w > 1500)
            lefts[0] = {kKnobShare * w, w - kKnobShare * w - kHingeW};
        else
            lefts[0] = {(w - kHingeW) / 2};
    } else {
        const double half = w / 2;
        if (w > 2700) {
            lefts[0] = {half * kKnobShare, half - half * kKnobShare - kHingeW};
            lefts[1] = {half + half * kKnobShare, w - half * kKnobShare - kHingeW};
        } else {
            lefts[0] = {(half - kHingeW) / 2};
            lefts[1] = {half + (half - kHingeW) / 2};
        }
    }
    const QString *names[2] = {&kScharnier1, &kScharnier2};
    for (int pair = 0; pair < 2; ++pair)
        for (int k = 0; k < 2; ++k) {
            ControlPart &hinge = pic(*names[k], pair);
            // Unused positions are hidden. One narrow flap uses only kScharnier1 slot 0, so the
            // other three are hidden.
            if (k >= lefts[pair].size()) {
                hinge.visible = false;
                continue;
            }
            hinge.rect = QRectF(lefts[pair][k], top, kHingeW, kHingeH);
            // A hinge shows only when closed; any status other than open or closed keeps its
            // previous visibility.
            if (isClosed())
                hinge.visible = true;
            else if (isOpen())
                hinge.visible = false;
        }
}

// Values of m_scharnieren other than 0 and 1, or a missing source, give an empty Picture, which
// clears all four hinges.
void cntKlep::loadHingePictures()
{
    QString name;
    if (m_scharnieren == 0)
        name = QStringLiteral("bronzenscharnier2");
    else if (m_scharnieren == 1)
        name = QStringLiteral("rvsscharnier2");
    const Picture hinge =
        name.isEmpty() || !source() ? Picture() : source()->finishPicture(QStringLiteral("grenen"), name);
    for (int slot = 0; slot < 2; ++slot) {
        pic(kScharnier1, slot).picture = hinge;
        pic(kScharnier2, slot).picture = hinge;
    }
}

// The index order matches hardwarePartNames: 0 and 1 are slot 0's knobs, 2 and 3 are slot 1's, and
// any other index gives null.
const ControlPart *cntKlep::hardwarePart(int i) const
{
    switch (i) {
    case 0:
        return findPart(kBsl1, 0);
    case 1:
        return findPart(kBsl2, 0);
    case 2:
        return findPart(kBsl1, 1);
    case 3:
        return findPart(kBsl2, 1);
    default:
        return nullptr;
    }
}

QList<QPair<QString, int>> cntKlep::hardwarePartNames() const
{
    return {{kBsl1, 0}, {kBsl2, 0}, {kBsl1, 1}, {kBsl2, 1}};
}

void cntKlep::applyBeslag()
{
    const QSizeF before = part(kBsl1, 0).rect.size();
    ElementControl::applyBeslag();
    // Knob positions depend on the knob's size; an upright handle must not keep a lying one's place.
    if (part(kBsl1, 0).rect.size() != before) Resize();
}

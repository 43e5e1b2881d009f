/*
 * Builds and arranges a flap or drawer-like front, with its opened inside, chosen by Soort and
 * shown open or closed. Soort picks the front (drawer-like, flaps or none), the frame family of
 * the flaps, one or two flaps, and a narrow frame for 17 and 18. layout resets the frame families,
 * shows the open or closed parts, then places the front, grips, hardware, hinges and interior.
 * Parts come from pic, which creates a missing part, so the constructor sets starting sizes and
 * layout may add the second small drawer set later. onInitialize loads every picture.
 */
#include "elements/cnt_klep.h"
#include "elements/cnt_klep_delen.h"
#include <QColor>
#include <cmath>

using namespace Klepdelen;

namespace
{

// Stile or rail setting in cm to twips: whole sheet twips, down to a multiple of 15, plus 15.
double memberTwips(double cm)
{
    // Example: 5.4 cm is 162 twips, and trunc(10.8) * 15 + 15 = 165; without a source, 0 cm gives
    // 15.
    const double t = std::nearbyint(cm * kSchaal);
    return std::trunc(t / 15) * 15 + 15;
}

// A frame member piece by keypad number: column 0 left, 1 middle, 2 right; row likewise.
int col(int n)
{
    // Example: piece 6 is column 2, row 1, the right member of the middle row.
    return (n - 1) % 3;
}
int row(int n)
{
    return (n - 1) / 3;
}

} // namespace

cntKlep::cntKlep(QString arrayName, int index)
    : ElementControl(QStringLiteral("cntKlep"), std::move(arrayName), index)
{
    // Back to front: interior, fronts, opened parts, hinges, hardware.
    ensurePart(kOpenvak, 0, PartKind::Picture).visible = true;
    for (int n = 1; n <= 9; ++n)
        pic(piece(kLade, n)).visible = false;
    for (const QString &base : {kKlep, kPen, kBossing})
        for (int slot = 0; slot < 2; ++slot)
            for (int n = 1; n <= 9; ++n)
                pic(piece(base, n), slot).visible = false;
    ControlPart &zijkant = pic(kZijkant);
    zijkant.visible = false;
    // Starting sizes that layout keeps: the edge strip 90 high, the partitions 45 wide, and the
    // top plank 45 high unless Soort 5 resets it.
    zijkant.rect.setHeight(90);
    for (const QString &name : {kSchot1, kSchot2}) {
        ControlPart &schot = pic(name);
        schot.visible = false;
        schot.rect.setWidth(45);
    }
    ControlPart &plank = pic(kBovenplank);
    plank.visible = false;
    plank.rect.setHeight(45);
    for (int n = 1; n <= 9; ++n)
        pic(piece(kKleplade, n)).visible = false;
    for (const QString &name : {kGreep1, kGreep2}) {
        ControlPart &grip = ensurePart(name, 0, PartKind::Ellipse);
        grip.filled = true;
        grip.fillColor = QColor(0x49, 0x35, 0x10); // &H00103549&
        grip.lineColor = grip.fillColor;
        // Grips sit 380 above the control's top edge, as layout places them.
        grip.rect = QRectF(0, -380, kGripSize, kGripSize);
        grip.visible = false;
    }
    for (int slot = 0; slot < 2; ++slot)
        for (const QString &name : {kScharnier1, kScharnier2}) {
            ControlPart &hinge = pic(name, slot);
            hinge.rect.setSize(QSizeF(kHingeW, kHingeH));
            hinge.visible = false;
        }
    // Two knob sets: set 0 for the first flap or front, set 1 for the second flap or the second
    // small drawer.
    for (int slot = 0; slot < 2; ++slot)
        for (const QString &name : {kBsl1, kBsl2}) {
            ControlPart &knob = pic(name, slot);
            knob.natural = true;
            knob.rect.setSize(QSizeF(330, 165));
            knob.visible = false;
        }
    pic(kGlas).visible = false;
    finishConstruction();
}

ControlPart &cntKlep::pic(const QString &name, int index)
{
    return ensurePart(name, index, PartKind::Picture);
}

void cntKlep::showPart(const QString &name, int index, bool visible)
{
    if (ControlPart *p = findPart(name, index)) p->visible = visible;
}

void cntKlep::setNineVisible(const QString &base, int index, bool visible)
{
    for (int n = 1; n <= 9; ++n)
        showPart(piece(base, n), index, visible);
}

double cntKlep::stileTwips() const
{
    return memberTwips(source() ? source()->stileWidthCm() : 0.0);
}

double cntKlep::railTwips() const
{
    return memberTwips(source() ? source()->railHeightCm() : 0.0);
}

// Soorts 14 to 16, and any code not listed, have no front to lay out.
cntKlep::Front cntKlep::front() const
{
    switch (m_soort) {
    case 0:
    case 1:
    case 4:
    case 5:
        return Front::DrawerLike;
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 17:
    case 18:
        return Front::Flaps;
    default:
        return Front::None;
    }
}

// Soorts 17 and 18 use ContraVlak and are drawn with the narrow 150 frame in layout.
cntKlep::Frame cntKlep::frame() const
{
    switch (m_soort) {
    case 2:
    case 3:
    case 6:
    case 10:
    case 17:
    case 18:
        return Frame::ContraVlak;
    case 7:
    case 8:
    case 9:
    case 11:
        return Frame::Pen;
    case 12:
    case 13:
        return Frame::Bossing;
    default:
        return Frame::None;
    }
}

int cntKlep::flapCount() const
{
    switch (m_soort) {
    case 3:
    case 8:
    case 13:
    case 18:
        return 2;
    default:
        return 1;
    }
}

void cntKlep::layout()
{
    const int s = m_soort;
    placeEdgeAndWorktop();

    // Reset the frame families the current kind does not draw.
    for (int slot = 0; slot < 2; ++slot) {
        // Each frame family is hidden unless the current Soort can draw it; the contra family is
        // kept for Soorts 2, 3 and 12 to 18.
        if (!(s >= 12 && s <= 16)) setNineVisible(kBossing, slot, false);
        if (!(s == 7 || s == 8 || s == 9 || s == 11)) setNineVisible(kPen, slot, false);
        if (s == 0 || s == 1 || (s >= 4 && s <= 11)) setNineVisible(kKlep, slot, false);
    }

    // Read before the open branch, which shows the second small drawer set only if it already
    // exists.
    const bool hasSecondDrawer = hasPart(piece(kKleplade, 1), 1);
    if (isOpen()) {
        showPart(kZijkant, 0, true);
        setNineVisible(kLade, 0, false);
        for (int slot = 0; slot < 2; ++slot) {
            setNineVisible(kKlep, slot, false);
            setNineVisible(kPen, slot, false);
            setNineVisible(kBossing, slot, false);
            showPart(kBsl1, slot, false);
            showPart(kBsl2, slot, false);
        }
        // Only the worktops have an inside worth showing.
        const bool worktop = s == 4 || s == 5;
        showPart(kSchot1, 0, worktop);
        showPart(kSchot2, 0, worktop);
        showPart(kBovenplank, 0, worktop);
        showPart(kGreep1, 0, s == 5);
        showPart(kGreep2, 0, s == 5);
        setNineVisible(kKleplade, 0, s == 4);
        if (hasSecondDrawer) setNineVisible(kKleplade, 1, s == 4);
        if (s == 4) {
            showPart(kBsl1, 1, true);
            showPart(kBsl2, 1, true);
        }
    }

    if (s == 4) {
        // The second set is made once, on the first layout of Soort 4; it copies set 0 as it
        // stands, so in an open layout it starts visible.
        if (!hasSecondDrawer) {
            // The second small drawer is a copy of the first, picture and visibility included.
            for (int n = 1; n <= 9; ++n) {
                const ControlPart first = part(piece(kKleplade, n), 0);
                ControlPart &copy = pic(piece(kKleplade, n), 1);
                copy.picture = first.picture;
                copy.rect = first.rect;
                copy.visible = first.visible;
            }
            // Its knobs and the group label stay in front of it.
            for (int slot = 0; slot < 2; ++slot) {
                bringPartToFront(kBsl1, slot);
                bringPartToFront(kBsl2, slot);
            }
            bringPartToFront(kGlas, 0);
            bringPartToFront(QStringLiteral("lblGroep"), 0);
        }
        placeSmallDrawers();
    }

    // When closed, the inside parts are hidden and the Soort's front is shown; set 1 knobs show
    // only with two flaps.
    if (isClosed()) {
        for (const QString &name : {kZijkant, kSchot1, kSchot2, kBovenplank, kGreep1, kGreep2})
            showPart(name, 0, false);
        showPart(kBsl1, 0, true);
        showPart(kBsl2, 0, true);
        setNineVisible(kKleplade, 0, false);
        setNineVisible(kKleplade, 1, false);
        if (front() == Front::DrawerLike) {
            setNineVisible(kLade, 0, true);
            showPart(kBsl1, 1, false);
            showPart(kBsl2, 1, false);
        } else if (front() == Front::Flaps) {
            setNineVisible(kLade, 0, false);
            const Frame f = frame();
            for (int slot = 0; slot < 2; ++slot) {
                // Slot 1 is shown only for the two-flap Soorts.
                const bool used = slot < flapCount();
                if (f == Frame::Pen) {
                    setNineVisible(kPen, slot, used);
                } else {
                    setNineVisible(kKlep, slot, used);
                    // A raised-panel flap swaps centre piece 5 for the nine raised pieces.
                    if (f == Frame::Bossing) {
                        showPart(piece(kKlep, 5), slot, false);
                        setNineVisible(kBossing, slot, used);
                    }
                }
            }
            showPart(kBsl1, 1, flapCount() == 2);
            showPart(kBsl2, 1, flapCount() == 2);
        }
    }

    // A vlak flap has the narrow frame; the hardware keeps the group's stile setting.
    const double sGroup = stileTwips();
    if (front() == Front::DrawerLike) {
        placeDrawerLikeFront();
    } else if (front() == Front::Flaps) {
        // Soorts 17 and 18 use 150 for both members; the rest use the group's settings.
        const double sFrame = s > 16 ? 150 : sGroup;
        const double rFrame = s > 16 ? 150 : railTwips();
        const double w = Width();
        if (flapCount() == 1) {
            placeFlap(0, 0, w, sFrame, rFrame);
        } else {
            // Two flaps split the width at w / 2.
            placeFlap(0, 0, w / 2, sFrame, rFrame);
            placeFlap(1, w / 2, w, sFrame, rFrame);
        }
    }
    if (s == 5) {
        const double w = Width();
        // Soort 5's grips sit kKnobShare of the width in from each side.
        pic(kGreep1).rect = QRectF(kKnobShare * w, -380, kGripSize, kGripSize);
        pic(kGreep2).rect = QRectF(w - kKnobShare * w - kGripSize, -380, kGripSize, kGripSize);
    }
    placeHardware(sGroup);
    placeHinges();
    placeInterior();
}

void cntKlep::placeEdgeAndWorktop()
{
    const double w = Width(), h = Height();
    const int s = m_soort;
    // Framed flap Soorts place only the edge strip, 15 from the top. The others put it at the
    // bottom and also place the partitions and the top plank.
    const bool topStrip = s == 2 || s == 3 || s == 7 || s == 8 || s == 12 || s == 13 || s == 17 || s == 18;
    ControlPart &zijkant = pic(kZijkant);
    if (topStrip) {
        zijkant.rect = QRectF(0, 15, w, zijkant.rect.height());
        return;
    }
    zijkant.rect = QRectF(0, h - 95, w, zijkant.rect.height());

    ControlPart &schot1 = pic(kSchot1);
    schot1.rect.moveTo(105, 0);
    if (h > 90) schot1.rect.setHeight(h - 90);
    ControlPart &schot2 = pic(kSchot2);
    schot2.rect.moveTo(w - 135, 0);
    if (h > 90) schot2.rect.setHeight(h - 90);
    // The plank spans the gap between the partitions. Example: Width 2000: partition 1 ends at 150
    // and partition 2 starts at 1865, so the plank is 1715 wide.
    const double from = part(kSchot1, 0).rect.right();
    const double gap = part(kSchot2, 0).rect.left() - from;
    const double schotHeight = part(kSchot1, 0).rect.height();
    ControlPart &plank = pic(kBovenplank);
    plank.rect.moveTo(from, 15);
    if (gap > 15) plank.rect.setWidth(gap);
    // Soort 4 keeps a plank 45 high; Soort 5's plank ends 30 short of the partitions' height.
    if (s == 4)
        plank.rect.setHeight(45);
    else if (s == 5)
        plank.rect.setHeight(schotHeight - 30);
}

void cntKlep::placeDrawerLikeFront()
{
    const double w = Width(), h = Height();
    // Members are 150, or 9% rounded down when the side is under 300. Example: H 200, W 1000 gives
    // members 18 high and 150 wide, with a centre 700 wide and 164 high.
    const double bh = h < 300 ? std::floor(0.09 * h) : 150;
    const double bw = w < 300 ? std::floor(0.09 * w) : 150;
    const double widths[3] = {bw, w - 2 * bw, bw};
    const double heights[3] = {bh, h - 2 * bh, bh};
    const double lefts[3] = {0, bw, bw + widths[1]};
    const double tops[3] = {0, bh, bh + heights[1]};
    for (int n = 1; n <= 9; ++n)
        pic(piece(kLade, n)).rect = QRectF(lefts[col(n)], tops[row(n)], widths[col(n)], heights[row(n)]);
}

void cntKlep::placeFlap(int slot, double x0, double x1, double s, double r)
{
    const double h = Height();
    const double wf = x1 - x0;
    const QString &base = frame() == Frame::Pen ? kPen : kKlep;
    // Side members take r as their width, and the top and bottom members take s as their height.
    const double lefts[3] = {x0, x0 + r, x1 - r};
    const double tops[3] = {0, s, h - s};
    const double widths[3] = {r, wf - 2 * r, r};
    const double heights[3] = {s, h - 2 * s, s};
    for (int n = 1; n <= 9; ++n) {
        QRectF &rc = pic(piece(base, n), slot).rect;
        // Too narrow (low) for two members: keep the previous widths (heights).
        if (wf > 2 * r) rc.setWidth(widths[col(n)]);
        if (h > 2 * s) rc.setHeight(heights[row(n)]);
        rc.moveTo(lefts[col(n)], tops[row(n)]);
    }
    if (frame() == Frame::Bossing) placeRaisedPanel(slot, x0, x1, s, r);
}

void cntKlep::placeRaisedPanel(int slot, double x0, double x1, double s, double r)
{
    const double h = Height();
    // Border pieces are kBorder deep; the centre row and column take what is left of the opening,
    // and keep their old size when it is not wider (higher) than two borders.
    const double inner = x1 - x0 - 2 * r;
    const double innerH = h - 2 * s;
    const double lefts[3] = {x0 + r, x0 + r + kBorder, x1 - r - kBorder};
    const double tops[3] = {s, s + kBorder, h - s - kBorder};
    for (int n = 1; n <= 9; ++n) {
        QRectF &rc = pic(piece(kBossing, n), slot).rect;
        if (col(n) != 1)
            rc.setWidth(kBorder);
        else if (inner > 2 * kBorder)
            rc.setWidth(inner - 2 * kBorder);
        if (row(n) != 1)
            rc.setHeight(kBorder);
        else if (innerH > 2 * kBorder)
            rc.setHeight(innerH - 2 * kBorder);
        rc.moveTo(lefts[col(n)], tops[row(n)]);
    }
}

void cntKlep::placeSmallDrawers()
{
    const double w = Width(), h = Height();
    const double lefts[3] = {0, 150, 375};
    const double widths[3] = {150, 225, 150};
    for (int set = 0; set < 2; ++set) {
        // Set 0 starts 156 from the left and set 1 ends 141 from the right; each is 150 + 225 +
        // 150 = 525 wide.
        const double x = set == 0 ? 156 : w - 666;
        // Heights change only above 132. Example: H 1132 gives members 90 and a centre 820,
        // stacked from 60; otherwise the old heights are stacked.
        if (h > 132) {
            const double edge = 0.09 * (h - 132);
            const double heights[3] = {edge, h - 132 - 2 * edge, edge};
            for (int n = 1; n <= 9; ++n)
                pic(piece(kKleplade, n), set).rect.setHeight(heights[row(n)]);
        }
        const double topH = part(piece(kKleplade, 1), set).rect.height();
        const double midH = part(piece(kKleplade, 4), set).rect.height();
        const double tops[3] = {60, 60 + topH, 60 + topH + midH};
        for (int n = 1; n <= 9; ++n) {
            QRectF &rc = pic(piece(kKleplade, n), set).rect;
            rc.setWidth(widths[col(n)]);
            rc.moveTo(x + lefts[col(n)], tops[row(n)]);
        }
    }
}

void cntKlep::placeInterior()
{
    layoutInteriorStrips(kOpenvak, source() && source()->designStijl() == QLatin1String("romantisch"));
}

void cntKlep::loadPictures()
{
    // Every small drawer set present shares the drawer front pictures.
    for (int n = 1; n <= 9; ++n) {
        const Picture lade = elementPicture(piece(QStringLiteral("lade"), n));
        pic(piece(kLade, n)).picture = lade;
        for (int set : partIndexes(piece(kKleplade, n)))
            pic(piece(kKleplade, n), set).picture = lade;
    }
    const Picture side = elementPicture(QStringLiteral("deurcontra5"));
    for (const QString &name : {kZijkant, kBovenplank, kSchot1, kSchot2})
        pic(name).picture = side;

    // Without a source, the glass picture is empty.
    const Picture glass = source() ? source()->doorClearGlass() : Picture();
    pic(kGlas).picture = glass;
    // Only glass code 1 puts glass in piece 5, and it does so in both frame families.
    const bool withGlass = m_glas == 1;
    const QString frameBase = m_soort > 16 ? QStringLiteral("deurvlak") : QStringLiteral("deurcontra");
    for (int n = 1; n <= 9; ++n) {
        const Picture frame = n == 5 && withGlass ? glass : elementPicture(piece(frameBase, n));
        const Picture pen = n == 5 && withGlass ? glass : elementPicture(piece(QStringLiteral("deurpen"), n));
        const Picture bossing = elementPicture(piece(QStringLiteral("deurbossing"), n));
        for (int slot = 0; slot < 2; ++slot) {
            pic(piece(kKlep, n), slot).picture = frame;
            pic(piece(kPen, n), slot).picture = pen;
            pic(piece(kBossing, n), slot).picture = bossing;
        }
    }

    const bool romantic = source() && source()->designStijl() == QLatin1String("romantisch");
    const Picture interior =
        elementPicture(romantic ? QStringLiteral("openvakromantisch") : QStringLiteral("openvak"));
    for (int i : partIndexes(kOpenvak))
        pic(kOpenvak, i).picture = interior;
}

void cntKlep::onInitialize()
{
    loadPictures();
    loadHingePictures();
}

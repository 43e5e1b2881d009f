#include "elements/cnt_klep.h"
#include <QColor>
#include <cmath>

namespace
{

const QString kLade = QStringLiteral("imgLade");
const QString kKlep = QStringLiteral("imgKlep");
const QString kPen = QStringLiteral("imgDeurpen");
const QString kBossing = QStringLiteral("imgDeurbossing");
const QString kKleplade = QStringLiteral("imgKleplade");
const QString kZijkant = QStringLiteral("imgZijkant");
const QString kSchot1 = QStringLiteral("imgSchot1");
const QString kSchot2 = QStringLiteral("imgSchot2");
const QString kBovenplank = QStringLiteral("imgBovenplank");
const QString kGreep1 = QStringLiteral("shpGreep1");
const QString kGreep2 = QStringLiteral("shpGreep2");
const QString kScharnier1 = QStringLiteral("imgScharnier1");
const QString kScharnier2 = QStringLiteral("imgScharnier2");
const QString kBsl1 = QStringLiteral("bslKlep1");
const QString kBsl2 = QStringLiteral("bslKlep2");
const QString kOpenvak = QStringLiteral("imgOpenvak");
const QString kGlas = QStringLiteral("imgGlas");

constexpr double kSchaal = 30;
constexpr double kBorder = 120;      // raised-panel border
constexpr double kKnobShare = 0.123; // knobs and hinges sit this share of the width in from each end
constexpr double kHingeW = 210, kHingeH = 30;
constexpr double kGripSize = 495;
constexpr double kSmallDrawerW = 525;

QString piece(const QString &base, int n)
{
    return base + QString::number(n);
}

// Stile or rail setting in cm to twips: whole sheet twips, down to a multiple of 15, plus 15.
double memberTwips(double cm)
{
    const double t = std::nearbyint(cm * kSchaal);
    return std::trunc(t / 15) * 15 + 15;
}

// A frame member piece by keypad number: column 0 left, 1 middle, 2 right; row likewise.
int col(int n)
{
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
        grip.rect = QRectF(0, -380, kGripSize, kGripSize);
        grip.visible = false;
    }
    for (int slot = 0; slot < 2; ++slot)
        for (const QString &name : {kScharnier1, kScharnier2}) {
            ControlPart &hinge = pic(name, slot);
            hinge.rect.setSize(QSizeF(kHingeW, kHingeH));
            hinge.visible = false;
        }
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
        if (!(s >= 12 && s <= 16)) setNineVisible(kBossing, slot, false);
        if (!(s == 7 || s == 8 || s == 9 || s == 11)) setNineVisible(kPen, slot, false);
        if (s == 0 || s == 1 || (s >= 4 && s <= 11)) setNineVisible(kKlep, slot, false);
    }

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
                const bool used = slot < flapCount();
                if (f == Frame::Pen) {
                    setNineVisible(kPen, slot, used);
                } else {
                    setNineVisible(kKlep, slot, used);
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
        const double sFrame = s > 16 ? 150 : sGroup;
        const double rFrame = s > 16 ? 150 : railTwips();
        const double w = Width();
        if (flapCount() == 1) {
            placeFlap(0, 0, w, sFrame, rFrame);
        } else {
            placeFlap(0, 0, w / 2, sFrame, rFrame);
            placeFlap(1, w / 2, w, sFrame, rFrame);
        }
    }
    if (s == 5) {
        const double w = Width();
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
    const double from = part(kSchot1, 0).rect.right();
    const double gap = part(kSchot2, 0).rect.left() - from;
    const double schotHeight = part(kSchot1, 0).rect.height();
    ControlPart &plank = pic(kBovenplank);
    plank.rect.moveTo(from, 15);
    if (gap > 15) plank.rect.setWidth(gap);
    if (s == 4)
        plank.rect.setHeight(45);
    else if (s == 5)
        plank.rect.setHeight(schotHeight - 30);
}

void cntKlep::placeDrawerLikeFront()
{
    const double w = Width(), h = Height();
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
        const double x = set == 0 ? 156 : w - 666;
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
    double top;
    if (front() == Front::DrawerLike)
        top = 0.242 * h;
    else if (s == 6 || s == 9 || s == 10 || s == 11)
        top = (sGroup - part(kBsl1, 0).rect.height()) / 2;
    else
        top = h - sGroup + 30;

    if (front() == Front::Flaps)
        for (int slot = 0; slot < 2; ++slot) {
            pic(kBsl1, slot).rect.moveTop(top);
            pic(kBsl2, slot).rect.moveTop(top);
        }
    else {
        pic(kBsl1, 0).rect.moveTop(top);
        pic(kBsl2, 0).rect.moveTop(top);
    }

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
            k.rect.moveTo(lefts[d] + (kSmallDrawerW - k.rect.width()) / 2, (h - k.rect.height()) / 2 - 30);
        }
    }
}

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
            if (k >= lefts[pair].size()) {
                hinge.visible = false;
                continue;
            }
            hinge.rect = QRectF(lefts[pair][k], top, kHingeW, kHingeH);
            if (isClosed())
                hinge.visible = true;
            else if (isOpen())
                hinge.visible = false;
        }
}

void cntKlep::placeInterior()
{
    layoutInteriorStrips(kOpenvak, source() && source()->designStijl() == QLatin1String("romantisch"));
}

void cntKlep::loadPictures()
{
    for (int n = 1; n <= 9; ++n) {
        const Picture lade = elementPicture(piece(QStringLiteral("lade"), n));
        pic(piece(kLade, n)).picture = lade;
        for (int set : partIndexes(piece(kKleplade, n)))
            pic(piece(kKleplade, n), set).picture = lade;
    }
    const Picture side = elementPicture(QStringLiteral("deurcontra5"));
    for (const QString &name : {kZijkant, kBovenplank, kSchot1, kSchot2})
        pic(name).picture = side;

    const Picture glass = source() ? source()->doorClearGlass() : Picture();
    pic(kGlas).picture = glass;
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

void cntKlep::onInitialize()
{
    loadPictures();
    loadHingePictures();
}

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

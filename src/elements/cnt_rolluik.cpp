/*
 * Draws a roller shutter from slat, end-strip, cover-strip, guide, handle and interior picture
 * parts. Soort 1 runs the slats horizontally; every other Soort runs them vertically, with Soort 0
 * getting a cover strip and guides and the others drawn as the top section. Status 0 is closed,
 * with slats filling the control out from the end strips; any other status lays out the opened
 * shape with a few slats near the strips. Slats beyond element 0 are made on demand as copies of
 * element 0 and removed when fewer are needed. ownStep prunes slats and calls Resize, layout hides
 * the unused orientation and places the rest, and loadPictures sets pictures on every slat
 * existing at that moment.
 */
#include "elements/cnt_rolluik.h"
#include <cmath>

namespace
{

const QString kVLat = QStringLiteral("imgVerticaallat");
const QString kVAfsluit = QStringLiteral("imgVerticaalafsluit");
const QString kVAfdeklat = QStringLiteral("imgVerticaalafdeklat");
const QString kVGeleiding1 = QStringLiteral("imgVerticaalgeleiding1");
const QString kVGeleiding2 = QStringLiteral("imgVerticaalgeleiding2");
const QString kHLat = QStringLiteral("imgHorizontaallat");
const QString kHAfsluit = QStringLiteral("imgHorizontaalafsluit");
const QString kHAfdeklat1 = QStringLiteral("imgHorizontaalafdeklat1");
const QString kHAfdeklat2 = QStringLiteral("imgHorizontaalafdeklat2");
const QString kHGeleiding1 = QStringLiteral("imgHorizontaalgeleiding1");
const QString kHGeleiding2 = QStringLiteral("imgHorizontaalgeleiding2");
const QString kOpenvak = QStringLiteral("imgOpenvak");
const QString kBslV1 = QStringLiteral("bslVerticaal1");
const QString kBslV2 = QStringLiteral("bslVerticaal2");
const QString kBslH1 = QStringLiteral("bslHorizontaal1");
const QString kBslH2 = QStringLiteral("bslHorizontaal2");

// kSchaal scales the handle offsets: 6.6 * kSchaal is 198, and 9 * kSchaal is 270.
constexpr double kSchaal = 30;
constexpr double kLat = 90;       // slat thickness
constexpr double kAfsluit = 165;  // end strip
constexpr double kAfdeklat = 120; // cover strip
constexpr double kGeleiding = 45; // guide rail

// "Rounded to a whole number and integer-divided by 90": the last slat index of a run.
int lastSlat(double length)
{
    // A length of 1000.4 rounds to 1000, and 1000 / 90 = 11.1 truncates to 11, so slats 0 to 11
    // (twelve) are laid.
    return static_cast<int>(std::trunc(std::nearbyint(length) / kLat));
}

} // namespace

cntRolluik::cntRolluik(QString arrayName, int index)
    : ElementControl(QStringLiteral("cntRolluik"), std::move(arrayName), index)
{
    // Back to front: interior, guides and cover strips, slats and end strips, hardware.
    pic(kOpenvak).visible = true;
    // The constructor fixes only the thickness across each strip; the place functions set the
    // other dimension from the control's size.
    for (const QString &name : {kVGeleiding1, kVGeleiding2})
        pic(name).rect.setWidth(kGeleiding);
    pic(kVAfdeklat).rect.setHeight(kAfdeklat);
    for (const QString &name : {kHGeleiding1, kHGeleiding2})
        pic(name).rect.setHeight(kGeleiding);
    for (const QString &name : {kHAfdeklat1, kHAfdeklat2})
        pic(name).rect.setWidth(kAfdeklat);
    pic(kVLat).rect.setHeight(kLat);
    pic(kVAfsluit).rect.setHeight(kAfsluit);
    pic(kHLat).rect.setWidth(kLat);
    pic(kHAfsluit, 0).rect.setWidth(kAfsluit);
    pic(kHAfsluit, 1).rect.setWidth(kAfsluit);
    // The handles keep their natural size, starting at 330 by 165, until applyBeslag fills them.
    for (const QString &name : {kBslV1, kBslV2, kBslH1, kBslH2}) {
        ControlPart &knob = pic(name);
        knob.natural = true;
        knob.rect.setSize(QSizeF(330, 165));
    }
    // Everything but the interior starts hidden, so nothing shows until layout decides.
    for (const ControlPart &p : parts())
        if (p.name != kOpenvak) showPart(p.name, p.index, false);
    finishConstruction();
}

ControlPart &cntRolluik::pic(const QString &name, int index)
{
    return ensurePart(name, index, PartKind::Picture);
}

void cntRolluik::showPart(const QString &name, int index, bool visible)
{
    if (ControlPart *p = findPart(name, index)) p->visible = visible;
}

QString cntRolluik::stijl() const
{
    return source() ? source()->designStijl() : QString();
}

ControlPart &cntRolluik::slat(const QString &name, int i)
{
    // The copy of element 0 is taken before the new part is made, and the new slat gets element
    // 0's picture and rect.
    if (!hasPart(name, i)) {
        // A new slat is a copy of the first, picture included.
        const ControlPart first = part(name, 0);
        ControlPart &p = pic(name, i);
        p.picture = first.picture;
        p.rect = first.rect;
    }
    // Each call lifts the slat to the front, so slats placed later lie over earlier ones; the part
    // is looked up again after the reorder.
    bringPartToFront(name, i);
    ControlPart &p = pic(name, i);
    p.visible = true;
    return p;
}

void cntRolluik::removeSlatsFrom(const QString &name, int from)
{
    // The i > 0 test keeps element 0, the template for new slats; callers hide it instead when it
    // is not wanted.
    for (int i : partIndexes(name))
        if (i >= from && i > 0) removePart(name, i);
}

void cntRolluik::ownStep(ControlProperty p)
{
    if (p == ControlProperty::Soort) {
        // Switching orientation removes the other orientation's extra slats and hides its element
        // 0 and end strips.
        if (m_soort == 1) {
            removeSlatsFrom(kVLat, 1);
            showPart(kVLat, 0, false);
            showPart(kVAfsluit, 0, false);
        } else {
            removeSlatsFrom(kHLat, 1);
            showPart(kHLat, 0, false);
            showPart(kHAfsluit, 0, false);
            showPart(kHAfsluit, 1, false);
        }
        Resize();
    } else if (p == ControlProperty::Status) {
        // Opened, horizontal elements 0 to 3 stay because the open layout uses four; a vertical
        // shutter keeps 0 and 1.
        if (m_status == 1) {
            // An opened shutter shows only the slats at its ends.
            removeSlatsFrom(kHLat, 4);
            if (m_soort == 0) removeSlatsFrom(kVLat, 2);
        }
        Resize();
    }
}

void cntRolluik::layout()
{
    // The modern style shows cover strips and guides of both orientations here; the place
    // functions then hide the unused orientation's ones.
    const bool modern = stijl() == QLatin1String("modern");
    for (const QString &name :
         {kVAfdeklat, kVGeleiding1, kVGeleiding2, kHAfdeklat1, kHAfdeklat2, kHGeleiding1, kHGeleiding2})
        showPart(name, 0, modern);
    if (m_soort == 1)
        placeHorizontal();
    else
        placeVertical();
    placeInterior();
}

void cntRolluik::placeHorizontal()
{
    const double w = Width(), h = Height();
    // The cover strips keep their width of 120, the right one at w - 150; the guides run from 120
    // over w - 270, the bottom one at h - 45.
    pic(kHAfdeklat1).rect = QRectF(0, 0, pic(kHAfdeklat1).rect.width(), h);
    pic(kHAfdeklat2).rect = QRectF(w - 150, 0, pic(kHAfdeklat2).rect.width(), h);
    pic(kHGeleiding1).rect = QRectF(120, 0, w - 270, pic(kHGeleiding1).rect.height());
    pic(kHGeleiding2).rect = QRectF(120, h - 45, w - 270, pic(kHGeleiding2).rect.height());
    for (int i : partIndexes(kVLat))
        showPart(kVLat, i, false);
    for (const QString &name : {kVAfsluit, kVAfdeklat, kVGeleiding1, kVGeleiding2, kBslV1, kBslV2})
        showPart(name, 0, false);

    auto placeStrip = [&](int i, double x) {
        ControlPart &p = pic(kHAfsluit, i);
        p.rect = QRectF(x, 0, p.rect.width(), h);
        p.visible = true;
        bringPartToFront(kHAfsluit, i);
    };
    // A handle is centred vertically: with h = 600 and a 165-high handle its top is at 217.5.
    auto placeKnob = [&](const QString &name, double x) {
        ControlPart &p = pic(name);
        p.rect.moveTo(x, (h - p.rect.height()) / 2);
        p.visible = true;
        bringPartToFront(name, 0);
    };
    auto placeSlat = [&](int i, double x) {
        ControlPart &p = slat(kHLat, i);
        p.rect = QRectF(x, 0, p.rect.width(), h);
    };

    // With w = 3000, mid is 1500 and the end strips cover 1335 to 1665. left = lastSlat(1500) =
    // 16, so left slats 0 to 16 run leftwards from 1245 to -195; right = lastSlat(1300) = 14, so
    // elements 17 to 31 run from 1665 to 2925.
    if (isClosed()) {
        const double mid = w / 2;
        placeStrip(0, mid - 165);
        placeStrip(1, mid);
        // The left half's slats are elements 0 to L, the right half's follow them.
        const int left = lastSlat(mid);
        const int right = lastSlat(mid - 200);
        for (int i = 0; i <= left; ++i)
            placeSlat(i, (mid - 165) - (i + 1) * kLat);
        for (int i = 0; i <= right; ++i)
            placeSlat(left + 1 + i, mid + 165 + i * kLat);
        // Handles last, so they lie on the slats they overlap.
        placeKnob(kBslH1, mid - 6.6 * kSchaal);
        placeKnob(kBslH2, mid + kSchaal);
    } else {
        // With w = 3000 the strips sit at 105 and 2700, and slats 0 and 1 at 15 and -75, 2 and 3
        // at 2895 and 2985.
        placeStrip(0, 105);
        placeStrip(1, w - 300);
        for (int i = 0; i < 2; ++i) {
            placeSlat(i, 105 - (i + 1) * kLat);
            placeSlat(2 + i, w - 105 + i * kLat);
        }
        placeKnob(kBslH1, 120);
        placeKnob(kBslH2, w - 300);
    }
}

void cntRolluik::placeVertical()
{
    const double w = Width(), h = Height();
    const bool shutter = m_soort == 0;
    for (int i : partIndexes(kHLat))
        showPart(kHLat, i, false);
    for (const QString &name : {kHAfdeklat1, kHAfdeklat2, kHGeleiding1, kHGeleiding2, kBslH1, kBslH2})
        showPart(name, 0, false);
    showPart(kHAfsluit, 0, false);
    showPart(kHAfsluit, 1, false);

    if (shutter) {
        // The guides start under the cover strip, whatever height it has.
        const double cover = pic(kVAfdeklat).rect.height();
        pic(kVAfdeklat).rect = QRectF(0, 0, w, cover);
        pic(kVGeleiding1).rect = QRectF(0, cover, pic(kVGeleiding1).rect.width(), h - 135);
        const double gw = pic(kVGeleiding2).rect.width();
        pic(kVGeleiding2).rect = QRectF(w - gw, cover, gw, h - 135);
    } else {
        // The top section has no cover strip and no guides.
        for (const QString &name : {kVAfdeklat, kVGeleiding1, kVGeleiding2})
            showPart(name, 0, false);
    }

    // The offset o is where the end strip lies: from the bottom when closed (h - o), from the top
    // when open.
    const double o = isClosed() ? (shutter ? 165 : 200) : (shutter ? 75 : 105);
    const int last = isClosed() ? lastSlat(h - o) : 1;
    for (int i = 0; i <= last; ++i) {
        ControlPart &p = slat(kVLat, i);
        // Closed shutter with h = 2000: o = 165, the strip sits at 1835, last = lastSlat(1835) =
        // 20, and slats stack upwards from 1745 to -55.
        const double top = isClosed() ? (h - o) - (i + 1) * kLat : o - (i + 1) * kLat;
        p.rect = QRectF(0, top, w, p.rect.height());
    }
    // Slats left over from a taller or closed layout are dropped beyond the last one placed.
    removeSlatsFrom(kVLat, last + 1);
    // When h - o rounds to -90 or less, last is negative, no slat is placed, and element 0, which
    // cannot be removed, is hidden.
    if (last < 0) showPart(kVLat, 0, false);

    const double stripTop = isClosed() ? h - o : o;
    ControlPart &strip = pic(kVAfsluit);
    strip.rect = QRectF(0, stripTop, w, strip.rect.height());
    strip.visible = true;
    bringPartToFront(kVAfsluit, 0);

    ControlPart &k1 = pic(kBslV1);
    ControlPart &k2 = pic(kBslV2);
    k1.rect.moveTop(stripTop);
    k2.rect.moveTop(stripTop);
    // With w = 2000 and 330-wide handles, handle 1 sits at 246 and handle 2 at 2000 - 246 - 330 =
    // 1424; a control up to 1200 wide gets one handle with its left edge at (w - 270) / 2.
    if (w > 1200) {
        k1.rect.moveLeft(0.123 * w);
        k2.rect.moveLeft(w - 0.123 * w - k2.rect.width());
        k2.visible = true;
    } else {
        k1.rect.moveLeft((w - 9 * kSchaal) / 2);
        k2.visible = false;
    }
    k1.visible = true;
    bringPartToFront(kBslV1, 0);
    bringPartToFront(kBslV2, 0);
}

void cntRolluik::placeInterior()
{
    const bool romantisch = stijl() == QLatin1String("romantisch");
    // Outside the romantic style the strips and guides are raised over the slats and the interior
    // goes behind everything; the romantic style keeps the stacking as it is.
    if (!romantisch) {
        for (const QString &name :
             {kVAfdeklat, kVGeleiding1, kVGeleiding2, kHAfdeklat1, kHAfdeklat2, kHGeleiding1, kHGeleiding2})
            bringPartToFront(name, 0);
    }
    layoutInteriorStrips(kOpenvak, romantisch);
    if (!romantisch) sendPartToBack(kOpenvak, 0);
}

void cntRolluik::loadPictures()
{
    const Picture plank = elementPicture(QStringLiteral("plank"));
    const Picture plank1 = elementPicture(QStringLiteral("plank1"));
    // Only slats existing now get a picture; slats made later copy element 0's picture in slat().
    for (int i : partIndexes(kVLat))
        pic(kVLat, i).picture = plank;
    for (const QString &name : {kVAfsluit, kVAfdeklat, kHGeleiding1, kHGeleiding2})
        pic(name).picture = plank;
    for (int i : partIndexes(kHLat))
        pic(kHLat, i).picture = plank1;
    for (const QString &name : {kVGeleiding1, kVGeleiding2, kHAfdeklat1, kHAfdeklat2})
        pic(name).picture = plank1;
    pic(kHAfsluit, 0).picture = plank1;
    pic(kHAfsluit, 1).picture = plank1;
    const bool romantic = stijl() == QLatin1String("romantisch");
    const Picture interior =
        elementPicture(romantic ? QStringLiteral("openvakromantisch") : QStringLiteral("openvak"));
    for (int i : partIndexes(kOpenvak))
        pic(kOpenvak, i).picture = interior;
}

const ControlPart *cntRolluik::hardwarePart(int i) const
{
    // Index 0 gives the first handle of the current orientation, any other index the second.
    if (m_soort == 1) return findPart(i == 0 ? kBslH1 : kBslH2, 0);
    return findPart(i == 0 ? kBslV1 : kBslV2, 0);
}

QList<QPair<QString, int>> cntRolluik::hardwarePartNames() const
{
    if (m_soort == 1) return {{kBslH1, 0}, {kBslH2, 0}};
    return {{kBslV1, 0}, {kBslV2, 0}};
}

void cntRolluik::applyBeslag()
{
    const QList<QPair<QString, int>> pair = hardwarePartNames();
    // The first handle's size is recorded so a change made by fillHardwarePair can trigger a new
    // layout.
    const QSizeF before = part(pair[0].first, 0).rect.size();
    fillHardwarePair(pair[0], pair[1], m_soort == 1);
    // Handle positions depend on the handle's size.
    if (part(pair[0].first, 0).rect.size() != before) Resize();
}

// The child parts of an element control: finding, making, ordering and removing them, and the strips
// of an interior.
#include "elements/element_control.h"
#include <algorithm>
#include <cmath>

// When no part matches, returns one static default part shared by every caller, so a read such as
// part(name, 0).picture gives an empty value instead of failing; use hasPart to tell a missing
// part from an empty one.
const ControlPart &ElementControl::part(const QString &name, int index) const
{
    if (const ControlPart *p = findPart(name, index)) return *p;
    static const ControlPart none;
    return none;
}

bool ElementControl::hasPart(const QString &name, int index) const
{
    return findPart(name, index) != nullptr;
}

// Linear search in back-to-front order; the first match wins. The pointer is into m_parts, so
// inserting or removing a part can leave it dangling.
ControlPart *ElementControl::findPart(const QString &name, int index)
{
    for (ControlPart &p : m_parts)
        if (p.index == index && p.name == name) return &p;
    return nullptr;
}

const ControlPart *ElementControl::findPart(const QString &name, int index) const
{
    for (const ControlPart &p : m_parts)
        if (p.index == index && p.name == name) return &p;
    return nullptr;
}

// An existing part is returned as it is, even when its kind differs from the kind asked for.
ControlPart &ElementControl::ensurePart(const QString &name, int index, PartKind kind)
{
    if (ControlPart *p = findPart(name, index)) return *p;
    ControlPart p;
    p.name = name;
    p.index = index;
    p.kind = kind;
    // A part made while the group number is shown goes just behind it.
    const qsizetype label = shownGroupLabel();
    // With no label shown the new part goes last, so it is the front-most part.
    if (label < 0) {
        m_parts.append(p);
        return m_parts.last();
    }
    // Inserting at the label's position pushes the label one place up: [a, b, lblGroep] becomes
    // [a, b, new, lblGroep], so the label stays in front.
    m_parts.insert(label, p);
    return m_parts[label];
}

// Prepending never moves a shown label from the end, so no label check is needed here.
ControlPart &ElementControl::ensurePartAtBack(const QString &name, int index, PartKind kind)
{
    if (ControlPart *p = findPart(name, index)) return *p;
    ControlPart p;
    p.name = name;
    p.index = index;
    p.kind = kind;
    m_parts.prepend(p);
    return m_parts.first();
}

void ElementControl::removePart(const QString &name, int index)
{
    // Removes every part with this name and index, duplicates included; a missing pair is ignored.
    m_parts.removeIf([&](const ControlPart &p) { return p.index == index && p.name == name; });
}

void ElementControl::bringPartToFront(const QString &name, int index)
{
    // Only the first match is moved. Afterwards the label, when shown, is moved behind it again:
    // [lblGroep, b, a] after bringing a forward becomes [b, a, lblGroep].
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].index == index && m_parts[i].name == name) {
            m_parts.move(i, m_parts.size() - 1);
            break;
        }
    }
    // While the group number is shown nothing comes in front of it.
    if (const qsizetype label = shownGroupLabel(); label >= 0) m_parts.move(label, m_parts.size() - 1);
}

void ElementControl::sendPartToBack(const QString &name, int index)
{
    // Only the first match moves to position 0; a missing pair leaves the list unchanged.
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].index == index && m_parts[i].name == name) {
            m_parts.move(i, 0);
            return;
        }
    }
}

// Indexes come out in ascending order whatever the part order; duplicate indexes are kept.
QList<int> ElementControl::partIndexes(const QString &name) const
{
    QList<int> out;
    for (const ControlPart &p : m_parts)
        if (p.name == name) out.append(p.index);
    std::sort(out.begin(), out.end());
    return out;
}

void ElementControl::layoutInteriorStrips(const QString &name, bool romantisch)
{
    constexpr double kStripW = 420;
    const double w = Width(), h = Height();
    const QList<int> have = partIndexes(name);
    // Outside the romantic style only existing strips are touched: part 0 covers the whole control
    // and every other index is hidden, not removed. With no parts at all, nothing happens.
    if (!romantisch) {
        for (int i : have) {
            ControlPart &p = ensurePart(name, i, PartKind::Picture);
            p.visible = i == 0;
            if (i == 0) p.rect = QRectF(0, 0, w, h);
        }
        return;
    }
    // Strips 0..last, each 420 wide: with w = 1000, last = 2 and strips start at 0, 420 and 840,
    // the third reaching 1260, past the width.
    const int last = static_cast<int>(std::floor(w / kStripW));
    // Read once before any strip is created; when part 0 is missing this is the static default's
    // empty picture.
    const Picture picture = part(name, 0).picture;
    for (int i = 0; i <= last; ++i) {
        // New strips go to the back, taking part 0's picture; the next ensurePart then finds the
        // part just made.
        if (!hasPart(name, i)) ensurePartAtBack(name, i, PartKind::Picture).picture = picture;
        ControlPart &p = ensurePart(name, i, PartKind::Picture);
        p.rect = QRectF(i * kStripW, 0, kStripW, h);
        p.visible = true;
    }
    // Strips beyond the width are hidden but kept, so a later, wider layout shows them again.
    for (int i : have)
        if (i > last)
            if (ControlPart *p = findPart(name, i)) p->visible = false;
}

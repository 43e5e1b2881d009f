#include "elements/element_control.h"
#include <algorithm>

ElementControl::ElementControl(QString typeName, QString arrayName, int index)
    : m_typeName(std::move(typeName)), m_arrayName(std::move(arrayName)), m_index(index)
{
}

ElementControl::~ElementControl()
{
    detachFromContainer();
    // Hosted controls outlive their host in the arrays; they fall back to no container.
    for (ElementControl *child : m_children)
        child->m_container = nullptr;
}

void ElementControl::setWidth(double v)
{
    if (v == m_width)
        return;
    m_width = v;
    layout();
}

void ElementControl::setHeight(double v)
{
    if (v == m_height)
        return;
    m_height = v;
    layout();
}

void ElementControl::Move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    layout();
}

void ElementControl::detachFromContainer()
{
    if (!m_container)
        return;
    auto &list = m_container->m_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    m_container = nullptr;
}

void ElementControl::setContainer(ElementControl *host)
{
    if (host == m_container || host == this)
        return;
    detachFromContainer();
    m_container = host;
    if (host)
        host->m_children.push_back(this);
}

void ElementControl::ZOrderFront()
{
    if (!m_container)
        return;
    auto &list = m_container->m_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
}

void ElementControl::ZOrderBack()
{
    if (!m_container)
        return;
    auto &list = m_container->m_children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
}

QVariantMap ElementControl::WriteProperties() const
{
    QVariantMap bag;
    bag.insert(QStringLiteral("Soort"), m_soort);
    bag.insert(QStringLiteral("Kleur"), m_kleur);
    bag.insert(QStringLiteral("Houtsoort"), m_houtsoort);
    bag.insert(QStringLiteral("Enabled"), m_enabled);
    return bag;
}

void ElementControl::ReadProperties(const QVariantMap &bag)
{
    m_soort = static_cast<qint16>(bag.value(QStringLiteral("Soort"), m_soort).toInt());
    m_kleur = static_cast<qint16>(bag.value(QStringLiteral("Kleur"), m_kleur).toInt());
    m_houtsoort = bag.value(QStringLiteral("Houtsoort"), m_houtsoort).toString();
    m_enabled = bag.value(QStringLiteral("Enabled"), m_enabled).toBool();
}

const ControlPart &ElementControl::part(const QString &name, int index) const
{
    for (const ControlPart &p : m_parts)
        if (p.index == index && p.name == name)
            return p;
    static const ControlPart none;
    return none;
}

bool ElementControl::hasPart(const QString &name, int index) const
{
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [&](const ControlPart &p) { return p.index == index && p.name == name; });
}

ControlPart *ElementControl::findPart(const QString &name, int index)
{
    for (ControlPart &p : m_parts)
        if (p.index == index && p.name == name)
            return &p;
    return nullptr;
}

ControlPart &ElementControl::ensurePart(const QString &name, int index, PartKind kind)
{
    if (ControlPart *p = findPart(name, index))
        return *p;
    ControlPart p;
    p.name = name;
    p.index = index;
    p.kind = kind;
    m_parts.append(p);
    return m_parts.last();
}

void ElementControl::removePart(const QString &name, int index)
{
    m_parts.removeIf([&](const ControlPart &p) { return p.index == index && p.name == name; });
}

void ElementControl::bringPartToFront(const QString &name, int index)
{
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i].index == index && m_parts[i].name == name) {
            m_parts.move(i, m_parts.size() - 1);
            return;
        }
    }
}

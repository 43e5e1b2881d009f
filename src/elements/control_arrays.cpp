/*
 * Builds the visible sheet first, then one ControlArray per entry of AlleBesturingsArrays, each
 * making its hidden member 0 inside that sheet.
 */
#include "elements/control_arrays.h"
#include "model/kind_names.h"

ControlArrays::ControlArrays()
    : m_sheet(std::make_unique<ElementControl>(QStringLiteral("sheet"), QStringLiteral("Picture1"), 0))
{
    m_sheet->setVisible(true);
    for (const BesturingsArray &a : AlleBesturingsArrays())
        m_arrays.push_back(std::make_unique<ControlArray>(a.naam, a.klasse, m_sheet.get(), a.aparaat));
}

ControlArrays::~ControlArrays()
{
    // Members first, while the sheet they sit in still exists.
    m_arrays.clear();
}

ControlArray *ControlArrays::array(const QString &name) const
{
    // Linear scan in construction order with an exact, case-sensitive match; the first array with
    // that name wins.
    for (const auto &a : m_arrays)
        if (a->name() == name) return a.get();
    return nullptr;
}

QStringList ControlArrays::names() const
{
    QStringList lijst;
    for (const auto &a : m_arrays)
        lijst.append(a->name());
    return lijst;
}

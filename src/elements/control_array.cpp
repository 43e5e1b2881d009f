/*
 * Keeps the members of one control array in an ordered map from index to owned control. The
 * constructor creates member 0 from the type name, hidden and placed in the sheet; Load makes
 * further members as hidden copies of member 0's settings, and Unload removes any member except 0,
 * which therefore lasts as long as the array. Bad indexes throw Fout with an error number and
 * message.
 */
#include "elements/control_array.h"
#include "core/fout.h"
#include "elements/control_factory.h"

ControlArray::ControlArray(QString name, QString typeName, ElementControl *sheet, const QString &aparaat)
    : m_name(std::move(name)), m_typeName(std::move(typeName)), m_sheet(sheet)
{
    // An apparatus name is passed on only when one is given; an empty one leaves the member's own
    // value.
    auto eerste = CreateElementControl(m_typeName, m_name, 0);
    if (!aparaat.isEmpty()) eerste->setAparaat(aparaat);
    eerste->setVisible(false);
    eerste->setContainer(m_sheet);
    m_members.emplace(0, std::move(eerste));
}

ControlArray::~ControlArray()
{
    // Highest first, so member 0 goes last as it came first.
    while (!m_members.empty())
        m_members.erase(std::prev(m_members.end()));
}

ElementControl &ControlArray::Load(int index)
{
    // Negative indexes are rejected with error 340, and an index already loaded with error 360.
    if (index < 0)
        throw Fout{340, QStringLiteral("Form1"),
                   QStringLiteral("Element %1 van besturingsmatrix %2 bestaat niet").arg(index).arg(m_name)};
    if (m_members.count(index)) throw Fout{360, QStringLiteral("Form1"), QStringLiteral("Object al geladen")};

    auto nieuw = CreateElementControl(m_typeName, m_name, index);
    // A new member starts as a copy of member 0's settings, never visible.
    const ElementControl &bron = *m_members.at(0);
    nieuw->setSoort(bron.Soort());
    nieuw->setKleur(bron.Kleur());
    nieuw->sethoutsoort(bron.houtsoort());
    nieuw->setBeslag(bron.Beslag());
    nieuw->setScharnieren(bron.Scharnieren());
    nieuw->setStatus(bron.Status());
    nieuw->setGlas(bron.Glas());
    nieuw->setDetail(bron.Detail());
    nieuw->setAparaat(bron.Aparaat());
    nieuw->setEnabled(bron.Enabled());
    nieuw->setVisible(false);
    nieuw->setContainer(m_sheet);
    // The reference is taken before the pointer moves into the map; moving a unique_ptr leaves the
    // control at the same address.
    ElementControl &ref = *nieuw;
    m_members.emplace(index, std::move(nieuw));
    return ref;
}

void ControlArray::Unload(int index)
{
    // Member 0 cannot be unloaded (error 362); an index not loaded gives error 340.
    if (index == 0)
        throw Fout{362, QStringLiteral("Form1"),
                   QStringLiteral("Een besturingselement uit het ontwerp kan niet worden verwijderd")};
    auto it = m_members.find(index);
    if (it == m_members.end())
        throw Fout{340, QStringLiteral("Form1"),
                   QStringLiteral("Element %1 van besturingsmatrix %2 bestaat niet").arg(index).arg(m_name)};
    m_members.erase(it);
}

ElementControl *ControlArray::member(int index) const
{
    auto it = m_members.find(index);
    return it == m_members.end() ? nullptr : it->second.get();
}

int ControlArray::UBound() const
{
    // This is the highest index, not the count: members 0, 3 and 7 give 7, and indexes() returns
    // them in ascending order.
    return m_members.empty() ? -1 : std::prev(m_members.end())->first;
}

std::vector<int> ControlArray::indexes() const
{
    std::vector<int> lijst;
    lijst.reserve(m_members.size());
    for (const auto &[index, control] : m_members)
        lijst.push_back(index);
    return lijst;
}

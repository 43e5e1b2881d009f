#pragma once
// One control array of the design window: members by index, member 0 made at design time.
#include "elements/element_control.h"
#include <QString>
#include <map>
#include <memory>
#include <vector>

class ControlArray
{
  public:
    // Makes member 0 (hidden, inside sheet when given). aparaat is the design-time Aparaat of member 0.
    ControlArray(QString name, QString typeName, ElementControl *sheet = nullptr,
                 const QString &aparaat = QString());
    ~ControlArray();
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    const QString &name() const { return m_name; }
    const QString &typeName() const { return m_typeName; }

    // Creates member index as a copy of member 0's design-time properties, hidden, inside the sheet.
    // Raises Fout 360 when it is already loaded, Fout 340 for a negative index.
    ElementControl &Load(int index);
    // Destroys member index. Raises Fout 362 for member 0 and Fout 340 when it is not loaded.
    void Unload(int index);

    // nullptr when the member is not loaded.
    ElementControl *member(int index) const;
    bool isLoaded(int index) const { return member(index) != nullptr; }
    // Highest loaded index (0: only member 0) and the number of loaded members.
    int UBound() const;
    int count() const { return int(m_members.size()); }
    // Loaded indexes in ascending order.
    std::vector<int> indexes() const;

  private:
    QString m_name;
    QString m_typeName;
    ElementControl *m_sheet;
    std::map<int, std::unique_ptr<ElementControl>> m_members;
};

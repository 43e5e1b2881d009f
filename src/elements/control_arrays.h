#pragma once
// Every control array of the design window by name, with the sheet Picture1 that holds their members.
#include "elements/control_array.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class ControlArrays
{
  public:
    // Makes the sheet and every array of the design window, each with its hidden member 0.
    ControlArrays();
    ~ControlArrays();
    ControlArrays(const ControlArrays &) = delete;
    ControlArrays &operator=(const ControlArrays &) = delete;

    // The design sheet: a plain control of type "sheet" named "Picture1".
    ElementControl &Picture1() { return *m_sheet; }
    const ElementControl &Picture1() const { return *m_sheet; }

    // nullptr for a name that is no array of the design window.
    ControlArray *array(const QString &name) const;
    // Array names in a fixed order.
    QStringList names() const;

  private:
    std::unique_ptr<ElementControl> m_sheet;
    std::vector<std::unique_ptr<ControlArray>> m_arrays;
};

#pragma once
// Makes the element control of a given control type for a member of a control array.
#include "elements/element_control.h"
#include <QString>
#include <memory>

// typeName is the control class ("cntDeur"); arrayName and index name the member it becomes.
std::unique_ptr<ElementControl> CreateElementControl(const QString &typeName, const QString &arrayName,
                                                     int index);

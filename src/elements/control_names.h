#pragma once
// From an element's kind name and index to the control that shows it, and back to the kind name.
#include "elements/control_arrays.h"
#include <QString>

// The member index of the array that shows kind name naam, given the group's top setting (blad) and
// base setting (onderstel); nullptr when no array shows the kind or the member is not loaded.
ElementControl *Getbesturing(const ControlArrays &arrays, const QString &naam, int index, const QString &blad,
                             const QString &onderstel);

// Kind name of the element a control shows (with the glass suffix of doors and upward flaps).
QString Getnaam(const ElementControl &control);

/*
 * Resolves a kind name to a loaded array member through ArrayVoorNaam, and back through
 * NaamVoorArray using the member's Glas.
 */
#include "elements/control_names.h"
#include "model/kind_names.h"

ElementControl *Getbesturing(const ControlArrays &arrays, const QString &naam, int index, const QString &blad,
                             const QString &onderstel)
{
    const QString arrayNaam = ArrayVoorNaam(naam, blad, onderstel);
    // An empty name means no array shows this kind, so no lookup is made.
    if (arrayNaam.isEmpty()) return nullptr;
    const ControlArray *array = arrays.array(arrayNaam);
    return array ? array->member(index) : nullptr;
}

QString Getnaam(const ElementControl &control)
{
    return NaamVoorArray(control.arrayName(), control.Glas());
}

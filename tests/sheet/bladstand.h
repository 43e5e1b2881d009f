#pragma once
// What a command that must leave the design alone compares before and after: the element table and
// every loaded control with its place, size and visibility.
#include "elements/control_arrays.h"
#include "elements/element_control.h"
#include "state/programma.h"
#include <QList>
#include <tuple>
#include <vector>

struct Bladstand {
    explicit Bladstand(Programma &p)
    {
        elementen = p.Tabel.Slots();
        ControlArrays &arrays = p.Besturingen();
        for (const QString &naam : arrays.names())
            for (int i : arrays.array(naam)->indexes()) {
                const ElementControl *c = arrays.array(naam)->member(i);
                besturingen.emplace_back(naam, i, c->rect(), c->Visible());
            }
    }
    bool operator==(const Bladstand &) const = default;

    QList<Element> elementen;
    std::vector<std::tuple<QString, int, QRectF, bool>> besturingen;
};

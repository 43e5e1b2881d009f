#pragma once
// A raised run-time error: number, source and description, as the error boxes show them.
#include <QString>

struct Fout {
    int Number = 0;
    QString Source;
    QString Description;
};

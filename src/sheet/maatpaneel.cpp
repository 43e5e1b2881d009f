#include "sheet/maatpaneel.h"
#include "sheet/ontwerpblad.h"

Maatpaneel::Maatpaneel(Ontwerpblad &blad) : m_blad(blad) {}

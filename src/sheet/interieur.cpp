#include "sheet/interieur.h"
#include "sheet/ontwerpblad.h"

Interieur::Interieur(Ontwerpblad &blad) : m_blad(blad) {}

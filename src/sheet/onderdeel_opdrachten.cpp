#include "sheet/onderdeel_opdrachten.h"
#include "sheet/ontwerpblad.h"

Onderdeelopdrachten::Onderdeelopdrachten(Ontwerpblad &blad) : m_blad(blad) {}

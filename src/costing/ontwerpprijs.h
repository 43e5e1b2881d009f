#pragma once
// The indicative price of the open design, from the price list the program finds for its settings.
// Windows, the printout and the quote mail all ask here, so they show the same amount.
#include "costing/prijsberekening.h"

class Programma;

Indicatieprijs HuidigeIndicatieprijs(Programma &programma, bool tafel);

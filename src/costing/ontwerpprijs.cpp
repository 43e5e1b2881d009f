/*
 * Gathers the open design's table, style, table data and scale with the cached price list, and
 * prices them.
 */
#include "costing/ontwerpprijs.h"
#include "costing/prijslijst.h"
#include "state/programma.h"

Indicatieprijs HuidigeIndicatieprijs(Programma &programma, bool tafel)
{
    return BepaalIndicatieprijs(
        Prijsontwerp{programma.Tabel, programma.Stijl, programma.Tafel, tafel, programma.Schaal},
        HuidigePrijslijst(programma.instellingen()));
}

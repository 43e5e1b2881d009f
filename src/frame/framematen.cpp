/*
 * Converts style centimetres to sheet twips at 30 per centimetre and gathers a group's six frame
 * sizes in that unit.
 */
#include "frame/framematen.h"
#include "style/group_style.h"
#include <cmath>

int Twips(double cm)
{
    // lround rounds halves away from zero, so 0.05 cm gives 1.5 and then 2.
    return int(std::lround(cm * 30));
}

Framematen Framematen::Van(const Groepsstijl &stijl)
{
    Framematen m;
    m.SF = Twips(stijl.Breedtestijlfront);
    m.ZL = Twips(stijl.Breedtestijlzijkantlinks);
    m.ZR = Twips(stijl.Breedtestijlzijkantrechts);
    m.RF = Twips(stijl.Hoogteregelfront);
    m.BR = Twips(stijl.Hoogtebovenregel);
    m.OR = Twips(stijl.Hoogteonderregel);
    return m;
}

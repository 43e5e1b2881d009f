#pragma once
// Ornament on a cabinet: one picture stretched over the control.
#include "elements/element_control.h"

class cntOrnament : public ElementControl
{
  public:
    cntOrnament(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;
};

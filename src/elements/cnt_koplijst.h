#pragma once
// Crown moulding: a run with square or 90-twip end pieces in the moulding, bevelled or plinth profile.
#include "elements/element_control.h"

class cntKoplijst : public ElementControl
{
  public:
    cntKoplijst(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;
};

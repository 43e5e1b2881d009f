#pragma once
// Interior worktop fittings: the pull-out worktop with its grip, and the TV turntable of fixed size.
#include "elements/element_control.h"

class cntWerkblad : public ElementControl
{
  public:
    cntWerkblad(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;

    // The turntable's own size: 65 × 6 cm.
    static constexpr double kDraaiBreedte = 1950;
    static constexpr double kDraaiHoogte = 45 + 105 + 30;

  private:
    void kiesBordvensters();
};

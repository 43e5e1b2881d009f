#pragma once
// Table top and rails: edge-on with end profiles, plain or rounded from above, stainless or glass.
#include "elements/element_control.h"

class cntBlad : public ElementControl
{
  public:
    cntBlad(const QString &arrayName, int index);

    void layout() override;

    // Border of a rounded top seen from above: 7 cm.
    static constexpr double kRand = 7 * 30;

  protected:
    void onInitialize() override;
    void ownStep(ControlProperty p) override;

  private:
    void fotoStap();
    void toon(const QString &naam, bool zichtbaar);
};

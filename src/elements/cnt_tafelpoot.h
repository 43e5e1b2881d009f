#pragma once
// One table leg: the leg picture of its leg type and wood, optionally cut off at the control's bottom.
#include "elements/element_control.h"

class cntTafelpoot : public ElementControl
{
  public:
    cntTafelpoot(const QString &arrayName, int index);

    void setSoortTekst(const QString &v) override;
    void layout() override;
    void loadPictures() override;

    // The white background behind the leg, a filled part at the back.
    static const QString kAchtergrond;

  protected:
    void onInitialize() override;

  private:
    bool m_inSoortSetter = false;
};

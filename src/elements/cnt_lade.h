#pragma once
// The drawer control: a nine-piece drawer front with one or two stretched knobs.
#include "elements/element_control.h"

class cntLade : public ElementControl
{
  public:
    cntLade(QString arrayName, int index);

    void layout() override;
    void loadPictures() override;

  protected:
    const ControlPart *hardwarePart(int i) const override;
    QList<QPair<QString, int>> hardwarePartNames() const override;
    void applyBeslag() override;

  private:
    bool m_laidOutForPull = false; // the last layout was for hardware 13 (one piece)
};

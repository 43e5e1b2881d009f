#pragma once
// Open compartment: its back as one picture or as romantic 420-twip strips, or only a light background.
#include "elements/element_control.h"

class cntOpenvak : public ElementControl
{
  public:
    cntOpenvak(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;

    // The control's light-grey background (&H00F7F7F7&), a filled part behind everything.
    static const QString kAchtergrond;
    // Width of one strip of the romantic back.
    static constexpr double kStrook = 420;

  private:
    bool romantisch() const;
};

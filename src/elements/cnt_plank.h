#pragma once
// Boards: shelf, glass shelf, partition, pull-out shelf on runners, tops and glass tops on support blocks.
#include "elements/element_control.h"
#include <functional>

class cntPlank : public ElementControl
{
  public:
    cntPlank(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;

    // Side overhangs (cm, left and right) of the current group's top: the support blocks of a glass
    // top sit 1 cm inside the cabinet's sides. Unset, the overhangs count as 0.
    void setOverstekken(std::function<double()> links, std::function<double()> rechts);

    // The glass-shelf picture the control carries itself (not from the picture library).
    static Picture glasplankFoto();

  protected:
    void ownStep(ControlProperty p) override;

  private:
    bool glasblad() const { return m_soort >= 4 && m_soort <= 10; }

    std::function<double()> m_overstekLinks;
    std::function<double()> m_overstekRechts;
};

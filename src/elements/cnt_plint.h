#pragma once
// Plinth and cornice: a run between two 90-twip end pieces, ends shown or hidden by `Soort`.
#include "elements/element_control.h"

class cntPlint : public ElementControl
{
  public:
    cntPlint(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;

    // The end pieces are never resized: both are this wide.
    static constexpr double kEindBreedte = 90;
};

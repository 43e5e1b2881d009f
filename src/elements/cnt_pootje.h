#pragma once
// Cabinet foot: one of eight foot pictures fills the control; steel feet get a floor line.
#include "elements/element_control.h"

class cntPootje : public ElementControl
{
  public:
    cntPootje(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;

    // The base name of foot picture i (0 … 7), as the library knows it.
    static QString voetNaam(int i);
    // The control's own background picture, the part "Picture" behind the feet at its natural size:
    // `Soort` sets it to the chosen foot's picture.
    static const QString kAchtergrond;

  protected:
    void ownStep(ControlProperty p) override;

  private:
    // The block foot shows a piece of the panel board at the board's scale, at its own size.
    void kiesBlokvenster();
};

#pragma once
// Back panel of the carcass with a centred caption over it.
#include "elements/element_control.h"

class cntAchterkant : public ElementControl
{
  public:
    cntAchterkant(const QString &arrayName, int index);

    void layout() override;
    void loadPictures() override;

    // The caption's font: Times New Roman 14.25 pt bold.
    static QFont tekstFont();
    // Width and height in twips the caption label takes for a text (the label sizes itself to it).
    static QSizeF tekstMaat(const QString &tekst);

  protected:
    void ownStep(ControlProperty p) override;

  private:
    void centreerTekst();
};

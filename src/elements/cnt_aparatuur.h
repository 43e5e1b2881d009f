#pragma once
// One appliance (audio/TV set, computer, peripheral) shown at its real size from the appliance library.
#include "elements/cls_aparatuur.h"
#include "elements/element_control.h"
#include <memory>

class cntAparatuur : public ElementControl
{
  public:
    cntAparatuur(const QString &arrayName, int index);
    ~cntAparatuur() override;

    void layout() override;
    // Setting `Soort` gives an appliance its real size.
    bool BreedteVast() const override { return true; }
    bool HoogteVast() const override { return true; }

    // The kind the pictures come from: `Aparaat`, with "" counting as "audiotv".
    QString soortAparaat() const;

    // Shares a library held elsewhere instead of the control's own, which it makes on first need.
    void setBibliotheek(const clsAparatuur *bibliotheek) { m_gedeeld = bibliotheek; }
    const clsAparatuur &bibliotheek();

  protected:
    void onInitialize() override;
    void ownStep(ControlProperty p) override;

  private:
    const clsAparatuur *m_gedeeld = nullptr;
    std::unique_ptr<clsAparatuur> m_eigen;
};

#pragma once
// The roller-shutter control: vertical and horizontal shutters and the top section, with slats made as
// needed.
#include "elements/element_control.h"

class cntRolluik : public ElementControl
{
  public:
    cntRolluik(QString arrayName, int index);

    void layout() override;
    void loadPictures() override;

  protected:
    void ownStep(ControlProperty p) override;
    const ControlPart *hardwarePart(int i) const override;
    QList<QPair<QString, int>> hardwarePartNames() const override;
    void applyBeslag() override;

  private:
    bool isClosed() const { return m_status == 0; }
    QString stijl() const;
    ControlPart &pic(const QString &name, int index = 0);
    void showPart(const QString &name, int index, bool visible);
    // Places slat i of a slat array, creating it as a copy of element 0 when missing.
    ControlPart &slat(const QString &name, int i);
    // Removes every slat of the array from element `from` on (element 0 always stays).
    void removeSlatsFrom(const QString &name, int from);
    void placeHorizontal();
    void placeVertical();
    void placeInterior();
};

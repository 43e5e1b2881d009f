#pragma once
// The flap, worktop and connection-piece control: a drawer-like front or framed flaps, opened worktops.
#include "elements/element_control.h"

class cntKlep : public ElementControl
{
  public:
    cntKlep(QString arrayName, int index);

    void layout() override;
    void loadPictures() override;
    void loadHingePictures() override;

    // S and R of the current group in twips, as doors convert them (before the vlak override).
    double stileTwips() const;
    double railTwips() const;

  protected:
    void onInitialize() override;
    const ControlPart *hardwarePart(int i) const override;
    QList<QPair<QString, int>> hardwarePartNames() const override;
    void applyBeslag() override;

  private:
    enum class Front { None, DrawerLike, Flaps };
    enum class Frame { None, ContraVlak, Pen, Bossing };
    Front front() const;
    Frame frame() const;
    int flapCount() const;
    bool isOpen() const { return m_status == 1; }
    bool isClosed() const { return m_status == 0; }

    ControlPart &pic(const QString &name, int index = 0);
    void showPart(const QString &name, int index, bool visible);
    void setNineVisible(const QString &base, int index, bool visible);

    void placeEdgeAndWorktop();
    void placeDrawerLikeFront();
    void placeFlap(int slot, double x0, double x1, double s, double r);
    void placeRaisedPanel(int slot, double x0, double x1, double s, double r);
    void placeSmallDrawers();
    void placeHardware(double s);
    void placeHinges();
    void placeInterior();
};

#pragma once
// The door control: one, two or three framed leaves in one of four profiles, with glass, hinges and knobs.
#include "elements/element_control.h"

// Children (name, index):
//   imgDeur1 ... imgDeur10 (slot), imgDeurpen1 ... imgDeurpen10 (slot)  frame, panel 5, lower panel 10
//   imgDeurbossing1 ... 9 (slot) upper raised panel, (slot + 3) lower raised panel
//   imgContradubbel1 ... 3 (slot), imgPendubbel1 ... 3 (slot)          middle rail of a tall door
//   imgZijkant (0, 1), imgZijschot (0, 1), imgVerticaal (n), imgHorizontaal (n), imgOpenvak (n)
//   imgScharnier1 / imgScharnier2 (pair), bslDeur9 (0 ... 2), imgGlas (0), imgRookglas (0 ... 8), lblGroep
class cntDeur : public ElementControl
{
  public:
    explicit cntDeur(QString arrayName = QStringLiteral("imgDeur1"), int index = 0,
                     const ControlPictureSource *source = nullptr);

    enum Profile { Contra = 0, Pen = 1, Bossing = 2, Vlak = 3 };

    // Profile family (Soort div 6; any code other than 0, 1, 2 is vlak) and kind (Soort mod 6).
    Profile profile() const;
    int kind() const;
    // Leaf slots the kind uses, left to right.
    QList<int> leafSlots() const;
    // Whether leaf number k (0 = leftmost of the kind) is open in the current Status.
    bool leafOpen(int k) const;
    // H > 4200, not vlak and no glazing bars: the door gets a middle rail and a lower panel.
    bool hasMiddleRail() const;

    // A stile or rail setting in cm as the door frame measure in twips: cm x Schaal, rounded,
    // down to a multiple of 15, plus 15 (5.4 cm gives 165).
    static double FrameMeasure(double cm);
    // S and R of the current group setting (before the vlak profile fixes them at 150).
    double stileFromSetting() const;
    double railFromSetting() const;

    // A sliding door shows its interior only where a leaf has been slid open.
    QRectF Interieurvenster() const override;

    void layout() override;
    void loadPictures() override;
    void loadHingePictures() override;

  protected:
    void onInitialize() override;
    const ControlPart *hardwarePart(int i) const override;
    QList<QPair<QString, int>> hardwarePartNames() const override;
    void applyBeslag() override;

  private:
    void setVisibilityByState();
    void placeHardware(double s);
    void layoutLeaf(int k, int slot, double lw, double s, double r);
    void layoutRaisedPanel(int slot, double x0, double x1, double lw, double s, double r);
    void placeHinges();
    void placeGlazingBars();
    void placeInterior();
    void show(const QString &name, int index, bool visible);
    QRectF panelRect(int slot) const;
};

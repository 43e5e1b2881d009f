#pragma once
// What an element control may ask of the program: its pictures and the design-window state it reads.
#include "pictures/picture.h"
#include <QString>
#include <array>
#include <functional>

class clsElementen;
class clsAfwerking;
class Beslagplaatjes;

// One object, owned by the program (or a test), shared by every control. Each entry is a small
// function so the sheet can bind it to the live libraries and style without the controls knowing
// their types; an unset entry answers "nothing" (empty picture, false, 0, ""), which is how a
// control behaves before the libraries exist.
class ControlPictureSource
{
  public:
    // clsElementen::Getelement(Kleur, name): shared wood picture or empty.
    std::function<Picture(qint16 kleur, const QString &name)> element;
    // clsAfwerking::getPicture(houtsoort, name): finish and hinge-strip pictures.
    std::function<Picture(const QString &houtsoort, const QString &name)> finish;
    // The design window's hardware picture of code n (its `Beslag` array); empty when it has none.
    std::function<Picture(int code)> hardware;

    // Design-window state read during layout.
    std::function<bool()> form5Active;        // the quote/information window is the active window
    std::function<double()> breedteStijlDeur; // current group's door stile width, cm
    std::function<double()> hoogteRegelDeur;  // current group's door rail height, cm
    std::function<QString()> stijl;           // design-level `Stijl` ("romantisch", ...)
    std::function<void()> pumpMessages;       // lets pending window messages run (Initialize)

    // Every picture is the empty one: for work on the design's logic, where painting the wood would
    // only cost time.
    void bindNoPictures();

    // Binds the three picture entries to the program's libraries (which must outlive the source).
    void bindLibraries(clsElementen &elementen, const clsAfwerking &afwerking, const Beslagplaatjes &beslag);

    Picture elementPicture(qint16 kleur, const QString &name) const;
    Picture finishPicture(const QString &houtsoort, const QString &name) const;
    Picture hardwarePicture(int code) const;
    bool isForm5Active() const { return form5Active && form5Active(); }
    double stileWidthCm() const { return breedteStijlDeur ? breedteStijlDeur() : 0.0; }
    double railHeightCm() const { return hoogteRegelDeur ? hoogteRegelDeur() : 0.0; }
    QString designStijl() const { return stijl ? stijl() : QString(); }
    void pump() const
    {
        if (pumpMessages) pumpMessages();
    }

    // The door's own glass, carried by the control rather than the wood library: a clear pane and
    // the nine pieces of a smoked-glass front. Painted once per source and shared by every door.
    Picture doorClearGlass() const;
    Picture doorSmokedGlass(int piece) const;

  private:
    mutable Picture m_clearGlass;
    mutable std::array<Picture, 9> m_smokedGlass;
};

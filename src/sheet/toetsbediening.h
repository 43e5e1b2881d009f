#pragma once
// The sheet by keyboard: the arrow keys move the selected component a millimetre (a centimetre with
// Shift), Tab and Shift+Tab go to the next and previous component, Escape lets go of the selection.
// Each does what the mouse would: a move is a drag from the component's middle and a drop, so the rules
// of a drag hold and it is one undo step; a selection is a click.
#include <QList>

class ElementControl;
class Ontwerpblad;

class Toetsbediening
{
  public:
    explicit Toetsbediening(Ontwerpblad &blad) : m_blad(blad) {}

    // Sheet twips of one step: 3 is a millimetre at the sheet's 30 twips a centimetre.
    static constexpr double kStap = 3;
    static constexpr double kGroteStap = 30;

    // Moves the selected component by (dx, dy) steps; false when nothing is selected.
    bool Verschuif(int dx, int dy, bool groot);
    // Selects the next (or, terug, the previous) component in reading order, top to bottom and left to
    // right, going round; with nothing selected the first (or the last). False when there is none.
    bool Volgende(bool terug);
    // Lets go of the selection, as a click on the empty sheet does.
    void WisSelectie();

    // The components Tab goes through, in reading order: visible fronts, attributes and fittings.
    QList<ElementControl *> Volgorde() const;

  private:
    Ontwerpblad &m_blad;
};

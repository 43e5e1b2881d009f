#pragma once
// Interior fittings of a front component: adding them ("Voeg aan onderdeel toe"), refitting them after
// the host changed size, and showing or hiding them with the host.
#include <QString>

class Ontwerpblad;
class ElementControl;

class Interieur
{
  public:
    explicit Interieur(Ontwerpblad &blad);

    // Button k of "Voeg aan onderdeel toe" (0 "Legplank", 2 "Uitschuifbaar werkblad", 3 "Schuifplank",
    // 4 "Tussenschot", 5 "Binnen lade", 6 "Legplank van glas") for the selected component.
    void VoegToe(int knop);
    // Refits the fittings of the selected component after its width changed by d twips (0 after a
    // deletion).
    void Ruimtecontrole(int d);
    // The same check for a design being read: a partition the user raised inside its host stays where
    // it was saved as long as it fits (a resize puts partitions on the inner bottom).
    void RuimtecontroleNaLezen();
    // Mode 0 shows the selected component's fittings (and raises covering attributes), 1 hides them.
    void ToonFittings(int modus);
    // A shelf at 800-twip spacing in the selected component, without the open and host checks
    // ("Boeken ruimte"). Returns its control, nullptr when none could be added.
    ElementControl *VoegLegplankToe();

    // The fittings standing in host take its present name ("legplank_deur3_0" in a door that got
    // glass becomes "legplank_deur3g_0"), so whatever finds fittings by their host's name finds them.
    void VolgHostnaam(const ElementControl &host);
    // The same for the fittings of every host (a design saved while fittings could keep a name their
    // host no longer had).
    void VolgHostnamen();

    // The fitting kind button k adds (50 ... 56), -1 for a button that adds nothing.
    static int SoortVanKnop(int knop);

  private:
    void ruimtecontrole(int d, bool gelezen);
    // Top for a new shelf (kind 50) or glass shelf (56) in host: shelves stack upward from the bottom
    // at the given spacing, the lowest gap first. Sorts the table "top" descending.
    int stapelpositie(const ElementControl &host, int kind, const QString &naam, int stap);
    // The lowest free control index of a fitting kind, -1 when none is free.
    int vrijeIndex(int kind) const;
    // The fitting control (index i of kind's array) for naam, created when i > 0; nullptr on failure.
    ElementControl *maakControl(const QString &naam, int i, int kind, qint16 soort);
    // Renames the fittings that stand in a host (only those in `alleen`, when it is given).
    void volgHostnamen(const ElementControl *alleen);
    // The fitting kind of a control's array (50 ... 56), -1 for any other control.
    static int fittingSoort(const ElementControl &c);

    Ontwerpblad &m_blad;
};

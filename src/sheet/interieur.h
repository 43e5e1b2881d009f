#pragma once
// Interior fittings of a front component: adding them ("Voeg aan onderdeel toe"), refitting them after
// the host changed size, and showing or hiding them with the host.
class Ontwerpblad;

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
    // Mode 0 shows the selected component's fittings (and raises covering attributes), 1 hides them.
    void ToonFittings(int modus);

  private:
    Ontwerpblad &m_blad;
};

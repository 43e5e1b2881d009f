#pragma once
// The commands on the selected component: delete, open, close, cut, copy, paste, move to another
// group, hardware and the door panel.
class Ontwerpblad;

class Onderdeelopdrachten
{
  public:
    explicit Onderdeelopdrachten(Ontwerpblad &blad);

  private:
    Ontwerpblad &m_blad;
};

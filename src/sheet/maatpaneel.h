#pragma once
// The dimensions panel's rules: the key filter and "-"/"+" of the inner-size boxes, and the change
// handler that resizes the selected component from what was typed.
class Ontwerpblad;

class Maatpaneel
{
  public:
    explicit Maatpaneel(Ontwerpblad &blad);

  private:
    Ontwerpblad &m_blad;
};

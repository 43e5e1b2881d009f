#pragma once
// `frmGroepok`: the small window shown while the groups are marked on the components, with "Ga verder".
#include <QDialog>
#include <functional>

class QPushButton;

class frmGroepok : public QDialog
{
    Q_OBJECT
  public:
    // sluiten runs when the window closes, however it is closed: "Ga verder", Escape or the
    // close box all end the marking.
    explicit frmGroepok(std::function<void()> sluiten, QWidget *parent = nullptr);

    QPushButton *cmdGaVerder() const { return m_gaVerder; }

  private:
    std::function<void()> m_sluiten;
    QPushButton *m_gaVerder = nullptr;
};

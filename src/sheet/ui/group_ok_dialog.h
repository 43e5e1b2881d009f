#pragma once
// `frmGroepok`: the small window shown while the groups are marked on the components, with "Ga verder".
#include <QDialog>
#include <functional>

class QPushButton;

class frmGroepok : public QDialog
{
    Q_OBJECT
  public:
    // gaVerder runs when "Ga verder" is pressed, before the window closes.
    explicit frmGroepok(std::function<void()> gaVerder, QWidget *parent = nullptr);

    QPushButton *cmdGaVerder() const { return m_gaVerder; }

  private:
    std::function<void()> m_verder;
    QPushButton *m_gaVerder = nullptr;
};

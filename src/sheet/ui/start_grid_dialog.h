#pragma once
// `frmBeginraster`: asks the planned height and width of the cabinet and draws or removes the start grid.
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

class frmBeginraster : public QDialog
{
    Q_OBJECT
  public:
    // maak gets the two box texts and returns whether the grid was made (the dialog then closes);
    // verwijder removes the grid. The boxes start with the texts entered last.
    frmBeginraster(const QString &hoogte, const QString &breedte,
                   std::function<bool(const QString &hoogte, const QString &breedte)> maak,
                   std::function<void()> verwijder, QWidget *parent = nullptr);

    QLineEdit *txtHoogte() const { return m_hoogte; }
    QLineEdit *txtBreedte() const { return m_breedte; }
    QPushButton *cmdMaakRaster() const { return m_maak; }
    QPushButton *cmdVerwijderRaster() const { return m_verwijder; }

  private:
    QLineEdit *m_hoogte = nullptr;
    QLineEdit *m_breedte = nullptr;
    QPushButton *m_maak = nullptr;
    QPushButton *m_verwijder = nullptr;
};

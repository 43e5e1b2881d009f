#pragma once
// The colour overview `frmKleuren`: the finishes of pine and of oak, three samples per wood.
#include <QDialog>
#include <QList>

class clsAfwerking;
class QLabel;
class QPushButton;
class StretchedPicture;

class frmKleuren : public QDialog
{
    Q_OBJECT
  public:
    frmKleuren(clsAfwerking &afwerking, QWidget *parent = nullptr);

    QPushButton *cmdHoutsoort(int index) const { return m_houtsoort.value(index); }
    QPushButton *cmdSluit() const { return m_sluit; }
    QLabel *lblKleur(int index) const { return m_bijschrift.value(index); }
    StretchedPicture *imgKleur(int index) const { return m_plaatje.value(index); }

    // A press on wood button `index` ("Grenen" 0, "Eiken" 1).
    void KiesHoutsoort(int index);

  protected:
    // Every opening starts on pine, whatever was chosen the last time.
    void showEvent(QShowEvent *event) override;

  private:
    clsAfwerking &m_afwerking;
    QList<QPushButton *> m_houtsoort;
    QList<QLabel *> m_bijschrift;
    QList<StretchedPicture *> m_plaatje;
    QPushButton *m_sluit = nullptr;
};

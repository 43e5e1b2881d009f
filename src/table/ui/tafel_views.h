#pragma once
// The table views `Picture3` on screen: the button column `Frame7` that reopens the wizard on one of
// its pages, and the front, top, side and detail view drawn from the composed controls, with their
// captions and the two dividers.
#include <QList>
#include <QWidget>

class Tafelweergaven;
class QFrame;
class QLabel;
class QPushButton;

class TafelViews : public QWidget
{
    Q_OBJECT
  public:
    // merkadres: the brand's web address, shown as a link under the views.
    TafelViews(Tafelweergaven &weergaven, const QString &merkadres, QWidget *parent = nullptr);

    QPushButton *cmdTafelwijzigen(int k) const { return m_knoppen.value(k); }
    // The views' captions "Vooraanzicht", "Bovenaanzicht", "Zijaanzicht", "Detail".
    QLabel *Bijschrift(int i) const { return m_bijschriften.value(i); }
    QLabel *Link() const { return m_link; }

  signals:
    // Table button k (0 "Begin opnieuw" ... 8 "Kleur") was clicked.
    void tafelwijzigen(int k);
    // The brand's address was clicked.
    void linkGeklikt();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    void Herschik();

    Tafelweergaven &m_weergaven;
    QFrame *m_frame7 = nullptr;
    QList<QPushButton *> m_knoppen;
    QList<QLabel *> m_bijschriften;
    QLabel *m_link = nullptr;
};

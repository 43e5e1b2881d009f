#pragma once
// The main window's table information bar `Picture1`: height, height under the rail, top size, wood
// and colour of the table, and its indicative price, separated by vertical lines. Shown in place of the
// bottom panel.
#include "table/maaktafel.h"
#include <QList>
#include <QWidget>

class QLabel;

class TafelInfobalk : public QWidget
{
    Q_OBJECT
  public:
    explicit TafelInfobalk(QWidget *parent = nullptr);

    // Shows the texts and lays the labels out from left to right, 120 twips either side of each line.
    void Toon(const Tafelinformatie &info);
    // The indicative price after the table's own texts; "" shows none.
    void ToonPrijs(const QString &prijs);
    QLabel *Label(int i) const { return m_labels.value(i); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void legUit();

    QList<QLabel *> m_labels;
    QList<int> m_lijnen;
};

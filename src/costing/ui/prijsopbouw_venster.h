#pragma once
// "Prijsopbouw": how the indicative price is built, a line per part with its number and amount, the
// subtotal, the VAT and the total, and the price list it came from. Or, when there is no price, why.
#include "costing/prijsberekening.h"
#include <QDialog>

class QTableWidget;

class Prijsopbouwvenster : public QDialog
{
    Q_OBJECT
  public:
    explicit Prijsopbouwvenster(const Indicatieprijs &prijs, QWidget *parent = nullptr);

    QTableWidget *Regels() const { return m_regels; }

  private:
    QTableWidget *m_regels = nullptr;
};

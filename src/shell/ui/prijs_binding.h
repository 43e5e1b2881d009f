#pragma once
// Keeps the indicative price in view: the bottom panel's line (the table's information bar for a
// table) follows every change of the design, and "Prijsopbouw..." shows how it is built.
#include <QObject>
#include <QTimer>

class Form1;
class MDIForm1;
class Programma;
class Tafelbinding;

class Prijsbinding : public QObject
{
    Q_OBJECT
  public:
    Prijsbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp, Tafelbinding &tafels);

    // Works the price out now and shows it.
    void Bijwerken();
    // "Prijsopbouw...": the window, modal, with the price as it is now.
    void ToonPrijsopbouw();

  private:
    // A burst of changes (a palette drop places, sizes and selects) asks once, after the burst; a drag
    // or a resize asks when it is let go.
    void plan();
    bool heeftOntwerp() const;

    Programma &m_p;
    MDIForm1 &m_hoofd;
    Form1 &m_ontwerp;
    Tafelbinding &m_tafels;
    QTimer m_later;
};

#pragma once
// Autosave: while the design has unsaved changes it is written to this program's recovery file every
// interval (setting "Herstelinterval", seconds, 60 by default) and when the program is ended by a
// signal; never while a modal window is open or a drag is in progress. Saving, throwing the changes
// away and a clean exit remove the file at once; a signal never does.
#include "shell/herstelbestand.h"
#include <QByteArray>
#include <QObject>

class Bestandsopdrachten;
class Form1;
class Geschiedenisbinding;
class MDIForm1;
class Programma;
class QTimer;

class Herstelbinding : public QObject
{
    Q_OBJECT
  public:
    Herstelbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp, Geschiedenisbinding &geschiedenis,
                   Bestandsopdrachten &opdrachten);

    // This program's own recovery file.
    Herstelbestand &bestand() { return m_bestand; }
    // False when the recovery file's lock could not be taken (an unwritable folder): there is then no
    // autosave.
    bool Eigenaar() const { return m_bestand.Geclaimd(); }
    // A file left by an earlier program, whose design is now on the sheet, becomes this program's own.
    void NeemOver(Herstelbestand &&hersteld);
    // One autosave turn: writes, removes or waits, as the design's state asks.
    void Bewaar();
    // The design's changes are in the user's file or were thrown away: nothing is left to recover.
    void Vergeet();
    // The signal that ends the program, once one arrived (0 before). A question that was up when it
    // came returns at once; what follows it must not act on that answer.
    int Noodsignaal() const { return m_noodsignaal; }
    // The folder of the recovery files: setting "Herstelmap", else the user's data folder.
    static QString Map(Programma &programma);

  private:
    void schrijf();

    Programma &m_p;
    Form1 &m_ontwerp;
    Geschiedenisbinding &m_geschiedenis;
    Herstelbestand m_bestand;
    QTimer *m_timer = nullptr;
    QByteArray m_geschreven;
    int m_noodsignaal = 0;
};

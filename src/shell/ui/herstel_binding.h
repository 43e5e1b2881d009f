#pragma once
// Autosave: while the design has unsaved changes it is written to the recovery file every interval
// (setting "Herstelinterval", seconds, 60 by default) and when the program is ended by a signal;
// never while a modal window is open or a drag is in progress. A clean exit removes the file.
#include "shell/herstelbestand.h"
#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <memory>

class Form1;
class Geschiedenisbinding;
class Programma;
class QTimer;

class Herstelbinding : public QObject
{
    Q_OBJECT
  public:
    Herstelbinding(Programma &programma, Form1 &ontwerp, Geschiedenisbinding &geschiedenis, QObject *parent);

    Herstelbestand &bestand() { return m_bestand; }
    // False when another running Hortelbrink keeps the recovery file: this one then neither writes,
    // removes nor offers it.
    bool Eigenaar() const { return m_slot != nullptr; }
    // One autosave turn: writes, removes or waits, as the design's state asks.
    void Bewaar();
    // The folder of the recovery file: setting "Herstelmap", else the user's data folder.
    static QString Map(Programma &programma);

  private:
    void schrijf();

    Programma &m_p;
    Form1 &m_ontwerp;
    Geschiedenisbinding &m_geschiedenis;
    Herstelbestand m_bestand;
    std::unique_ptr<QLockFile> m_slot;
    QTimer *m_timer = nullptr;
    QByteArray m_geschreven;
    bool m_noodstop = false;
};

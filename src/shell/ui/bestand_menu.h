#pragma once
// Binds the file commands to the main window: the "&Bestand  " items, the recent designs, the
// save-first prompt's "Opslaan", the file dialogs of the design window and the hourglass.
#include "io/bestand_opdrachten.h"
#include <QObject>

class Form1;
class MDIForm1;
class Programma;

class Bestandsmenu : public QObject
{
    Q_OBJECT
  public:
    // Owned by the main window; enables "Open...", "Importeer...", "Opslaan", "Opslaan als..." and
    // "Exporteer foto...".
    Bestandsmenu(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp);

    Bestandsopdrachten &opdrachten() { return m_opdrachten; }
    // The design reset of "Nieuw meubel": program state, element controls, panel and caption.
    void LeegOntwerp();

  private:
    Programma &m_p;
    MDIForm1 &m_hoofd;
    Form1 &m_ontwerp;
    Bestandsopdrachten m_opdrachten;
};

#pragma once
// Undo and redo in the main window: records a step when a command closes its undo step, under the
// command's own name, and puts an earlier state back through the reader, the way "Open..." reads a
// design. A drag holds its step open from press to release, so a whole drag is one step.
#include "shell/geschiedenis.h"
#include <QObject>

class Bestandsopdrachten;
class Form1;
class MDIForm1;
class Programma;
class QAction;

class Geschiedenisbinding : public QObject
{
    Q_OBJECT
  public:
    Geschiedenisbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp,
                        Bestandsopdrachten &opdrachten);

    const Geschiedenis &geschiedenis() const { return m_geschiedenis; }
    void OngedaanMaken();
    void Opnieuw();
    // Takes the design as the base of the history when it has none yet; otherwise keeps a change that
    // no command claimed as a step of its own. Nothing while a command's step is open.
    void Vastleggen();
    // A mouse button is down on the sheet or a component is being moved or resized.
    bool SleepBezig() const;
    // A recovered design: it becomes the start of the history, unsaved.
    void BeginNa(bool opgeslagen);

  protected:
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    // What stands before a step: the base of the history, or a change no command claimed.
    void neemVoorafOp();
    // A command's step closed: the design as it left it becomes a step named naam, if it changed.
    void legVast(const QString &naam);
    void zetAfbeelding();
    bool herstel(const QByteArray &stap);
    // The design's state as the history keeps it: a mark for a cabinet still being made (the file
    // does not hold it) and the design file bytes.
    QByteArray toestand();

    Programma &m_p;
    MDIForm1 &m_hoofd;
    Form1 &m_ontwerp;
    Bestandsopdrachten &m_opdrachten;
    Geschiedenis m_geschiedenis;
    QAction *m_ongedaan = nullptr;
    QAction *m_opnieuw = nullptr;
    bool m_herstellen = false;
    // A new design was set up and the user has not touched it yet: what the program still changes
    // (the start screen's style, a design being read) belongs to the start, not to a step.
    bool m_beginVrij = true;
};

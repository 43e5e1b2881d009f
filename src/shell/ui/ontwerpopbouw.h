#pragma once
// The design window and everything that binds it to the main window: the menus' commands, the file
// menu, the table views, printing, undo and autosave. The start screen does not need any of it until
// the user chooses, so it is built behind the start screen, one step per turn of the event loop once
// the start screen is on screen, and all at once the moment something asks for a part of it first.
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class Bestandsmenu;
class Bestandsopdrachten;
class Form1;
class Form3;
class Geschiedenisbinding;
class Herstelbinding;
class MDIForm1;
class Programma;
class Tafelbinding;
class frmUitleg;
class QWidget;

class Ontwerpopbouw : public QObject
{
    Q_OBJECT
  public:
    // Owned by the main window. Builds nothing yet.
    Ontwerpopbouw(Programma &programma, MDIForm1 &hoofd);
    ~Ontwerpopbouw() override;
    // The one of this main window.
    static Ontwerpopbouw &Van(MDIForm1 &hoofd);

    // Each part, built first when it is not there yet.
    Form1 &Ontwerp();
    Bestandsopdrachten &Bestanden();
    Tafelbinding &Tafels();
    Geschiedenisbinding &Geschiedenis();
    Herstelbinding &Herstel();
    // The signal that ended the program, when the recovery binding is built and one came; else 0.
    int Noodsignaal() const;

    // Builds whatever is left now.
    void BouwAlles();
    // Builds the rest a step per event-loop turn, starting once window has been painted (or after a
    // moment when it never is), so the window the user looks at is not held up; then makes the
    // palettes' previews the same way.
    void BouwNaTekenen(QWidget &window);
    bool Klaar() const { return m_volgende == m_stappen.size(); }

    // A new start screen, shown over the hidden main window.
    Form3 *ToonStartscherm();

  private:
    // Runs the next step; a step that waits for the workers runs again later unless haast is set, which
    // skips it. False when the step is waiting.
    bool bouwStap(bool haast);
    void volgendeStapLater();
    bool maakVolgendePreview();
    void bouwOntwerpvenster();
    void maakUitlegMeting();
    void koppelMenus();
    void bouwBestandenEnTafels();
    void bouwGeschiedenis();

    Programma &m_p;
    MDIForm1 &m_hoofd;
    Form1 *m_ontwerp = nullptr;
    Bestandsmenu *m_bestanden = nullptr;
    Tafelbinding *m_tafels = nullptr;
    Geschiedenisbinding *m_geschiedenis = nullptr;
    Herstelbinding *m_herstel = nullptr;
    // The explanation window, made hidden only to measure its size ahead of its first opening.
    std::unique_ptr<frmUitleg> m_uitlegMeting;

    struct Stap {
        const char *naam;
        std::function<void()> bouw;
        // Set on a step that takes over what the workers made: true while there is more to wait for.
        std::function<bool()> wachtOpWerkers = {};
        // Work done ahead of need, left out when everything is wanted at once: whatever needs it does it.
        bool vooruit = false;
    };
    std::vector<Stap> m_stappen;
    size_t m_volgende = 0;
    // Since when the steps have been waiting for the workers: slow workers (a first run paints everything)
    // hold up the rest of the building once, not once per waiting step.
    QElapsedTimer m_wachtSinds;
    bool m_bezig = false;
    bool m_gepland = false;
    bool m_tijdenTonen = false;
};

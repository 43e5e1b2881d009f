#pragma once
// Binds the table to the windows: the table views in the design window's `Picture3`, the information
// bar in the main window, the wizard opened from the start screen or from the buttons beside the
// views, and the switch between table and cabinet when a design is begun, opened or cleared.
#include "table/maaktafel.h"
#include <QObject>
#include <QPointer>
#include <functional>

class Bestandsopdrachten;
class Form1;
class MDIForm1;
class Programma;
class TafelInfobalk;
class TafelViews;
class frmMaaktafel;
class QWidget;

class Tafelbinding : public QObject
{
    Q_OBJECT
  public:
    // Owned by the main window; puts the views and the information bar in place, hidden.
    Tafelbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp, Bestandsopdrachten &bestanden);

    Tafelweergaven &Weergaven() { return m_weergaven; }
    TafelViews *Views() const { return m_views; }
    TafelInfobalk *Infobalk() const { return m_infobalk; }
    // The wizard while it is open.
    frmMaaktafel *Wizard() const;

    // Shows the table views and the information bar (tafel) or the sheet and the bottom panel; the
    // menu items that only a cabinet has follow.
    void ToonTafels(bool tafel);
    // The start screen's table choice before it closes: an empty design shown as a table, no table yet.
    void BereidTafelVoor();
    // Opens the wizard on page stap: from the start screen modeless with the main window disabled until
    // it closes, from the buttons beside the views modal.
    void OpenWizard(int stap, bool modaal);
    // "Nieuw meubel": the wizard goes, the table is cleared and the sheet comes back.
    void NieuwOntwerp();

    // Shows the start screen again (a wizard cancelled before any table existed).
    std::function<void()> toonStartscherm;

  signals:
    // The table was made anew, or the windows switched between table and cabinet.
    void tafelGewijzigd();

  private:
    void Samenstellen();
    void Verbind(frmMaaktafel &wizard);

    Programma &m_p;
    MDIForm1 &m_hoofd;
    Form1 &m_ontwerp;
    Tafelweergaven m_weergaven;
    QWidget *m_picture3 = nullptr;
    TafelViews *m_views = nullptr;
    TafelInfobalk *m_infobalk = nullptr;
    QPointer<frmMaaktafel> m_wizard;
};

#pragma once
// The main frame window `MDIForm1`: menus, the bottom panel, the title, the recent designs,
// the save-first prompt and the commands that start a new design or end the program.
#include <QAction>
#include <QList>
#include <QMainWindow>
#include <functional>

class BottomPanel;
class Programma;
class QMenu;
class Versiecontrole;

class MDIForm1 : public QMainWindow
{
    Q_OBJECT
  public:
    // Later: the menus and the bottom panel are made when first needed (Bouw), so a start screen
    // shown over the hidden window need not wait for them.
    enum class Opbouw { Meteen, Later };
    explicit MDIForm1(Programma &programma, QWidget *parent = nullptr, Opbouw opbouw = Opbouw::Meteen);
    // Makes the menus and the bottom panel, once; everything below that needs them makes them first.
    void Bouw();
    bool Gebouwd() const { return m_gebouwd; }

    Programma &programma() const { return m_programma; }
    BottomPanel *Picture2();
    QAction *actie(const QString &objectName);
    QMenu *mnuUitvoering();

    // Writes the title from the program state.
    void ZetTitel();
    // Reads "Meubel1".."Meubel4" into the recent-design items.
    void VulRecenteOntwerpen();
    // Editing switch: the inner-size frame, "Verwijder" and its context-menu item.
    void ZetBewerken(bool aan);
    // Asks to save unsaved changes; false when the user chose Cancel (or saving failed).
    bool VraagEerstOpslaan();

    // "Nieuw meubel".
    void NieuwMeubel();
    // "Afsluiten".
    void Afsluiten();

    // The file commands hook in here; until then Yes in the save-first prompt cannot save.
    void setOpslaanCommando(std::function<bool()> opslaan) { m_opslaan = std::move(opslaan); }
    // Called with the full path when a recent design is chosen and may be loaded; it opens the design
    // as "Open..." does, the name included.
    void setOpenOntwerpCommando(std::function<void(const QString &)> open);
    // Called when "Nieuw meubel" has emptied the design, so the design window can clear itself.
    void setNieuwOntwerpHook(std::function<void()> hook) { m_nieuwOntwerp = std::move(hook); }
    // Hook for the start screen: shown after "Nieuw meubel" (the main window stays when unset).
    void setToonStartscherm(std::function<void()> toon) { m_toonStartscherm = std::move(toon); }

    // "Controleer op nieuwe versie": starts the check and returns at once; its answer comes in a
    // message box, a failure says nothing.
    void ControleerVersie();
    Versiecontrole *versiecontrole() const { return m_versiecontrole; }

  signals:
    // The user chose not to save the changes: they are about to be thrown away.
    void wijzigingenVerworpen();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void bouwMenus();
    // The four recent designs of the file menu, hidden until the list has them, and their separator.
    void voegRecenteToe(QMenu *bestand);
    void zetSneltoetsen();
    QAction *voegToe(QMenu *menu, const QString &tekst, const QString &naam, bool beschikbaar = false);
    void KiesRecentOntwerp(int k);
    void BezoekWebsite();
    void OpenHelp();
    void ToonUitleg();
    void ToonKleuren();

    Programma &m_programma;
    BottomPanel *m_panel = nullptr;
    QMenu *m_uitvoering = nullptr;
    QList<QAction *> m_laatst;
    QAction *m_laatstScheiding = nullptr;
    std::function<bool()> m_opslaan;
    std::function<void(const QString &)> m_openOntwerp;
    std::function<void()> m_toonStartscherm;
    std::function<void()> m_nieuwOntwerp;
    bool m_sluitenBezig = false;
    bool m_gebouwd = false;
    Versiecontrole *m_versiecontrole = nullptr;
};

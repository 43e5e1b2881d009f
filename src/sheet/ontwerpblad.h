#pragma once
// The design sheet: the object that owns its pieces (control operations, placing, moving and
// dropping, handles, the measuring tape, the start grid, groups, the dimensions panel, interior
// fittings and component commands) and the state they share: the selection, the panel values and the
// seams to the window.
#include "sheet/beginraster.h"
#include "sheet/besturingen.h"
#include "sheet/groepen.h"
#include "sheet/handles.h"
#include "sheet/meetlint.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include <QPointF>
#include <QString>
#include <QtCore/qnamespace.h>
#include <array>
#include <functional>
#include <memory>

class Programma;
class Maatpaneel;
class Interieur;
class Onderdeelopdrachten;
class ElementControl;

// A message box the window shows for the sheet. The sheet never includes widgets: the window
// answers through Ontwerpblad::vraag.
struct Bladmelding {
    enum class Knoppen { Ok, JaNee };
    enum class Icoon { Informatie, Vraag, Fout };
    QString tekst;
    QString titel; // "" = the program's name
    Knoppen knoppen = Knoppen::Ok;
    Icoon icoon = Icoon::Informatie;
};
enum class Antwoord { Ok, Ja, Nee, Annuleren };

// What the bottom panel shows for the selected component, and which of its controls may be used.
struct Paneelwaarden {
    // Outer size of the selected component, "#,##0.0" cm ("Hoog:", "Breed:", "Diep:").
    QString OnderdeelHoogte, OnderdeelBreedte, OnderdeelDiepte;
    // The inner-size boxes `txtMaten` 0 (height), 1 (width), 2 (depth).
    std::array<QString, 3> Maten;
    // The three boxes and the six "-" / "+" buttons.
    bool MatenBewerkbaar = true;
    // The four "Paneel in deur" buttons; "Openen" and "Sluiten".
    bool PaneelInDeur = false;
    bool OpenenSluiten = false;
    // Outer size of the whole design ("Buitenmaten meubel").
    QString MeubelHoogte = QStringLiteral("0,0"), MeubelBreedte = QStringLiteral("0,0"),
            MeubelDiepte = QStringLiteral("0,0");
};

// Which component commands are on after a drop: the "Verwijder" button and the context-menu items.
struct Opdrachten {
    bool Verwijder = true;
    bool Knippen = true;
    bool Kopieren = true;
    bool Plakken = true;
    bool Open = true;
    bool Sluit = true;
};

class Ontwerpblad
{
  public:
    explicit Ontwerpblad(Programma &programma);
    ~Ontwerpblad();
    Ontwerpblad(const Ontwerpblad &) = delete;
    Ontwerpblad &operator=(const Ontwerpblad &) = delete;

    Programma &programma() { return m_p; }
    // ---- The pieces ----
    Bladbesturingen &besturingen() { return *m_besturingen; }
    const Bladbesturingen &besturingen() const { return *m_besturingen; }
    Plaatsing &plaatsen() { return *m_plaatsen; }
    Slepen &slepen() { return *m_slepen; }
    Handles &handles() { return *m_handles; }
    const Handles &handles() const { return *m_handles; }
    Meetlint &meetlint() { return *m_meetlint; }
    const Meetlint &meetlint() const { return *m_meetlint; }
    Beginraster &raster() { return *m_raster; }
    const Beginraster &raster() const { return *m_raster; }
    Groepen &groepen() { return *m_groepen; }
    const Groepen &groepen() const { return *m_groepen; }
    Maatpaneel &maatpaneel() { return *m_maatpaneel; }
    Interieur &interieur() { return *m_interieur; }
    Onderdeelopdrachten &opdrachten() { return *m_onderdeelopdrachten; }

    // ---- Seams the window (or a test) fills in ----
    // Shows a message box and returns the answer; unset: every question is answered Nee, Ok otherwise.
    std::function<Antwoord(const Bladmelding &)> vraag;
    // Anything visible changed: controls, handles, labels, panel, groups, grid, tape. Repaint and re-read.
    std::function<void()> changed;
    // Right button released on an element: open the context menu "Uitvoering" at a sheet position.
    std::function<void(ElementControl &control, QPointF opBlad)> contextmenu;
    // Right button released on the empty sheet: only "Plakken" enabled, menu at the sheet position.
    std::function<void(QPointF opBlad)> bladContextmenu;
    // Composes the table views from Programma::Tafel after a table design was read (removing the
    // previous table's leg and drawer controls first). Unset: nothing is composed.
    std::function<void()> maakTafel;
    // The program's support address for the error boxes.
    QString Supportadres() const;
    // Calls changed when it is set.
    void Meld();
    // Asks through vraag, or answers as an unset vraag does.
    Antwoord VraagOm(const Bladmelding &m);

    // ---- Selection and panel ----
    ElementControl *Geselecteerd() const { return m_geselecteerd; }
    // Makes a control the selected one without a click (reading a design selects each element it sets up).
    void Selecteer(ElementControl *control) { m_geselecteerd = control; }
    // A component is selected (the sheet itself does not count).
    bool HeeftSelectie() const;
    // A control about to be destroyed stops being the selection.
    void Vergeet(const ElementControl *c);
    bool HandlesZichtbaar() const { return m_handlesZichtbaar; }
    void ToonHandles();
    void VerbergHandles();
    // The selected component may be resized and typed into (the press on it decided).
    bool Bewerkbaar() const { return m_bewerkbaar; }
    void setBewerkbaar(bool bewerkbaar) { m_bewerkbaar = bewerkbaar; }
    // Text of the component label `lblPicture(2)`: "Onderdeel: " + description, or "".
    const QString &Onderdeellabel() const { return m_onderdeellabel; }
    void setOnderdeellabel(const QString &tekst) { m_onderdeellabel = tekst; }
    Paneelwaarden &Paneel() { return m_paneel; }
    const Opdrachten &Opdrachtstatus() const { return m_opdrachten; }
    void setOpdrachtstatus(const Opdrachten &opdrachten) { m_opdrachten = opdrachten; }
    // Fills the panel's "Buitenmaten meubel" from the front components and construction parts.
    void ToonBuitenmaten();

    // ---- State the pieces share ----
    bool Tafelweergave = false; // table views shown: every mouse handler does nothing
    bool Verplaatsen = false;
    bool Vergroten = false;
    bool PaneelVullen = false;
    QPointF Startpunt;
    QPointF Klikpunt;
    // "Ga verder met het ontwerpen" is shown: the frame construction styled the design.
    bool VerderOntwerpenZichtbaar() const { return m_gestyled; }
    // Styled by the frame construction, or being made again: the design's mode, the button shown and
    // whether the fronts may be resized change together, or a design could be styled and resizable.
    void ZetGestyled(bool gestyled);

    // A new design: hides the grid, the handles and the tape, clears selection and drag state.
    void Leegmaken();

  private:
    Programma &m_p;
    std::unique_ptr<Bladbesturingen> m_besturingen;
    std::unique_ptr<Plaatsing> m_plaatsen;
    std::unique_ptr<Slepen> m_slepen;
    std::unique_ptr<Handles> m_handles;
    std::unique_ptr<Meetlint> m_meetlint;
    std::unique_ptr<Beginraster> m_raster;
    std::unique_ptr<Groepen> m_groepen;
    std::unique_ptr<Maatpaneel> m_maatpaneel;
    std::unique_ptr<Interieur> m_interieur;
    std::unique_ptr<Onderdeelopdrachten> m_onderdeelopdrachten;
    ElementControl *m_geselecteerd = nullptr;
    bool m_handlesZichtbaar = false;
    bool m_bewerkbaar = true;
    bool m_gestyled = false;
    QString m_onderdeellabel;
    Paneelwaarden m_paneel;
    Opdrachten m_opdrachten;
};

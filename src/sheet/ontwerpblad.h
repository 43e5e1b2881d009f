#pragma once
// The design sheet's logic: control operations, setting up and placing element controls, selecting,
// moving, dropping and resizing components, the measuring tape, groups and the start grid.
#include "model/element.h"
#include <QList>
#include <QPointF>
#include <QRectF>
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
struct Fout;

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

// Starting a drag from a palette preview.
struct PaletSleep {
    bool attribuut = false; // attribute palette (`Attribuutpalet`) instead of the component palette (`Palet`)
    int palet = 0;          // `cmdInvoegen` index 0..6, or `cmdAparatuur` index 0..3
    int plaatje = 0;        // preview index 0..3
    QPointF muis;           // mouse position in the preview's own twips
    double previewTop = 0;  // the preview's top inside its palette frame
    double attribuutFrameLeft = 0; // left of the attribute palette frame on the sheet
    QPointF muisOpBlad;            // the same mouse position in sheet twips (for the hand-over)
};

// The new control under the mouse and the point, in its own twips, where the continued drag started.
// PaletSleepStart has already sent it the mouse-down: the window routes the following moves and the
// release of the same button to ElementMouseMove/Up for this control.
struct Overdracht {
    ElementControl *control = nullptr; // nullptr: the preview had no component
    QPointF punt;
};

class Ontwerpblad
{
  public:
    explicit Ontwerpblad(Programma &programma);
    ~Ontwerpblad();
    Ontwerpblad(const Ontwerpblad &) = delete;
    Ontwerpblad &operator=(const Ontwerpblad &) = delete;

    Programma &programma() { return m_p; }
    // The dimensions panel, the interior fittings and the component commands of this sheet.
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

    // ---- Control operations ----
    // The control of an element; group selects the top and base settings for "kop*" and "pootje"
    // (0 or an unknown group: none). nullptr when none is loaded. A control handed out draws from
    // Programma::Plaatjesbron().
    ElementControl *Getbesturing(const QString &naam, int index, int groep) const;
    // Creates member index of the kind's array (see LoadBesturing in the design notes) with the
    // program's picture source. Returns the member; an already loaded member is returned silently,
    // any other failure shows the load error box and returns nullptr.
    ElementControl *LoadBesturing(const QString &naam, int index, int onderdeel, qint16 soort, int groep);
    // Destroys the member, ignoring any error.
    void UnloadBesturing(const QString &naam, int index, int groep);
    // Hides the control, puts it back on the sheet, destroys it unless it is member 0.
    void HideBesturing(ElementControl *control, const QString &naam, int groep);
    // Makes the control visible and brings it to the front.
    void ShowBesturing(const QString &naam, int index, int groep);
    // Sets e.Ouder / e.OuderIndex to the front component (kinds 1..29) whose control holds the
    // attribute's centre point; both cleared when none does.
    void ZoekOuder(Element &attribuut) const;

    // Brings the control of element (naam, index) in line with the values and writes them into the
    // element's record. breedte/hoogte, beslag and scharnieren are given back as the control holds them.
    // groep 0 leaves the record's group. Returns false after an error box (the record is not written).
    bool SetBesturing(const QString &naam, qint16 index, qint16 &breedte, qint16 &hoogte, qint16 left,
                      qint16 top, qint16 &beslag, qint16 &scharnieren, qint16 onderdeel, qint16 soort,
                      qint16 groep);
    // Moves every element control to the position in its record, attributes with their host.
    void PlaatsBesturingen();

    // ---- The usable sheet ----
    // How far the sheet can be used from its top-left corner, both across and down, in twips (10 m). A
    // design keeps every position as a 16-bit number (at most 32767); what lies between is room for
    // the frame the construction builds around the components (tops, mouldings, plinths stick out).
    // Beyond it the sheet is shown as not usable.
    static constexpr double kBruikbareMaat = 30000;
    // The shift that brings rectangle r (sheet twips) onto the usable sheet: its left and top at 0 or
    // more, its right and bottom edges at kBruikbareMaat or less; (0, 0) when it lies there already.
    static QPointF NaarBruikbaar(const QRectF &r);
    // The same for a component of breedte x hoogte about to be placed at (left, top).
    static void HoudBruikbaar(qint16 &left, qint16 &top, qint16 breedte, qint16 hoogte);

    // ---- Placing ----
    // Places a new component of kind k with Soort s at (x, y); h, b, d in sheet twips, 0 = catalogue.
    // Returns its control (now `Geselecteerd`), nullptr when it could not be set up.
    ElementControl *PlaatsNieuwOnderdeel(int k, qint16 s, qint16 x, qint16 y, qint16 h, qint16 b, qint16 d);
    // A drag left a palette preview: places the component under the mouse (adds the three shelves of
    // "Boeken ruimte") and starts the move of the new control.
    Overdracht PaletSleepStart(const PaletSleep &sleep);
    // Adds a shelf to the selected component at 800-twip spacing ("Boeken ruimte"). Returns its control.
    ElementControl *VoegLegplankToe();

    // ---- Mouse: elements in control-local twips; handles and the sheet in sheet twips ----
    // ElementMouseUp may destroy the control (dropped on a palette): do not touch it afterwards.
    void ElementMouseDown(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y);
    void ElementMouseMove(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y);
    void ElementMouseUp(ElementControl &control, Qt::MouseButton button, bool shift, double x, double y);
    void HandleMouseDown(int handle, double x, double y);
    void HandleMouseMove(int handle, double x, double y);
    void HandleMouseUp(int handle, double x, double y);
    void SheetMouseDown(Qt::MouseButton button, double x, double y);
    void SheetMouseMove(Qt::MouseButton button, double x, double y);
    void SheetMouseUp(Qt::MouseButton button, double x, double y);
    // A click on the design window outside the sheet: ends any move or resize.
    void BuitenBladGeklikt();
    // The window's 1 ms timer: hides the handles while a move is in progress.
    void Tik();

    // ---- Selection and panel ----
    ElementControl *Geselecteerd() const { return m_geselecteerd; }
    // Makes a control the selected one without a click (reading a design selects each element it sets up).
    void Selecteer(ElementControl *control) { m_geselecteerd = control; }
    bool HandlesZichtbaar() const { return m_handlesZichtbaar; }
    // `shpSelected` 0..7 in sheet twips (100 x 100).
    QRectF HandleRect(int handle) const;
    // Pointer over a handle (the default arrow while the component may not be edited).
    Qt::CursorShape HandleCursor(int handle) const;
    void ToonHandles();
    void VerbergHandles();
    // Text of the component label `lblPicture(2)`: "Onderdeel: " + description, or "".
    const QString &Onderdeellabel() const { return m_onderdeellabel; }
    Paneelwaarden &Paneel() { return m_paneel; }
    const Opdrachten &Opdrachtstatus() const { return m_opdrachten; }
    // Fills the panel's "Buitenmaten meubel" from the front components and construction parts.
    void ToonBuitenmaten();
    // The panel's change handler for box k (Maatpaneel::MaatGewijzigd).
    void PaneelmaatToepassen(int k);

    // Where the palettes lie on the sheet, for deleting a component dropped on one. Until the window
    // gives them, nothing is deleted by a drop.
    void ZetPaletten(const QRectF &onderdelenpalet, const QRectF &attribuutpalet,
                     bool attribuutpaletZichtbaar);

    // ---- Mode and state ----
    QString Modus = QStringLiteral("maken"); // "maken" or "wijzigen"
    bool Tafelweergave = false;              // table views shown: every mouse handler does nothing
    bool StijlInstellen = false;             // the style dialog is being set up (LoadBesturing keeps Nummer)
    bool Verplaatsen = false;
    bool Vergroten = false;
    bool PaneelVullen = false;
    QPointF Startpunt;
    QPointF Klikpunt;
    // "Ga verder met het ontwerpen" is shown (after the frame construction).
    bool VerderOntwerpenZichtbaar = false;

    // ---- Measuring tape ----
    void StartMeetlint() { m_meetlint = true; }
    bool MeetlintActief() const { return m_meetlint; } // the crosshair pointer
    bool MeetlintZichtbaar() const { return m_meetlintZichtbaar; }
    QRectF MeetlintRect() const { return m_meetlintRect; } // `picMeetlint`, sheet twips

    // ---- Groups ----
    void NieuweGroep();
    void KiesGroep(int groep);
    // "laat groep zien": shows the group label on the current group's front elements. The window then
    // opens `frmGroepok`, whose "Ga verder" calls VerbergGroepen.
    void ToonGroep();
    void VerbergGroepen();
    // "verwijder groep": asks first; returns whether the group was removed.
    bool VerwijderGroep();
    // `optMeubel`(groep - 1), "laat groep zien" and "verwijder groep" in sheet twips.
    QRectF GroepOptie(int groep) const;
    QRectF ToonGroepKnop() const;
    QRectF VerwijderGroepKnop() const;
    bool GroepKnoppenZichtbaar() const;

    // ---- Start grid ----
    // "Maak raster" with the two box texts and the sheet size; false (after a message) for a box that
    // holds no positive number, and nothing changes.
    bool MaakRaster(const QString &hoogte, const QString &breedte, double bladBreedte, double bladHoogte);
    void VerwijderRaster();
    const QString &RasterHoogte() const { return m_rasterHoogte; }
    const QString &RasterBreedte() const { return m_rasterBreedte; }
    bool RasterZichtbaar() const { return m_rasterZichtbaar; }
    QRectF RasterRect() const { return m_rasterRect; } // `shpRaster`
    // Label `lblRasterBreedte` spans the rectangle directly above it; `lblRasterHoogte` 120 right of
    // it, centred vertically. labelHoogte is the labels' height in twips.
    QRectF RasterBreedteLabel(double labelHoogte) const;
    QRectF RasterHoogteLabel(double labelBreedte, double labelHoogte) const;

    // A new design: hides the grid, the handles and the tape, clears selection and drag state.
    void Leegmaken();
    // Every element control goes: member 0 hidden and back on the sheet, the others destroyed.
    void WisBesturingen();

  private:
    // Fittings are added, refitted and shown with the sheet's own helpers.
    friend class Interieur;
    // The component commands delete, select and repaint with the sheet's own helpers.
    friend class Onderdeelopdrachten;

    void meld();
    Antwoord vraagOm(const Bladmelding &m);
    void foutmelding(const QString &actie, const Fout &fout);
    void koppel(ElementControl &c) const;
    void vergeet(const ElementControl *c);
    bool heeftSelectie() const;
    QString blad(int groep) const;
    QString onderstel(int groep) const;
    QString kindNaam(const ElementControl &c) const;
    Element elementVan(const ElementControl &c) const;
    QRectF opBlad(const ElementControl &control) const;
    void hangInHost(ElementControl &fitting, const QString &naam, const QString &soortNaam, qint16 left,
                    qint16 top, qint16 breedte, qint16 hoogte, Element &kopie);
    bool ligtOp(const Element &attribuut, const Element &host) const;
    // Moves the attributes lying on host by (dx, dy) and writes their positions. binnenBlad (a drop)
    // also pulls each of them onto the usable sheet; a move in progress may pass its edge.
    void verplaatsAttributen(const Element &host, double dx, double dy, bool binnenBlad = false);
    // A dropped component, foot or attribute is pulled onto the usable sheet, with the attributes
    // lying on it.
    void legOpBruikbaarBlad(ElementControl &control, const Element &e);
    // The controls a Shift-drag moves: the current group's, without fittings and parked parts.
    QList<ElementControl *> groepVoorSleep() const;
    void verschuifInterieur(ElementControl &control, const QString &soort, double dx, double dy);
    void klikInHost(ElementControl &control, Element &e);
    void vulPaneel(const Element &e, const ElementControl &control);
    void verwijderFitting(const Element &f);
    void verwijderInterieur(const Element &host);
    void verwijderAttributen(const Element &host);
    void verwijderOpPalet(ElementControl &control, const Element &e);
    void startMeetlint(QPointF punt);
    void rekMeetlint(QPointF muis);
    void eindigMeetlint();

    Programma &m_p;
    std::unique_ptr<Maatpaneel> m_maatpaneel;
    std::unique_ptr<Interieur> m_interieur;
    std::unique_ptr<Onderdeelopdrachten> m_onderdeelopdrachten;
    ElementControl *m_geselecteerd = nullptr;
    bool m_handlesZichtbaar = false;
    bool m_bewerkbaar = true;
    QString m_onderdeellabel;
    Paneelwaarden m_paneel;
    Opdrachten m_opdrachten;
    QRectF m_onderdelenpalet, m_attribuutpalet;
    bool m_attribuutpaletZichtbaar = false;
    bool m_meetlint = false;
    bool m_meetlintZichtbaar = false;
    QPointF m_meetlintStart;
    QRectF m_meetlintRect;
    QString m_rasterHoogte, m_rasterBreedte;
    bool m_rasterZichtbaar = false;
    QRectF m_rasterRect;
};

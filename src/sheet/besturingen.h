#pragma once
// The sheet's control operations: finding, loading, hiding and setting up the control of an element,
// and keeping the element table's records and their controls together.
#include "model/element.h"
#include <QRectF>
#include <QString>

class Ontwerpblad;
class Programma;
class ElementControl;
struct Fout;

// One element's control to set up. Sizes, hardware and hinges go in as asked and come back as the
// control holds them: a door turns a knob into its own hardware code, an attribute picks its size.
struct Besturingsopzet {
    QString naam;
    qint16 index = 0;
    qint16 onderdeel = 0;
    qint16 soort = 0;
    qint16 groep = 0; // 0 leaves the record's group
    qint16 left = 0, top = 0;
    qint16 breedte = 0, hoogte = 0;
    qint16 beslag = 0, scharnieren = 0;
};

class Bladbesturingen
{
  public:
    explicit Bladbesturingen(Ontwerpblad &blad);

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
    // Sets e.Ouder / e.OuderIndex to the front component whose control holds the attribute's centre
    // point; both cleared when none does.
    void ZoekOuder(Element &attribuut) const;
    // Gives every attribute the front it lies on now, as reading the design back would: the file does
    // not keep the front, so after fronts moved over or away from an attribute only this keeps the
    // design the same once saved and reopened. Returns whether any attribute changed front.
    bool HerzieOuders();

    // Brings the control of element (naam, index) in line with the values and writes them into the
    // element's record. The sizes and the hardware come back in opzet as the control holds them.
    // Returns false after an error box (the record is not written).
    bool SetBesturing(Besturingsopzet &opzet);
    // Moves every element control to the position in its record, attributes with their host.
    void PlaatsBesturingen();
    // Every element control goes: member 0 hidden and back on the sheet, the others destroyed.
    void WisBesturingen();

    // The style dialog is being set up: LoadBesturing keeps the element's Nummer.
    bool StijlInstellen = false;

    // ---- Records and controls together ----
    // The catalogue kind name the control stands for ("" for the sheet and unknown arrays).
    QString KindNaam(const ElementControl &c) const;
    // The record of the control's element (a free record when there is none).
    Element ElementVan(const ElementControl &c) const;
    // The control's rectangle in sheet twips, through the components that hold it.
    QRectF OpBlad(const ElementControl &control) const;
    // The attribute lies on host (by the host's name or its catalogue kind name).
    bool LigtOp(const Element &attribuut, const Element &host) const;
    // Moves the attributes lying on host by (dx, dy) and writes their positions. binnenBlad (a drop)
    // also pulls each of them onto the usable sheet; a move in progress may pass its edge.
    void VerplaatsAttributen(const Element &host, double dx, double dy, bool binnenBlad = false);
    // Removes a small element (fitting or attribute): control and record.
    void VerwijderFitting(const Element &f);
    // Removes every fitting hanging in host, or every attribute lying on it.
    void VerwijderInterieur(const Element &host);
    void VerwijderAttributen(const Element &host);

  private:
    void koppel(ElementControl &c) const;
    QString blad(int groep) const;
    QString onderstel(int groep) const;
    void foutmelding(const QString &actie, const Fout &fout);
    void hangInHost(ElementControl &fitting, const QString &naam, const QString &soortNaam, qint16 left,
                    qint16 top, qint16 breedte, qint16 hoogte, Element &kopie);

    Ontwerpblad &m_blad;
    Programma &m_p;
};

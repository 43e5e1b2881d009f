#pragma once
// The commands on the selected component: delete, open, close, cut, copy, paste, move to another
// group, hardware and the door panel.
#include "model/element.h"
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

class Ontwerpblad;
class ElementControl;

// One item "Verplaats naar groep n" of the context menu.
struct Groepitem {
    int groep = 0;
    bool zichtbaar = true; // hidden for the current group
};

class Onderdeelopdrachten
{
  public:
    explicit Onderdeelopdrachten(Ontwerpblad &blad);

    // Captions of the hardware items 0..10 of the context menu.
    static const QList<QString> &Beslagitems();
    // The `Beslag` code hardware item `item` gives a member of `array`; empty when the item does
    // nothing for that array.
    static std::optional<qint16> Beslagcode(const QString &array, int item);

    // "Verwijder" (0), "Openen" (1), "Sluiten" (2): the buttons of "Onderdeel" and context items 0..2.
    void Onderdeel(int index);
    void Verwijder();
    void Open();
    void Sluit();

    // "Bewerken": "Knippen" (0), "Kopieren" (1), "Plakken" (2), also context items 3..5.
    void Bewerken(int index);
    void Knippen();
    void Kopieren();
    void Plakken();
    const Element &Klembord() const { return m_klembord; }
    const QString &KlembordModus() const { return m_klembordModus; }
    // Whether "Plakken" of the context menu may be chosen: on a component as the other editing items
    // of its click allow; on the empty sheet unless the cabinet is built and the clipboard holds a
    // component the built cabinet locks.
    bool PlakkenMogelijk(bool leegBlad) const;

    // "Verplaats naar groep " n.
    void VerplaatsNaarGroep(int groep);
    // The items to build at a right click: none with one group, else one per group.
    QList<Groepitem> Groepitems() const;

    // Hardware item 0..10 of the context menu.
    void Beslag(int item);
    // Whether the hardware items belong in the context menu of this control.
    bool BeslagitemsZichtbaar(const ElementControl &control) const;

    // "Paneel in deur" button 0 "Hout", 1 "Glas met roedes", 2 "Glas", 3 "Glas en hout".
    void PaneelInDeur(int knop);

  private:
    // Every command starts by ending a move or resize; false when no handles are shown.
    bool begin();
    ElementControl *selectie() const;
    // Cut and copy: the selected element goes into the clipboard.
    void neemOp(const QString &modus);

    Ontwerpblad &m_blad;
    Element m_klembord;
    QString m_klembordModus;
    // The stamp of the record that was taken: a paste deletes a cut component, and reads the glass and
    // hardware of the copied one, only while that very record is still in the table. Another element
    // that took its control since has another stamp.
    quint64 m_klembordStempel = 0;
    // The copied control's Glas, Beslag and Scharnieren, for a paste after that element is gone
    // and its control shows another one.
    qint16 m_glas = 0, m_beslag = 0, m_scharnieren = 0;
};

#pragma once
// Name rules between kind names and the design window's control arrays, and the kinds' descriptions.
#include <QList>
#include <QString>

// The control array that shows an element of kind name naam, given its group's top setting (blad)
// and base setting (onderstel); "" when no array shows it. The rules are tested in order and the
// last one that matches decides, as Getbesturing does.
QString ArrayVoorNaam(const QString &naam, const QString &blad, const QString &onderstel);

// The kind name of an element shown by a member of array with the given Glas value: doors add
// "g", "r", "h" or "d" for Glas 1..4, the two upward-opening flaps "g" for Glas 1. "" for arrays
// that no kind name leads to (imgKop1, imgKop2, imgPootje1..6, the table arrays, unknown names).
QString NaamVoorArray(const QString &array, int glas);

// Dutch description of a kind name, as shown after "Onderdeel: "; "" for an unknown name.
QString Getomschrijving(const QString &naam);

// One control array of the design window and the class of its members.
struct BesturingsArray {
    QString naam;    // "imgDeur1"
    QString klasse;  // "cntDeur"
    QString aparaat; // design-time Aparaat of member 0 ("" for most arrays)
};

// Every control array of the design window (cabinet and table views), in a fixed order.
const QList<BesturingsArray> &AlleBesturingsArrays();

// Class of an array ("cntDeur" for "imgDeur1"), "" for an unknown array.
QString BesturingsKlasse(const QString &array);

#pragma once
// One element of a design (or one row of the component catalogue): a fixed-layout record.
#include <QString>
#include <QtGlobal>

// Tells a record in the element table apart from any other record that held or will hold its name
// and control index (see ElementTable::Stempel). It is no part of the record's value: records with the
// same fields are equal whatever their stamps.
struct Recordstempel {
    quint64 waarde = 0; // 0: none given yet
    bool operator==(const Recordstempel &) const { return true; }
};

struct Element {
    qint16 Index = 0;     // control index in the array that shows this kind
    qint16 Nummer = 0;    // sequence number of a front component, else 0
    QString Naam{};       // kind name; "" marks a free slot
    QString Besturing{};  // catalogue only: control array name
    qint16 Onderdeel = 0; // kind number
    QString Ouder{};      // attributes: kind name of the host
    qint16 OuderIndex = 0;
    qint16 Soort = 0;
    qint16 Hoogte = 0; // sheet twips
    qint16 Breedte = 0;
    qint16 Diepte = 0;
    qint16 Left = 0;
    qint16 Top = 0;
    qint16 ZijVrij = 0;
    qint16 BovenVrij = 0;
    qint16 Beslag = 0;
    qint16 Scharnieren = 0;
    qint16 Groep = 0;
    double MaxBreedte = 0; // centimetres
    double MaxHoogte = 0;
    double MinBreedte = 0;
    double MinHoogte = 0;
    double MinDiepte = 0;
    qint16 MargeLinks = 0; // sheet twips
    qint16 MargeRechts = 0;
    qint16 MargeBoven = 0;
    qint16 MargeOnder = 0;
    qint16 Apparaatnummer = 0;
    double BreedteCorrectie = 0; // centimetres
    double HoogteCorrectie = 0;
    double DiepteCorrectie = 0;
    Recordstempel Stempel{}; // never saved

    bool isFree() const { return Naam.isEmpty(); }
    bool operator==(const Element &) const = default;
};

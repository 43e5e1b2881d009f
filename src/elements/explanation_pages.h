#pragma once
// What the two explanation windows show: the colour samples per wood of `frmKleuren` and the
// eleven pages of `frmUitleg`, as plain tables, with the one rule that finds each picture.
#include "pictures/picture.h"
#include <QList>
#include <QString>

class clsAfwerking;
class clsElementen;

// Where an explanation picture comes from.
enum class Plaatjesbron {
    Afwerking, // the finish library, by wood and name
    Preview    // a palette preview of the element library, by name and index
};

struct Uitlegitem {
    QString Bijschrift;
    Plaatjesbron Bron = Plaatjesbron::Afwerking;
    QString Naam;
    int Index = 0;                                // preview index
    QString Houtsoort = QStringLiteral("grenen"); // wood of a finish picture
    QString Omschrijving;                         // may be empty
    int Rij = 0;                                  // 0 upper row, 1 lower row
};

// A description that stands under several items of a row at once.
struct Gedeeldeomschrijving {
    int Rij = 0;
    int EersteKolom = 0;
    int Kolommen = 1;
    QString Tekst;
};

struct Uitlegpagina {
    QString Knop;
    QString Kop;
    QList<Uitlegitem> Items;
    QString Noot; // empty: no note
    QList<Gedeeldeomschrijving> Gedeeld;
    int Kolommen = 1;                  // items per row
    bool KleineBijschriften = false;   // captions of the upper row in a small font
    bool KleineOmschrijvingen = false; // descriptions in Verdana 6.75
    bool Scheidingslijn = false;       // a line between the two rows
};

// The eleven pages, in button order; page 0 is "Houtsoort".
const QList<Uitlegpagina> &Uitlegpaginas();

// One wood button of the colour overview with its three samples.
struct Kleurenkeuze {
    QString Knop;
    QString Houtsoort;
    QStringList Bijschriften;
    QStringList Namen;
};

// "Grenen" then "Eiken", in button order.
const QList<Kleurenkeuze> &Kleurenkeuzes();

// The picture of an item: from the finish library or the palette previews.
Picture Uitlegplaatje(const Uitlegitem &item, clsAfwerking &afwerking, clsElementen &elementen);

#pragma once
// A design file decoded into memory (versions 30, 31 and 32), before anything of the open design changes.
#include "model/tafelgegevens.h"
#include "style/group_style.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The nine-byte marks at the start of a design file.
QByteArray Versiemerk(int versie);

// One element entry as the file has it.
struct Bestandselement {
    qint16 Index = 0;
    qint16 Soort = 0;
    QString Naam;
    // A crown part stored as "kop" followed by a number: its name is "kop_" + the design's finish.
    bool KopZonderAfwerking = false;
    // An interior fitting stored without its host, or with an empty one: not loaded.
    bool ZonderHost = false;
    qint16 Left = 0;
    qint16 Top = 0;
    qint16 Hoogte = 0;
    qint16 Breedte = 0;
    qint16 Diepte = 0;
    qint16 Groep = 0;
    qint16 Beslag = 0;
    qint16 Scharnieren = 0;
};

struct Ontwerpbestand {
    int Versie = 0;
    bool Tafel = false;

    QString Houtsoort;
    QString Afwerking; // as stored, before the finish rules
    // Cabinet: the groups the file holds, the first being the group it is read into.
    QList<Groepsstijl> Groepen;
    QString Stijl;
    QString Opmerkingen;
    bool MetOpmerkingen = false; // versions before 32 have none
    QString Koptekst;
    qint32 Kopkleur = 0;
    bool MetKoptekst = false;
    QList<Bestandselement> Elementen;

    // Table.
    Tafelgegevens Tafelwaarden;
};

// More elements than this make a file no design.
inline constexpr int kMaxBestandselementen = 20000;
inline constexpr int kMaxBestandsgroepen = 99;

struct Decodeeruitkomst {
    bool Geldig = false; // false: the first value is none of the marks
    Ontwerpbestand Bestand;
};

// Decodes a whole design file. A table design is decoded only up to its mark when tafelwaarden is
// false (it is not going to be used). A file that ends inside its values, holds a value of an unknown
// type, or a text where a number must be, raises Fout.
Decodeeruitkomst DecodeerOntwerp(const QByteArray &inhoud, bool tafelwaarden = true);

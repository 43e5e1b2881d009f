#pragma once
// Which kind each palette picture creates, with its size and picture, and the door profile offset.
#include <QList>
#include <QString>

struct PaletteItem {
    QString Knop;            // palette button caption ("Deuren")
    int Plaatje = 0;         // picture number on the palette, 0..3
    QString Bijschrift;      // caption under the picture, "" when none
    int Onderdeel = 0;       // kind created
    int Soort = 0;           // Soort given to the new element
    bool MetProfiel = false; // doors: Soort plus the profile offset of the current group
    double Hoogte = 0;       // cm, 0 = catalogue default
    double Breedte = 0;
    double Diepte = 0;
    bool MetLegplanken = false; // three shelves are added inside after placing
    // The picture the palette shows: a library and a base name with a picture number.
    bool UitApparatuur = false; // from the appliance library, else from the element library
    QString PlaatjeNaam;        // "deur", "lade", "audiotv", "boeken", "cds" ...
    int PlaatjeNummer = 0;
};

// Every palette picture, button by button in palette order.
const QList<PaletteItem> &PaletteTabel();

// The items of one palette button (in picture order); empty for an unknown button.
QList<PaletteItem> PaletteVanKnop(const QString &knop);

// The item behind picture plaatje of a button; nullptr when there is none.
const PaletteItem *PaletteItemVan(const QString &knop, int plaatje);

// The palette buttons in order.
QList<QString> PaletteKnoppen();

// Picture name to ask the library for: element pictures get the "eiken" prefix in oak.
QString PalettePlaatjeNaam(const PaletteItem &item, const QString &houtsoort);

// Soort of a new door for the door profile of its group: "contra" 0, "pen" 6, "bossing" 12, other 18.
int ProfielOffset(const QString &deurprofiel);

// Soort a palette item gives a new element, with the profile offset applied for doors.
int PaletteSoort(const PaletteItem &item, const QString &deurprofiel);

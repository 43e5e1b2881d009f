#pragma once
// The previews of the table wizard's pages, in twips of the page: the ratio of the top, the thickness
// strips, the overhang and rail strips and the legs under them, at 50 twips per centimetre.
#include "table/tafelkeuzes.h"
#include <QList>
#include <QRectF>
#include <QString>

// One stretched picture of a preview (name with its wood prefix).
struct Voorbeeldplaatje {
    QString naam;
    QRectF rect;
};

// A preview leg: the leg type to show, its control's place, and Detail 1 when it is cut off (the
// picture then keeps the full height `pootHoogte`).
struct Voorbeeldpoot {
    QString soort;
    QRectF rect;
    qint16 detail = 0;
    double pootHoogte = 0;
};

struct Wizardvoorbeeld {
    QList<Voorbeeldplaatje> platen;
    QList<Voorbeeldpoot> poten;
};

namespace Voorbeeldmaat
{
constexpr double Schaal = 50;          // twips per centimetre
constexpr double MaxPoothoogte = 2895; // a taller leg is cut off
const QRectF Verhoudingsvlak(4080, 1800, 7000, 3000);
constexpr double DikteRechts = 11205; // right edge of the thickness strips
constexpr double DikteLengte = 3285;
constexpr double Dikte18Top = 3300, GekozenTop = 4080;
constexpr double OverstekOnder = 1815, RegelOnder = 1695;
constexpr double KopLinks = 4080, KopRechts = 6720; // short-end strip and its leg
constexpr double LangLinks = 8400, LangRechts = 10080;
constexpr double RegelLinks = 5070, RegelBreedte = 5370; // the rail page's table
} // namespace Voorbeeldmaat

// "" for pine, "eiken" for oak.
QString Houtprefix(bool eiken);

// The top of lengte × breedte cm in the ratio area: one picture, or with round corners the nine pieces
// (corners 210 square, the right column and bottom row moved back onto whole pixels). Nothing for a
// length or width of 0.
QList<Voorbeeldplaatje> Verhoudingsvoorbeeld(double lengte, double breedte, bool rond, bool eiken);
// A top seen edge-on filling vak: a run and a right end piece 1.5 × the height wide, and a left end
// when linkereind.
QList<Voorbeeldplaatje> Bladstrook(const QRectF &vak, int profiel, bool eiken, bool linkereind);
// A preview leg with its right edge at rechts and its top at top: the picture size × 50 / 30, cut off
// at 2895 twips with Detail 1.
Voorbeeldpoot PlaatsVoorbeeldpoot(const Tafelpootmaat &poot, const QString &soort, double rechts, double top);

// Page 3: the 18 mm reference strip and the chosen thickness.
Wizardvoorbeeld Diktevoorbeeld(const Tafelkeuzes &k);
// Page 4: the top over one leg seen from the short end and from the long side.
Wizardvoorbeeld Overstekvoorbeeld(const Tafelkeuzes &k);
// Page 6: the table seen along its length with the rail between its two legs.
Wizardvoorbeeld Regelvoorbeeld(const Tafelkeuzes &k);

#pragma once
// The design as furniture in a room: the parts the 3D view and the glTF file show, made from the
// element records and the style alone, so what stands in 3D is what the printout draws.
#include <QList>
#include <QMatrix4x4>
#include <QRectF>
#include <QString>
#include <QVector3D>
#include <optional>

class Programma;
class Besturingsbron;
struct Element;

namespace Scene3D
{

// Sheet twips in a metre: 30 twips a centimetre.
constexpr double kTwipsPerMeter = 3000.0;

enum class Vorm {
    Blok,     // a box
    Voorvlak, // a flat picture on the front of a box (a door's panels, a drawer's front)
    Cilinder, // standing along y
    Bol,
};

// Which edge a leaf turns about.
enum class Scharnier { Geen, Links, Rechts, Onder, Boven };

enum class Beweging {
    Vast,     // never moves
    Draaien,  // turns about its hinge by openHoek degrees
    Schuiven, // moves by schuif
    Oprollen, // a roller shutter: shrinks towards its hinge edge, to a tenth when open
};

struct Deel {
    QString naam; // the element and the piece: "deur1#0 blad 1", "achterkant#0 zijkant links"
    Vorm vorm = Vorm::Blok;
    QVector3D positie;  // centre, metres: x to the right, y up from the floor, z towards the viewer
    QVector3D maat;     // metres along x, y, z before turning
    QVector3D draaiing; // Euler degrees about x, y, z
    QString textuur;    // what covers it: "hout:..", "kleur:#rrggbb", "voorkant:..", "glas"
    Scharnier scharnier = Scharnier::Geen;
    Beweging beweging = Beweging::Vast;
    int front = -1;        // the front it moves with (Scene::fronten), -1 for fixed parts
    QVector3D draaipunt;   // a point on the hinge line (Draaien, Oprollen)
    float openHoek = 0;    // degrees about the hinge line, signed so the leaf comes forward
    QVector3D schuif;      // the whole way out (Schuiven)
    bool binnen = false;   // hidden behind its closed front (a drawer's box)
    QRectF uv{0, 0, 1, 1}; // the part of the texture a front picture shows (a leaf of two)
};

// A front that opens: the parts with its number move together.
struct Front {
    QString naam; // kind name
    int index = 0;
    bool open = false;
};

struct Scene {
    QList<Deel> delen;
    QList<Front> fronten;
    bool tafel = false;
    // The furniture's bounding box with everything closed, metres.
    QVector3D min, max;
    QVector3D Maat() const { return max - min; }
};

// The furniture of the open design: the cabinet from the element table and its style, or the table
// from the table values. bron places the hardware as the sheet's controls hold it; without one each
// handle takes a place of its own by the kind of front.
Scene BouwScene(const Programma &p, bool tafel, const Besturingsbron *bron = nullptr);

// Where a part stands with its front opened by t (0 closed, 1 open): the matrix from the unit
// shape (a cube, cylinder or sphere of size 1 round the origin) to the room.
QMatrix4x4 Plaatsing(const Deel &d, float t);

// The axis a hinge turns about: y for side hinges, x for top and bottom ones.
QVector3D Scharnieras(Scharnier s);

// A part by name; nothing when the scene holds none.
std::optional<Deel> ZoekDeel(const Scene &s, const QString &naam);

// The texture key of a front's own picture for element e: it changes whenever what the sheet paints
// of e may change, and only then.
QString Voorkantsleutel(const Element &e, const QString &houtsoort, int kleur, const QString &profiel);

} // namespace Scene3D

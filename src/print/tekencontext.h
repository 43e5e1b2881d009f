#pragma once
// What every drawing routine of the cabinet drawing shares: the canvas, the design, the controls and
// the transform from sheet twips and centimetres to page twips.
#include "print/tekening.h"
#include "state/programma.h"
#include "style/group_style.h"

struct Tekencontext {
    PrintDoel &doel;
    const Programma &p;
    const Besturingsbron &bron;
    Tekenschaal ts;

    // Page twips per centimetre of furniture.
    double u() const { return ts.u(p.Schaal); }
    double cm(double c) const { return c * u(); }
    // A sheet position on the page.
    double X(double sheetX) const { return sheetX / ts.k - ts.ox; }
    double Y(double sheetY) const { return sheetY / ts.k - ts.oy; }
    double L(double sheetLengte) const { return sheetLengte / ts.k; }
    // The element's group style; an empty one for a group the design does not hold.
    const Groepsstijl &Stijl(const Element &e) const;

    void Lijn(double x1, double y1, double x2, double y2) { doel.Line(x1, y1, x2, y2); }
    void Rechthoek(double x1, double y1, double x2, double y2) { doel.Rectangle(x1, y1, x2, y2); }
    // A white line over what is drawn already.
    void WitteLijn(double x1, double y1, double x2, double y2);
    // A filled black rectangle; the fill returns to what it was.
    void Blok(double x1, double y1, double x2, double y2);
    // Lines through the points in order.
    void Polylijn(std::initializer_list<QPointF> punten);
};

// The page box of an element: X0, Y0, W, H.
struct Paginavak {
    double X0, Y0, W, H;
};
Paginavak VakVan(const Tekencontext &c, const Element &e);
// The same box moved by the host's position (fittings and inner drawers).
Paginavak VakVan(const Tekencontext &c, const Element &e, QPointF host);

// A fitting's host as its kind name gives it: "legplank_openvak1_0" stands in ("openvak1", 0).
struct Hostverwijzing {
    QString naam;
    int index = 0;
};
std::optional<Hostverwijzing> HostVan(const QString &naam);
// The host's position on the sheet, from its control or else its record.
std::optional<QPointF> Hostpositie(const Tekencontext &c, const Element &e);

// The part number of page 2, red and small, ending 120 twips left of x.
void TekenNummer(Tekencontext &c, double x, double y, int nummer);

// Front view pieces, each in its own file.
void TekenDeur(Tekencontext &c, const Element &e, Weergave weergave);
// "lade2", "klep3", "klep4" closed, with panels, top hinges and handles.
void TekenPaneelklep(Tekencontext &c, const Element &e);
// Hinges 7 cm wide and 0.6 cm high, centred on y, for a flap of width w from x.
void TekenKlepscharnieren(Tekencontext &c, double x, double w, double y, double drempelCm);
void TekenRolluik(Tekencontext &c, const Element &e, Weergave weergave);
// Handle i by hardware code; xe, ye are the element's rounded page position.
void TekenBeslag(Tekencontext &c, int code, const Element &e, int i, double xe, double ye);
// The same for hardware geometry m of an element of size element (sheet twips) that does not come
// from the sheet (a table's drawers).
void TekenBeslag(Tekencontext &c, int code, const Beslagmaten &m, QSizeF element, int i, double xe,
                 double ye);
// The element's rounded page position that handles are measured from.
QPointF Beslagpositie(const Tekencontext &c, const Element &e);
// Carcass, tops, plinths, feet, decorative strips.
void TekenConstructie(Tekencontext &c, const Element &e);
// The outline of a turned profile in page twips (handles use only the outlines).
void TekenProfielPagina(Tekencontext &c, double l, double r, double t, const QStringList &lijst,
                        const QStringList &ringen, bool volledig);

// The point lists of the turned feet.
struct Draaiprofiel {
    QStringList lijst;
    QStringList ringen;
};
// The bun foot's profile for a base code and wood; nothing for a base without turned feet.
std::optional<Draaiprofiel> Voetprofiel(const QString &onderstel, const QString &houtsoort);

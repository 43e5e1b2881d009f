#pragma once
// The cabinet at scale as a line drawing: the front view of every element (pages 1 and 2) and the
// side view beside it. The drawing reads the element records, the style and, from the element
// controls, only the hardware geometry and where a fitting's host stands.
#include "model/element.h"
#include "print/meubel_printout.h"
#include <QPointF>
#include <optional>

class Programma;
class Ontwerpblad;

// The read-only hardware geometry of an element's control, sheet twips relative to the element's
// top left; left[i] is Beslagleft(i).
struct Beslagmaten {
    qint16 left[4] = {0, 0, 0, 0};
    qint16 top = 0;
    qint16 width = 0;
    qint16 height = 0;
};

class ElementControl;
Beslagmaten BeslagmatenVan(const ElementControl &b);

// What the drawing asks of the element controls.
class Besturingsbron
{
  public:
    virtual ~Besturingsbron() = default;
    virtual Beslagmaten Beslag(const Element &e) const = 0;
    // The host control's Left and Top on the sheet; nothing when no such control exists.
    virtual std::optional<QPointF> Hostpositie(const QString &naam, int index) const = 0;
};

// The controls of a design sheet.
class BladBron : public Besturingsbron
{
  public:
    explicit BladBron(Ontwerpblad &blad) : m_blad(blad) {}
    Beslagmaten Beslag(const Element &e) const override;
    std::optional<QPointF> Hostpositie(const QString &naam, int index) const override;

  private:
    Ontwerpblad &m_blad;
};

// The page's drawings for a design; both keep references to p and bron.
Tekenaars MaakTekenaars(const Programma &p, const Besturingsbron &bron);

void TekenVooraanzicht(PrintDoel &doel, const Programma &p, const Besturingsbron &bron, const Element &e,
                       Weergave weergave, const Tekenschaal &ts);
// The side view of e against its group's depth diepte (sheet twips), the group's origin at page x xg.
void TekenZijaanzicht(PrintDoel &doel, const Programma &p, const Besturingsbron &bron, const Element &e,
                      double diepte, double xg, const Tekenschaal &ts);

// A turned profile: the point list's outline from left (sheet twips) inwards and mirrored from
// left + width, the rings as horizontal lines between the two outlines, the last points joined.
// top in sheet twips.
void TekenProfiel(PrintDoel &doel, double left, double width, double top, const QStringList &lijst,
                  const QStringList &ringen, const Tekenschaal &ts, int schaal);

// One point of a point list, "x,y" in centimetres with "." as decimal separator on any locale;
// nothing for an entry that is no such pair.
std::optional<QPointF> LeesProfielpunt(const QString &punt);

#pragma once
// The fixed catalogue of element kinds 0..70 with default sizes, margins, corrections and control array.
#include "model/element.h"
#include "model/kind_ranges.h"
#include <QList>
#include <QString>

// Whole sheet twips for a size in centimetres (30 per cm, rounded to the nearest).
qint16 CmNaarTwips(double cm);

class Onderdelencatalogus
{
  public:
    static constexpr int kAantal = 71;

    // Empty rows until FillCatalogue runs (start-up does that once).
    Onderdelencatalogus();

    // Writes every catalogue row; kinds without a row stay empty records. Safe to call again.
    void FillCatalogue();

    // Row of a kind number; an empty record outside 0..70.
    const Element &Rij(int kind) const;
    const QList<Element> &Rijen() const { return m_rijen; }

    // Kind number whose catalogue Naam equals naam exactly, -1 when none.
    int SoortVanNaam(const QString &naam) const;

  private:
    QList<Element> m_rijen;
};

// Copies what a record takes from its catalogue row when a design is read: the size limits (but
// the minimum depth), the four margins and the three corrections.
void NeemCataloguswaardenOver(const Element &rij, Element &e);

#pragma once
// The painters of each family of element pictures; element_painters.cpp picks one per set.
#include "pictures/element_painters.h"
#include "pictures/element_painters_kit.h"

// What a family painter needs: the set it paints (sizes, wood) and where the pictures go.
struct SetPainter {
    const ElementSetInfo &info;
    const PieceSink &deliver;

    QString houtsoort() const { return info.houtsoort; }
    bool oak() const { return info.houtsoort == QLatin1String("eiken"); }
    // Stored size of an array in device pixels.
    QSize pixels(const QString &array) const;
    QList<int> variants(const QString &array) const;
    // The same board for the same part in every finish, a different one for each part and set.
    quint32 seed(const QString &part) const { return WoodSeed(info.set, part); }
    void give(const QString &array, int variant, const QImage &image) const
    {
        deliver(array, variant, image);
    }
    // The finishes of an array's variants, in the order of its variants.
    QList<WoodFinish> finishes(const QString &array) const;
    // Hands over one image per variant, in the order of the array's variants.
    void giveAll(const QString &array, const QList<QImage> &images) const;
};

// Sets.
void PaintWoodSet(const SetPainter &p);      // frmElementenGrenen, frmElementenEiken
void PaintFlatDoorSet(const SetPainter &p);  // deurvlak
void PaintContraSet(const SetPainter &p);    // deurcontra with its middle rail
void PaintPenSet(const SetPainter &p);       // pen frame, raised-panel border, pen middle rail
void PaintMouldingSet(const SetPainter &p);  // plinths, mouldings, bevelled tops, partition strip
void PaintTableTopSet(const SetPainter &p);  // table top from above
void PaintTableEdgeSet(const SetPainter &p); // table top edge-on
void PaintTableLegSet(const SetPainter &p);
void PaintSteelSet(const SetPainter &p);
void PaintPreviewSet(const SetPainter &p);

// Families inside the wood sets.
// Each paints every variant of its arrays.
void PaintDrawerFront(const SetPainter &p);
void PaintOpenCompartments(const SetPainter &p);
void PaintBoards(const SetPainter &p);
void PaintFeet(const SetPainter &p);
void PaintOrnament(const SetPainter &p);
void PaintGlassTints(const SetPainter &p);

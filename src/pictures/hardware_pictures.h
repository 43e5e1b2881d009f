#pragma once
// The small hardware pictures of the design window's Beslag array (knobs, pulls, grips, lock) by hardware
// code.
#include "pictures/finish_painters_store.h"
#include "pictures/named_picture.h"
#include "pictures/picture_overrides.h"
#include <QList>
#include <QPainter>

class Beslagplaatjes
{
  public:
    explicit Beslagplaatjes(PictureOverrides overrides = PictureOverrides());

    // The hardware picture of a code (5 ... 23), made on first use and shared afterwards;
    // the empty picture for code 0 and for codes without a picture (18, anything outside 5 ... 23).
    Picture BeslagPicture(int code) const;
    // Stored size in twips: 330 x 165 lying, 165 x 330 upright; an empty size for codes without a picture.
    static QSizeF BeslagSize(int code);
    // Every code that has a picture, ascending.
    static QList<int> BeslagCodes();
    // Every picture, for the contact sheet.
    NamedPictures allPictures() const;

  private:
    mutable PictureStore m_store;
};

// Draws the hardware of a code into a box with its proportions (2:1 lying, 1:2 upright); a wooden knob
// takes knobWood when it is valid.
void DrawBeslag(QPainter &p, int code, const QRectF &box, const QColor &knobWood = QColor());
// Paints the hardware of a code at its stored size, transparent around the shape (a null image for no
// picture).
QImage PaintBeslag(int code);

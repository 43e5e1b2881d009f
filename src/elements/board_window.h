#pragma once
// Small parts cut from the door panel's board picture (a block foot, the pull-out worktop) show a piece
// of that board at the board's own scale, so their grain has the size of the furniture's instead of a
// whole board squeezed into a few centimetres.
#include "pictures/picture.h"
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The part of a board picture past the shadow that the door frame casts along its top and left edges.
QRectF PastFrameShadow();

// The window of board (fractions of its picture, as ControlPart::pictureWindow) that a part of size
// twips shows. With turned set the part shows the board a quarter turned, its grain along the part's
// width: the window's height then runs along the part's width. pick (each 0 ... 1) chooses where in
// the board the piece lies, so parts side by side need not show the same wood. The window starts past
// the shadow that the door frame casts along the picture's top and left edges.
QRectF BoardWindow(QSizeF size, const Picture &board, bool turned, QPointF pick = {0.5, 0.5});

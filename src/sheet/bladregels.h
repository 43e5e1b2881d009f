#pragma once
// Rules the pieces of the design sheet share: the usable part of the sheet, positions as a record
// keeps them, the fitting kind in a name and what a control's array says about it.
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

class ElementControl;

// How far the sheet can be used from its top-left corner, both across and down, in twips (10 m). A
// design keeps every position as a 16-bit number (at most 32767); what lies between is room for
// the frame the construction builds around the components (tops, mouldings, plinths stick out).
// Beyond it the sheet is shown as not usable.
constexpr double kBruikbareMaat = 30000;
// The shift that brings rectangle r (sheet twips) onto the usable sheet: its left and top at 0 or
// more, its right and bottom edges at kBruikbareMaat or less; (0, 0) when it lies there already.
QPointF NaarBruikbaar(const QRectF &r);
// The same for a component of breedte x hoogte about to be placed at (left, top).
void HoudBruikbaar(qint16 &left, qint16 &top, qint16 breedte, qint16 hoogte);

// A position for a record: whole twips, held at the ends of the 16-bit range instead of wrapping round.
qint16 Bewaarbaar(double twips);
// The fitting kind a name begins with ("legplank" for "legplank_deur1_2"), "" for any other name.
QString Interieursoort(const QString &naam);
// Components, fittings and construction parts live in the `img*` arrays, attributes in `pic*`.
bool IsImg(const ElementControl &c);
bool IsPic(const ElementControl &c);
// Numbers as the Dutch system shows and reads them.
const QLocale &Nederlands();

#pragma once
// One child part of an element control: a stretched picture, a filled shape, a line or a label.
#include "pictures/picture.h"
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>

enum class PartKind { Picture, Rectangle, Ellipse, Line, Label };

struct ControlPart {
    QString name; // e.g. "imgDeur5"
    int index = 0;
    PartKind kind = PartKind::Picture;
    QRectF rect; // twips, relative to the control's top-left corner
    bool visible = true;

    // Picture parts: stretched to rect unless natural is set (then rect takes the picture's size).
    Picture picture;
    bool natural = false;
    // The part of the picture shown, as fractions of its width and height: the whole by default. Panels
    // side by side show different lengths of their shared board, so they do not look alike.
    QRectF pictureWindow{0, 0, 1, 1};
    // The picture lies a quarter turned clockwise, so a board painted upright runs along a wide part.
    bool turned = false;

    // Shapes and labels.
    QColor fillColor = Qt::transparent;
    QColor lineColor = Qt::black;
    bool filled = false;
    bool bordered = false;
    double lineWidthTwips = 15;
    Qt::PenStyle lineStyle = Qt::SolidLine;
    QLineF line; // Line parts, twips

    QString text;
    QColor textColor = Qt::black;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

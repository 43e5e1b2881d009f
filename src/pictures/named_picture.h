#pragma once
// A picture with the names it is known by, for the contact sheet and other reviews.
#include "pictures/picture.h"
#include <QList>
#include <QString>

struct NamedPicture {
    QString set;   // library or set, e.g. "clsElementen/eiken"
    QString label; // name and variant, e.g. "deur1 #2"
    Picture picture;
};
using NamedPictures = QList<NamedPicture>;

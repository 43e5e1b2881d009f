#pragma once
// A review sheet of pictures: thumbnails with their labels in a grid, grouped by set.
#include "pictures/named_picture.h"
#include <QImage>

QImage RenderContactSheet(const NamedPictures &pictures);

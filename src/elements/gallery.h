#pragma once
// A review sheet of element controls: every variant drawn by the real controls and painter, labelled.
#include "elements/element_control.h"
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

class clsElementen;
class clsAfwerking;
class Beslagplaatjes;

struct GalleryItem {
    QString caption;
    std::unique_ptr<ElementControl> control; // sized and set up; drawn at its Width x Height
};

struct GalleryRow {
    QString title;
    std::vector<GalleryItem> items; // left to right
};

// A titled part of the gallery. build makes the rows from the source the controls draw from, so
// each control type adds its own section without the gallery knowing it.
struct GallerySection {
    QString title;
    std::function<std::vector<GalleryRow>(const ControlPictureSource &)> build;
};

// A source bound to the libraries with the group settings of a new design (stile and rail 5.4 cm,
// style "rustiek"), for drawing controls outside a design.
ControlPictureSource GallerySource(clsElementen &elementen, const clsAfwerking &afwerking,
                                   const Beslagplaatjes &beslag);

// The door sections: every kind in every profile and glass, closed and opened, in pine and in oak,
// and every profile in each of the six finishes.
std::vector<GallerySection> DoorGallerySections();
// Every section the program has; other control types add theirs here.
std::vector<GallerySection> DefaultGallerySections();

// Draws the sections one below the other at twipsPerPixel (15 is the sheet at 100 %).
QImage RenderGallery(const ControlPictureSource &source, const std::vector<GallerySection> &sections,
                     double twipsPerPixel = 20);

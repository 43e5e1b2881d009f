#pragma once
// Gallery sections of flaps, worktops, drawers and roller shutters.
#include "elements/gallery.h"

// One section per finish (pine and oak, three finishes each): every flap and worktop Soort closed and
// opened, flaps with glass, drawers with several kinds of hardware, and the shutters and top section
// closed and opened; the shutters also in the "modern" style with cover strips and guides.
std::vector<GallerySection> FrontsGallerySections();

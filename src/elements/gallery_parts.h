#pragma once
// Gallery sections of boards, plinths, mouldings, feet, panels, worktop fittings, attributes, tops and legs.
#include "elements/gallery.h"

// Per finish (pine and oak, three finishes each): every kind of board, plinth, moulding, foot, back
// panel, ornament, open compartment and worktop fitting, then table tops and legs; and one section
// of appliances and rows of books, folders, CDs and DVDs.
std::vector<GallerySection> PartsGallerySections();

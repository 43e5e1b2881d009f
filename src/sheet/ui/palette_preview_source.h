#pragma once
// Palette previews drawn by the real element controls: the source clsElementen asks for its preview sets.
#include "elements/cls_elementen.h"

class Programma;

// A source for clsElementen::setPreviewSource: lays out a control of the palette item's kind, in pine
// (oak for the "Eiken" preview set), and draws it with the control painter, centred in the 2055 x 1095
// twip preview. Variants without a palette item give the empty picture (the library paints those).
clsElementen::PreviewSource MaakPaletPreviewBron(Programma &programma);

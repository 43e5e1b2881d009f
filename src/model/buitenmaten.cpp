#include "model/buitenmaten.h"
#include "model/element_table.h"

Buitenmaten BepaalBuitenmaten(const ElementTable &tabel)
{
    using O = ElementTable::Omvang;
    const auto maat = [&](O m) { return tabel.ExtentElements(m, 0, false, false, false); };
    // The sheet's own scale of 30 twips a centimetre, whatever scale the design was drawn at.
    return Buitenmaten{(maat(O::MaxY) - maat(O::MinY)) / 30.0, (maat(O::MaxX) - maat(O::MinX)) / 30.0,
                       maat(O::MaxZ) / 30.0};
}

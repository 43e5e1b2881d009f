#include "elements/every_picture_set.h"
#include "elements/cls_afwerking.h"
#include "elements/cls_aparatuur.h"
#include "elements/cls_elementen.h"
#include "pictures/brand_pictures.h"

void OrderEveryPictureSet(const std::shared_ptr<PictureWorkshop> &workshop)
{
    // No photographs are looked for: each set is painted whole, as a machine without them needs it (on one
    // with them, they win before the cache is read).
    const PictureOverrides none{QStringList()};
    clsElementen(none, workshop).orderAllSets(true);
    clsAparatuur(none, workshop).orderAllPictures();
    clsAfwerking(none, workshop).orderAllPictures();
    Merkplaatjes(none, workshop).BestelAlles();
}

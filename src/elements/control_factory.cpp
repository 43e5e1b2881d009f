#include "elements/control_factory.h"
#include "elements/cnt_deur.h"
#include "elements/cnt_klep.h"
#include "elements/cnt_lade.h"
#include "elements/cnt_rolluik.h"

std::unique_ptr<ElementControl> CreateElementControl(const QString &typeName, const QString &arrayName,
                                                     int index)
{
    // One line per control type that draws itself; the rest are plain controls.
    if (typeName == QLatin1String("cntDeur"))
        return std::make_unique<cntDeur>(arrayName, index);
    if (typeName == QLatin1String("cntKlep"))
        return std::make_unique<cntKlep>(arrayName, index);
    if (typeName == QLatin1String("cntLade"))
        return std::make_unique<cntLade>(arrayName, index);
    if (typeName == QLatin1String("cntRolluik"))
        return std::make_unique<cntRolluik>(arrayName, index);
    return std::make_unique<ElementControl>(typeName, arrayName, index);
}

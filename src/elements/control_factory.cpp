#include "elements/control_factory.h"
#include "elements/cnt_deur.h"

std::unique_ptr<ElementControl> CreateElementControl(const QString &typeName, const QString &arrayName,
                                                     int index)
{
    // One line per control type that draws itself; the rest are plain controls.
    if (typeName == QLatin1String("cntDeur"))
        return std::make_unique<cntDeur>(arrayName, index);
    return std::make_unique<ElementControl>(typeName, arrayName, index);
}

#include "elements/control_factory.h"

std::unique_ptr<ElementControl> CreateElementControl(const QString &typeName, const QString &arrayName,
                                                     int index)
{
    // One line per control type that draws itself; the rest are plain controls.
    // if (typeName == QLatin1String("cntDeur")) return std::make_unique<CntDeur>(arrayName, index);
    return std::make_unique<ElementControl>(typeName, arrayName, index);
}

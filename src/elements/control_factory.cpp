/*
 * Maps a control type name to the ElementControl subclass that draws that kind of element, built
 * for the given array name and member index. The tests are exact, case-sensitive comparisons tried
 * one after another, so only a name spelled exactly as listed selects a subclass. Any other name,
 * including an empty one, gives a plain ElementControl that keeps the type name. The caller owns
 * the returned control, and this function does not call finishConstruction on it.
 */
#include "elements/control_factory.h"
#include "elements/cnt_achterkant.h"
#include "elements/cnt_aparatuur.h"
#include "elements/cnt_blad.h"
#include "elements/cnt_boek.h"
#include "elements/cnt_deur.h"
#include "elements/cnt_klep.h"
#include "elements/cnt_koplijst.h"
#include "elements/cnt_lade.h"
#include "elements/cnt_openvak.h"
#include "elements/cnt_ornament.h"
#include "elements/cnt_plank.h"
#include "elements/cnt_plint.h"
#include "elements/cnt_pootje.h"
#include "elements/cnt_rolluik.h"
#include "elements/cnt_tafelpoot.h"
#include "elements/cnt_werkblad.h"

std::unique_ptr<ElementControl> CreateElementControl(const QString &typeName, const QString &arrayName,
                                                     int index)
{
    // One line per control type that draws itself; the rest are plain controls.
    if (typeName == QLatin1String("cntDeur")) return std::make_unique<cntDeur>(arrayName, index);
    // Each test matches a distinct literal, so the order of these lines does not change which
    // class is chosen.
    if (typeName == QLatin1String("cntKlep")) return std::make_unique<cntKlep>(arrayName, index);
    if (typeName == QLatin1String("cntLade")) return std::make_unique<cntLade>(arrayName, index);
    if (typeName == QLatin1String("cntRolluik")) return std::make_unique<cntRolluik>(arrayName, index);
    if (typeName == QLatin1String("cntOpenvak")) return std::make_unique<cntOpenvak>(arrayName, index);
    if (typeName == QLatin1String("cntPlank")) return std::make_unique<cntPlank>(arrayName, index);
    if (typeName == QLatin1String("cntPlint")) return std::make_unique<cntPlint>(arrayName, index);
    if (typeName == QLatin1String("cntKoplijst")) return std::make_unique<cntKoplijst>(arrayName, index);
    if (typeName == QLatin1String("cntPootje")) return std::make_unique<cntPootje>(arrayName, index);
    if (typeName == QLatin1String("cntTafelpoot")) return std::make_unique<cntTafelpoot>(arrayName, index);
    if (typeName == QLatin1String("cntBlad")) return std::make_unique<cntBlad>(arrayName, index);
    if (typeName == QLatin1String("cntWerkblad")) return std::make_unique<cntWerkblad>(arrayName, index);
    if (typeName == QLatin1String("cntAchterkant")) return std::make_unique<cntAchterkant>(arrayName, index);
    if (typeName == QLatin1String("cntOrnament")) return std::make_unique<cntOrnament>(arrayName, index);
    if (typeName == QLatin1String("cntBoek")) return std::make_unique<cntBoek>(arrayName, index);
    if (typeName == QLatin1String("cntAparatuur")) return std::make_unique<cntAparatuur>(arrayName, index);
    // The type name is passed on so that the ElementControl constructor's DescribeControlType
    // lookup still finds this type's property description for a plain control.
    return std::make_unique<ElementControl>(typeName, arrayName, index);
}

/*
 * Decides, from a control's type name, how one mouse event is passed on to the sheet. Table tops
 * and legs get the default, which is not forwarded. Every other type is forwarded with the focused
 * kind name, button and shift. A branch for the type then sets whether the item is editable, and
 * may force shift to 1 for a constrained drag or replace the kind name.
 */
#include "elements/mouse_handover.h"
#include "model/text_match.h"

MouseHandover HandOverMouse(const QString &controlType, MouseEventKind event, const QString &focusedKindName,
                            int button, int shift)
{
    MouseHandover h;
    if (controlType == QLatin1String("cntBlad") || controlType == QLatin1String("cntTafelpoot")) return h;
    h.forwarded = true;
    h.kindName = focusedKindName;
    h.button = button;
    h.shift = shift;
    // Set for every forwarded type, but only on a right-button press.
    h.clearDragging = event == MouseEventKind::Down && button == kRightButton;

    if (controlType == QLatin1String("cntWerkblad")) {
        h.editable = false;
    } else if (controlType == QLatin1String("cntPlint")) {
        h.editable = false;
        if (event != MouseEventKind::Down) h.shift = 1;
    } else if (controlType == QLatin1String("cntPlank")) {
        h.editable = true;
        // Cornice boards and decorative strips only slide along their run.
        const bool constrained = MatchesPattern(focusedKindName, QStringLiteral("kop*")) ||
                                 focusedKindName == QLatin1String("sierlijst");
        if (constrained && event != MouseEventKind::Down) h.shift = 1;
    } else if (controlType == QLatin1String("cntKoplijst")) {
        h.editable = false;
        // A moulding reports the kind "kop" on Down and Move, but keeps the focused kind name on
        // Up.
        if (event != MouseEventKind::Up) h.kindName = QStringLiteral("kop");
        if (event == MouseEventKind::Move) h.shift = 1;
    } else if (controlType == QLatin1String("cntPootje")) {
        h.editable = true;
        h.kindName = QStringLiteral("pootje");
    } else if (controlType == QLatin1String("cntAchterkant") || controlType == QLatin1String("cntOrnament")) {
        h.editable = false;
        h.kindName = controlType == QLatin1String("cntAchterkant") ? QStringLiteral("achterkant")
                                                                   : QStringLiteral("ornament");
        if (event == MouseEventKind::Move) h.shift = 1;
        // On release, the back panel and the ornament send button 0 with shift 1, whatever button
        // was pressed.
        if (event == MouseEventKind::Up) {
            h.button = 0;
            h.shift = 1;
        }
    } else {
        // Doors, flaps, drawers, shutters, open compartments, books and appliances.
        h.editable = true;
    }
    return h;
}

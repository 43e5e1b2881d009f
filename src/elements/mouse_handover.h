#pragma once
// How an element control hands its mouse events to the sheet: which kind name, flags and shift.
#include <QString>

enum class MouseEventKind { Down, Move, Up };

// Mouse buttons as the sheet's handlers take them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// What to pass to the sheet's handler for one event. The position is passed unchanged
// (control-local twips).
struct MouseHandover {
    bool forwarded = false;     // false: the control handles no mouse events (table views)
    QString kindName;           // kind name argument
    bool editable = false;      // Down: dimensions-editable flag
    int button = 0;             // Up: button argument
    int shift = 0;              // Move, Up: shift argument (1 = constrained drag)
    bool clearDragging = false; // Down: clear the sheet's dragging flag after the handler returned
};

// controlType is the control's type ("cntDeur"); focusedKindName the kind name of the design
// window's focused control; button and shift as received.
MouseHandover HandOverMouse(const QString &controlType, MouseEventKind event, const QString &focusedKindName,
                            int button, int shift);

#pragma once
// The room the furniture stands in, as QML: floor, wall, light and shadow, the parts of the scene,
// and the camera that turns round the furniture.
#include <QByteArray>

// The QML of the room. Its root item reads the context properties "scenebron" (a Scenebron) and
// "startHoek" (degrees the camera stands to the right of the front) and "stilbeeld" (a still picture,
// drawn once: worth the smoothing of its edges).
QByteArray KamerQml();

#pragma once
// The furniture in its room drawn off-screen, for the command line and for tests.
#include "view3d/scene3d.h"
#include <QImage>
#include <QSize>
#include <QString>

class Textuurbron;

// Whether this machine can draw in 3D (an OpenGL context can be made); "" when it can, otherwise why
// not, in Dutch.
QString Geen3DReden();

// The scene in its room, seen from hoek degrees right of the front, every front open or closed.
// A null image, with the reason in fout, when it could not be drawn.
QImage TekenScene(const Scene3D::Scene &scene, Textuurbron &texturen, QSize grootte, double hoek, bool open,
                  QString *fout = nullptr);

#pragma once
// The scene as a binary glTF file (.glb) with its pictures inside, for room planners and AR viewers.
#include "view3d/scene3d.h"
#include <QImage>
#include <QString>
#include <functional>

// Writes the scene, every front closed, to pad: one node per part with its matrix in metres, one
// material per texture key with the picture beeld(key) as PNG. The file is replaced whole or not at
// all. Returns "" when written, otherwise why not, in Dutch.
QString SchrijfGlb(const Scene3D::Scene &scene, const std::function<QImage(const QString &)> &beeld,
                   const QString &pad);

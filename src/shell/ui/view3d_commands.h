#pragma once
// The 3D view from the command line, for the factory and for tests: a picture rendered off-screen
// and the binary glTF model.
#include <QStringList>
#include <optional>

class Programma;

// Handles "--3d DESIGN.meu OUT.png [--breedte PX] [--hoogte PX] [--hoek GRADEN] [--open]" and
// "--glb DESIGN.meu OUT.glb". Returns the exit code when the arguments named one of them,
// std::nullopt otherwise.
std::optional<int> RunView3DCommand(Programma &programma, const QStringList &arguments);

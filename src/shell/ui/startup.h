#pragma once
// The start-up sequence: brand strings, command line, settings, the main window.
#include <QStringList>
#include <memory>

class MDIForm1;
class Programma;

// Runs the start-up steps and returns the main window, shown.
std::unique_ptr<MDIForm1> StartHortelbrink(Programma &programma, const QStringList &arguments);

#pragma once
// The start-up sequence: brand strings, command line, settings, the main window.
#include <QStringList>
#include <memory>

class MDIForm1;
class Programma;

// Runs the start-up steps and returns the main window, shown.
std::unique_ptr<MDIForm1> StartHortelbrink(Programma &programma, const QStringList &arguments);
// The signal that ended the program while start-up waited for an answer (the recovery question), or
// 0. The program then ends with 128 + that signal instead of running on.
int NoodsignaalBijStart(MDIForm1 &venster);

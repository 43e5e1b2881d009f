#pragma once
// Steps for scripts that test the program from outside (the crash-recovery test kills the real
// program and starts it again). Read from the environment variable HORTELBRINK_PROEFSTAPPEN, which a
// user never sets: ";"-separated steps, run in order once start-up is done:
//   herstel=herstellen|verwijderen  answers the recovery question at start-up (once a step: one
//                                    question per recovery file left behind)
//   importeer=<pad>                  "Importeer..." with the file dialog answered by pad
//   kopie=<pad>                      writes the design as it stands to pad, changing nothing else
//   opslaanals=<pad>                 "Opslaan als..." with the file dialog answered by pad
//   wacht=<ms>                       lets the program run that long (autosave included)
//   afsluiten                        "Afsluiten"
#include <QStringList>

class Bestandsopdrachten;
class MDIForm1;
class Form1;

QStringList LeesProefstappen();
// Queues the answer to the recovery question when the steps hold one.
void BeantwoordHerstelvraag(const QStringList &stappen);
// Runs the other steps on the next turn of the event loop.
void VoerProefstappenUit(const QStringList &stappen, MDIForm1 &hoofd, Form1 &ontwerp,
                         Bestandsopdrachten &opdrachten);

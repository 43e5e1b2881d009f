#pragma once
// Binds "Zet het meubel in de gekozen stijl", "Ga verder met het ontwerpen" and the buttons of the
// global changes to the frame construction and the style dialog.
class Form1;
class MDIForm1;

void KoppelStijl(MDIForm1 &hoofd, Form1 &ontwerp);

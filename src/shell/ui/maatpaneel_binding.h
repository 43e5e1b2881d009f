#pragma once
// Binds the inner-size boxes, their "-"/"+" buttons and the size labels of the main window to the design
// sheet.
class Form1;
class MDIForm1;

void KoppelMaatpaneel(MDIForm1 &hoofd, Form1 &ontwerp);

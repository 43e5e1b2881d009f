#pragma once
// Binds the buttons of "Voeg aan onderdeel toe" of the main window to the design sheet.
class Form1;
class MDIForm1;

void KoppelInterieur(MDIForm1 &hoofd, Form1 &ontwerp);

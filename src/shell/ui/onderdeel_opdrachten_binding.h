#pragma once
// Binds "Verwijder", "Openen", "Sluiten", "Paneel in deur", the menu "Bewerken" and the context menu
// "Uitvoering" of the main window to the design sheet.
class Form1;
class MDIForm1;

void KoppelOnderdeelopdrachten(MDIForm1 &hoofd, Form1 &ontwerp);

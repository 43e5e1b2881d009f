#pragma once
// Binds "Print..." and "Print foto..." of the "  &Printen  " menu and the design window's print
// button to the print command and its preview window.
class Form1;
class MDIForm1;
class Printerpoort;
class Tafelweergaven;

// printer: the printer the command prints on; it lives as long as the main window, as do the table
// views tafels the table printout and the table photo are drawn from.
void KoppelPrinten(MDIForm1 &hoofd, Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafels);
// "Print..." once: the preview pages of the open design (the table page in table mode) on printer.
void PrintMeubelMetVoorbeeld(Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafels);
// "Print foto..." once: the photo of the open design, or of the table in tafels, on printer.
void PrintFotoMetVoorbeeld(Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafels);

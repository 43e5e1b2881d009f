#pragma once
// The "Beeld" menu's zoom commands, and the bottom panel's lines about the sheet: the zoom, and whether
// the design fits the start grid.
class Form1;
class MDIForm1;

void KoppelBeeld(MDIForm1 &hoofd, Form1 &ontwerp);

/*
 * Takes the main window and the design window and does nothing with them.
 */
#include "sheet/ui/interieur_binding.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/main_window.h"

void KoppelInterieur(MDIForm1 &hoofd, Form1 &ontwerp)
{
    (void)hoofd;
    (void)ontwerp;
}

#include "shell/ui/interieur_binding.h"
#include "sheet/interieur.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"

void KoppelInterieur(MDIForm1 &hoofd, Form1 &ontwerp)
{
    Interieur &interieur = ontwerp.Blad().interieur();
    // The panel lays its six buttons out in order; the commands know them by the index the program
    // has always given them, which skips 1.
    const QList<PanelButton *> &knoppen = hoofd.Picture2()->cmdToevoegen();
    const int indexen[] = {0, 2, 3, 4, 5, 6};
    for (int i = 0; i < knoppen.size() && i < 6; ++i) {
        const int k = indexen[i];
        knoppen[i]->setObjectName(QStringLiteral("cmdToevoegen_%1").arg(k));
        QObject::connect(knoppen[i], &QPushButton::clicked, &ontwerp,
                         [&interieur, k] { interieur.VoegToe(k); });
    }
}

#include "shell/ui/stijl_binding.h"
#include "core/ui/muisaanwijzer.h"
#include "frame/frame_construction.h"
#include "frame/frame_removal.h"
#include "frame/ui/style_dialog.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"

namespace
{

// Shows the one of the two buttons that fits the design's state, and the sheet in its mode.
void ToonStaat(MDIForm1 &hoofd, Form1 &ontwerp)
{
    const bool gestyled = ontwerp.Blad().VerderOntwerpenZichtbaar();
    hoofd.Picture2()->cmdVerderOntwerpen()->setVisible(gestyled);
    hoofd.Picture2()->cmdMaakmeubel()->setVisible(!gestyled);
    ontwerp.Bijwerken();
    hoofd.ZetTitel();
}

void ZetInStijl(MDIForm1 &hoofd, Form1 &ontwerp)
{
    Ontwerpblad &blad = ontwerp.Blad();
    Programma &p = blad.programma();
    if (p.Tabel.CountElements() == 0) return;
    Ongedaanstap stap(p.Wijzigingen(), QStringLiteral("in stijl zetten"));
    maakframe(blad, Wachtmelding());
    // The fronts are locked in their cabinet now, as after reading a styled design.
    blad.ZetGestyled(true);
    ToonStaat(hoofd, ontwerp);
}

void GaVerder(MDIForm1 &hoofd, Form1 &ontwerp)
{
    Ontwerpblad &blad = ontwerp.Blad();
    Ongedaanstap stap(blad.programma().Wijzigingen(), QStringLiteral("verder ontwerpen"));
    {
        const Muisaanwijzer wacht;
        VerwijderFrame(blad);
        blad.ToonBuitenmaten();
    }
    blad.ZetGestyled(false);
    hoofd.ZetBewerken(true);
    ToonStaat(hoofd, ontwerp);
}

// A button of the global changes: the style dialog on its page; after "Toepassen" the palettes show
// the new wood and finish.
void WijzigGlobaal(MDIForm1 &hoofd, Form1 &ontwerp, int index)
{
    const int stap = frmMaakmeubel::cmdWijzigenPagina(index);
    if (stap == 0) return;
    frmMaakmeubel dialoog(ontwerp.Blad(), stap, &hoofd);
    if (dialoog.exec() != QDialog::Accepted) return;
    ontwerp.KiesPalet(ontwerp.Palet());
    ontwerp.KiesAttribuutpalet(ontwerp.Attribuutpalet());
    ToonStaat(hoofd, ontwerp);
}

} // namespace

void KoppelStijl(MDIForm1 &hoofd, Form1 &ontwerp)
{
    PanelButton *maak = hoofd.Picture2()->cmdMaakmeubel();
    PanelButton *verder = hoofd.Picture2()->cmdVerderOntwerpen();
    maak->setEnabled(true);
    verder->setEnabled(true);
    QObject::connect(maak, &PanelButton::clicked, &ontwerp,
                     [&hoofd, &ontwerp] { ZetInStijl(hoofd, ontwerp); });
    QObject::connect(verder, &PanelButton::clicked, &ontwerp,
                     [&hoofd, &ontwerp] { GaVerder(hoofd, ontwerp); });
    QObject::connect(&ontwerp, &Form1::globaleWijzigingGevraagd, &ontwerp,
                     [&hoofd, &ontwerp](int index) { WijzigGlobaal(hoofd, ontwerp, index); });
}

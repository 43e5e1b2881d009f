/*
 * Connects Bestandsopdrachten to the main window and the design window. It supplies the callbacks
 * those commands call back into: the file dialogs, the save-first prompt, emptying the design,
 * title and recent-list refresh, the panel state after a load, and the busy indicator. Menu items,
 * toolbar buttons and main-window hooks are routed to it. The object is a child of the main
 * window, which deletes it.
 */
#include "shell/ui/bestand_menu.h"
#include "core/ui/file_dialog.h"
#include "core/ui/muisaanwijzer.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"
#include <QAction>

Bestandsmenu::Bestandsmenu(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp)
    : QObject(&hoofd), m_p(programma), m_hoofd(hoofd), m_ontwerp(ontwerp),
      m_opdrachten(programma, ontwerp.Blad())
{
    setObjectName(QStringLiteral("Bestandsmenu"));
    // The dialogs belong to the design window.
    m_opdrachten.kiesBestand = [this](const Bestandsdialoog &d) {
        // Openen gets an open dialog and any other kind a save dialog, both parented to the design
        // window.
        return d.soort == Bestandsdialoog::Soort::Openen
                   ? FileDialog::getOpenFileName(&m_ontwerp, d.titel, d.map, d.filter)
                   : FileDialog::getSaveFileName(&m_ontwerp, d.titel, d.map, d.filter);
    };
    m_opdrachten.vraagEerstOpslaan = [this] { return m_hoofd.VraagEerstOpslaan(); };
    m_opdrachten.ontwerpLegen = [this] { LeegOntwerp(); };
    m_opdrachten.titelBijwerken = [this] { m_hoofd.ZetTitel(); };
    m_opdrachten.recenteMenuBijwerken = [this] { m_hoofd.VulRecenteOntwerpen(); };
    m_opdrachten.gelezen = [this] {
        // A cabinet comes back in its styled state: "Ga verder met het ontwerpen" takes the place
        // of "Zet het meubel in de gekozen stijl".
        const bool verder = m_ontwerp.Blad().VerderOntwerpenZichtbaar();
        // After a load only one of the two style buttons stays visible, chosen by the sheet's own
        // state.
        m_hoofd.Picture2()->cmdVerderOntwerpen()->setVisible(verder);
        m_hoofd.Picture2()->cmdMaakmeubel()->setVisible(!verder);
        m_ontwerp.Bijwerken();
    };
    m_opdrachten.bezig = Wachtmelding();

    // Items mnuFile_0 to mnuFile_4 hand their index to Uitvoeren, which picks the command.
    for (int i = 0; i < 5; ++i) {
        QAction *item = m_hoofd.actie(QStringLiteral("mnuFile_%1").arg(i));
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, i] { m_opdrachten.Uitvoeren(i); });
    }
    // The design window's toolbar buttons "Openen" and "Opslaan" run the same commands.
    m_ontwerp.setToolbarCommando(1, [this] { m_opdrachten.Open(); });
    m_ontwerp.setToolbarCommando(2, [this] { m_opdrachten.Opslaan(); });
    m_hoofd.setOpslaanCommando([this] { return m_opdrachten.Opslaan(); });
    m_hoofd.setOpenOntwerpCommando([this](const QString &pad) {
        // A design opened by path takes its name from that file's title.
        m_opdrachten.LaadOntwerp(pad, OntwerpnaamVanTitel(BestandstitelVanPad(pad)));
    });
}

void Bestandsmenu::LeegOntwerp()
{
    // Program state is emptied before the design window and panel, so ZetTitel then finds no
    // design name and shows only the brand title.
    m_p.NieuwOntwerp();
    m_ontwerp.NieuwOntwerp();
    m_hoofd.Picture2()->WisMaten();
    m_hoofd.ZetTitel();
}

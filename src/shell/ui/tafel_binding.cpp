/*
 * Binds the table design mode to the main window and the design window. The constructor fills the
 * design window's "Picture3" with the table views, adds the information bar to the main window's
 * client column, and hooks into the sheet's maakTafel and the file commands' gelezen callbacks.
 * ToonTafels switches every window part between sheet and tables. The wizard, opened modal or
 * modeless, calls Samenstellen on each "toegepast", which rebuilds the tables and repaints. Every
 * change of mode or contents emits tafelGewijzigd.
 */
#include "shell/ui/tafel_binding.h"
#include "io/bestand_opdrachten.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "state/programma.h"
#include "table/ui/frm_maaktafel.h"
#include "table/ui/tafel_infobalk.h"
#include "table/ui/tafel_views.h"
#include <QAction>
#include <QVBoxLayout>

Tafelbinding::Tafelbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp,
                           Bestandsopdrachten &bestanden)
    : QObject(&hoofd), m_p(programma), m_hoofd(hoofd), m_ontwerp(ontwerp), m_weergaven(programma)
{
    setObjectName(QStringLiteral("Tafelbinding"));
    m_picture3 = ontwerp.findChild<QWidget *>(QStringLiteral("Picture3"));
    auto *laag = new QVBoxLayout(m_picture3);
    laag->setContentsMargins(0, 0, 0, 0);
    m_views = new TafelViews(m_weergaven, programma.Merkadres, m_picture3);
    laag->addWidget(m_views);
    connect(m_views, &TafelViews::linkGeklikt, this,
            [this] { m_ontwerp.OpenAdres(QUrl(QStringLiteral("http://") + m_p.Merkadres)); });
    connect(m_views, &TafelViews::tafelwijzigen, this, [this](int k) { OpenWizard(k, true); });

    // The information bar takes the bottom panel's place.
    QWidget *client = hoofd.findChild<QWidget *>(QStringLiteral("MDIClient"));
    m_infobalk = new TafelInfobalk(client);
    if (auto *kolom = qobject_cast<QVBoxLayout *>(client->layout())) kolom->addWidget(m_infobalk);
    m_infobalk->hide();

    // Starting a table: switch to the table view, drop what the views held, then build the tables
    // at once.
    ontwerp.Blad().maakTafel = [this] {
        ToonTafels(true);
        m_weergaven.Leeg();
        Samenstellen();
    };
    // Whatever was read decides what the windows show.
    auto gelezen = bestanden.gelezen;
    // The handler already there is kept and runs first, so whatever else listens to a read still
    // does; then the read design's own Tafelweergave picks the view.
    bestanden.gelezen = [this, gelezen] {
        if (gelezen) gelezen();
        ToonTafels(m_ontwerp.Blad().Tafelweergave);
    };
}

frmMaaktafel *Tafelbinding::Wizard() const
{
    return m_wizard;
}

// Sheet (Picture1, bottom panel, group and file menu actions) and tables (Picture3, information
// bar) are shown exactly opposite each other; leaving table mode also empties the views.
void Tafelbinding::ToonTafels(bool tafel)
{
    m_ontwerp.Blad().Tafelweergave = tafel;
    if (!tafel) m_weergaven.Leeg();
    m_ontwerp.Picture1()->setVisible(!tafel);
    m_picture3->setVisible(tafel);
    if (tafel) m_picture3->raise();
    m_infobalk->setVisible(tafel);
    m_hoofd.Picture2()->setVisible(!tafel);
    for (const char *naam : {"mnuNieuweGroep", "mnuFile_1"})
        if (QAction *a = m_hoofd.actie(QLatin1String(naam))) a->setEnabled(!tafel);
    emit tafelGewijzigd();
}

void Tafelbinding::BereidTafelVoor()
{
    m_p.Stijl.Houtsoort.clear();
    ToonTafels(true);
    m_p.Wijzigingen().MarkeerOngewijzigd();
    m_p.NieuwOntwerp();
    m_ontwerp.NieuwOntwerp();
    m_hoofd.Picture2()->WisMaten();
    m_hoofd.ZetTitel();
    // Clearing the sheet takes every control back; the table views start empty.
    m_ontwerp.Blad().Tafelweergave = true;
    m_weergaven.Leeg();
    m_infobalk->Toon(m_weergaven.Informatie());
    m_views->update();
    emit tafelGewijzigd();
}

void Tafelbinding::Verbind(frmMaaktafel &wizard)
{
    connect(&wizard, &frmMaaktafel::toegepast, this, &Tafelbinding::Samenstellen);
    connect(&wizard, &frmMaaktafel::gesloten, this, [this](bool toegepast) {
        m_hoofd.setEnabled(true);
        // Cancelled before any table was made: back to the start screen.
        if (!toegepast && !m_weergaven.Samengesteld() && toonStartscherm) {
            ToonTafels(false);
            toonStartscherm();
            m_hoofd.hide();
        }
    });
}

void Tafelbinding::OpenWizard(int stap, bool modaal)
{
    // At most one wizard at a time: a second request while one is open is ignored.
    if (m_wizard) return;
    if (modaal) {
        frmMaaktafel wizard(m_p, stap, &m_hoofd);
        m_wizard = &wizard;
        Verbind(wizard);
        wizard.exec();
        return;
    }
    // Modeless: the main window stays disabled until the wizard's gesloten signal enables it
    // again, and the wizard deletes itself when closed.
    m_hoofd.setEnabled(false);
    auto *wizard = new frmMaaktafel(m_p, stap, &m_hoofd);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    m_wizard = wizard;
    Verbind(*wizard);
    wizard->show();
}

void Tafelbinding::NieuwOntwerp()
{
    // Any open wizard is closed before the views are emptied.
    if (m_wizard) m_wizard->close();
    m_weergaven.Leeg();
    m_infobalk->Toon(m_weergaven.Informatie());
    ToonTafels(false);
}

void Tafelbinding::Samenstellen()
{
    m_weergaven.Maaktafel();
    m_infobalk->Toon(m_weergaven.Informatie());
    m_views->update();
    emit tafelGewijzigd();
}

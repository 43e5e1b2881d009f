#include "shell/ui/startup.h"
#include "core/ui/message_box.h"
#include "io/bestand_opdrachten.h"
#include "net/ui/form5.h"
#include "sheet/ui/design_window.h"
#include "shell/herstelbestand.h"
#include "shell/opstart.h"
#include "shell/ui/geschiedenis_binding.h"
#include "shell/ui/herstel_binding.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/proefstappen.h"
#include "shell/ui/start_screen.h"
#include "state/programma.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>

namespace
{
// The design of the recovery file, when the last session did not end cleanly and the user wants it
// back. True when a design was restored.
bool BiedHerstelAan(Programma &programma, MDIForm1 &hoofd, Bestandsopdrachten &opdrachten,
                    Herstelbinding &herstel, Geschiedenisbinding &geschiedenis)
{
    Herstelbestand &bestand = herstel.bestand();
    if (!herstel.Eigenaar() || !bestand.Bestaat()) return false;
    const std::optional<Herstelgegevens> gegevens = bestand.Lees();
    if (!gegevens) {
        MessageBox::show(&hoofd, programma.Titel(),
                         QStringLiteral("Het herstelbestand van de vorige keer is beschadigd en kan niet "
                                        "gelezen worden. Het wordt verwijderd."),
                         QMessageBox::Ok, QMessageBox::Warning);
        bestand.Verwijder();
        return false;
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto antwoord = MessageBox::show(
        &hoofd, programma.Titel(), Herstelvraag(*gegevens), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Question,
        {{QMessageBox::Yes, QStringLiteral("Herstellen")}, {QMessageBox::No, QStringLiteral("Verwijderen")}});
    QApplication::restoreOverrideCursor();
    if (antwoord != QMessageBox::Yes) {
        bestand.Verwijder();
        return false;
    }
    hoofd.show();
    for (const char *naam : {"mnuNieuweGroep", "mnuFile_1"})
        hoofd.actie(QLatin1String(naam))->setEnabled(true);
    programma.Ontwerpnaam = gegevens->Ontwerpnaam;
    programma.Ontwerppad = gegevens->Ontwerppad;
    if (!opdrachten.HerstelOntwerp(gegevens->Ontwerp)) return false;
    // The restored changes are not in any file of the user's until they save.
    programma.Gewijzigd = true;
    geschiedenis.BeginNa(false);
    hoofd.ZetTitel();
    hoofd.ZetBewerken(true);
    return true;
}

// Start-up that loads a design (named on the command line or left in the recovery file) or runs the
// steps of a test script: the splash window shows while everything is built and loaded.
void StartMetLaden(Programma &programma, MDIForm1 &venster, Ontwerpopbouw &opbouw,
                   const QStringList &proefstappen)
{
    auto splash = std::make_unique<Form5>(programma, Vensterstanden::Laden);
    QCoreApplication::processEvents();
    splash->show();
    QCoreApplication::processEvents();

    Form1 &ontwerp = opbouw.Ontwerp();
    Bestandsopdrachten &bestanden = opbouw.Bestanden();
    Herstelbinding &herstel = opbouw.Herstel();
    // The recovery question is not asked over the splash window.
    if (herstel.Eigenaar() && herstel.bestand().Bestaat()) splash.reset();
    venster.hide();
    if (BiedHerstelAan(programma, venster, bestanden, herstel, opbouw.Geschiedenis())) {
        ontwerp.KiesPalet(0);
        ontwerp.KiesAttribuutpalet(0);
    } else if (!programma.Opdrachtregel.isEmpty()) {
        venster.show();
        for (const char *naam : {"mnuNieuweGroep", "mnuFile_1"})
            venster.actie(QLatin1String(naam))->setEnabled(true);
        bestanden.LaadOntwerp(programma.Opdrachtregel, OntwerpnaamUitPad(programma.Opdrachtregel));
        venster.ZetBewerken(true);
        ontwerp.KiesPalet(0);
        ontwerp.KiesAttribuutpalet(0);
    } else {
        opbouw.ToonStartscherm();
    }
    VoerProefstappenUit(proefstappen, venster, ontwerp, bestanden);
}
} // namespace

std::unique_ptr<MDIForm1> StartHortelbrink(Programma &programma, const QStringList &arguments)
{
    programma.Opdrachtregel = ZonderAanhalingstekens(Opdrachtregel(arguments));

    auto venster = std::make_unique<MDIForm1>(programma, nullptr, MDIForm1::Opbouw::Later);
    auto *opbouw = new Ontwerpopbouw(programma, *venster);

    programma.StartWillekeur();
    Instellingen &instellingen = programma.instellingen();
    VulNaamIn(instellingen, Systeemeigenaar());
    programma.Ontwerpmap = BepaalOntwerpmap(instellingen, QCoreApplication::applicationDirPath());
    programma.Tabel.GrowTables(1);
    programma.Catalogus.FillCatalogue();

    const QStringList proefstappen = LeesProefstappen();
    BeantwoordHerstelvraag(proefstappen);
    const bool teLaden = !programma.Opdrachtregel.isEmpty() ||
                         Herstelbestand(Herstelbinding::Map(programma)).Bestaat() || !proefstappen.isEmpty();
    if (teLaden) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        StartMetLaden(programma, *venster, *opbouw, proefstappen);
        QApplication::restoreOverrideCursor();
    } else {
        // Nothing to load: the start screen is the first thing on screen, and the design window is
        // built behind it while the user looks it over.
        venster->hide();
        opbouw->BouwNaTekenen(*opbouw->ToonStartscherm());
    }
    return venster;
}

#include "shell/ui/startup.h"
#include "core/ui/message_box.h"
#include "net/ui/form5.h"
#include "print/ui/systeemprinter.h"
#include "sheet/ui/design_window.h"
#include "shell/herstelbestand.h"
#include "shell/opstart.h"
#include "shell/ui/bestand_menu.h"
#include "shell/ui/geschiedenis_binding.h"
#include "shell/ui/herstel_binding.h"
#include "shell/ui/interieur_binding.h"
#include "shell/ui/maatpaneel_binding.h"
#include "shell/ui/main_window.h"
#include "shell/ui/onderdeel_opdrachten_binding.h"
#include "shell/ui/print_binding.h"
#include "shell/ui/proefstappen.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/stijl_binding.h"
#include "shell/ui/tafel_binding.h"
#include "state/programma.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// "Over Hortelbrink", "Vraag een online offerte aan...", and the toolbar's "Prijs" and "Opmerkingen":
// each opens Form5 modally in its own mode.
void KoppelForm5(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp)
{
    const auto open = [&programma, &hoofd, &ontwerp](int stand) {
        Form5 venster(programma, stand, stand == Vensterstanden::Offerte ? &ontwerp.Blad() : nullptr, &hoofd);
        venster.exec();
    };
    const std::pair<const char *, int> items[] = {{"mnuOver", Vensterstanden::Informatie},
                                                  {"mnuOfferte", Vensterstanden::Offerte}};
    for (const auto &[naam, stand] : items) {
        QAction *actie = hoofd.actie(QLatin1String(naam));
        actie->setEnabled(true);
        QObject::connect(actie, &QAction::triggered, &hoofd, [open, stand = stand] { open(stand); });
    }
    ontwerp.setToolbarCommando(6, [open] { open(Vensterstanden::Offerte); });
    ontwerp.setToolbarCommando(7, [open] { open(Vensterstanden::Opmerkingen); });
}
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
} // namespace

std::unique_ptr<MDIForm1> StartHortelbrink(Programma &programma, const QStringList &arguments)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The workers make the pictures (from the cache, or by painting) while the windows are built, the
    // palettes' wood first, so neither the first window nor the first choice of a wood waits for them.
    programma.MaakPlaatjesVooraf();
    programma.Opdrachtregel = ZonderAanhalingstekens(Opdrachtregel(arguments));

    auto venster = std::make_unique<MDIForm1>(programma);

    // The splash window stays until the start-up is done.
    auto splash = std::make_unique<Form5>(programma, Vensterstanden::Laden);
    QCoreApplication::processEvents();
    splash->show();
    QCoreApplication::processEvents();

    programma.StartWillekeur();
    Instellingen &instellingen = programma.instellingen();
    VulNaamIn(instellingen, Systeemeigenaar());
    programma.Ontwerpmap = BepaalOntwerpmap(instellingen, QCoreApplication::applicationDirPath());
    programma.Tabel.GrowTables(1);
    programma.Catalogus.FillCatalogue();

    // The design window fills the main window's client area.
    QWidget *host = venster->findChild<QWidget *>(QStringLiteral("Form1Host"));
    auto *ontwerp = new Form1(programma, host);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ontwerp);
    ontwerp->setUitvoering(venster->mnuUitvoering());
    MDIForm1 *hoofd = venster.get();
    ontwerp->setToolbarCommando(0, [hoofd] { hoofd->NieuwMeubel(); });
    const std::pair<const char *, std::function<void()>> menuCommandos[] = {
        {"mnuBeginraster", [ontwerp] { ontwerp->Beginraster(); }},
        {"mnuMeetlint", [ontwerp] { ontwerp->Meetlint(); }},
        {"mnuNieuweGroep", [ontwerp] { ontwerp->NieuweGroep(); }},
    };
    for (const auto &[naam, commando] : menuCommandos) {
        QAction *actie = venster->actie(QLatin1String(naam));
        actie->setEnabled(true);
        QObject::connect(actie, &QAction::triggered, ontwerp, commando);
    }
    KoppelForm5(programma, *hoofd, *ontwerp);
    KoppelMaatpaneel(*hoofd, *ontwerp);
    KoppelInterieur(*hoofd, *ontwerp);
    KoppelOnderdeelopdrachten(*hoofd, *ontwerp);
    KoppelStijl(*hoofd, *ontwerp);
    ontwerp->KiesPalet(0);
    ontwerp->KiesAttribuutpalet(0);

    auto *bestanden = new Bestandsmenu(programma, *hoofd, *ontwerp);
    auto *tafels = new Tafelbinding(programma, *hoofd, *ontwerp, bestanden->opdrachten());
    KoppelPrinten(*hoofd, *ontwerp, *new Systeemprinter(ontwerp, hoofd), &tafels->Weergaven());
    venster->setNieuwOntwerpHook([ontwerp, tafels] {
        ontwerp->NieuwOntwerp();
        tafels->NieuwOntwerp();
        ontwerp->KiesPalet(0);
        ontwerp->KiesAttribuutpalet(0);
    });
    // The start screen is made anew each time, so it reads the recent designs again.
    const auto toonStartscherm = [&programma, hoofd, ontwerp, bestanden, tafels] {
        auto *start = new Form3(programma, *hoofd, *ontwerp, bestanden->opdrachten());
        start->tafelVoorbereiden = [tafels] { tafels->BereidTafelVoor(); };
        start->tafelWizard = [tafels] { tafels->OpenWizard(0, false); };
        // It goes with the main window it works for.
        QObject::connect(hoofd, &QObject::destroyed, start, [start] { delete start; });
        if (QScreen *scherm = start->screen()) {
            QRect vak = start->frameGeometry();
            vak.moveCenter(scherm->availableGeometry().center());
            start->move(vak.topLeft());
        }
        start->showMaximized();
    };
    venster->setToonStartscherm(toonStartscherm);
    tafels->toonStartscherm = toonStartscherm;

    auto *geschiedenis = new Geschiedenisbinding(programma, *hoofd, *ontwerp, bestanden->opdrachten());
    auto *herstel = new Herstelbinding(programma, *ontwerp, *geschiedenis, hoofd);
    const QStringList proefstappen = LeesProefstappen();
    BeantwoordHerstelvraag(proefstappen);

    // The recovery question is not asked over the splash window.
    if (herstel->Eigenaar() && herstel->bestand().Bestaat()) splash.reset();
    venster->hide();
    if (BiedHerstelAan(programma, *hoofd, bestanden->opdrachten(), *herstel, *geschiedenis)) {
        ontwerp->KiesPalet(0);
        ontwerp->KiesAttribuutpalet(0);
    } else if (!programma.Opdrachtregel.isEmpty()) {
        venster->show();
        for (const char *naam : {"mnuNieuweGroep", "mnuFile_1"})
            venster->actie(QLatin1String(naam))->setEnabled(true);
        bestanden->opdrachten().LaadOntwerp(programma.Opdrachtregel,
                                            OntwerpnaamUitPad(programma.Opdrachtregel));
        venster->ZetBewerken(true);
        ontwerp->KiesPalet(0);
        ontwerp->KiesAttribuutpalet(0);
    } else {
        toonStartscherm();
    }
    VoerProefstappenUit(proefstappen, *hoofd, *ontwerp, bestanden->opdrachten());
    splash.reset();
    QApplication::restoreOverrideCursor();
    return venster;
}

#include "shell/ui/startup.h"
#include "core/ui/message_box.h"
#include "core/ui/muisaanwijzer.h"
#include "io/bestand_opdrachten.h"
#include "io/ontwerpbestand.h"
#include "net/ui/form5.h"
#include "sheet/ui/design_window.h"
#include "shell/herstelbestand.h"
#include "shell/opstart.h"
#include "shell/ui/geschiedenis_binding.h"
#include "shell/ui/herstel_binding.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/postvak_binding.h"
#include "shell/ui/proefstappen.h"
#include "shell/ui/start_screen.h"
#include "state/programma.h"
#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace
{
enum class Herstelafloop { Niets, Hersteld, Noodstop };

// Checked before anything of the program changes, so a damaged file gets a plain message instead of
// the reader's error box over a half-restored window.
bool leesbaarOntwerp(const QByteArray &inhoud)
{
    try {
        return DecodeerOntwerp(inhoud).Geldig;
    } catch (...) {
        return false;
    }
}

void meldBeschadigd(Programma &programma, MDIForm1 &hoofd, Herstelbestand &bestand)
{
    const QString apart = bestand.ZetApart();
    QString tekst = QStringLiteral("Het herstelbestand van de vorige keer is beschadigd en kan niet gelezen "
                                   "worden, dus het ontwerp erin kan niet worden hersteld.");
    if (!apart.isEmpty())
        tekst += QStringLiteral("\n\nHet bestand is niet weggegooid maar apart gezet als:\n%1").arg(apart);
    MessageBox::show(&hoofd, programma.Titel(), tekst, QMessageBox::Ok, QMessageBox::Warning);
}

// The designs of recovery files left by programs that did not end cleanly, one question each, until the
// user takes one back. A file stays on disk until the user chose "Verwijderen" or its design is saved;
// a signal while a question is up leaves every file for the next start.
Herstelafloop BiedHerstelAan(Programma &programma, MDIForm1 &hoofd, Bestandsopdrachten &opdrachten,
                             Herstelbinding &herstel, Geschiedenisbinding &geschiedenis)
{
    for (const QString &pad : Herstelbestand::Achtergelaten(Herstelbinding::Map(programma))) {
        if (pad == herstel.bestand().pad()) continue;
        Herstelbestand bestand(pad);
        // Another program starting at the same moment may have taken it.
        if (!bestand.Claim()) continue;
        const std::optional<Herstelgegevens> gegevens = bestand.Lees();
        if (!gegevens || !leesbaarOntwerp(gegevens->Ontwerp)) {
            meldBeschadigd(programma, hoofd, bestand);
            if (herstel.Noodsignaal()) return Herstelafloop::Noodstop;
            continue;
        }
        const auto antwoord = MetAanwijzer(Qt::ArrowCursor, [&] {
            return MessageBox::show(&hoofd, programma.Titel(), Herstelvraag(*gegevens),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                    {{QMessageBox::Yes, QStringLiteral("Herstellen")},
                                     {QMessageBox::No, QStringLiteral("Verwijderen")}});
        });
        // The question was closed by the signal, not answered.
        if (herstel.Noodsignaal()) return Herstelafloop::Noodstop;
        if (antwoord != QMessageBox::Yes) {
            bestand.Verwijder();
            continue;
        }
        hoofd.show();
        for (const char *naam : {"mnuNieuweGroep", "mnuFile_1"})
            hoofd.actie(QLatin1String(naam))->setEnabled(true);
        programma.Ontwerpnaam = gegevens->Ontwerpnaam;
        programma.Ontwerppad = gegevens->Ontwerppad;
        if (!opdrachten.HerstelOntwerp(gegevens->Ontwerp, gegevens->Onderhanden)) {
            programma.Ontwerpnaam.clear();
            programma.Ontwerppad.clear();
            hoofd.hide();
            meldBeschadigd(programma, hoofd, bestand);
            if (herstel.Noodsignaal()) return Herstelafloop::Noodstop;
            continue;
        }
        // The restored changes are not in any file of the user's until they save.
        programma.Wijzigingen().MarkeerGewijzigd();
        geschiedenis.BeginNa(false);
        hoofd.ZetTitel();
        hoofd.ZetBewerken(true);
        herstel.NeemOver(std::move(bestand));
        return Herstelafloop::Hersteld;
    }
    return Herstelafloop::Niets;
}

void ToonOntwerpvenster(MDIForm1 &venster, Form1 &ontwerp)
{
    venster.show();
    for (const char *naam : {"mnuNieuweGroep", "mnuFile_1"})
        venster.actie(QLatin1String(naam))->setEnabled(true);
    venster.ZetBewerken(true);
    ontwerp.KiesPalet(0);
    ontwerp.KiesAttribuutpalet(0);
}

// Start-up that loads a design (named on the command line or left in a recovery file) or runs the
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
    if (!Herstelbestand::Achtergelaten(Herstelbinding::Map(programma)).isEmpty()) splash.reset();
    venster.hide();
    const Herstelafloop herstelling =
        BiedHerstelAan(programma, venster, bestanden, herstel, opbouw.Geschiedenis());
    if (herstelling == Herstelafloop::Noodstop) return;
    const bool hersteld = herstelling == Herstelafloop::Hersteld;
    if (hersteld) ToonOntwerpvenster(venster, ontwerp);
    if (!programma.Opdrachtregel.isEmpty()) {
        // The design named on the command line comes after the restored one, as "Open..." would
        // open it: the restored changes are offered for saving first.
        if (!hersteld || venster.VraagEerstOpslaan()) {
            if (!hersteld) ToonOntwerpvenster(venster, ontwerp);
            bestanden.LaadOntwerp(programma.Opdrachtregel, OntwerpnaamUitPad(programma.Opdrachtregel));
            venster.ZetBewerken(true);
        }
    } else if (!hersteld) {
        opbouw.ToonStartscherm();
    }
    if (herstel.Noodsignaal()) return;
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
    // Said once a run, after the command that wrote has finished: the settings file keeps what it had.
    instellingen.bijSchrijffout = [&programma,
                                   hoofd = QPointer<MDIForm1>(venster.get())](const QString &reden) {
        if (!hoofd) return;
        QTimer::singleShot(0, hoofd.data(), [&programma, hoofd, reden] {
            MessageBox::show(
                hoofd, programma.Titel(),
                QStringLiteral("De instellingen (zoals de laatst gebruikte map en de recente "
                               "ontwerpen) konden niet worden bewaard: %1.\n\nDe instellingen die "
                               "er al waren, zijn niet veranderd. Deze melding komt niet opnieuw.")
                    .arg(reden),
                QMessageBox::Ok, QMessageBox::Warning);
        });
    };
    VulNaamIn(instellingen, Systeemeigenaar());
    programma.Ontwerpmap = BepaalOntwerpmap(instellingen, QCoreApplication::applicationDirPath());
    programma.Tabel.GrowTables(1);
    programma.Catalogus.FillCatalogue();

    // Requests kept for later go out from the start on, whatever is shown first; bound a moment later,
    // as binding builds the main window's menus and panel, which the start screen does not wait for.
    QTimer::singleShot(1000, venster.get(),
                       [&programma, hoofd = venster.get()] { new Postvakbinding(programma, *hoofd); });

    const QStringList proefstappen = LeesProefstappen();
    BeantwoordHerstelvraag(proefstappen);
    const bool teLaden = !programma.Opdrachtregel.isEmpty() ||
                         !Herstelbestand::Achtergelaten(Herstelbinding::Map(programma)).isEmpty() ||
                         !proefstappen.isEmpty();
    if (teLaden) {
        const Muisaanwijzer wacht;
        StartMetLaden(programma, *venster, *opbouw, proefstappen);
    } else {
        // Nothing to load: the start screen is the first thing on screen, and the design window is
        // built behind it while the user looks it over.
        venster->hide();
        opbouw->BouwNaTekenen(*opbouw->ToonStartscherm());
    }
    return venster;
}

int NoodsignaalBijStart(MDIForm1 &venster)
{
    return Ontwerpopbouw::Van(venster).Noodsignaal();
}

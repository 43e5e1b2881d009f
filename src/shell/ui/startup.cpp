#include "shell/ui/startup.h"
#include "shell/opstart.h"
#include "shell/programma.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/interieur_binding.h"
#include "sheet/ui/maatpaneel_binding.h"
#include "sheet/ui/onderdeel_opdrachten_binding.h"
#include "shell/ui/main_window.h"
#include <QAction>
#include <QVBoxLayout>
#include <QApplication>
#include <QCoreApplication>

std::unique_ptr<MDIForm1> StartHortelbrink(Programma &programma, const QStringList &arguments)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    programma.Opdrachtregel = ZonderAanhalingstekens(Opdrachtregel(arguments));

    auto venster = std::make_unique<MDIForm1>(programma);

    programma.StartWillekeur();
    Instellingen &instellingen = programma.instellingen();
    VulNaamIn(instellingen, Systeemeigenaar());
    programma.Ontwerpmap = BepaalOntwerpmap(instellingen, QCoreApplication::applicationDirPath());
    programma.Tabel.GrowTables(1);
    programma.Catalogus.FillCatalogue();

    // Until the start screen offers its choices, the program starts as "begin a new cabinet" does.
    programma.BeginMeubelstijl();
    // The design window fills the main window's client area.
    QWidget *host = venster->findChild<QWidget *>(QStringLiteral("Form1Host"));
    auto *ontwerp = new Form1(programma, host);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ontwerp);
    ontwerp->setUitvoering(venster->mnuUitvoering());
    MDIForm1 *hoofd = venster.get();
    ontwerp->setToolbarCommando(0, [hoofd] { hoofd->NieuwMeubel(); });
    venster->setNieuwOntwerpHook([ontwerp] {
        ontwerp->NieuwOntwerp();
        ontwerp->KiesPalet(0);
        ontwerp->KiesAttribuutpalet(0);
    });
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
    KoppelMaatpaneel(*hoofd, *ontwerp);
    KoppelInterieur(*hoofd, *ontwerp);
    KoppelOnderdeelopdrachten(*hoofd, *ontwerp);
    ontwerp->KiesPalet(0);
    ontwerp->KiesAttribuutpalet(0);

    // Designs named on the command line are opened once the file reader is wired in;
    // until then the program starts with an empty design either way.
    venster->show();
    QApplication::restoreOverrideCursor();
    return venster;
}

#include "shell/ui/startup.h"
#include "shell/opstart.h"
#include "shell/programma.h"
#include "shell/ui/main_window.h"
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
    // Designs named on the command line are opened once the file reader is wired in;
    // until then the program starts with an empty design either way.
    venster->show();
    QApplication::restoreOverrideCursor();
    return venster;
}

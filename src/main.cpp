#include "core/large_blocks.h"
#include "core/qt_vertalingen.h"
#include "core/ui/first_paint_report.h"
#include "core/ui/ui_style.h"
#include "shell/foto_command.h"
#include "shell/opstart.h"
#include "shell/print_commands.h"
#include "shell/review_commands.h"
#include "shell/ui/main_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/view3d_commands.h"
#include "state/programma.h"
#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    ReturnLargeBlocksToTheSystem();
    // The commands for scripts and the factory show no window, so they need no display.
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    const bool zonderVenster = IsOpdrachtZonderVenster(argumenten);
    // A mistyped option must not start the window as if it were a design's name; that needs no
    // display either.
    if (const std::optional<QString> onbekend = zonderVenster ? std::nullopt : OnbekendeOptie(argumenten)) {
        std::fprintf(stderr, "Onbekende keuze \"%s\".\n\n%s", qPrintable(*onbekend),
                     qPrintable(Gebruikstekst()));
        return 2;
    }
    // The 3D picture needs OpenGL, which the display gives where there is one.
    const bool driedOpScherm =
        argumenten.contains(QLatin1String("--3d")) && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (zonderVenster && !driedOpScherm && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFirstPaintReport();
    LaadQtVertalingen(app);
    QApplication::setApplicationName(QStringLiteral("Hortelbrink"));
    QApplication::setOrganizationName(QStringLiteral("Vorlundt"));
    QApplication::setFont(UiStijl::Verdana());

    Programma programma;
    if (const std::optional<int> code = RunReviewCommand(programma, QApplication::arguments())) return *code;
    if (const std::optional<int> code = RunPrintCommand(programma, QApplication::arguments())) return *code;
    if (const std::optional<int> code = RunView3DCommand(programma, QApplication::arguments())) return *code;
    if (const std::optional<int> code = RunFotoCommand(programma, QApplication::arguments())) return *code;

    std::unique_ptr<MDIForm1> venster = StartHortelbrink(programma, QApplication::arguments());
    // Ended by a signal while start-up asked something: its answer is not taken, and nothing runs on.
    if (const int signaal = NoodsignaalBijStart(*venster)) return 128 + signaal;
    return app.exec();
}

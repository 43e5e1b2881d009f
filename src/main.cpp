#include "shell/programma.h"
#include "shell/ui/main_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/ui_style.h"
#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hortelbrink"));
    QApplication::setOrganizationName(QStringLiteral("Vorlundt"));
    QApplication::setFont(UiStijl::Verdana());

    Programma programma;
    std::unique_ptr<MDIForm1> venster = StartHortelbrink(programma, QApplication::arguments());
    return app.exec();
}

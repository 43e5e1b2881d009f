// The yardstick for start-up: the least a Qt Widgets program does to show one window. start_time.sh
// starts it side by side with Hortelbrink and compares the moments each window is first painted.
#include "core/ui/first_paint_report.h"
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallFirstPaintReport();
    QLabel window(QStringLiteral("Hallo"));
    window.setObjectName(QStringLiteral("Minimaal"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}

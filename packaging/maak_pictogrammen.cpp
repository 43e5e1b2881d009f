// Paints the program's icon into a hicolor icon theme folder for the desktop's menus and file
// managers: <map>/hicolor/<n>x<n>/apps/hortelbrink.png for every size n named.
#include "pictures/brand_pictures.h"
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumenten = QGuiApplication::arguments();
    QTextStream fout(stderr);
    if (argumenten.size() < 3) {
        fout << "Gebruik: hortelbrink_pictogrammen <map> <formaat>...\n";
        return 1;
    }
    const QDir map(argumenten[1]);
    for (const QString &tekst : argumenten.mid(2)) {
        bool getal = false;
        const int n = tekst.toInt(&getal);
        if (!getal || n <= 0) {
            fout << "Geen geldig formaat: " << tekst << '\n';
            return 1;
        }
        // Painted afresh at every size rather than scaled, so the small ones stay sharp.
        const QString submap = QStringLiteral("hicolor/%1x%1/apps").arg(n);
        const QString pad = map.filePath(submap + QStringLiteral("/hortelbrink.png"));
        if (!map.mkpath(submap) || !PaintApplicationIcon(n).save(pad)) {
            fout << "Kan niet schrijven: " << pad << '\n';
            return 1;
        }
    }
    return 0;
}

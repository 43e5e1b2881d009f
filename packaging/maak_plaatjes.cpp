// Paints every picture set the program's libraries keep in the picture cache into one folder, the factory
// folder installed with the program (share/hortelbrink/plaatjes), so a first run finds its pictures made
// instead of painting them while the user waits. The program reads the folder before the user's cache and
// ignores a file that does not fit its machine (another Qt, other fonts), so a stale folder only costs time.
#include "elements/every_picture_set.h"
#include "pictures/picture_disk_cache.h"
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumenten = QGuiApplication::arguments();
    QTextStream fout(stderr);
    if (argumenten.size() != 2) {
        fout << "Gebruik: hortelbrink_plaatjes <map>\n";
        return 1;
    }
    QDir map(argumenten[1]);
    if (!map.mkpath(QStringLiteral("."))) {
        fout << "Kan de map niet maken: " << map.path() << '\n';
        return 1;
    }
    // Files of sets the libraries no longer make would lie there for ever; the folder is made whole.
    for (const QString &oud : map.entryList({QStringLiteral("*.bin")}, QDir::Files))
        map.remove(oud);

    QElapsedTimer klok;
    klok.start();
    // Every core: the build waits for nothing else at this point.
    auto werkplaats =
        std::make_shared<PictureWorkshop>(PictureDiskCache(map.absolutePath()), QThread::idealThreadCount());
    OrderEveryPictureSet(werkplaats);
    werkplaats->waitForOrders();

    const QFileInfoList bestanden = map.entryInfoList({QStringLiteral("*.bin")}, QDir::Files);
    qint64 bytes = 0;
    for (const QFileInfo &bestand : bestanden)
        bytes += bestand.size();
    QTextStream(stdout) << bestanden.size() << " sets, " << QString::number(bytes / 1048576.0, 'f', 1)
                        << " MB, in " << klok.elapsed() << " ms op " << QThread::idealThreadCount()
                        << " draden: " << map.absolutePath() << '\n';
    if (bestanden.isEmpty()) {
        fout << "Geen enkele set geschreven in " << map.path() << '\n';
        return 1;
    }
    return 0;
}

// The long run of the random user, on demand: willekeurige_acties <seed> <count> [log file].
// Prints the seed, the number of actions done and the time taken; on a broken check the action
// number, what is wrong and the tail of the action log, so the run can be replayed with the same seed.
#include "willekeurige_acties.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool zaadGoed = false, aantalGoed = false;
    const quint32 zaad = args.value(1).toUInt(&zaadGoed);
    const int aantal = args.value(2).toInt(&aantalGoed);
    if (!zaadGoed || !aantalGoed || aantal < 1) {
        std::fprintf(stderr, "gebruik: %s <zaad> <aantal acties> [logbestand]\n", argv[0]);
        return 2;
    }
    // Every action goes to the log before it is done, so a crash leaves its last action there.
    QFile log(args.value(3));
    if (!log.fileName().isEmpty() && !log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kan %s niet schrijven\n", qPrintable(log.fileName()));
        return 2;
    }
    QTemporaryDir werkmap;
    QElapsedTimer klok;
    klok.start();
    int gedaan = 0;
    const Sessieuitkomst uitkomst =
        DraaiWillekeurigeSessie(zaad, aantal, werkmap.path(), [&](const QString &regel) {
            if (log.isOpen()) {
                log.write(regel.toUtf8() + '\n');
                log.flush();
            }
            if (regel.startsWith(QLatin1Char('#')) && ++gedaan % 500 == 0)
                std::printf("zaad %u: %d acties, %.1f s\n", zaad, gedaan, klok.elapsed() / 1000.0);
            std::fflush(stdout);
        });
    std::printf("zaad %u: %d van %d acties in %.1f s, %s\n", zaad, uitkomst.acties, aantal,
                klok.elapsed() / 1000.0, uitkomst.geslaagd ? "alle controles geslaagd" : "CONTROLE MISLUKT");
    if (!uitkomst.geslaagd) {
        std::printf("actie %d: %s\nlaatste regels van het logboek:\n", uitkomst.acties,
                    qPrintable(uitkomst.fout));
        for (const QString &regel : uitkomst.logstaart)
            std::printf("  %s\n", qPrintable(regel));
    }
    return uitkomst.geslaagd ? 0 : 1;
}

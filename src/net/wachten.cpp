/*
 * Waits in a nested event loop. The loop ends with 1 when a 5 ms tick finds klaar() true; when ms
 * runs out, it ends with klaar()'s final answer.
 */
#include "net/wachten.h"
#include <QEventLoop>
#include <QTimer>

bool WachtTerwijlBezig(int ms, const std::function<bool()> &klaar)
{
    if (klaar()) return true;
    QEventLoop lus;
    QTimer tik;
    tik.setInterval(5);
    QObject::connect(&tik, &QTimer::timeout, &lus, [&] {
        if (klaar()) lus.exit(1);
    });
    QTimer einde;
    einde.setSingleShot(true);
    QObject::connect(&einde, &QTimer::timeout, &lus, [&] { lus.exit(klaar() ? 1 : 0); });
    tik.start();
    if (ms >= 1) einde.start(ms);
    return lus.exec() == 1;
}

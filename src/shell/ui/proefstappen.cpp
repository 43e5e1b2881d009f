/*
 * Reads test steps from the environment and plays them against the running program. The recovery
 * answer must be queued before start-up asks its question, so BeantwoordHerstelvraag comes first.
 * VoerProefstappenUit then runs the other steps once the event loop is going.
 */
#include "shell/ui/proefstappen.h"
#include "core/bestandschrijver.h"
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "io/bestand_opdrachten.h"
#include "sheet/ui/design_window.h"
#include "shell/geschiedenis.h"
#include "shell/ui/main_window.h"
#include <QEventLoop>
#include <QTimer>

namespace
{
// Splits at the first "=" and trims only the key: "wacht=500" gives ("wacht", "500"), and "
// afsluiten " gives ("afsluiten", "").
std::pair<QString, QString> deel(const QString &stap)
{
    const qsizetype is = stap.indexOf(QLatin1Char('='));
    if (is < 0) return {stap.trimmed(), QString()};
    return {stap.left(is).trimmed(), stap.mid(is + 1)};
}
} // namespace

QStringList LeesProefstappen()
{
    // An unset variable gives an empty list. Empty pieces, such as the middle of "a;;b", are
    // dropped.
    return qEnvironmentVariable("HORTELBRINK_PROEFSTAPPEN").split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void BeantwoordHerstelvraag(const QStringList &stappen)
{
    for (const QString &stap : stappen) {
        const auto [wat, waarde] = deel(stap);
        if (wat == QLatin1String("herstel"))
            MessageBox::setNextAnswer(waarde == QLatin1String("herstellen") ? QMessageBox::Yes
                                                                            : QMessageBox::No);
    }
}

void VoerProefstappenUit(const QStringList &stappen, MDIForm1 &hoofd, Form1 &ontwerp,
                         Bestandsopdrachten &opdrachten)
{
    if (stappen.isEmpty()) return;
    // stappen is copied into the lambda. Steps named herstel, and any name not known, fall through
    // every branch and are skipped.
    QTimer::singleShot(0, &hoofd, [stappen, &hoofd, &ontwerp, &opdrachten] {
        for (const QString &stap : stappen) {
            const auto [wat, waarde] = deel(stap);
            if (wat == QLatin1String("importeer")) {
                FileDialog::setNextFileName(waarde);
                opdrachten.Importeer();
            } else if (wat == QLatin1String("opslaanals")) {
                FileDialog::setNextFileName(waarde);
                opdrachten.OpslaanAls();
            } else if (wat == QLatin1String("kopie")) {
                SchrijfBestand(waarde, Momentopname(ontwerp.Blad()));
            } else if (wat == QLatin1String("wacht")) {
                // The program runs on meanwhile (autosave included), as while a user thinks.
                QEventLoop lus;
                // A value that is not a number gives 0, so the loop quits on its next turn.
                QTimer::singleShot(waarde.toInt(), &lus, &QEventLoop::quit);
                lus.exec();
            } else if (wat == QLatin1String("afsluiten")) {
                hoofd.Afsluiten();
            }
        }
    });
}

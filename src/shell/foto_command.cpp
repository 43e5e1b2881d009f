/*
 * Runs the "--foto" command-line action: it checks the arguments after the flag, opens the design
 * without a window, exports its picture and reports the outcome. Without the flag it returns
 * nullopt so other commands may take the arguments; otherwise it returns an exit code, and every
 * failure is reported through MeldOpdrachtfout.
 */
#include "shell/foto_command.h"
#include "io/bestand_opdrachten.h"
#include "io/foto_export.h"
#include "sheet/ontwerpblad.h"
#include "shell/ontwerp_zonder_venster.h"
#include "shell/print_commands.h"
#include "state/programma.h"
#include <QFileInfo>
#include <cstdio>

namespace
{

void meld(const QString &tekst)
{
    MeldOpdrachtfout(tekst);
}

// The design as "Open..." opens it; a table has no photo yet.
bool openOntwerp(Programma &p, Ontwerpblad &blad, const QString &pad)
{
    // A table design opens, but it is then refused.
    if (!OpenOntwerpZonderVenster(p, blad, pad)) return false;
    if (blad.Tafelweergave) {
        meld(QStringLiteral("%1 is een tafelontwerp; van een tafel kan nog geen foto worden gemaakt.")
                 .arg(pad));
        return false;
    }
    return true;
}

bool IsFotopad(const QString &pad)
{
    return pad.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ||
           pad.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

} // namespace

std::optional<int> RunFotoCommand(Programma &programma, const QStringList &arguments)
{
    const qsizetype plaats = arguments.indexOf(QStringLiteral("--foto"));
    if (plaats < 0) return std::nullopt;
    // Exactly two values must follow the flag: for [prog, --foto, a.meu] plaats is 1 and 1 + 2 >=
    // 3, so only the usage text is shown.
    if (plaats + 2 >= arguments.size()) {
        meld(Gebruikstekst());
        return 1;
    }
    // Anything after the output path is named as an unknown option.
    if (plaats + 3 < arguments.size()) {
        meld(QStringLiteral("Onbekende keuze \"%1\".\n\n%2").arg(arguments[plaats + 3], Gebruikstekst()));
        return 1;
    }
    const QString ontwerp = arguments[plaats + 1];
    const QString uit = arguments[plaats + 2];
    // Checked before the design is opened, so a wrong extension costs no loading.
    if (!IsFotopad(uit)) {
        meld(QStringLiteral("De foto %1 moet de extensie .bmp of .png hebben.").arg(uit));
        return 1;
    }
    if (const QString weigering = WeigerUitvoerOverOntwerp(ontwerp, uit); !weigering.isEmpty()) {
        meld(weigering);
        return 1;
    }
    Ontwerpblad blad(programma);
    if (!openOntwerp(programma, blad, ontwerp)) return 1;
    QSize grootte;
    const QString fout = ExporteerFoto(programma, uit, &grootte);
    if (!fout.isEmpty()) {
        meld(fout);
        return 1;
    }
    // Success goes to standard output with the written picture's size.
    std::printf("%s geschreven (%d x %d)\n", qPrintable(uit), grootte.width(), grootte.height());
    return 0;
}

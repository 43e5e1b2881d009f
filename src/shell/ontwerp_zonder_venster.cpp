/*
 * Opens a design for the windowless commands and reports on standard error.
 * OpenOntwerpZonderVenster reads the design with the same reader a window uses and prints whatever
 * that reader would ask. OntwerpEnUitvoer takes the design and output paths that follow a
 * command's option.
 */
#include "shell/ontwerp_zonder_venster.h"
#include "io/bestand_opdrachten.h"
#include "sheet/ontwerpblad.h"
#include "shell/print_commands.h"
#include "state/programma.h"
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

void MeldOpdrachtfout(const QString &tekst)
{
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
}

bool OpenOntwerpZonderVenster(Programma &p, Ontwerpblad &blad, const QString &pad)
{
    if (!QFileInfo(pad).isFile()) {
        MeldOpdrachtfout(QStringLiteral("Het ontwerp %1 bestaat niet.").arg(pad));
        return false;
    }
    p.StartWillekeur();
    p.Tabel.GrowTables(1);
    p.Catalogus.FillCatalogue();
    QStringList meldingen;
    // Each message is collected rather than shown, and a yes/no question is answered no.
    blad.vraag = [&meldingen](const Bladmelding &m) {
        meldingen << m.tekst;
        return m.knoppen == Bladmelding::Knoppen::JaNee ? Antwoord::Nee : Antwoord::Ok;
    };
    Bestandsopdrachten opdrachten(p, blad);
    const bool gelezen = opdrachten.LaadOntwerp(pad, OntwerpnaamVanTitel(BestandstitelVanPad(pad)));
    // The handler refers to the local list, so it is removed before that list goes away. The
    // collected messages are printed before the failure line, so that line stays last.
    blad.vraag = nullptr;
    for (const QString &m : meldingen)
        MeldOpdrachtfout(m);
    if (!gelezen) MeldOpdrachtfout(QStringLiteral("Het ontwerp %1 kon niet worden gelezen.").arg(pad));
    return gelezen;
}

std::optional<std::pair<QString, QString>> OntwerpEnUitvoer(const QStringList &arguments, qsizetype plaats)
{
    // Two paths must follow the option: with {prog, --pdf, a.meu}, plaats is 1 and 3 >= 3, so the
    // usage text is printed.
    if (plaats + 2 >= arguments.size()) {
        MeldOpdrachtfout(Gebruikstekst());
        return std::nullopt;
    }
    const QString ontwerp = arguments[plaats + 1];
    const QString uit = arguments[plaats + 2];
    if (const QString weigering = WeigerUitvoerOverOntwerp(ontwerp, uit); !weigering.isEmpty()) {
        MeldOpdrachtfout(weigering);
        return std::nullopt;
    }
    return std::make_pair(ontwerp, uit);
}

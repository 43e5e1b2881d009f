#include "core/foutmelding.h"

QString Foutmelding(const QString &actie, const Fout &fout, const QString &supportadres)
{
    // The old boxes used carriage returns; a line feed is what a Qt box breaks on.
    const QString breuk = QStringLiteral("\n\n");
    return actie + fout.Description + breuk + QStringLiteral("Hierbij hoort de volgende code: ") +
           QString::number(fout.Number) + breuk +
           QStringLiteral("U wordt vriendleijk verzocht deze fout te melden bij de maker van het programma "
                          "via het volgende e-mail adres: ") +
           supportadres;
}

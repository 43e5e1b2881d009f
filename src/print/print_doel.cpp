#include "print/print_doel.h"
#include <QFontMetricsF>

QFont PrintDoel::Lettertype() const
{
    QFont f(m_fontNaam);
    // Where the named font is missing, DejaVu Sans has the closest wide, open shapes to Verdana.
    f.setFamilies({m_fontNaam, QStringLiteral("DejaVu Sans")});
    // One point is twenty twips; sizing in pixels keeps the font independent of the device's dpi.
    f.setPixelSize(qMax(1, qRound(m_fontGrootte * 20)));
    f.setBold(m_vet);
    return f;
}

double PrintDoel::TextWidth(const QString &tekst) const
{
    return QFontMetricsF(Lettertype()).horizontalAdvance(tekst);
}

double PrintDoel::TextHeight(const QString &) const
{
    return QFontMetricsF(Lettertype()).height();
}

void PrintDoel::Print(const QString &tekst)
{
    if (!tekst.isEmpty()) tekenTekst(CurrentX, CurrentY, tekst);
    CurrentX = 0;
    CurrentY += TextHeight(tekst);
}

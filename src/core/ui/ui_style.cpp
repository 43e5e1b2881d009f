#include "core/ui/ui_style.h"

QFont UiStijl::Verdana(double punten, bool vet)
{
    QFont f(QStringLiteral("Verdana"));
    // Where Verdana is not installed, DejaVu Sans has the closest wide, open shapes.
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(punten);
    f.setBold(vet);
    return f;
}

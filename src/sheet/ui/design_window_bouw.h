#pragma once
// The design window's measures in twips and the helpers that build its widgets; shared by the
// window's building and its layout.
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "style/stijlkeuze.h"
#include <QFrame>
#include <QLabel>
#include <QPointF>
#include <QString>
#include <cmath>

namespace Formbouw
{

inline constexpr double kPaletBreedte = 2535;
inline constexpr double kPaletTop = -120;
inline constexpr double kToolbarHoogte = 495;
inline constexpr double kPreviewLeft = 120;
inline constexpr double kPreviewBreedte = 2055;
inline constexpr double kPreviewHoogte = 1095;
inline constexpr double kEerstePreview = 3180;
inline constexpr double kEersteAttribuut = 2280;
inline constexpr double kKnopTop = 540;
inline constexpr double kKnopStap = 315;

// The palette buttons by index, and the order they are shown in from the top.
inline const char *const kPaletten[7] = {"Deuren", "Open ruimte", "Kleppen",     "Rolluiken",
                                         "Laden",  "Werkbladen",  "Schuifdeuren"};
inline const int kPaletVolgorde[7] = {0, 6, 1, 2, 3, 4, 5};
inline const char *const kAttribuutpaletten[4] = {"TV/Audio apparatuur", "Computers", "Computer apparatuur",
                                                  "Boeken/CDs/DVDs"};
inline const char *const kToolbarTips[8] = {"Begin een nieuw meubel",
                                            "Openen",
                                            "Opslaan",
                                            "Print",
                                            "Beginraster",
                                            "Meetlint",
                                            "Prijs",
                                            "Opmerkingen"};

// Where the point of a palette preview under the mouse (muis, in the preview's twips) lies on the
// sheet, as the palettes place their previews: the component palette at the sheet's left edge, the
// attribute palette at attribuutFrameLeft, both from the palettes' top. The two computer palettes sit
// their previews further right, the equipment one lower.
inline QPointF PaletGreep(bool attribuut, int palet, QPointF muis, double previewTop,
                          double attribuutFrameLeft)
{
    constexpr double kComputerPreviewLeft = 280, kApparatuurPreviewLager = 150;
    const double x = std::lround(muis.x()), y = std::lround(muis.y()) + std::lround(previewTop) + kPaletTop;
    if (!attribuut) return {x + kPreviewLeft, y};
    const bool computer = palet == 1 || palet == 2;
    return {x + (computer ? kComputerPreviewLeft : kPreviewLeft) + std::lround(attribuutFrameLeft),
            palet == 2 ? y + kApparatuurPreviewLager : y};
}

// A palette or group button in its own colour, bright green while the mouse is over it.
inline QString KnopStijl(const QColor &kleur)
{
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a9a7a; padding: 1px 4px; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { border-style: inset; }")
        .arg(kleur.name(), UiStijl::Gekozen().name());
}

inline QFrame *MaakFrame(const QString &naam, QWidget *ouder)
{
    auto *f = new QFrame(ouder);
    f->setObjectName(naam);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    UiStijl::Achtergrond(f, UiStijl::Venster());
    QPalette pal = f->palette();
    pal.setColor(QPalette::WindowText, QColor(0x7a, 0x9a, 0x7a));
    f->setPalette(pal);
    return f;
}

inline QLabel *MaakLabel(const QString &tekst, const QString &naam, QWidget *ouder)
{
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    l->setFont(UiStijl::Verdana());
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

} // namespace Formbouw

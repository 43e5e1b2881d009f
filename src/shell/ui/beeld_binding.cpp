/*
 * Connects the design window's four zoom commands to the main window's menu actions, enabling each
 * one. It keeps two bottom-panel status labels current: the zoom percentage, redrawn on every
 * transform change, and the start-grid fit, redrawn whenever the sheet changes. KoppelBeeld needs
 * both windows built.
 */
#include "shell/ui/beeld_binding.h"
#include "model/buitenmaten.h"
#include "sheet/beginraster.h"
#include "sheet/ontwerpblad.h"
#include "sheet/rasterpas.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "state/programma.h"
#include <QAction>
#include <QLabel>

namespace
{
void toonZoom(QLabel &label, const SheetView &blad)
{
    // A zoom factor of 1.25 shows as "Zoom: 125%"; qRound gives whole percents.
    label.setText(QStringLiteral("Zoom: %1%").arg(qRound(blad.Transform().Zoom() * 100)));
}

void toonRasterpas(QLabel &label, Ontwerpblad &blad, const QPalette &gewoon)
{
    // The design counts as empty when every slot is free, including when the table has no slots.
    bool leeg = true;
    for (const Element &e : blad.programma().Tabel.Slots())
        leeg = leeg && e.isFree();
    // Hiding the grid or placing nothing blanks the label instead of judging the fit.
    if (!blad.raster().Zichtbaar() || leeg) {
        label.clear();
        return;
    }
    const Rasterpas pas =
        VergelijkMetRaster(BepaalBuitenmaten(blad.programma().Tabel), blad.raster().MaatCm());
    // Unchanged text returns early, so the palette is left as it is.
    if (label.text() == pas.Tekst) return;
    label.setText(pas.Tekst);
    // Each change starts from the label's first palette, so a fit after a misfit drops the dark
    // red again.
    QPalette kleur = gewoon;
    if (!pas.Past) kleur.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    label.setPalette(kleur);
}
} // namespace

void KoppelBeeld(MDIForm1 &hoofd, Form1 &ontwerp)
{
    const std::pair<const char *, void (Form1::*)()> commandos[] = {{"mnuInzoomen", &Form1::Inzoomen},
                                                                    {"mnuUitzoomen", &Form1::Uitzoomen},
                                                                    {"mnuWareGrootte", &Form1::WareGrootte},
                                                                    {"mnuPassend", &Form1::Passend}};
    for (const auto &[naam, commando] : commandos) {
        QAction *actie = hoofd.actie(QLatin1String(naam));
        actie->setEnabled(true);
        QObject::connect(actie, &QAction::triggered, &ontwerp, commando);
    }
    BottomPanel *panel = hoofd.Picture2();
    QLabel *zoom = panel->lblZoom();
    QLabel *raster = panel->lblBeginraster();
    SheetView *blad = ontwerp.Picture1();
    // Shows the zoom at once, before any transform signal has come.
    toonZoom(*zoom, *blad);
    QObject::connect(blad, &SheetView::transformGewijzigd, zoom, [zoom, blad] { toonZoom(*zoom, *blad); });
    // Captured before any recolouring, so it holds the normal colours.
    const QPalette gewoon = raster->palette();
    QObject::connect(&ontwerp, &Form1::bladGewijzigd, raster,
                     [raster, &ontwerp, gewoon] { toonRasterpas(*raster, ontwerp.Blad(), gewoon); });
}

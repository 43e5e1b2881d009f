#include "shell/ui/onderdeel_opdrachten_binding.h"
#include "elements/control_arrays.h"
#include "sheet/onderdeel_opdrachten.h"
#include "sheet/ontwerpblad.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"
#include <QAction>
#include <QMenu>
#include <memory>

namespace
{

const char *const kUitvoeringItems[] = {"mnuUitvoeringVerwijder", "mnuUitvoeringOpen",
                                        "mnuUitvoeringSluit",     "mnuUitvoeringKnippen",
                                        "mnuUitvoeringKopieren",  "mnuUitvoeringPlakken"};
const QLatin1String kVerplaats("mnuVerplaats_");

// "Verplaats naar groep " n: destroyed and made again at every right click, index 5 + n.
void BouwGroepitems(QMenu &menu, Form1 &ontwerp, bool beschikbaar)
{
    for (QAction *a : menu.actions())
        if (a->objectName().startsWith(kVerplaats)) delete a;
    Onderdeelopdrachten &o = ontwerp.Blad().opdrachten();
    for (const Groepitem &item : o.Groepitems()) {
        QAction *a = menu.addAction(QStringLiteral("Verplaats naar groep %1").arg(item.groep));
        a->setObjectName(kVerplaats + QString::number(5 + item.groep));
        a->setVisible(item.zichtbaar);
        a->setEnabled(beschikbaar);
        const int groep = item.groep;
        QObject::connect(a, &QAction::triggered, &ontwerp, [&o, groep] { o.VerplaatsNaarGroep(groep); });
    }
}

// What the context menu offers for the selection, or for the empty sheet when nothing is selected.
bool PlakkenInMenu(Ontwerpblad &blad)
{
    const ElementControl *selectie = blad.Geselecteerd();
    const bool leegBlad = !selectie || selectie == &blad.programma().Besturingen().Picture1();
    return blad.opdrachten().PlakkenMogelijk(leegBlad);
}

} // namespace

void KoppelOnderdeelopdrachten(MDIForm1 &hoofd, Form1 &ontwerp)
{
    Ontwerpblad &blad = ontwerp.Blad();
    Onderdeelopdrachten &o = blad.opdrachten();
    BottomPanel *panel = hoofd.Picture2();
    QMenu *menu = hoofd.mnuUitvoering();

    // "Verwijder", "Openen", "Sluiten" and the context items with the same index.
    const PanelButton *onderdeelKnoppen[] = {panel->cmdVerwijder(), panel->cmdOpenen(), panel->cmdSluiten()};
    for (int i = 0; i < 3; ++i) {
        QObject::connect(onderdeelKnoppen[i], &QPushButton::clicked, &ontwerp, [&o, i] { o.Onderdeel(i); });
        QObject::connect(hoofd.actie(QLatin1String(kUitvoeringItems[i])), &QAction::triggered, &ontwerp,
                         [&o, i] { o.Onderdeel(i); });
    }
    // "Knippen", "Kopieren", "Plakken" of the menu and of the context menu.
    const char *const bewerken[] = {"mnuKnippen", "mnuKopieren", "mnuPlakken"};
    for (int i = 0; i < 3; ++i) {
        QAction *item = hoofd.actie(QLatin1String(bewerken[i]));
        item->setEnabled(i < 2 || PlakkenInMenu(blad));
        QObject::connect(item, &QAction::triggered, &ontwerp, [&o, i] { o.Bewerken(i); });
        QObject::connect(hoofd.actie(QLatin1String(kUitvoeringItems[3 + i])), &QAction::triggered, &ontwerp,
                         [&o, i] { o.Bewerken(i); });
    }
    for (int m = 0; m < Onderdeelopdrachten::Beslagitems().size(); ++m)
        QObject::connect(hoofd.actie(QStringLiteral("mnuBeslag_%1").arg(m)), &QAction::triggered, &ontwerp,
                         [&o, m] { o.Beslag(m); });
    for (int k = 0; k < int(panel->cmdPaneel().size()); ++k)
        QObject::connect(panel->cmdPaneel()[k], &QPushButton::clicked, &ontwerp,
                         [&o, k] { o.PaneelInDeur(k); });

    // Before the context menu opens: what the right click was on decides what is offered.
    QObject::connect(
        &ontwerp, &Form1::contextmenuGevraagd, &ontwerp, [&hoofd, &ontwerp, menu](bool leegBlad) {
            Ontwerpblad &b = ontwerp.Blad();
            const Opdrachten &status = b.Opdrachtstatus();
            const bool aan[] = {status.Verwijder, status.Open,     status.Sluit,
                                status.Knippen,   status.Kopieren, b.opdrachten().PlakkenMogelijk(leegBlad)};
            for (int i = 0; i < 6; ++i)
                hoofd.actie(QLatin1String(kUitvoeringItems[i]))->setEnabled(aan[i] && (i == 5 || !leegBlad));
            const ElementControl *selectie = b.Geselecteerd();
            const bool beslag = !leegBlad && selectie && b.opdrachten().BeslagitemsZichtbaar(*selectie);
            for (int m = 0; m < Onderdeelopdrachten::Beslagitems().size(); ++m)
                hoofd.actie(QStringLiteral("mnuBeslag_%1").arg(m))->setVisible(beslag);
            BouwGroepitems(*menu, ontwerp, !leegBlad);
        });

    // The panel follows the sheet: the door-panel and open/close buttons by the clicked component,
    // "Verwijder" by the commands a drop allows (only when those change, so the editing switch
    // keeps its say in between).
    auto vorige = std::make_shared<std::optional<Opdrachten>>();
    QObject::connect(&ontwerp, &Form1::bladGewijzigd, &ontwerp, [panel, &blad, vorige] {
        const Paneelwaarden &w = blad.Paneel();
        for (PanelButton *k : panel->cmdPaneel())
            k->setEnabled(w.PaneelInDeur);
        panel->cmdOpenen()->setEnabled(w.OpenenSluiten);
        panel->cmdSluiten()->setEnabled(w.OpenenSluiten);
        const Opdrachten &status = blad.Opdrachtstatus();
        if (!*vorige || (*vorige)->Verwijder != status.Verwijder)
            panel->cmdVerwijder()->setEnabled(status.Verwijder);
        *vorige = status;
    });
    // "Plakken" of the menu (and its Ctrl+V) follows the context menu's rule, as the sheet now stands.
    QAction *plakken = hoofd.actie(QStringLiteral("mnuPlakken"));
    const auto volg = [plakken, &blad] { plakken->setEnabled(PlakkenInMenu(blad)); };
    QObject::connect(&ontwerp, &Form1::bladGewijzigd, plakken, volg);
    for (QObject *o : plakken->associatedObjects())
        if (auto *bewerkmenu = qobject_cast<QMenu *>(o))
            QObject::connect(bewerkmenu, &QMenu::aboutToShow, plakken, volg);
}

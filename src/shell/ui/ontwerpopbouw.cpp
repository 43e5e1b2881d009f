#include "shell/ui/ontwerpopbouw.h"
#include "core/ui/na_eerste_tekening.h"
#include "elements/explanation_pages.h"
#include "elements/ui/explanation_window.h"
#include "net/ui/form5.h"
#include "pictures/brand_pictures.h"
#include "print/ui/systeemprinter.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/beeld_binding.h"
#include "shell/ui/bestand_menu.h"
#include "shell/ui/geschiedenis_binding.h"
#include "shell/ui/herstel_binding.h"
#include "shell/ui/interieur_binding.h"
#include "shell/ui/maatpaneel_binding.h"
#include "shell/ui/main_window.h"
#include "shell/ui/onderdeel_opdrachten_binding.h"
#include "shell/ui/prijs_binding.h"
#include "shell/ui/print_binding.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/stijl_binding.h"
#include "shell/ui/tafel_binding.h"
#include "shell/ui/view3d_binding.h"
#include "state/programma.h"
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace
{
// Should the start screen never be painted (no display to speak of), the rest is built anyway.
constexpr int kUiterlijkNaMs = 1000;
// How often a step waiting for the workers looks again, and how long all such steps together wait at most.
constexpr int kWerkersKijkenMs = 10;
constexpr qint64 kWerkersHoogstensMs = 5000;

// "Over Hortelbrink", "Vraag een online offerte aan...", and the toolbar's "Prijs" and "Opmerkingen":
// each opens Form5 modally in its own mode.
void KoppelForm5(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp)
{
    const auto open = [&programma, &hoofd, &ontwerp](int stand) {
        Form5 venster(programma, stand, stand == Vensterstanden::Offerte ? &ontwerp.Blad() : nullptr, &hoofd);
        venster.exec();
    };
    const std::pair<const char *, int> items[] = {{"mnuOver", Vensterstanden::Informatie},
                                                  {"mnuOfferte", Vensterstanden::Offerte}};
    for (const auto &[naam, stand] : items) {
        QAction *actie = hoofd.actie(QLatin1String(naam));
        actie->setEnabled(true);
        QObject::connect(actie, &QAction::triggered, &hoofd, [open, stand = stand] { open(stand); });
    }
    ontwerp.setToolbarCommando(6, [open] { open(Vensterstanden::Offerte); });
    ontwerp.setToolbarCommando(7, [open] { open(Vensterstanden::Opmerkingen); });
}

// The icon is painted, so it waits with the rest until the start screen is up.
void ZetProgrammaIcoon()
{
    QIcon icoon;
    for (const QImage &formaat : Merkplaatjes().IcoonFormaten())
        icoon.addPixmap(QPixmap::fromImage(formaat));
    QApplication::setWindowIcon(icoon);
}
} // namespace

Ontwerpopbouw::Ontwerpopbouw(Programma &programma, MDIForm1 &hoofd)
    : QObject(&hoofd), m_p(programma), m_hoofd(hoofd),
      m_tijdenTonen(!qEnvironmentVariableIsEmpty("HORTELBRINK_OPBOUWTIJDEN"))
{
    setObjectName(QStringLiteral("Ontwerpopbouw"));
    // Each step stays short, so the start screen answers between them.
    m_stappen = {
        // The workers start on the pictures first, and the palettes, which show them, come last.
        {"plaatjes", [this] { m_p.MaakPlaatjesVooraf(); }},
        {"menus en paneel", [this] { m_hoofd.Bouw(); }},
        {"icoon", [] { ZetProgrammaIcoon(); }},
        {"besturingen", [this] { m_p.Besturingen(); }},
        {"ontwerpvenster", [this] { bouwOntwerpvenster(); }},
        {"menus", [this] { koppelMenus(); }},
        {"bestanden en tafels", [this] { bouwBestandenEnTafels(); }},
        {"geschiedenis", [this] { bouwGeschiedenis(); }},
        {"hout van de werkers", {}, [this] { return m_p.Elementen().NeemVolgendeStartsetOver(); }},
    };
    // The first palette's four previews, one a turn, before it shows them.
    for (int plaatje = 0; plaatje < 4; ++plaatje)
        m_stappen.push_back({"paletplaatje", [this, plaatje] { m_ontwerp->MaakPaletPlaatje(0, plaatje); }});
    m_stappen.push_back({"palet", [this] { m_ontwerp->KiesPalet(0); }});
    m_stappen.push_back({"attribuutpalet", [this] { m_ontwerp->KiesAttribuutpalet(0); }});
    // The other sets the workers made are taken over before the previews of the other palettes, which
    // show them, so no preview waits for a worker.
    m_stappen.push_back(
        {"sets van de werkers", {}, [this] { return m_p.Elementen().NeemVolgendeSetOver(); }, true});
    // Measuring the explanation window lays out the text of all its pages: a page a turn here, so its
    // first opening finds the size measured.
    m_stappen.push_back({"uitleg", [this] { maakUitlegMeting(); }, {}, true});
    for (int i = 0; i < Uitlegpaginas().size(); ++i)
        m_stappen.push_back({"uitlegpagina",
                             [this, i] {
                                 if (m_uitlegMeting) m_uitlegMeting->MeetPagina(i);
                             },
                             {},
                             true});
    m_stappen.push_back({"uitleg maat",
                         [this] {
                             if (m_uitlegMeting) m_uitlegMeting->LegMaatVast();
                             m_uitlegMeting.reset();
                         },
                         {},
                         true});
    m_hoofd.setToonStartscherm([this] { ToonStartscherm(); });
}

Ontwerpopbouw::~Ontwerpopbouw() = default;

Ontwerpopbouw &Ontwerpopbouw::Van(MDIForm1 &hoofd)
{
    auto *opbouw =
        hoofd.findChild<Ontwerpopbouw *>(QStringLiteral("Ontwerpopbouw"), Qt::FindDirectChildrenOnly);
    return opbouw ? *opbouw : *new Ontwerpopbouw(hoofd.programma(), hoofd);
}

Form1 &Ontwerpopbouw::Ontwerp()
{
    BouwAlles();
    return *m_ontwerp;
}

Bestandsopdrachten &Ontwerpopbouw::Bestanden()
{
    BouwAlles();
    return m_bestanden->opdrachten();
}

Tafelbinding &Ontwerpopbouw::Tafels()
{
    BouwAlles();
    return *m_tafels;
}

Geschiedenisbinding &Ontwerpopbouw::Geschiedenis()
{
    BouwAlles();
    return *m_geschiedenis;
}

Herstelbinding &Ontwerpopbouw::Herstel()
{
    BouwAlles();
    return *m_herstel;
}

int Ontwerpopbouw::Noodsignaal() const
{
    return m_herstel ? m_herstel->Noodsignaal() : 0;
}

void Ontwerpopbouw::BouwAlles()
{
    while (!Klaar() && !m_bezig)
        bouwStap(true);
}

void Ontwerpopbouw::BouwNaTekenen(QWidget &window)
{
    if (Klaar()) return;
    NaEersteTekening::Plan(
        window, [this] { volgendeStapLater(); }, this, kUiterlijkNaMs);
}

void Ontwerpopbouw::volgendeStapLater()
{
    if (m_gepland) return;
    m_gepland = true;
    QTimer::singleShot(0, this, [this] {
        m_gepland = false;
        if (!Klaar()) {
            if (!bouwStap(false)) {
                // Waiting for the workers: look again in a moment rather than on every turn.
                m_gepland = true;
                QTimer::singleShot(kWerkersKijkenMs, this, [this] {
                    m_gepland = false;
                    volgendeStapLater();
                });
                return;
            }
        } else if (!maakVolgendePreview()) {
            return;
        }
        volgendeStapLater();
    });
}

bool Ontwerpopbouw::maakVolgendePreview()
{
    // The palettes' previews of both woods, one per turn, so neither the first palette nor the first
    // change of wood draws them while the user waits.
    QElapsedTimer klok;
    klok.start();
    for (const char *set : {"frmPreviewelementen", "frmPreviewelementenEiken"})
        if (m_p.Elementen().MaakVolgendePreviewGereed(QLatin1String(set))) {
            if (m_tijdenTonen) {
                std::printf("opbouw preview %s %.1f ms\n", set, klok.nsecsElapsed() / 1e6);
                std::fflush(stdout);
            }
            return true;
        }
    return false;
}

bool Ontwerpopbouw::bouwStap(bool haast)
{
    // A step never waits for the event loop, so none starts inside another; the guard keeps it so.
    if (m_bezig || Klaar()) return true;
    m_bezig = true;
    QElapsedTimer klok;
    klok.start();
    const Stap &stap = m_stappen[m_volgende];
    bool klaar = true;
    if (stap.vooruit && haast) {
        // Left out: what it prepares is done when first needed.
    } else if (stap.wachtOpWerkers) {
        // In a hurry the step is left out: whatever needs a set takes it then, waiting if it must. Nor
        // does it wait for ever on workers that are slow (a first run paints everything).
        if (!m_wachtSinds.isValid()) m_wachtSinds.start();
        klaar = haast || m_wachtSinds.hasExpired(kWerkersHoogstensMs) || !stap.wachtOpWerkers();
    } else {
        stap.bouw();
    }
    if (klaar) ++m_volgende;
    m_bezig = false;
    // A step waiting for the workers is reported once, when it is done waiting.
    if (m_tijdenTonen && klaar) {
        std::printf("opbouw %s %.1f ms\n", stap.naam, klok.nsecsElapsed() / 1e6);
        std::fflush(stdout);
    }
    return klaar;
}

void Ontwerpopbouw::maakUitlegMeting()
{
    if (!frmUitleg::MaatBekend())
        m_uitlegMeting =
            std::make_unique<frmUitleg>(m_p.Afwerking(), m_p.Elementen(), nullptr, frmUitleg::Maat::Later);
}

void Ontwerpopbouw::bouwOntwerpvenster()
{
    // The design window fills the main window's client area.
    QWidget *host = m_hoofd.findChild<QWidget *>(QStringLiteral("Form1Host"));
    m_ontwerp = new Form1(m_p, host);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ontwerp);
    m_ontwerp->setUitvoering(m_hoofd.mnuUitvoering());
    MDIForm1 *hoofd = &m_hoofd;
    m_ontwerp->setToolbarCommando(0, [hoofd] { hoofd->NieuwMeubel(); });
}

void Ontwerpopbouw::koppelMenus()
{
    Form1 *ontwerp = m_ontwerp;
    const std::pair<const char *, std::function<void()>> menuCommandos[] = {
        {"mnuBeginraster", [ontwerp] { ontwerp->Beginraster(); }},
        {"mnuMeetlint", [ontwerp] { ontwerp->Meetlint(); }},
        {"mnuNieuweGroep", [ontwerp] { ontwerp->NieuweGroep(); }},
    };
    for (const auto &[naam, commando] : menuCommandos) {
        QAction *actie = m_hoofd.actie(QLatin1String(naam));
        actie->setEnabled(true);
        QObject::connect(actie, &QAction::triggered, ontwerp, commando);
    }
    KoppelForm5(m_p, m_hoofd, *ontwerp);
    KoppelMaatpaneel(m_hoofd, *ontwerp);
    KoppelInterieur(m_hoofd, *ontwerp);
    KoppelOnderdeelopdrachten(m_hoofd, *ontwerp);
    KoppelStijl(m_hoofd, *ontwerp);
    KoppelBeeld(m_hoofd, *ontwerp);
}

void Ontwerpopbouw::bouwBestandenEnTafels()
{
    Form1 *ontwerp = m_ontwerp;
    m_bestanden = new Bestandsmenu(m_p, m_hoofd, *ontwerp);
    m_tafels = new Tafelbinding(m_p, m_hoofd, *ontwerp, m_bestanden->opdrachten());
    KoppelPrinten(m_hoofd, *ontwerp, *new Systeemprinter(ontwerp, &m_hoofd), &m_tafels->Weergaven());
    Tafelbinding *tafels = m_tafels;
    m_hoofd.setNieuwOntwerpHook([ontwerp, tafels] {
        ontwerp->NieuwOntwerp();
        tafels->NieuwOntwerp();
        ontwerp->KiesPalet(0);
        ontwerp->KiesAttribuutpalet(0);
    });
    m_tafels->toonStartscherm = [this] { ToonStartscherm(); };
    new Prijsbinding(m_p, m_hoofd, *ontwerp, *m_tafels);
    new View3DBinding(m_p, m_hoofd, *ontwerp);
}

void Ontwerpopbouw::bouwGeschiedenis()
{
    m_geschiedenis = new Geschiedenisbinding(m_p, m_hoofd, *m_ontwerp, m_bestanden->opdrachten());
    m_herstel = new Herstelbinding(m_p, m_hoofd, *m_ontwerp, *m_geschiedenis, m_bestanden->opdrachten());
}

Form3 *Ontwerpopbouw::ToonStartscherm()
{
    // Made anew each time, so it reads the recent designs again.
    auto *start = new Form3(m_p, m_hoofd, *this);
    start->tafelVoorbereiden = [this] { Tafels().BereidTafelVoor(); };
    start->tafelWizard = [this] { Tafels().OpenWizard(0, false); };
    // It goes with the main window it works for.
    QObject::connect(&m_hoofd, &QObject::destroyed, start, [start] { delete start; });
    if (QScreen *scherm = start->screen()) {
        QRect vak = start->frameGeometry();
        vak.moveCenter(scherm->availableGeometry().center());
        start->move(vak.topLeft());
    }
    start->showMaximized();
    return start;
}

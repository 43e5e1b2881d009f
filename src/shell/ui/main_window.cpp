/*
 * The main window: a menu bar built from one table, a central area holding the host for the design
 * window and the bottom panel below it, and the shortcut keys. Building is lazy and happens once.
 * Every accessor calls Bouw first, so other parts can find widgets and actions by object name
 * before the window is shown. Menu items without a command stay disabled until those parts bind
 * them, and the commands this window can't run (open, save, new design, start screen) arrive as
 * callbacks set from outside. VraagEerstOpslaan guards every step that would drop unsaved changes
 * and emits wijzigingenVerworpen when the user chooses to drop them.
 */
#include "shell/ui/main_window.h"
#include "core/ui/message_box.h"
#include "core/ui/muisaanwijzer.h"
#include "core/ui/ui_style.h"
#include "elements/ui/colour_overview.h"
#include "elements/ui/explanation_window.h"
#include "net/versiecontrole.h"
#include "sheet/onderdeel_opdrachten.h"
#include "shell/opstart.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>
#include <initializer_list>

// The stored changes are marked as saved and the title set before anything is built; with
// Opbouw::Meteen the widgets are built now, otherwise on first show or on the first accessor that
// needs them.
MDIForm1::MDIForm1(Programma &programma, QWidget *parent, Opbouw opbouw)
    : QMainWindow(parent), m_programma(programma)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setFont(UiStijl::Verdana());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiStijl::Venster());
    setPalette(pal);

    // Load handler.
    m_programma.Wijzigingen().MarkeerOngewijzigd();
    ZetTitel();
    resize(UiStijl::Px(19200), UiStijl::Px(12900));
    if (opbouw == Opbouw::Meteen) Bouw();
}

void MDIForm1::Bouw()
{
    // The flag is set before building because bouwMenus and zetSneltoetsen call actie, which calls
    // Bouw again; without it the build would recurse.
    if (m_gebouwd) return;
    m_gebouwd = true;
    bouwMenus();

    // The design window fills the client area above the bottom panel.
    auto *centrum = new QWidget(this);
    centrum->setObjectName(QStringLiteral("MDIClient"));
    auto *layout = new QVBoxLayout(centrum);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *client = new QWidget(centrum);
    client->setObjectName(QStringLiteral("Form1Host"));
    client->setAutoFillBackground(true);
    QPalette wit = client->palette();
    wit.setColor(QPalette::Window, Qt::white);
    client->setPalette(wit);
    // Stretch 1 gives the host all spare height, so the bottom panel keeps its own height.
    layout->addWidget(client, 1);
    m_panel = new BottomPanel(centrum);
    layout->addWidget(m_panel);
    setCentralWidget(centrum);
    // This has to come after the panel exists, because the Delete key is connected to the panel's
    // "Verwijder" button.
    zetSneltoetsen();

    // This needs the recent entries that bouwMenus added, so it runs last.
    VulRecenteOntwerpen();
    ZetBewerken(true);
}

// Callers may ask before the window is shown; Bouw makes sure the panel exists.
BottomPanel *MDIForm1::Picture2()
{
    Bouw();
    return m_panel;
}

QMenu *MDIForm1::mnuUitvoering()
{
    Bouw();
    return m_uitvoering;
}

void MDIForm1::showEvent(QShowEvent *event)
{
    Bouw();
    QMainWindow::showEvent(event);
}

QAction *MDIForm1::voegToe(QMenu *menu, const QString &tekst, const QString &naam, bool beschikbaar)
{
    QAction *a = menu->addAction(tekst);
    a->setObjectName(naam);
    a->setEnabled(beschikbaar);
    return a;
}

// This returns null when no child carries that name, so a name that is mistyped in a binding gives
// a null action.
QAction *MDIForm1::actie(const QString &objectName)
{
    Bouw();
    return findChild<QAction *>(objectName);
}

void MDIForm1::bouwMenus()
{
    QMenuBar *balk = menuBar();
    balk->setFont(UiStijl::Verdana());

    // An item without a command stays visible but disabled until the part that answers it binds it.
    // No caption: a separator; kRecent: the recent designs and the separator after them.
    struct Item {
        // A null caption marks a separator.
        const char *tekst = nullptr;
        const char *naam = nullptr;
        void (MDIForm1::*opdracht)() = nullptr;
    };
    // The recent-designs marker is recognised by its address, not by its text, so only this
    // constant opens the recent block.
    static const char kRecent[] = "";
    struct Menu {
        const char *tekst;
        const char *naam;
        std::initializer_list<Item> items;
    };
    const Menu menus[] = {
        {"&Bestand  ",
         "mnuBestand",
         {{"Nieuw meubel", "mnuNieuw", &MDIForm1::NieuwMeubel},
          {"Nieuwe groep", "mnuNieuweGroep"},
          {},
          {"Open...", "mnuFile_0"},
          {"Importeer...", "mnuFile_1"},
          {"Opslaan", "mnuFile_2"},
          {"Opslaan als...", "mnuFile_3"},
          {"Exporteer foto...", "mnuFile_4"},
          {},
          {kRecent},
          {"Afsluiten", "mnuAfsluiten", &MDIForm1::Afsluiten}}},
        // The undo history binds its two items once the design window is there.
        {"  Be&werken  ",
         "mnuBewerken",
         {{"Ongedaan maken", "mnuOngedaan"},
          {"Opnieuw", "mnuOpnieuw"},
          {},
          {"Knippen", "mnuKnippen"},
          {"Kopieren", "mnuKopieren"},
          {"Plakken", "mnuPlakken"}}},
        // The design window binds the zoom once it is there.
        {"  Bee&ld  ",
         "mnuBeeld",
         {{"Inzoomen", "mnuInzoomen"},
          {"Uitzoomen", "mnuUitzoomen"},
          {"Ware grootte", "mnuWareGrootte"},
          {"Passend", "mnuPassend"}}},
        {"  &Printen  ", "mnuPrinten", {{"Print...", "mnuPrint_0"}, {"Print foto...", "mnuPrint_4"}}},
        {"  Hulp&middelen  ",
         "mnuHulpmiddelen",
         {{"Beginraster", "mnuBeginraster"}, {"Meetlint", "mnuMeetlint"}, {"Bekijk in 3D", "mnuBekijk3D"}}},
        {"  Prij&s  ",
         "mnuPrijs",
         {{"Vraag een online offerte aan...", "mnuOfferte"},
          {"Prijsopbouw...", "mnuPrijsopbouw"},
          {"Postvak uit...", "mnuPostvakUit"}}},
        {"  &Uitleg onderdelen  ",
         "mnuUitleg",
         {{"Meubel elementen", "mnuMeubelElementen", &MDIForm1::ToonUitleg},
          {"Kleuren", "mnuKleuren", &MDIForm1::ToonKleuren}}},
        {"  &Help  ",
         "mnuHelp",
         {{"Help", "mnuHelpItem", &MDIForm1::OpenHelp},
          {},
          {"Bezoek onze website", "mnuWebsite", &MDIForm1::BezoekWebsite},
          {"Controleer op nieuwe versie", "mnuVersie", &MDIForm1::ControleerVersie},
          {},
          {"Over Hortelbrink", "mnuOver"}}},
    };
    for (const Menu &m : menus) {
        QMenu *menu = balk->addMenu(QString::fromUtf8(m.tekst));
        menu->setObjectName(QLatin1String(m.naam));
        for (const Item &item : m.items) {
            // The marker has to be tested before the null test and the normal branch; otherwise it
            // would become an item with an empty caption.
            if (item.tekst == kRecent) {
                voegRecenteToe(menu);
            } else if (!item.tekst) {
                menu->addSeparator();
            } else {
                QAction *a = voegToe(menu, QString::fromUtf8(item.tekst), QLatin1String(item.naam),
                                     item.opdracht != nullptr);
                // Only items with a command are connected; the others were created disabled and
                // wait for their binding.
                if (item.opdracht) connect(a, &QAction::triggered, this, item.opdracht);
            }
        }
    }
    // These shortcuts go on items that exist by now, since actie would return null before the
    // menus are added.
    actie(QStringLiteral("mnuOngedaan"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Ctrl+= is Ctrl++ without Shift on most keyboards.
    actie(QStringLiteral("mnuInzoomen"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actie(QStringLiteral("mnuUitzoomen"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actie(QStringLiteral("mnuWareGrootte"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    actie(QStringLiteral("mnuOpnieuw"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    // The context menu of a selected component; never in the menu bar.
    m_uitvoering = new QMenu(QStringLiteral("Uitvoering"), this);
    m_uitvoering->setObjectName(QStringLiteral("mnuUitvoering"));
    const char *const uitvoering[][2] = {
        {"Verwijder", "mnuUitvoeringVerwijder"}, {"Open", "mnuUitvoeringOpen"},
        {"Sluit", "mnuUitvoeringSluit"},         {"Knippen", "mnuUitvoeringKnippen"},
        {"Kopieren", "mnuUitvoeringKopieren"},   {"Plakken", "mnuUitvoeringPlakken"}};
    // The context items use voegToe's default for availability; ZetBewerken later switches
    // "Verwijder".
    for (const auto &[tekst, naam] : uitvoering)
        voegToe(m_uitvoering, QLatin1String(tekst), QLatin1String(naam));
    m_uitvoering->addSeparator()->setObjectName(QStringLiteral("mnuUitvoeringScheiding"));
    // The hardware choices appear only for components that carry hardware.
    const QList<QString> &beslag = Onderdeelopdrachten::Beslagitems();
    // The items are named mnuBeslag_0, mnuBeslag_1 and so on, in the order Beslagitems gives.
    for (int i = 0; i < beslag.size(); ++i)
        voegToe(m_uitvoering, beslag[i], QStringLiteral("mnuBeslag_%1").arg(i), true)->setVisible(false);
}

void MDIForm1::voegRecenteToe(QMenu *bestand)
{
    // There are four slots, mnuLaatst_1 to mnuLaatst_4, matching settings Meubel1 to Meubel4; each
    // lambda keeps its own k.
    for (int k = 1; k <= 4; ++k) {
        QAction *a = voegToe(bestand, QString(), QStringLiteral("mnuLaatst_%1").arg(k), true);
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { KiesRecentOntwerp(k); });
        m_laatst.append(a);
    }
    m_laatstScheiding = bestand->addSeparator();
    m_laatstScheiding->setObjectName(QStringLiteral("mnuLaatstScheiding"));
    // The separator stays hidden until VulRecenteOntwerpen finds a first entry.
    m_laatstScheiding->setVisible(false);
}

void MDIForm1::zetSneltoetsen()
{
    // The keys every desktop program answers to, beside the access keys of the captions.
    const std::pair<const char *, QKeySequence> menuToetsen[] = {
        {"mnuNieuw", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuFile_0", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFile_2", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFile_3", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"mnuPrint_0", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuKnippen", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuKopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuPlakken", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mnuAfsluiten", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuHelpItem", QKeySequence(Qt::Key_F1)},
    };
    for (const auto &[naam, toets] : menuToetsen)
        actie(QLatin1String(naam))->setShortcut(toets);

    // The context menu shows the same keys, but only the menu bar and the window answer them, so no
    // key is claimed twice.
    const std::pair<const char *, QKeySequence> contextToetsen[] = {
        {"mnuUitvoeringVerwijder", QKeySequence(Qt::Key_Delete)},
        {"mnuUitvoeringKnippen", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuUitvoeringKopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuUitvoeringPlakken", QKeySequence(Qt::CTRL | Qt::Key_V)},
    };
    for (const auto &[naam, toets] : contextToetsen) {
        QAction *a = actie(QLatin1String(naam));
        a->setShortcut(toets);
        a->setShortcutContext(Qt::WidgetShortcut);
    }

    // Delete does what the panel's "Verwijder" does, and only when that button may.
    auto *verwijder = new QAction(this);
    verwijder->setObjectName(QStringLiteral("toetsVerwijder"));
    verwijder->setShortcut(QKeySequence(Qt::Key_Delete));
    addAction(verwijder);
    // Delete goes through a click on the button, so disabling the button is enough to stop the key
    // as well.
    connect(verwijder, &QAction::triggered, m_panel->cmdVerwijder(), &QAbstractButton::click);
}

void MDIForm1::setOpenOntwerpCommando(std::function<void(const QString &)> open)
{
    m_openOntwerp = std::move(open);
    // The entries are refreshed so they become enabled now that opening is possible.
    VulRecenteOntwerpen();
}

void MDIForm1::ZetTitel()
{
    setWindowTitle(m_programma.Titel());
}

// For each slot: "D:\\meubels\\kast.mbl" and "/home/u/kast.mbl" both show as "kast.mbl", and a
// path without a separator shows whole. An empty setting hides its slot. Only slot 1 decides the
// separator, so an empty Meubel1 hides it even when Meubel2 is set.
void MDIForm1::VulRecenteOntwerpen()
{
    Bouw();
    bool eerste = false;
    for (int k = 1; k <= 4; ++k) {
        const QString pad = m_programma.instellingen().Lees(QStringLiteral("Meubel%1").arg(k));
        QAction *item = m_laatst[k - 1];
        // The caption is the file name: the last part after a separator of either kind.
        const QString naam = pad.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
        item->setText(naam);
        item->setVisible(!pad.isEmpty());
        // Opening a design needs the file reader; until it is wired the entries are shown only.
        item->setEnabled(static_cast<bool>(m_openOntwerp));
        if (k == 1) eerste = !pad.isEmpty();
    }
    m_laatstScheiding->setVisible(eerste);
}

void MDIForm1::KiesRecentOntwerp(int k)
{
    // The path is read before the question, so the entry that was clicked is what opens, whatever
    // the save does to the settings.
    const QString pad = m_programma.instellingen().Lees(QStringLiteral("Meubel%1").arg(k));
    if (!VraagEerstOpslaan()) return;
    if (pad.isEmpty() || !m_openOntwerp) return;
    // The open command takes the path and the name only once the file is read: a damaged design in
    // the list must not empty the one that is open.
    const Muisaanwijzer wacht;
    m_openOntwerp(pad);
    // The title follows the name that the open command took over.
    ZetTitel();
}

// The inner-size frame, the panel's delete button and the context menu's delete item are switched
// together, so the mouse, the Delete key and the menu agree.
void MDIForm1::ZetBewerken(bool aan)
{
    Bouw();
    m_panel->fraBinnenmaat()->setEnabled(aan);
    m_panel->cmdVerwijder()->setEnabled(aan);
    if (QAction *a = actie(QStringLiteral("mnuUitvoeringVerwijder"))) a->setEnabled(aan);
}

// Returns true when the caller may go on. With nothing changed it goes on without a question.
// "Yes" goes on only when a save command is set and reports success. "No" emits
// wijzigingenVerworpen first, on which the recovery binding removes its file. "Cancel" or any
// other result stops.
bool MDIForm1::VraagEerstOpslaan()
{
    if (!m_programma.Gewijzigd()) return true;
    // The box shows an arrow even when the caller has set a wait cursor, as NieuwMeubel does.
    const auto antwoord = MetAanwijzer(Qt::ArrowCursor, [this] {
        return MessageBox::show(this, m_programma.Titel(),
                                QStringLiteral("Het meubel is gewijzigd, wilt u het meubel eerst opslaan?"),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Critical);
    });
    if (antwoord == QMessageBox::Yes) {
        // Never drop the design when it could not be saved.
        return m_opslaan && m_opslaan();
    }
    // A box closed without an answer (a signal ending the program) is no permission to drop the design.
    if (antwoord != QMessageBox::No) return false;
    emit wijzigingenVerworpen();
    return true;
}

void MDIForm1::NieuwMeubel()
{
    const bool verder = MetAanwijzer(Qt::WaitCursor, [this] { return VraagEerstOpslaan(); });
    if (!verder) return;
    // The panel is used below, so it has to exist even when this command runs before the window
    // was shown.
    Bouw();
    // The program takes its new design before the callback and before the panel is cleared, so
    // both see the fresh state.
    m_programma.NieuwOntwerp();
    if (m_nieuwOntwerp) m_nieuwOntwerp();
    m_panel->WisMaten();
    ZetTitel();
    m_panel->fraBinnenmaat()->setEnabled(true);
    m_panel->cmdVerderOntwerpen()->hide();
    m_panel->cmdMaakmeubel()->show();
    ZetBewerken(true);
    // With a start screen the user continues there and this window hides; without one the cabinet
    // style begins here at once.
    if (m_toonStartscherm) {
        m_toonStartscherm();
        hide();
    } else {
        m_programma.BeginMeubelstijl();
    }
}

void MDIForm1::Afsluiten()
{
    // Other visible windows are closed first. If the save question then gets "Cancel", they stay
    // closed while this window stays open.
    const QWidgetList vensters = QApplication::topLevelWidgets();
    for (QWidget *w : vensters) {
        if (w != this && w->isVisible()) w->close();
    }
    close();
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open and the design in place.
    if (!VraagEerstOpslaan()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MDIForm1::BezoekWebsite()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + m_programma.Merkadres));
}

void MDIForm1::OpenHelp()
{
    // A missing help file gets a warning that shows the path in the platform's separators, instead
    // of a silent failed open.
    const QString pad = Helpbestand(QCoreApplication::applicationDirPath());
    if (!QFileInfo::exists(pad)) {
        MessageBox::show(this, m_programma.Titel(),
                         QStringLiteral("Het helpbestand is niet gevonden:\n") +
                             QDir::toNativeSeparators(pad),
                         QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(pad));
}

void MDIForm1::ToonUitleg()
{
    // Runs modal, so the dialog lives on the stack until it is closed.
    frmUitleg uitleg(m_programma.Afwerking(), m_programma.Elementen(), this);
    uitleg.exec();
}

void MDIForm1::ToonKleuren()
{
    frmKleuren kleuren(m_programma.Afwerking(), this);
    kleuren.exec();
}

void MDIForm1::ControleerVersie()
{
    // The checker is created and connected only once; a new connection on every check would show
    // each message more than once.
    if (!m_versiecontrole) {
        m_versiecontrole = new Versiecontrole(this);
        connect(m_versiecontrole, &Versiecontrole::Bericht, this, [this](const QString &tekst) {
            MessageBox::show(this, m_programma.Titel(), tekst, QMessageBox::Ok, QMessageBox::NoIcon);
        });
    }
    // The host comes from the settings, so the connection the settings name decides where the
    // check goes.
    const QString host = m_programma.instellingen().Verbinding(QLatin1String(Verbindingen::Ontwikkelaar));
    m_versiecontrole->Start(Versieadres(host, m_programma.Merkpostbus), Programmaversie::Huidig(),
                            QStringLiteral("Hortelbrink"));
}

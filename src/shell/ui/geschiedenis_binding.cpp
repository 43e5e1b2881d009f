#include "shell/ui/geschiedenis_binding.h"
#include "io/bestand_opdrachten.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/main_window.h"
#include "state/programma.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

Geschiedenisbinding::Geschiedenisbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp,
                                         Bestandsopdrachten &opdrachten)
    : QObject(&hoofd), m_p(programma), m_hoofd(hoofd), m_ontwerp(ontwerp), m_opdrachten(opdrachten)
{
    setObjectName(QStringLiteral("Geschiedenisbinding"));
    m_ongedaan = hoofd.actie(QStringLiteral("mnuOngedaan"));
    m_opnieuw = hoofd.actie(QStringLiteral("mnuOpnieuw"));
    connect(m_ongedaan, &QAction::triggered, this, &Geschiedenisbinding::OngedaanMaken);
    connect(m_opnieuw, &QAction::triggered, this, &Geschiedenisbinding::Opnieuw);
    connect(&ontwerp, &Form1::ontwerpGeleegd, this, [this] {
        if (m_herstellen) return;
        m_beginVrij = true;
        m_geschiedenis = Geschiedenis();
        zetAfbeelding();
    });
    Ontwerpwijzigingen &wijzigingen = programma.Wijzigingen();
    wijzigingen.stapBegint = [this] { neemVoorafOp(); };
    wijzigingen.stapKlaar = [this](const QString &naam) { legVast(naam); };
    wijzigingen.Volg([this] { m_hoofd.ZetTitel(); });
    opdrachten.opgeslagen = [this] {
        // A change no command claimed belongs before the save; the saved state is the one after it.
        Vastleggen();
        m_geschiedenis.MarkeerOpgeslagen();
    };
    qApp->installEventFilter(this);
    zetAfbeelding();
}

QByteArray Geschiedenisbinding::toestand()
{
    return Stapstaat(m_ontwerp.Blad());
}

bool Geschiedenisbinding::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A text box of the main window claims Ctrl+Z and its kin for its own text; in this window
        // they belong to the design, whichever box holds the focus.
        auto *w = qobject_cast<QWidget *>(object);
        const auto *toets = static_cast<QKeyEvent *>(event);
        const QKeySequence reeks(toets->keyCombination());
        const bool geschiedenis =
            m_ongedaan->shortcuts().contains(reeks) || m_opnieuw->shortcuts().contains(reeks);
        if (geschiedenis && w && w->window() == &m_hoofd) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        // The start screen only prepares a design; the first touch elsewhere begins editing it.
        if (auto *w = qobject_cast<QWidget *>(object);
            w && w->window()->objectName() != QLatin1String("Form3"))
            m_beginVrij = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

bool Geschiedenisbinding::SleepBezig() const
{
    const Ontwerpblad &blad = m_ontwerp.Blad();
    return blad.Verplaatsen || blad.Vergroten || QGuiApplication::mouseButtons() != Qt::NoButton;
}

void Geschiedenisbinding::Vastleggen()
{
    if (!m_p.Wijzigingen().StapOpen()) neemVoorafOp();
}

void Geschiedenisbinding::neemVoorafOp()
{
    // The design as the program or the start screen prepared it is the base of the first step. After
    // that, a change that no command claimed is kept as a step of its own, so the next command's
    // step holds only what that command did.
    if (m_herstellen) return;
    if (!m_geschiedenis.Begonnen() ||
        (m_beginVrij && !m_geschiedenis.KanOngedaanMaken() && !m_p.Gewijzigd())) {
        const QByteArray nu = toestand();
        if (!nu.isEmpty() && (!m_geschiedenis.Begonnen() || nu != m_geschiedenis.Huidig()))
            m_geschiedenis.Begin(nu, !m_p.Gewijzigd());
        zetAfbeelding();
        return;
    }
    legVast(QStringLiteral("wijzigen"));
}

void Geschiedenisbinding::legVast(const QString &naam)
{
    if (m_herstellen) return;
    if (!m_geschiedenis.Begonnen()) {
        neemVoorafOp();
        return;
    }
    // Once a command is done, each attribute belongs to the front it lies on, as the file would have
    // it; during a drag it must keep following the front it started on.
    m_ontwerp.Blad().besturingen().HerzieOuders();
    const QByteArray nu = toestand();
    if (nu.isEmpty()) return;
    if (nu != m_geschiedenis.Huidig()) {
        m_geschiedenis.Vastleggen(nu, naam);
        m_p.Wijzigingen().MarkeerGewijzigd();
    } else if (!m_p.Gewijzigd() && m_geschiedenis.Gewijzigd()) {
        // Saved: the design on disk is this state.
        m_geschiedenis.MarkeerOpgeslagen();
    }
    zetAfbeelding();
}

void Geschiedenisbinding::BeginNa(bool opgeslagen)
{
    m_beginVrij = false;
    m_geschiedenis = Geschiedenis();
    const QByteArray nu = toestand();
    if (!nu.isEmpty()) m_geschiedenis.Begin(nu, opgeslagen);
    zetAfbeelding();
}

void Geschiedenisbinding::zetAfbeelding()
{
    const QString terug = m_geschiedenis.NaamOngedaanMaken();
    const QString verder = m_geschiedenis.NaamOpnieuw();
    m_ongedaan->setEnabled(m_geschiedenis.KanOngedaanMaken());
    m_ongedaan->setText(terug.isEmpty() ? QStringLiteral("Ongedaan maken")
                                        : QStringLiteral("Ongedaan maken: %1").arg(terug));
    m_opnieuw->setEnabled(m_geschiedenis.KanOpnieuw());
    m_opnieuw->setText(verder.isEmpty() ? QStringLiteral("Opnieuw")
                                        : QStringLiteral("Opnieuw: %1").arg(verder));
}

void Geschiedenisbinding::OngedaanMaken()
{
    // An action still waiting to be recorded goes first, so undo takes back the latest one.
    Vastleggen();
    // A state the reader refuses leaves the design as it is, and the history where it was.
    if (m_geschiedenis.KanOngedaanMaken() && !herstel(m_geschiedenis.OngedaanMaken()))
        m_geschiedenis.Opnieuw();
    zetAfbeelding();
}

void Geschiedenisbinding::Opnieuw()
{
    Vastleggen();
    if (m_geschiedenis.KanOpnieuw() && !herstel(m_geschiedenis.Opnieuw())) m_geschiedenis.OngedaanMaken();
    zetAfbeelding();
}

bool Geschiedenisbinding::herstel(const QByteArray &stap)
{
    m_herstellen = true;
    const bool gelezen = m_opdrachten.HerstelOntwerp(Ontwerpdeel(stap), Onderhanden(stap));
    m_herstellen = false;
    if (!gelezen) {
        zetAfbeelding();
        return false;
    }
    HerstelBijzaken(m_ontwerp.Blad(), stap);
    const QByteArray terug = toestand();
    if (!terug.isEmpty()) m_geschiedenis.Herschrijf(terug);
    m_p.Wijzigingen().ZetGewijzigd(m_geschiedenis.Gewijzigd());
    m_hoofd.ZetTitel();
    zetAfbeelding();
    return true;
}

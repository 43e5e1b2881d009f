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
    connect(&ontwerp, &Form1::bladGewijzigd, this, &Geschiedenisbinding::plan);
    connect(&ontwerp, &Form1::ontwerpGeleegd, this, [this] {
        if (m_herstellen) return;
        m_beginVrij = true;
        m_geschiedenis = Geschiedenis();
        plan();
    });
    opdrachten.opgeslagen = [this] {
        // An action not yet recorded belongs before the save, the saved state is the one after it.
        m_p.Gewijzigd = true;
        Vastleggen();
        m_geschiedenis.MarkeerOpgeslagen();
        m_p.Gewijzigd = false;
    };
    qApp->installEventFilter(this);
    zetAfbeelding();
    // The design as the program starts is the base of the first step.
    plan();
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
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        plan();
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

void Geschiedenisbinding::plan()
{
    // Commands change the design in many small moves and report each; looking once the event loop
    // turns again sees only what the whole command left.
    if (m_gepland || m_herstellen) return;
    m_gepland = true;
    QTimer::singleShot(0, this, [this] {
        m_gepland = false;
        Vastleggen();
    });
}

bool Geschiedenisbinding::SleepBezig() const
{
    const Ontwerpblad &blad = m_ontwerp.Blad();
    return blad.Verplaatsen || blad.Vergroten || QGuiApplication::mouseButtons() != Qt::NoButton;
}

void Geschiedenisbinding::Vastleggen()
{
    if (m_herstellen || SleepBezig()) return;
    // Once an action has settled, each attribute belongs to the front it lies on, as the file would
    // have it; during a drag it must keep following the front it started on.
    m_ontwerp.Blad().besturingen().HerzieOuders();
    const QByteArray nu = toestand();
    if (nu.isEmpty()) return;
    if (!m_geschiedenis.Begonnen() || (m_beginVrij && !m_geschiedenis.KanOngedaanMaken() && !m_p.Gewijzigd)) {
        if (!m_geschiedenis.Begonnen() || nu != m_geschiedenis.Huidig())
            m_geschiedenis.Begin(nu, !m_p.Gewijzigd);
    } else {
        const QByteArray voor = m_geschiedenis.Huidig();
        if (nu != voor) {
            m_geschiedenis.Vastleggen(nu, Stapnaam(m_p.Catalogus, Ontwerpdeel(voor), Ontwerpdeel(nu)));
            m_p.Gewijzigd = true;
            m_hoofd.ZetTitel();
        } else if (!m_p.Gewijzigd && m_geschiedenis.Gewijzigd()) {
            // Saved: the design on disk is this state.
            m_geschiedenis.MarkeerOpgeslagen();
        }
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
    m_p.Gewijzigd = m_geschiedenis.Gewijzigd();
    m_hoofd.ZetTitel();
    zetAfbeelding();
    return true;
}

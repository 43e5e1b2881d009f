/*
 * Binds the outbox to the main window. The Postbode delivers the queued requests in rounds: the
 * first after kEersteRondeMs, the rest at the interval read from the settings. A timer every
 * kKijkMs and the end of each round refresh the outbox-count line in the bottom panel. Each
 * round's results are turned into warning boxes. The menu item "mnuPostvakUit" opens the outbox
 * window modally.
 */
#include "shell/ui/postvak_binding.h"
#include "core/instellingen.h"
#include "core/ui/message_box.h"
#include "net/offerteaanvraag.h"
#include "net/postbode.h"
#include "net/postvak.h"
#include "net/ui/postvak_venster.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "state/programma.h"
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace
{
// The first round waits until the start is over, so it never competes with what the customer sees first.
constexpr int kEersteRondeMs = 2000;
// The line follows requests kept or sent by this program and by others on the same outbox.
constexpr int kKijkMs = 2000;
} // namespace

Postvakbinding::Postvakbinding(Programma &programma, MDIForm1 &hoofd)
    : QObject(&hoofd), m_p(programma), m_hoofd(hoofd), m_map(Postvakmap(programma.instellingen()))
{
    setObjectName(QStringLiteral("Postvakbinding"));
    // Builds the delivery order from the relay setting and the clock as they stand at each call,
    // not as they stood at construction.
    m_postbode = new Postbode(
        [this] {
            Bezorgopdracht o;
            o.Map = m_map;
            const Relayadres relay =
                LeesRelay(m_p.instellingen().Verbinding(QLatin1String(Verbindingen::Relay)));
            o.Host = relay.Host;
            o.Poort = relay.Poort;
            // The clock is turned to UTC before it is handed to the delivery.
            o.Nu = m_p.Klok().toUTC();
            return o;
        },
        this);
    connect(m_postbode, &Postbode::rondeKlaar, this, &Postvakbinding::rondeKlaar);
    m_postbode->Start(kEersteRondeMs,
                      Postvakinterval(programma.instellingen().Lees(QStringLiteral("Postvakinterval"))));

    m_kijker = new QTimer(this);
    m_kijker->setInterval(kKijkMs);
    connect(m_kijker, &QTimer::timeout, this, &Postvakbinding::WerkRegelBij);
    m_kijker->start();
    // Fills the line at once, rather than leaving it empty until the first tick 2 s later.
    WerkRegelBij();

    QAction *actie = hoofd.actie(QStringLiteral("mnuPostvakUit"));
    actie->setEnabled(true);
    connect(actie, &QAction::triggered, this, &Postvakbinding::OpenVenster);
}

void Postvakbinding::WerkRegelBij()
{
    QLabel *regel = m_hoofd.Picture2()->lblPostvak();
    const QString tekst = Postvakregel(Postvak(m_map).Aantal());
    // Setting only a changed text spares the label a redraw on every tick.
    if (regel->text() != tekst) regel->setText(tekst);
}

void Postvakbinding::OpenVenster()
{
    PostvakVenster venster(m_map, m_postbode, &m_hoofd);
    // The connection ends when the window goes out of scope, so the line stays current while the
    // modal window is open.
    connect(m_postbode, &Postbode::rondeKlaar, &venster, [this] { WerkRegelBij(); });
    venster.exec();
    // Reads the count again once the window closes, so the line need not wait up to kKijkMs for
    // the next tick.
    WerkRegelBij();
}

void Postvakbinding::rondeKlaar(const QList<Bezorging> &uitkomsten)
{
    WerkRegelBij();
    // Shows one warning box per message built from this round's results.
    for (const QString &melding : Postvakmeldingen(uitkomsten, Merkmailadres(m_p)))
        MessageBox::show(&m_hoofd, m_p.Titel(), melding, QMessageBox::Ok, QMessageBox::Warning);
}

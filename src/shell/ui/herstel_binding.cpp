#include "shell/ui/herstel_binding.h"
#include "io/bestand_opdrachten.h"
#include "sheet/ui/design_window.h"
#include "shell/geschiedenis.h"
#include "shell/noodsignalen.h"
#include "shell/ui/geschiedenis_binding.h"
#include "shell/ui/main_window.h"
#include "state/programma.h"
#include <QApplication>
#include <QTimer>

QString Herstelbinding::Map(Programma &programma)
{
    const QString map = programma.instellingen().Lees(QStringLiteral("Herstelmap"));
    return map.isEmpty() ? Herstelbestand::StandaardMap() : map;
}

Herstelbinding::Herstelbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp,
                               Geschiedenisbinding &geschiedenis, Bestandsopdrachten &opdrachten)
    : QObject(&hoofd), m_p(programma), m_ontwerp(ontwerp), m_geschiedenis(geschiedenis),
      m_bestand(Herstelbestand::Nieuw(Map(programma)))
{
    setObjectName(QStringLiteral("Herstelbinding"));
    // Ended from outside: whatever was not saved goes to the recovery file, even with a dialog open,
    // and the file stays for the next start. A drag in progress has no finished state yet; then the
    // last one written stands. Installed first, so a signal during the recovery question is caught.
    auto *signalen = new Noodsignalen(this);
    connect(signalen, &Noodsignalen::ontvangen, this, [this](int signaal) {
        if (m_noodsignaal) return;
        m_noodsignaal = signaal;
        if (m_p.Gewijzigd() && !m_geschiedenis.SleepBezig()) schrijf();
        QCoreApplication::exit(128 + signaal);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_noodsignaal) m_bestand.Verwijder();
    });

    // Saved: the user's file holds it all. The undo history marks the saved state first.
    auto opgeslagen = std::move(opdrachten.opgeslagen);
    opdrachten.opgeslagen = [this, opgeslagen] {
        if (opgeslagen) opgeslagen();
        Vergeet();
    };
    connect(&hoofd, &MDIForm1::wijzigingenVerworpen, this, &Herstelbinding::Vergeet);

    if (!m_bestand.Claim()) return;
    m_timer = new QTimer(this);
    m_timer->setInterval(Herstelinterval(programma.instellingen().Lees(QStringLiteral("Herstelinterval"))) *
                         1000);
    connect(m_timer, &QTimer::timeout, this, &Herstelbinding::Bewaar);
    m_timer->start();
}

void Herstelbinding::NeemOver(Herstelbestand &&hersteld)
{
    if (!hersteld.Geclaimd()) return;
    m_bestand.Verwijder();
    m_bestand = std::move(hersteld);
    m_geschreven.clear();
}

void Herstelbinding::Vergeet()
{
    if (m_noodsignaal) return;
    m_bestand.Verwijder();
    m_geschreven.clear();
}

void Herstelbinding::Bewaar()
{
    if (!Eigenaar() || m_noodsignaal) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || m_geschiedenis.SleepBezig())
        return;
    if (!m_p.Gewijzigd()) {
        // Saved, or undone back to what is on disk: the user's own file holds it all.
        if (!m_geschreven.isEmpty() || m_bestand.Bestaat()) Vergeet();
        return;
    }
    schrijf();
}

void Herstelbinding::schrijf()
{
    if (!Eigenaar()) return;
    const QByteArray ontwerp = Momentopname(m_ontwerp.Blad());
    if (ontwerp.isEmpty() || ontwerp == m_geschreven) return;
    const bool onderhanden = m_p.Modus() == Ontwerpmodus::Maken;
    if (m_bestand.Schrijf(Herstelgegevens{m_p.Ontwerpnaam, m_p.Ontwerppad, m_p.Klok(), ontwerp, onderhanden}))
        m_geschreven = ontwerp;
}

#include "shell/ui/herstel_binding.h"
#include "sheet/ui/design_window.h"
#include "shell/geschiedenis.h"
#include "shell/noodsignalen.h"
#include "shell/ui/geschiedenis_binding.h"
#include "state/programma.h"
#include <QApplication>
#include <QDir>
#include <QTimer>

QString Herstelbinding::Map(Programma &programma)
{
    const QString map = programma.instellingen().Lees(QStringLiteral("Herstelmap"));
    return map.isEmpty() ? Herstelbestand::StandaardMap() : map;
}

Herstelbinding::Herstelbinding(Programma &programma, Form1 &ontwerp, Geschiedenisbinding &geschiedenis,
                               QObject *parent)
    : QObject(parent), m_p(programma), m_ontwerp(ontwerp), m_geschiedenis(geschiedenis),
      m_bestand(Map(programma))
{
    setObjectName(QStringLiteral("Herstelbinding"));
    // One program at a time owns the recovery file; the lock of one that was killed is stale and
    // taken over.
    QDir().mkpath(Map(programma));
    auto slot = std::make_unique<QLockFile>(QDir(Map(programma)).filePath(QStringLiteral("herstel.lock")));
    if (!slot->tryLock(0)) return;
    m_slot = std::move(slot);
    m_timer = new QTimer(this);
    m_timer->setInterval(Herstelinterval(programma.instellingen().Lees(QStringLiteral("Herstelinterval"))) *
                         1000);
    connect(m_timer, &QTimer::timeout, this, &Herstelbinding::Bewaar);
    m_timer->start();

    auto *signalen = new Noodsignalen(this);
    connect(signalen, &Noodsignalen::ontvangen, this, [this](int signaal) {
        // Ended from outside: whatever was not saved goes to the recovery file, even with a dialog
        // open, and the file stays for the next start. A drag in progress has no finished state yet;
        // then the last one written stands.
        m_noodstop = true;
        if (m_p.Gewijzigd && !m_geschiedenis.SleepBezig()) schrijf();
        QCoreApplication::exit(128 + signaal);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_noodstop) m_bestand.Verwijder();
    });
}

void Herstelbinding::Bewaar()
{
    if (!Eigenaar()) return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || m_geschiedenis.SleepBezig())
        return;
    if (!m_p.Gewijzigd) {
        // Saved, or undone back to what is on disk: the user's own file holds it all.
        if (!m_geschreven.isEmpty() || m_bestand.Bestaat()) m_bestand.Verwijder();
        m_geschreven.clear();
        return;
    }
    schrijf();
}

void Herstelbinding::schrijf()
{
    const QByteArray ontwerp = Momentopname(m_ontwerp.Blad());
    if (ontwerp.isEmpty() || ontwerp == m_geschreven) return;
    if (m_bestand.Schrijf(Herstelgegevens{m_p.Ontwerpnaam, m_p.Ontwerppad, m_p.Klok(), ontwerp}))
        m_geschreven = ontwerp;
}

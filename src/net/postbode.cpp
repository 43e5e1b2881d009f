#include "net/postbode.h"
#include <QThread>
#include <QTimer>
#include <atomic>

struct Postbode::Ronde {
    Bezorgopdracht Opdracht;
    std::atomic<bool> Stop{false};
    QList<Bezorging> Uitkomsten;
};

Postbode::Postbode(std::function<Bezorgopdracht()> opdracht, QObject *parent)
    : QObject(parent), m_opdracht(std::move(opdracht))
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // After the first round, the regular interval.
        m_timer->setInterval(m_interval);
        Probeer();
    });
}

Postbode::~Postbode()
{
    if (!m_draad) return;
    m_ronde->Stop = true;
    disconnect(m_draad, nullptr, this, nullptr);
    // The round notices within a few milliseconds, unless the thread sits in a name lookup, which
    // cannot be interrupted; then the thread is left to end by itself with the round it owns.
    if (m_draad->wait(5000))
        delete m_draad;
    else
        connect(m_draad, &QThread::finished, m_draad, &QObject::deleteLater);
}

void Postbode::Start(int eersteMs, int intervalMs)
{
    m_interval = intervalMs;
    m_timer->start(eersteMs);
}

bool Postbode::Probeer(const QStringList &alleen, bool ookOpgegeven)
{
    if (m_draad) return false;
    auto ronde = std::make_shared<Ronde>();
    ronde->Opdracht = m_opdracht();
    ronde->Opdracht.Alleen = alleen;
    ronde->Opdracht.OokOpgegeven = ookOpgegeven;
    m_ronde = ronde;
    // The thread holds the round itself, so it never reaches into this object.
    m_draad = QThread::create([ronde] { ronde->Uitkomsten = BezorgPostvak(ronde->Opdracht, &ronde->Stop); });
    m_draad->setObjectName(QStringLiteral("Postbode"));
    connect(m_draad, &QThread::finished, this, &Postbode::klaar);
    m_draad->start(QThread::LowPriority);
    emit rondeBegonnen();
    return true;
}

void Postbode::klaar()
{
    const QList<Bezorging> uitkomsten = m_ronde->Uitkomsten;
    m_draad->wait();
    delete m_draad;
    m_draad = nullptr;
    m_ronde.reset();
    emit rondeKlaar(uitkomsten);
}

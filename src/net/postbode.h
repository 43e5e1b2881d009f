#pragma once
// Sends the outbox in the background: a round at start and every few minutes, and one on request
// ("Nu versturen"). Each round runs on a thread of its own, so a relay that never answers holds up
// nothing but that thread; the window's thread only starts rounds and hears how they ended.
#include "net/postvak.h"
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QThread;
class QTimer;

class Postbode : public QObject
{
    Q_OBJECT
  public:
    // opdracht gives the folder, relay, time limit and moment of a round at the time it starts.
    explicit Postbode(std::function<Bezorgopdracht()> opdracht, QObject *parent = nullptr);
    // Stops the round under way; the message it was sending stays in the outbox.
    ~Postbode() override;

    // The first round after eersteMs, then one every intervalMs.
    void Start(int eersteMs, int intervalMs);
    // Starts a round now; false when one is under way. alleen: only these messages (by Id);
    // ookOpgegeven: also those the outbox gave up on.
    bool Probeer(const QStringList &alleen = {}, bool ookOpgegeven = false);
    bool Bezig() const { return m_draad != nullptr; }

  signals:
    void rondeBegonnen();
    void rondeKlaar(const QList<Bezorging> &uitkomsten);

  private:
    struct Ronde;
    void klaar();

    std::function<Bezorgopdracht()> m_opdracht;
    QTimer *m_timer = nullptr;
    int m_interval = 0;
    QThread *m_draad = nullptr;
    std::shared_ptr<Ronde> m_ronde;
};

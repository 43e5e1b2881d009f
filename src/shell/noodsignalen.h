#pragma once
// Turns the signals that end the program from outside (SIGTERM, SIGHUP, SIGINT) into a Qt signal on
// the event loop, where the design can still be written safely: a signal handler itself may do no
// more than write one byte to a pipe.
#include <QObject>

class QSocketNotifier;

class Noodsignalen : public QObject
{
    Q_OBJECT
  public:
    explicit Noodsignalen(QObject *parent = nullptr);
    ~Noodsignalen() override;

  signals:
    // One of the signals arrived; the number of the signal.
    void ontvangen(int signaal);

  private:
    int m_lezen = -1;
    QSocketNotifier *m_melder = nullptr;
};

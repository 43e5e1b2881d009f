#pragma once
// The outbox in the main window: sends it in the background from start-up on, keeps the bottom
// panel's line about waiting requests up to date, says what the customer must know (a damaged file set
// aside, a request refused or given up) and opens "Postvak uit..." from the "Prijs" menu.
#include <QList>
#include <QObject>
#include <QString>

class MDIForm1;
class Postbode;
class Programma;
class QTimer;
struct Bezorging;

class Postvakbinding : public QObject
{
    Q_OBJECT
  public:
    Postvakbinding(Programma &programma, MDIForm1 &hoofd);

    Postbode &postbode() { return *m_postbode; }
    const QString &Map() const { return m_map; }
    // Counts the waiting requests again and shows the line.
    void WerkRegelBij();
    void OpenVenster();

  private:
    void rondeKlaar(const QList<Bezorging> &uitkomsten);

    Programma &m_p;
    MDIForm1 &m_hoofd;
    QString m_map;
    Postbode *m_postbode = nullptr;
    QTimer *m_kijker = nullptr;
};

#pragma once
// The window "Postvak uit": the quote requests that wait to be sent, with the moment they were made,
// the design's name and the last try with its reason; "Nu versturen" tries the chosen one at once,
// "Verwijderen" throws it away, "Sluit" closes the window.
#include <QDialog>
#include <QStringList>

class Postbode;
class QLabel;
class QPushButton;
class QTableWidget;
struct Bezorging;

class PostvakVenster : public QDialog
{
    Q_OBJECT
  public:
    // postbode may be null: then nothing can be sent from here.
    PostvakVenster(const QString &map, Postbode *postbode, QWidget *parent = nullptr);

    QTableWidget *lstPostvak() const { return m_lijst; }
    QPushButton *cmdNuVersturen() const { return m_nu; }
    QPushButton *cmdVerwijderen() const { return m_verwijder; }
    QLabel *lblStatus() const { return m_status; }
    // The Ids of the rows, top to bottom.
    const QStringList &Ids() const { return m_ids; }

    void Vernieuw();
    void NuVersturen();
    void Verwijderen();

  private:
    QString gekozen() const;
    void zetKnoppen();
    void rondeKlaar(const QList<Bezorging> &uitkomsten);

    QString m_map;
    Postbode *m_postbode;
    QStringList m_ids;
    QTableWidget *m_lijst = nullptr;
    QPushButton *m_nu = nullptr;
    QPushButton *m_verwijder = nullptr;
    QLabel *m_status = nullptr;
};

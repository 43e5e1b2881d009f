#pragma once
// The window `Form5` in its four modes (`Vensterstand`): the splash window while the program starts
// (1), the information window (2), the editor of the design's remarks (3) and the quote request (4),
// which sends the open design with the customer's details to the furniture firm.
#include <QDialog>
#include <QList>
#include <QUrl>
#include <functional>
#include <memory>

class Offerteaanvraag;
class Ontwerpblad;
class Programma;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace Vensterstanden
{
inline constexpr int Laden = 1;
inline constexpr int Informatie = 2;
inline constexpr int Opmerkingen = 3;
inline constexpr int Offerte = 4;
} // namespace Vensterstanden

class Form5 : public QDialog
{
    Q_OBJECT
  public:
    // blad is the open design; needed only by the quote request.
    Form5(Programma &programma, int Vensterstand, Ontwerpblad *blad = nullptr, QWidget *parent = nullptr);
    ~Form5() override;

    int Vensterstand() const { return m_stand; }
    QLineEdit *veld(const char *naam) const;
    QPlainTextEdit *txtOpmerkingen() const { return m_opmerkingen; }
    QPushButton *Command2() const { return m_annuleren; }
    QPushButton *Command5() const { return m_verstuur; }
    QLabel *lblBezig() const { return m_bezigLabel; }
    Offerteaanvraag *Aanvraag() const { return m_aanvraag.get(); }
    bool Versturen() const { return m_versturen; }

    // "Verstuur" or "Opslaan".
    void Verstuur();
    // "Annuleren" and "X": closes without keeping anything; while sending it stops the sending, unless
    // the message has already left, whose fate the server's reply then tells.
    void Annuleren();

    // Test seam: how a link is opened (the system's default handler otherwise).
    std::function<void(const QUrl &)> OpenAdres;

  protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    void bouw();
    void kiesStand();
    void tikPunten();
    void onderstreep(QLabel *link);
    void zetBezig(bool bezig);
    void stopVersturen();
    void bewaarVoorLater(const QString &titel, const QString &support);

    Programma &m_p;
    int m_stand;
    Ontwerpblad *m_blad;
    std::unique_ptr<Offerteaanvraag> m_aanvraag;
    bool m_versturen = false;

    QFrame *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QLabel *m_bezigLabel = nullptr;
    QLabel *m_versturenLabel = nullptr;
    QLabel *m_uitleg = nullptr;
    QList<QLabel *> m_labels; // Label1 ... Label6, Label16, Label17 by name
    QList<QLabel *> m_links;  // Label4, Label5, Label3
    QList<QLineEdit *> m_velden;
    QPlainTextEdit *m_opmerkingen = nullptr;
    QPushButton *m_kruis = nullptr;
    QPushButton *m_annuleren = nullptr;
    QPushButton *m_verstuur = nullptr;
    QTimer *m_timer1 = nullptr;
};

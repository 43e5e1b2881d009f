#pragma once
// The main window's bottom panel `Picture2`: component and design sizes, the style buttons,
// the component commands, the door-panel choices and the interior fittings; below them a status line
// for what the program tells about the design as a whole (price, fit, zoom, waiting quote requests).
#include <QFrame>
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class PanelButton;

class BottomPanel : public QFrame
{
    Q_OBJECT
  public:
    explicit BottomPanel(QWidget *parent = nullptr);

    QGroupBox *fraBinnenmaat() const { return m_binnenmaat; }
    QGroupBox *fraBuitenmatenMeubel() const { return m_buitenmatenMeubel; }
    QLineEdit *txtMaten(int i) const { return m_maten.value(i); }
    QLabel *lblOnderdeelHoogte() const { return m_onderdeelMaat[0]; }
    QLabel *lblOnderdeelBreedte() const { return m_onderdeelMaat[1]; }
    QLabel *lblOnderdeelDiepte() const { return m_onderdeelMaat[2]; }
    QLabel *lblHoogte() const { return m_meubelMaat[0]; }
    QLabel *lblBreedte() const { return m_meubelMaat[1]; }
    QLabel *lblDiepte() const { return m_meubelMaat[2]; }
    PanelButton *cmdVerwijder() const { return m_verwijder; }
    PanelButton *cmdOpenen() const { return m_openen; }
    PanelButton *cmdSluiten() const { return m_sluiten; }
    PanelButton *cmdMaakmeubel() const { return m_maakMeubel; }
    PanelButton *cmdVerderOntwerpen() const { return m_verderOntwerpen; }
    const QList<PanelButton *> &cmdPaneel() const { return m_paneel; }
    const QList<PanelButton *> &cmdToevoegen() const { return m_toevoegen; }
    const QList<PanelButton *> &allButtons() const { return m_knoppen; }

    // The status line, left to right. A label with no text takes no room.
    QLabel *lblIndicatieprijs() const { return m_status[0]; }
    QLabel *lblPostvak() const { return m_status[1]; }
    QLabel *lblBeginraster() const { return m_status[2]; }
    QLabel *lblZoom() const { return m_status[3]; }

    // Clears the component label's boxes (new design).
    void WisMaten();

    static constexpr int FramesHoogteTwips = 1470;
    static constexpr int StatusHoogteTwips = 300;
    static constexpr int HoogteTwips = FramesHoogteTwips + StatusHoogteTwips;
    static constexpr int MinimumBreedteTwips = 17640;

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    PanelButton *maakKnop(const QString &tekst, const QString &naam, QWidget *ouder);
    void bouwBinnenmaat();
    void bouwBuitenmaten();
    void bouwStijlknoppen();
    void bouwOnderdeel();
    void bouwPaneel();
    void bouwToevoegen();
    void bouwBuitenmatenMeubel();
    void bouwStatusregel();

    QGroupBox *m_binnenmaat = nullptr;
    QGroupBox *m_buitenmaten = nullptr;
    QGroupBox *m_onderdeel = nullptr;
    QGroupBox *m_paneelInDeur = nullptr;
    QGroupBox *m_voegToe = nullptr;
    QGroupBox *m_buitenmatenMeubel = nullptr;
    QList<QLineEdit *> m_maten;
    QLabel *m_onderdeelMaat[3] = {};
    QLabel *m_meubelMaat[3] = {};
    QLabel *m_status[4] = {};
    PanelButton *m_verwijder = nullptr;
    PanelButton *m_openen = nullptr;
    PanelButton *m_sluiten = nullptr;
    PanelButton *m_maakMeubel = nullptr;
    PanelButton *m_verderOntwerpen = nullptr;
    QList<PanelButton *> m_paneel;
    QList<PanelButton *> m_toevoegen;
    QList<PanelButton *> m_knoppen;
};

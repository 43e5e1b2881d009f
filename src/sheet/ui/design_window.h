#pragma once
// The design window `Form1`: the sheet with its component and attribute palettes, the toolbar, the group
// options, the start grid's labels and the links at the bottom; it binds them to the sheet's logic.
#include "pictures/brand_pictures.h"
#include "sheet/ontwerpblad.h"
#include <QList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

class Programma;
class SheetView;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class PaletPlaatje;

class Form1 : public QWidget
{
    Q_OBJECT
  public:
    Form1(Programma &programma, QWidget *parent = nullptr);
    ~Form1() override;

    Ontwerpblad &Blad() { return m_blad; }
    SheetView *Picture1() const { return m_picture1; }
    // The hint "Om dit meubel te voltooien ...", hidden once the frame is built.
    QLabel *lblMaakaf() const { return m_lblMaakaf; }
    // Global changes (mode "wijzigen"), over the palette's buttons.
    QFrame *Frame6() const { return m_frame6; }
    // "Huidige Stijl: ..." in the panel of global changes.
    QLabel *lblStijl() const { return m_lblStijl; }

    // ---- Palettes ----
    // Chooses component palette k (0 "Deuren" ... 6 "Schuifdeuren") or attribute palette k (0..3).
    void KiesPalet(int k);
    // Makes the preview of palette k at place plaatje (0 ... 3) without showing it, so showing the
    // palette later finds it made.
    void MaakPaletPlaatje(int k, int plaatje);
    void KiesAttribuutpalet(int k);
    int Palet() const { return m_palet; }
    int Attribuutpalet() const { return m_attribuutpalet; }
    bool PaletIngedrukt() const { return m_paletIngedrukt; }
    bool PaletSleept() const { return m_paletSleept; }
    // "Verberg de attributen".
    void VerbergAttributen(bool verbergen);

    // ---- Commands the main window's menu shares with the toolbar ----
    // "Beginraster": the start-grid dialog, modal.
    void Beginraster();
    // "Meetlint": the pointer becomes a crosshair until the tape is drawn.
    void Meetlint();
    // "Nieuwe groep".
    void NieuweGroep();
    // A new design: grid, handles, tape and selection cleared, one group option left, labels emptied.
    void NieuwOntwerp();
    // Toolbar button i runs this command; a button without one stays disabled.
    void setToolbarCommando(int i, std::function<void()> commando);
    // The context menu "Uitvoering" of the main window, opened on a right-button release.
    void setUitvoering(QMenu *menu) { m_uitvoering = menu; }
    // Opens an address with the system's handler; tests replace it.
    std::function<void(const QUrl &)> OpenAdres;

    // Reads the sheet's state into the window: labels, group options, grid labels, palette frames.
    void Bijwerken();

    // ---- Zoom ----
    // One step in or out around the middle of the free sheet, back to 100%, or the whole design in
    // the part of the window the palettes leave free.
    void Inzoomen();
    void Uitzoomen();
    void WareGrootte();
    void Passend();

  signals:
    // The sheet changed something the main window shows (panel, commands, selection).
    void bladGewijzigd();
    // NieuwOntwerp emptied the sheet: whatever comes next is a new design, not an edit of the old one.
    void ontwerpGeleegd();
    // A button of the global changes was clicked (cmdWijzigen index 0..8).
    void globaleWijzigingGevraagd(int index);
    // A context menu is about to open: onBlad for the empty sheet (only "Plakken").
    void contextmenuGevraagd(bool opBlad);

  protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    void bouwPalet();
    void bouwGlobaleWijzigingen();
    void bouwAttribuutpalet();
    void bouwToolbar();
    void bouwGroepen();
    void bouwLabels();
    void Herschik();
    // The widgets on the sheet that lie beneath the components.
    QList<QWidget *> Onderlaag() const;
    void PlaatsPreviews();
    void ZetPaletten();
    void SyncGroepen();
    void ToonGroep();
    void VerwijderGroep();
    void OpenMenu(QPointF opBlad, bool opBlad2);
    // A widget that stands on the sheet at a sheet place (twips): its place follows the zoom, its size
    // stays readable (breedteMee: its width spans the sheet rectangle it labels).
    void ZetOpBlad(QWidget *w, const QRectF &twips, bool breedteMee = false);
    // The view's pixels that the palettes and the toolbar leave free.
    QRectF VrijVlak() const;
    void ZoomStap(int richting);
    Antwoord Vraag(const Bladmelding &melding);

    // A palette preview whose mouse events come to the three handlers below.
    PaletPlaatje *maakPaletPlaatje(bool attribuut, int index, QWidget *frame);
    // Palette preview events.
    void PaletDruk(PaletPlaatje *plaatje);
    void PaletBeweeg(PaletPlaatje *plaatje, QMouseEvent *event);
    void PaletLos(PaletPlaatje *plaatje, QMouseEvent *event);

    Programma &m_p;
    Ontwerpblad m_blad;
    Merkplaatjes m_merk;
    SheetView *m_picture1 = nullptr;
    QWidget *m_picture3 = nullptr;
    QFrame *m_frame1 = nullptr;
    QFrame *m_frame6 = nullptr;
    QFrame *m_frame4 = nullptr;
    QFrame *m_frame3 = nullptr;
    QList<QPushButton *> m_cmdInvoegen;
    QList<PaletPlaatje *> m_imgOnderdeel;
    QList<QLabel *> m_lblOnderdeel;
    QLabel *m_paletStap2 = nullptr;
    QList<QPushButton *> m_cmdAparatuur;
    QList<PaletPlaatje *> m_imgAparatuur;
    QLabel *m_attribuutStap2 = nullptr;
    QCheckBox *m_chkVerberg = nullptr;
    QList<QToolButton *> m_cmdToolbar;
    QList<std::function<void()>> m_toolbarCommando;
    QLabel *m_lblPicture2 = nullptr;
    QLabel *m_lblPicture1 = nullptr;
    QLabel *m_lblMaakaf = nullptr;
    QLabel *m_lblStijl = nullptr;
    QList<QRadioButton *> m_optMeubel;
    QPushButton *m_cmdShowgroep = nullptr;
    QPushButton *m_cmdVerwijdergroep = nullptr;
    QLabel *m_lblRasterHoogte = nullptr;
    QLabel *m_lblRasterBreedte = nullptr;
    QTimer m_timer;
    QMenu *m_uitvoering = nullptr;

    int m_palet = 0;
    int m_attribuutpalet = 0;
    bool m_paletIngedrukt = false;
    bool m_paletSleept = false;
    bool m_attributenVerborgen = false;
};

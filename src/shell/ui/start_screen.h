#pragma once
// The start screen `Form3`: begin a new cabinet, build a table, open an earlier design (recent list
// or drive, folder and file browser) or leave the program. The main window is hidden while it shows.
#include "pictures/brand_pictures.h"
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QWidget>
#include <functional>

class MDIForm1;
class Ontwerpopbouw;
class Programma;
class QComboBox;
class QFileSystemModel;
class QStandardItemModel;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRandomGenerator;
class QTimer;
class QTreeView;

class Form3 : public QWidget
{
    Q_OBJECT
  public:
    // The design window and the file commands come from opbouw, which builds them when a choice first
    // needs them.
    Form3(Programma &programma, MDIForm1 &hoofd, Ontwerpopbouw &opbouw, QWidget *parent = nullptr);

    // The table choice: the windows are made ready for a table before the start screen closes, and the
    // wizard opens once it has closed. Unset: the main window is only shown.
    std::function<void()> tafelVoorbereiden;
    std::function<void()> tafelWizard;

    // Set just before the window closes itself for a choice; closing without it ends the program.
    bool KeuzeGemaakt() const { return m_keuzeGemaakt; }

    // ---- The choices ----
    void BeginMeubel();     // "Begin met het ontwerpen van een meubel"
    void MaakTafel();       // "Maak een tafel aan de hand van een wizard"
    void ToonOpenen();      // "Open een al eerder gemaakt meubel": the browser replaces the intro
    void Openen();          // "Openen", or a double click in the file list
    void KiesLaatst(int k); // recent-design label k (0..3)
    void Verlaten();        // "Verlaat het programma"

    // ---- The browser ----
    // The folder list's current folder and the folder the file list shows.
    QString Mappad() const { return m_map; }
    QString Bestandenpad() const { return m_bestandenMap; }
    void ZetStation(const QString &wortel);
    void ZetMap(const QString &map);
    // Selects a file of the file list by name; false when the list does not show it.
    bool KiesBestand(const QString &naam);
    // The names the file list shows, in its order.
    QStringList Bestanden() const;

    // The picture column: which of the eighteen pictures stand where (index, top in twips) for a
    // column of the given height. Only 17 pictures take part, so at most 17 are drawn.
    static QList<QPair<int, int>> KiesPlaatjes(double kolomHoogte, QRandomGenerator &willekeur);
    static constexpr int MinimumHoogte = 2405;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    void bouwBanner();
    void bouwKeuzes();
    void bouwIntro();
    void bouwOpenen();
    // The browser's drive list, folder tree, file list and "Openen": made when first needed.
    void bouwBladeraar();
    void plaatsBladeraar();
    void bouwPlaatjes();
    // Puts each shown picture of the column in place once it is there; looks again later for the rest.
    void vulPlaatjes();
    void bouwOnderstrook();
    void Herschik();
    void VulStations();
    void ToonBestanden(const QString &map);
    void toonHuidigeMap();
    void KlaarVoorOntwerp();
    void SluitNaKeuze();

    Programma &m_p;
    MDIForm1 &m_hoofd;
    Ontwerpopbouw &m_opbouw;
    Merkplaatjes m_merk{PictureOverrides(), PictureWorkshop::spareThreads()};
    QTimer *m_plaatjesKlok = nullptr;
    bool m_keuzeGemaakt = false;
    bool m_getekend = false;

    QFrame *m_frame1 = nullptr;
    QFrame *m_frame2 = nullptr;
    QFrame *m_frame3 = nullptr;
    QFrame *m_frame6 = nullptr;
    QFrame *m_fraIntro = nullptr;
    QFrame *m_fraOpen = nullptr;
    QGroupBox *m_frame4 = nullptr;
    QGroupBox *m_frame5 = nullptr;
    QSizeF m_frame5Twips{7695, 2775};
    QLabel *m_image1 = nullptr;
    QLabel *m_image2 = nullptr;
    QList<QLabel *> m_onderschrift;
    QList<QPushButton *> m_keuzes;
    QPushButton *m_verlaten = nullptr;
    QList<QLabel *> m_lblLaatst;
    QList<QLabel *> m_imgOpening;
    QComboBox *m_drive1 = nullptr;
    QTreeView *m_dir1 = nullptr;
    QListView *m_file1 = nullptr;
    QPushButton *m_openen = nullptr;
    QFileSystemModel *m_mappen = nullptr;
    QStandardItemModel *m_bestandenModel = nullptr;
    QString m_map;
    QString m_bestandenMap;
    bool m_volgMap = false;
};

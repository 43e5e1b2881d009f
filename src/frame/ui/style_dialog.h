#pragma once
// The style dialog `frmMaakmeubel` ("Meubel aanpassen"): one page per aspect of the style of a
// styled design. "Toepassen" applies the page's choice to the whole design and builds the frame
// again (exec() then returns Accepted); "Annuleren" leaves everything as it was (Rejected).
#include "style/stijlkeuze.h"
#include <QDialog>
#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>

class Ontwerpblad;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class Stijlvoorbeeld;

class frmMaakmeubel : public QDialog
{
    Q_OBJECT
  public:
    // stap is the page 1..9 (5 is not used), as cmdWijzigenPagina gives it.
    frmMaakmeubel(Ontwerpblad &blad, int stap, QWidget *parent = nullptr);
    ~frmMaakmeubel() override;

    // The page that button `cmdWijzigen(index)` of the global-change panel opens; 0 for an index
    // without a button (4 and anything outside 0..8).
    static int cmdWijzigenPagina(int index);
    // The captions of the eight buttons of the panel, in index order (0, 1, 2, 3, 5, 6, 7, 8).
    static const QStringList &cmdWijzigenCaptions();
    // The heading of a page ("Welke houtsoort?" ...); "" for a page that does not exist.
    static QString Kopje(int stap);

    int Stap() const { return m_stap; }
    const Stijlkeuze &Keuze() const { return m_keuze; }

  protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    struct Rij {
        QLabel *caption = nullptr;
        QLineEdit *tekst = nullptr;
        QLabel *cm = nullptr;
        QPushButton *min = nullptr;
        QPushButton *plus = nullptr;
        QLabel *nvt = nullptr;
    };

    void bouw();
    QWidget *maakPagina(int stap, const QString &naam, const QString &uitleg);
    QListWidget *maakLijst(QWidget *pagina, const QString &naam, const QStringList &items, int y);
    Stijlvoorbeeld *maakVoorbeeld(QWidget *pagina, const QString &naam);
    void maakRij(QWidget *pagina, Maatveld veld, int y, int captionBreedte);
    QCheckBox *maakVinkje(QWidget *pagina, const QString &naam, const QString &tekst, int x, int y);
    QLabel *maakNvt(QWidget *pagina, const QString &naam, const QRect &vak, Qt::Alignment uitlijning);
    QLabel *maakNoot(QWidget *pagina, const QString &tekst, int y);

    // Lists and rows show what the working copy holds; the list handlers stay quiet meanwhile.
    void toon();
    void toonRij(Maatveld veld);
    void toonVoorbeelden();
    void kies(QListWidget *lijst);
    void toepassen();

    Ontwerpblad &m_blad;
    const int m_stap;
    Stijlkeuze m_keuze;
    bool m_vullen = false;

    QLabel *m_kopje = nullptr;
    QHash<int, QWidget *> m_paginas;
    QListWidget *m_houtsoort = nullptr;
    QListWidget *m_deurprofiel = nullptr;
    QListWidget *m_bladlijst = nullptr;
    QListWidget *m_onderstel = nullptr;
    QListWidget *m_beslag = nullptr;
    QListWidget *m_kleur = nullptr;
    QListWidget *m_scharnieren = nullptr;
    Stijlvoorbeeld *m_picHoutsoort = nullptr;
    Stijlvoorbeeld *m_picDeurprofiel = nullptr;
    Stijlvoorbeeld *m_picBlad = nullptr;
    Stijlvoorbeeld *m_picOnderstel = nullptr;
    Stijlvoorbeeld *m_picCasco = nullptr;
    Stijlvoorbeeld *m_picBeslag = nullptr;
    Stijlvoorbeeld *m_picKleur = nullptr;
    Stijlvoorbeeld *m_picScharnieren = nullptr;
    QCheckBox *m_tijdloos = nullptr;
    QCheckBox *m_zijkantLinks = nullptr;
    QCheckBox *m_zijkantRechts = nullptr;
    QCheckBox *m_extrapoten = nullptr;
    QLabel *m_zijkantNvt = nullptr;
    QLabel *m_extrapotenNvt = nullptr;
    QHash<int, Rij> m_rijen; // by Maatveld
    QPushButton *m_toepassen = nullptr;
    QPushButton *m_annuleren = nullptr;
};

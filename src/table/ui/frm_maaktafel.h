#pragma once
// The table wizard `frmMaaktafel` ("Tafel maken"): nine pages that edit the table values, from the
// type choice to the colour. It opens on page `Tafelstap`; "Toepassen" and the type choices apply the
// pages to the table values and close it, "Annuleren" closes it and leaves the table as it was.
#include "table/tafelkeuzes.h"
#include "table/wizardvoorbeeld.h"
#include <QDialog>
#include <QList>
#include <array>
#include <memory>

class Programma;
class cntTafelpoot;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Voorbeeldvlak;

class frmMaaktafel : public QDialog
{
    Q_OBJECT
  public:
    // Loads the window on page tafelstap (0: the type page, also whenever no table exists yet).
    frmMaaktafel(Programma &programma, int tafelstap, QWidget *parent = nullptr);
    ~frmMaaktafel() override;

    // ---- What the pages hold ----
    const Tafelkeuzes &Keuzes() const { return m_k; }
    int Pagina() const { return m_pagina; }
    QString Kopje() const;
    QPushButton *cmdToepassen() const { return m_toepassen; }
    QPushButton *cmdAnnuleren() const { return m_annuleren; }
    QFrame *PaginaFrame(int n) const { return m_paginas.value(n); }
    QLineEdit *Veld(int veld) const { return m_velden[veld]; }
    QPushButton *Stapknop(int veld, bool plus) const;
    QComboBox *Beslaglijst() const { return m_beslag; }
    QComboBox *Kleurlijst() const { return m_kleur; }
    QRadioButton *PootOptie(bool eiken, int nummer) const;
    QRadioButton *HoutOptie(bool eiken) const { return eiken ? m_eiken : m_grenen; }
    // The four preview legs: on the overhang page 0 and 1, on the rail page 2 and 3.
    const cntTafelpoot &Voorbeeldpoot(int i) const { return *m_poten[i]; }

    // ---- What the user does ----
    void ToonPagina(int n);
    void KiesType(Tafeltype type); // a click on a type picture
    void Toepassen();              // "Toepassen"
    void Annuleren();              // "Annuleren"
    // The table values were written (the views are composed by whoever listens).
    bool IsToegepast() const { return m_toegepast; }

  signals:
    void toegepast();
    // The window has gone, applied or not.
    void gesloten(bool toegepast);

  protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape ends the dialog without a close event; it has gone all the same.
    void done(int resultaat) override;

  private:
    QFrame *maakPagina(int n, const QString &kader, const QStringList &teksten);
    void bouwType();
    void bouwHout();
    void bouwAfmetingen();
    void bouwBlad();
    void bouwOverstek();
    void bouwPoten();
    void bouwRegel();
    void bouwLaatjes();
    void bouwKleur();
    // The list "cmb" + naam of items whose position is keuze of the choices, with its framed picture "img" +
    // naam.
    void bouwKeuzelijst(QFrame *pagina, const QString &naam, const QStringList &items, const QRectF &lijstvak,
                        const QRectF &plaatjevak, int Tafelkeuzes::*keuze, QComboBox *&lijst,
                        QLabel *&plaatje);
    // A number field with its caption, "-" and "+"; the field starts labelBreedte right of left at least.
    void bouwVeld(QFrame *pagina, int veld, const QString &tekst, double left, double top, bool alleenLezen,
                  double labelBreedte = 1200);
    void ToonKeuzes();
    void ToonVoorbeelden();
    void ZetHout(bool eiken);
    void Pas();

    Programma &m_p;
    Tafelkeuzes m_k;
    int m_pagina = 0;
    bool m_toegepast = false;
    bool m_klaar = false;
    bool m_gemeld = false;
    bool m_bijwerken = false;
    QLabel *m_kopje = nullptr;
    QPushButton *m_toepassen = nullptr;
    QPushButton *m_annuleren = nullptr;
    QList<QFrame *> m_paginas;
    std::array<QLineEdit *, Tafelveld::Aantal> m_velden{};
    std::array<std::array<QPushButton *, 2>, Tafelveld::Aantal> m_stappen{};
    QRadioButton *m_eiken = nullptr;
    QRadioButton *m_grenen = nullptr;
    QRadioButton *m_recht = nullptr;
    QRadioButton *m_rond = nullptr;
    QList<QRadioButton *> m_dikte;
    QList<QRadioButton *> m_profiel;
    QList<QLabel *> m_profielplaatjes;
    QList<QRadioButton *> m_pootGrenen, m_pootEiken;
    QList<QLabel *> m_imgPoot, m_imgPootEiken;
    QWidget *m_setGrenen = nullptr;
    QWidget *m_setEiken = nullptr;
    QComboBox *m_beslag = nullptr;
    QLabel *m_beslagplaatje = nullptr;
    QComboBox *m_kleur = nullptr;
    QLabel *m_kleurplaatje = nullptr;
    QLabel *m_gekozenDikte = nullptr;
    QLabel *m_houtplaatjes[2] = {nullptr, nullptr};
    Voorbeeldvlak *m_verhouding = nullptr;
    Voorbeeldvlak *m_diktevlak = nullptr;
    Voorbeeldvlak *m_overstekvlak = nullptr;
    Voorbeeldvlak *m_regelvlak = nullptr;
    std::array<std::unique_ptr<cntTafelpoot>, 4> m_poten;
};

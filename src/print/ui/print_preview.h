#pragma once
// The preview window `frmPrintPreview1`: one page of a printout with the controls for scale, paper,
// orientation, side view and sizes, and the buttons that print it or save it as PDF.
#include <QDialog>
#include <QLabel>

class Printopdracht;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

class frmPrintPreview1 : public QDialog
{
    Q_OBJECT
  public:
    frmPrintPreview1(Printopdracht &opdracht, QWidget *parent = nullptr);

    QPushButton *Command1() const { return m_sluit; }
    QPushButton *Command4() const { return m_printPagina; }
    QPushButton *Command7() const { return m_printAlles; }
    QPushButton *cmdPdf() const { return m_pdf; }
    QLineEdit *Text1() const { return m_schaal; }
    QCheckBox *chkZijaanzicht() const { return m_zijaanzicht; }
    QCheckBox *chkMaten() const { return m_maten; }
    QScrollBar *HScroll1() const { return m_h; }
    QScrollBar *VScroll1() const { return m_v; }
    QWidget *picPFScroll() const { return m_pagina; }
    QWidget *picLeeg() const { return m_hoek; }

    // Shows the page the command drew last and places the scroll bars.
    void ToonPagina();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void bouw();
    void plaatsSchuifbalken();
    void plaatsPagina();
    void opslaanAlsPdf();

    Printopdracht &m_opdracht;
    QPushButton *m_sluit = nullptr;
    QPushButton *m_printPagina = nullptr;
    QPushButton *m_printAlles = nullptr;
    QPushButton *m_pdf = nullptr;
    QWidget *m_strip = nullptr;
    QLineEdit *m_schaal = nullptr;
    QCheckBox *m_zijaanzicht = nullptr;
    QCheckBox *m_maten = nullptr;
    QLabel *m_pagina = nullptr;
    QScrollBar *m_h = nullptr;
    QScrollBar *m_v = nullptr;
    QWidget *m_hoek = nullptr;
    double m_paginaLeft = 0; // twips
    double m_paginaTop = 360;
};

#pragma once
// The component explanation window `frmUitleg`: eleven pages that show, with pictures, what each
// kind of component, top, foot, handle and interior fitting of the program is.
#include <QDialog>
#include <QList>

class clsAfwerking;
class clsElementen;
class QLabel;
class QPushButton;
class QStackedWidget;
class StretchedPicture;

class frmUitleg : public QDialog
{
    Q_OBJECT
  public:
    // Laying out the text of all eleven pages to find the window's size takes long enough to be felt, so
    // the size is measured once a run and kept. Later leaves the measuring to MeetPagina and LegMaatVast,
    // which can spread it over turns of the event loop before the window is first opened.
    enum class Maat { Meten, Later };
    frmUitleg(clsAfwerking &afwerking, clsElementen &elementen, QWidget *parent = nullptr,
              Maat maat = Maat::Meten);

    int AantalPaginas() const { return int(m_paginas.size()); }
    // Lays out page `index` at the width it is shown, so measuring the whole window finds it done.
    void MeetPagina(int index);
    // Measures the window, fixes its size and keeps the size for every later window of the run.
    void LegMaatVast();
    // True when a window made now takes its size from an earlier measurement.
    static bool MaatBekend();

    QPushButton *cmdOnderdeel(int index) const { return m_knoppen.value(index); }
    QPushButton *cmdSluit() const { return m_sluit; }
    QWidget *fraPagina(int index) const { return m_paginas.value(index); }
    // The pictures of page `pagina`, in the order of its items; none before the page was first shown.
    const QList<StretchedPicture *> &Plaatjes(int pagina) const { return m_plaatjes[pagina]; }
    int HuidigePagina() const;

    // A press on page button `index`: hides every page and shows that one.
    void KiesPagina(int index);

  protected:
    // Every opening fills the pictures again and starts on the first page.
    void showEvent(QShowEvent *event) override;

  private:
    // The page's place in the stack; its texts and pictures follow in bouwInhoud, once.
    QWidget *maakPagina(int index);
    void bouwInhoud(int index);
    // Puts the page's pictures in place, once each time the window is shown.
    void vulPlaatjes(int pagina);

    clsAfwerking &m_afwerking;
    clsElementen &m_elementen;
    QList<QPushButton *> m_knoppen;
    QList<QWidget *> m_paginas;
    QList<QList<StretchedPicture *>> m_plaatjes;
    QList<bool> m_gevuld;
    QList<bool> m_gebouwd;
    QStackedWidget *m_stapel = nullptr;
    QPushButton *m_sluit = nullptr;
};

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
    frmUitleg(clsAfwerking &afwerking, clsElementen &elementen, QWidget *parent = nullptr);

    QPushButton *cmdOnderdeel(int index) const { return m_knoppen.value(index); }
    QPushButton *cmdSluit() const { return m_sluit; }
    QWidget *fraPagina(int index) const { return m_paginas.value(index); }
    // The pictures of page `pagina`, in the order of its items.
    const QList<StretchedPicture *> &Plaatjes(int pagina) const { return m_plaatjes[pagina]; }
    int HuidigePagina() const;

    // A press on page button `index`: hides every page and shows that one.
    void KiesPagina(int index);

  protected:
    // Every opening fills the pictures again and starts on the first page.
    void showEvent(QShowEvent *event) override;

  private:
    QWidget *maakPagina(int index);
    // Puts the page's pictures in place, once each time the window is shown.
    void vulPlaatjes(int pagina);

    clsAfwerking &m_afwerking;
    clsElementen &m_elementen;
    QList<QPushButton *> m_knoppen;
    QList<QWidget *> m_paginas;
    QList<QList<StretchedPicture *>> m_plaatjes;
    QList<bool> m_gevuld;
    QStackedWidget *m_stapel = nullptr;
    QPushButton *m_sluit = nullptr;
};

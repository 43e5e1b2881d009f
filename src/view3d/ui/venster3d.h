#pragma once
// "Hortelbrink - 3D": the open design in a room, to turn round, open and save as a picture or a
// 3D model. It follows the design while it is open.
#include "elements/element_control.h"
#include "model/element.h"
#include "model/tafelgegevens.h"
#include "style/group_style.h"
#include "view3d/textuurbron.h"
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class Ontwerpblad;
class Programma;
class QPushButton;
class QQuickWidget;
class Scenebron;

class Venster3D : public QWidget
{
    Q_OBJECT
  public:
    Venster3D(Programma &programma, Ontwerpblad &blad, QWidget *parent = nullptr);
    ~Venster3D() override;

    // Builds the scene anew from the design (only textures whose key is new are made).
    void Bijwerken();
    // The camera: "Voorkant", "Zijkant", "Schuin".
    void Kijk(double hoek, double helling);
    // "Open" / "Dicht" for every front.
    void WisselAlles();
    // The view as it is now.
    QImage Afbeelding();
    // "Bewaar afbeelding..." and "Bewaar als 3D-model..." to the given paths; "" or the Dutch reason.
    QString BewaarAfbeelding(const QString &pad);
    QString BewaarModel(const QString &pad);

    Scenebron &Bron() { return *m_bron; }
    QQuickWidget &Weergave() { return *m_weergave; }
    // File dialogs; tests replace them. They return "" when the user cancels.
    std::function<QString(const QString &titel, const QString &filter)> KiesBestand;
    // Message boxes; tests replace them.
    std::function<void(const QString &tekst)> Meld;

  private:
    bool ontwerpVeranderd();

    Programma &m_p;
    Ontwerpblad &m_blad;
    Textuurbron m_texturen;
    std::unique_ptr<Scenebron> m_bron;
    QQuickWidget *m_weergave = nullptr;
    QPushButton *m_openKnop = nullptr;
    QTimer m_volgen;
    // What the scene was built from, to see a change of the design.
    QList<Element> m_elementen;
    QList<Groepsstijl> m_groepen;
    QString m_hout;
    int m_kleur = -1;
    Tafelgegevens m_tafel;
    bool m_tafelweergave = false;
};

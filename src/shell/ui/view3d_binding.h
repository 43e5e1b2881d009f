#pragma once
// "Bekijk in 3D" in the Hulpmiddelen menu and "3D" in the design window's toolbar: both show the one
// 3D window of the design, made on first use.
#include <QObject>
#include <QPointer>

class Form1;
class MDIForm1;
class Programma;
class Venster3D;

class View3DBinding : public QObject
{
    Q_OBJECT
  public:
    View3DBinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp);

    // Shows the window (made when needed) in front, with the design as it is now.
    Venster3D *Toon();
    Venster3D *Venster() const;

  private:
    Programma &m_p;
    MDIForm1 &m_hoofd;
    Form1 &m_ontwerp;
    QPointer<Venster3D> m_venster;
};

#pragma once
// The start screen's own kinds of widget: its bordered frames, its transparent texts and its raised
// light-green buttons, shared by the screen itself and its design browser.
#include "core/ui/ui_style.h"
#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace Startscherm
{
// A frame with the thin etched border the old frames had.
QFrame *MaakFrame(const QString &naam, const QColor &kleur, QWidget *ouder);

// A text in the given font and colour that lets its frame's colour show through.
QLabel *MaakTekst(const QString &tekst, QWidget *ouder, const QFont &font = UiStijl::Verdana(),
                  const QColor &kleur = Qt::black);

// A light-green button in the old graphical style: raised bevel, sunken while pressed, its caption
// broken over as many lines as the button needs.
class KeuzeKnop : public QPushButton
{
  public:
    KeuzeKnop(const QString &tekst, const QString &naam, QWidget *ouder) : QPushButton(tekst, ouder)
    {
        setObjectName(naam);
        setFont(UiStijl::Verdana());
        setCursor(Qt::ArrowCursor);
    }

  protected:
    void paintEvent(QPaintEvent *) override;
};
} // namespace Startscherm

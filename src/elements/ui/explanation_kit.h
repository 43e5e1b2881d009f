#pragma once
// The parts the two explanation windows share: a picture that fills its box, the light-green
// buttons that turn green when chosen or under the mouse, and their labels.
#include "pictures/picture.h"
#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QWidget>

class QLabel;

class StretchedPicture : public QWidget
{
    Q_OBJECT
  public:
    explicit StretchedPicture(QWidget *parent = nullptr);

    void setPicture(const Picture &picture);
    const Picture &picture() const { return m_picture; }

    QSize sizeHint() const override;
    // The box takes the picture's proportions, so caption, picture and description stay together.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    Picture m_picture;
};

namespace Uitlegstijl
{
// Red captions and green notes, as on the other information windows.
QColor Rood();
QColor Groen();
QPushButton *Knop(const QString &tekst, const QString &naam, QWidget *parent);
// Shows a button of a button array as the chosen one (or not).
void ZetGekozen(QPushButton *knop, bool gekozen);
QLabel *Tekst(const QString &tekst, const QFont &font, const QColor &kleur, Qt::Alignment uitlijning,
              QWidget *parent);
void ZetAchtergrond(QWidget *w, const QColor &kleur);
} // namespace Uitlegstijl

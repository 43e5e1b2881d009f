#pragma once
// Placing widgets by twips, as the windows were drawn, and giving them a plain coloured background.
#include "core/ui/ui_style.h"
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace UiStijl
{
// The widget at left, top with the size given, all in twips; a negative size shows nothing.
inline void Zet(QWidget *w, double left, double top, double breedte, double hoogte)
{
    w->setGeometry(Px(left), Px(top), qMax(0, Px(breedte)), qMax(0, Px(hoogte)));
}

// The widget at left, top in twips, as large as its contents ask.
inline void Zet(QWidget *w, double left, double top)
{
    w->adjustSize();
    w->move(Px(left), Px(top));
}

// The widget filled with kleur behind its children; text boxes on it stay white.
inline void Achtergrond(QWidget *w, const QColor &kleur)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kleur);
    pal.setColor(QPalette::Base, Qt::white);
    w->setPalette(pal);
}
} // namespace UiStijl

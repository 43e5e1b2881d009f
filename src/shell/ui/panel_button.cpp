/*
 * Keeps a hover flag and recolours the button through its style sheet whenever the flag changes.
 * Enter and mouse-move set the flag only while the button is enabled, and leave always clears it.
 */
#include "shell/ui/panel_button.h"
#include "core/ui/ui_style.h"
#include <QMouseEvent>

PanelButton::PanelButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // Tracking makes move events arrive even with no button held, so the position check below also
    // runs without a press.
    setMouseTracking(true);
    setFont(UiStijl::Verdana());
    // Applies the style sheet once at construction, so the button has its normal colour before any
    // mouse event.
    setHovered(false);
}

void PanelButton::setHovered(bool on)
{
    m_hovered = on;
    const QColor c = on ? UiStijl::Gekozen() : UiStijl::Knop();
    setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a9a7a; padding: 1px 4px; }"
                       "QPushButton:pressed { border-style: inset; }"
                       "QPushButton:disabled { color: #8a8a8a; }")
            .arg(c.name()));
}

void PanelButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    if (isEnabled()) setHovered(true);
}

void PanelButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    // Leaving the button while pressed does not send a leave event: check the position too.
    const QPoint p = event->position().toPoint();
    // The event position is local to the button, so its own width and height bound the test.
    const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height();
    if (inside != m_hovered && isEnabled()) setHovered(inside);
}

void PanelButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    setHovered(false);
}

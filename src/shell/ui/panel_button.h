#pragma once
// A button of the bottom panel: light green, bright green while the mouse is over it.
#include <QPushButton>

class PanelButton : public QPushButton
{
    Q_OBJECT
  public:
    explicit PanelButton(const QString &text, QWidget *parent = nullptr);
    bool isHovered() const { return m_hovered; }

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    void setHovered(bool on);
    bool m_hovered = false;
};

#pragma once
// Work that must not hold up a window's first appearance: it runs on the turn of the event loop after
// the window was first painted, or after a moment should the window never be painted (no display to
// speak of).
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class NaEersteTekening : public QObject
{
  public:
    // Runs werk once, after window's first paint. The plan lives as a child of eigenaar (the window
    // when none is given) and goes once it ran, so nothing runs for an owner that is gone; a window that
    // goes before it was painted leaves the moment to run it.
    static void Plan(QWidget &window, std::function<void()> werk, QObject *eigenaar = nullptr,
                     int uiterlijkNaMs = 1000);

  protected:
    bool eventFilter(QObject *object, QEvent *event) override;

  private:
    NaEersteTekening(QWidget &window, std::function<void()> werk, QObject *eigenaar);
    void voerUit();

    QPointer<QWidget> m_window;
    std::function<void()> m_werk;
    bool m_gepland = false;
};

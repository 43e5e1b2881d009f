#include "core/ui/na_eerste_tekening.h"
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

NaEersteTekening::NaEersteTekening(QWidget &window, std::function<void()> werk, QObject *eigenaar)
    : QObject(eigenaar ? eigenaar : &window), m_window(&window), m_werk(std::move(werk))
{
}

void NaEersteTekening::Plan(QWidget &window, std::function<void()> werk, QObject *eigenaar, int uiterlijkNaMs)
{
    auto *plan = new NaEersteTekening(window, std::move(werk), eigenaar);
    // The window's children paint too, and may be all that paints of it.
    qApp->installEventFilter(plan);
    QTimer::singleShot(uiterlijkNaMs, plan, [plan] { plan->voerUit(); });
}

bool NaEersteTekening::eventFilter(QObject *object, QEvent *event)
{
    // The paint goes out before the event loop turns again, and the work waits for that turn.
    if (!m_gepland && event->type() == QEvent::Paint && object->isWidgetType() && m_window &&
        static_cast<QWidget *>(object)->window() == m_window) {
        m_gepland = true;
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { voerUit(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(object, event);
}

void NaEersteTekening::voerUit()
{
    qApp->removeEventFilter(this);
    // Once only, whichever comes first: the paint or the moment.
    std::function<void()> werk = std::exchange(m_werk, nullptr);
    deleteLater();
    if (werk) werk();
}

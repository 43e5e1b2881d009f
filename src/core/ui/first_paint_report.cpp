#include "core/ui/first_paint_report.h"
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace
{
class FirstPaintReport : public QObject
{
  public:
    explicit FirstPaintReport(QString window, QObject *parent) : QObject(parent), m_window(std::move(window))
    {
    }

  protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        const auto *widget = static_cast<QWidget *>(object);
        const QWidget *window = widget->window();
        if (m_window != QLatin1String("*") && window->objectName() != m_window) return false;
        // The report comes after the painting, so it marks a window with something on it. It goes ahead of
        // whatever else the painting set going (the program builds on behind its first window), which
        // would otherwise be counted as time to show the window.
        m_shown = window->objectName();
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        qApp->removeEventFilter(this);
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User) return QObject::event(event);
        std::printf("getoond %s %lld\n", qPrintable(m_shown.isEmpty() ? QStringLiteral("*") : m_shown),
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        deleteLater();
        return true;
    }

  private:
    QString m_window;
    QString m_shown;
};
} // namespace

void InstallFirstPaintReport()
{
    const QString window = qEnvironmentVariable("HORTELBRINK_TOONMELDING");
    if (window.isEmpty() || !qApp) return;
    qApp->installEventFilter(new FirstPaintReport(window, qApp));
}

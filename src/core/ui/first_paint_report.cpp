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
        // The report comes after the painting, so it marks a window with something on it.
        const QString name = window->objectName();
        QMetaObject::invokeMethod(
            this,
            [this, name] {
                std::printf("getoond %s %lld\n", qPrintable(name.isEmpty() ? QStringLiteral("*") : name),
                            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                deleteLater();
            },
            Qt::QueuedConnection);
        qApp->removeEventFilter(this);
        return false;
    }

  private:
    QString m_window;
};
} // namespace

void InstallFirstPaintReport()
{
    const QString window = qEnvironmentVariable("HORTELBRINK_TOONMELDING");
    if (window.isEmpty() || !qApp) return;
    qApp->installEventFilter(new FirstPaintReport(window, qApp));
}

/*
 * Checks that an OpenGL context can be made current, then draws one still picture of a scene.
 * TekenScene fills a Scenebron and loads the room QML into a fresh engine with stilbeeld set. It
 * hangs the root item in a QQuickWindow, shows that window and waits for the first swapped frame
 * or a timeout, then grabs the window. Every failure returns a null image and, when fout is given,
 * a Dutch reason.
 */
#include "view3d/ui/beeld3d.h"
#include "view3d/ui/kamer.h"
#include "view3d/ui/scenebron.h"
#include <QEventLoop>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <memory>

namespace
{
// Software rendering of a large cabinet takes a few seconds at most.
constexpr int kWachtMs = 20000;
} // namespace

QString Geen3DReden()
{
    // The context must be created and then made current on a throwaway offscreen surface; the
    // empty string comes back only when both steps pass.
    QOpenGLContext context;
    if (!context.create())
        return QStringLiteral("deze computer kan geen 3D-beelden maken: er is geen OpenGL.");
    QOffscreenSurface oppervlak;
    oppervlak.setFormat(context.format());
    oppervlak.create();
    if (!context.makeCurrent(&oppervlak))
        return QStringLiteral("deze computer kan geen 3D-beelden maken: OpenGL werkt hier niet.");
    context.doneCurrent();
    return QString();
}

QImage TekenScene(const Scene3D::Scene &scene, Textuurbron &texturen, QSize grootte, double hoek, bool open,
                  QString *fout)
{
    // Every early return goes through this lambda: the reason is stored only when a pointer was
    // passed, and the image is always null.
    const auto mislukt = [fout](const QString &reden) {
        if (fout) *fout = reden;
        return QImage();
    };
    if (const QString reden = Geen3DReden(); !reden.isEmpty()) return mislukt(reden);
    // Qt Quick is told to use OpenGL before the QQuickWindow below is made, the same API that
    // Geen3DReden has just tested.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    Scenebron bron(texturen);
    bron.ZetScene(scene);
    bron.ZetAllesOpen(open);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("scenebron"), &bron);
    engine.rootContext()->setContextProperty(QStringLiteral("startHoek"), hoek);
    engine.rootContext()->setContextProperty(QStringLiteral("stilbeeld"), true);
    QQmlComponent component(&engine);
    component.setData(KamerQml(), QUrl(QStringLiteral("qrc:/hortelbrink/kamer.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item)
        return mislukt(
            QStringLiteral("de 3D-weergave kon niet worden opgebouwd: %1").arg(component.errorString()));

    QQuickWindow venster;
    venster.resize(grootte);
    item->setParentItem(venster.contentItem());
    item->setSize(grootte);
    // Drawn once shown; the first frame carries the shadow map and every texture.
    QEventLoop wacht;
    QObject::connect(&venster, &QQuickWindow::frameSwapped, &wacht, &QEventLoop::quit);
    // If no frame is swapped within kWachtMs (20 s), the loop ends anyway and grabWindow still
    // runs; a null grab is reported below.
    QTimer::singleShot(kWachtMs, &wacht, &QEventLoop::quit);
    venster.show();
    wacht.exec();
    QImage beeld = venster.grabWindow();
    // Locals are destroyed in reverse order, so venster goes before object; the item is taken out
    // of its content item first and is left to object alone.
    item->setParentItem(nullptr);
    if (beeld.isNull()) return mislukt(QStringLiteral("het 3D-beeld kon niet worden getekend."));
    return beeld.convertToFormat(QImage::Format_RGB32);
}

#pragma once
// What the room's QML reads: the parts of the scene as plain values, which fronts stand open, and
// the textures, each made once per key from the program's own pictures.
#include "view3d/scene3d.h"
#include "view3d/textuurbron.h"
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVector3D>

class QQuick3DObject;
class QQuick3DTextureData;

class Scenebron : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList delen READ Delen NOTIFY sceneChanged)
    Q_PROPERTY(QVariantList open READ Open NOTIFY openChanged)
    Q_PROPERTY(QVector3D midden READ Midden NOTIFY sceneChanged)
    Q_PROPERTY(QVector3D maat READ Maat NOTIFY sceneChanged)
    Q_PROPERTY(bool tafel READ Tafel NOTIFY sceneChanged)
  public:
    explicit Scenebron(Textuurbron &texturen, QObject *parent = nullptr);

    // A new scene: parts whose texture key stayed keep their texture; fronts keep open what was open.
    void ZetScene(const Scene3D::Scene &scene);
    const Scene3D::Scene &Scene() const { return m_scene; }

    QVariantList Delen() const { return m_delen; }
    QVariantList Open() const;
    QVector3D Midden() const { return (m_scene.min + m_scene.max) / 2; }
    QVector3D Maat() const { return m_scene.Maat(); }
    bool Tafel() const { return m_scene.tafel; }

    // Opens or closes one front, or all.
    Q_INVOKABLE void Wissel(int front);
    Q_INVOKABLE void ZetAllesOpen(bool open);
    bool IetsOpen() const;

    // The texture of a key, hung under houder in the scene (it must live in the View3D's scene).
    Q_INVOKABLE QQuick3DTextureData *textuur(const QString &sleutel, QQuick3DObject *houder);
    // How many textures were made so far.
    int TexturenGemaakt() const { return m_texturenGemaakt; }

  signals:
    void sceneChanged();
    void openChanged();

  private:
    Textuurbron &m_texturen;
    Scene3D::Scene m_scene;
    QVariantList m_delen;
    QList<bool> m_open;
    QHash<QString, QPointer<QQuick3DTextureData>> m_data;
    int m_texturenGemaakt = 0;
};

/*
 * Turns a Scene3D::Scene into what the room QML binds to: each part as a QVariantMap of plain
 * values, an open flag for each front, and textures made on demand. ZetScene replaces all of this
 * and emits sceneChanged and openChanged. Wissel and ZetAllesOpen change only the flags and emit
 * openChanged. textuur caches each texture for as long as its holder keeps it alive.
 */
#include "view3d/ui/scenebron.h"
#include <QQuick3DObject>
#include <QQuick3DTextureData>

Scenebron::Scenebron(Textuurbron &texturen, QObject *parent) : QObject(parent), m_texturen(texturen) {}

void Scenebron::ZetScene(const Scene3D::Scene &scene)
{
    using namespace Scene3D;
    // Open flags are keyed by front name and index, such as "deur#2", so a front keeps its flag
    // through a rebuild even when its place in the list moves; a front with no earlier flag takes
    // f.open.
    QHash<QString, bool> wasOpen;
    for (int i = 0; i < m_scene.fronten.size() && i < m_open.size(); ++i)
        wasOpen.insert(QStringLiteral("%1#%2").arg(m_scene.fronten[i].naam).arg(m_scene.fronten[i].index),
                       m_open[i]);
    m_scene = scene;
    m_open.clear();
    for (const Front &f : m_scene.fronten)
        m_open << (wasOpen.value(QStringLiteral("%1#%2").arg(f.naam).arg(f.index), f.open));
    m_delen.clear();
    for (const Deel &d : m_scene.delen) {
        // Metalness, roughness and opacity come from the texture key alone, so parts that share a
        // key share these values.
        const Materiaalsoort m = MateriaalVan(d.textuur);
        m_delen << QVariantMap{{QStringLiteral("naam"), d.naam},
                               {QStringLiteral("vorm"), int(d.vorm)},
                               {QStringLiteral("positie"), d.positie},
                               {QStringLiteral("maat"), d.maat},
                               {QStringLiteral("draaiing"), d.draaiing},
                               {QStringLiteral("textuur"), d.textuur},
                               {QStringLiteral("beweging"), int(d.beweging)},
                               {QStringLiteral("asY"), Scharnieras(d.scharnier).y() > 0},
                               {QStringLiteral("front"), d.front},
                               {QStringLiteral("binnen"), d.binnen},
                               {QStringLiteral("draaipunt"), d.draaipunt},
                               {QStringLiteral("openHoek"), d.openHoek},
                               {QStringLiteral("schuif"), d.schuif},
                               {QStringLiteral("uv"), d.uv},
                               {QStringLiteral("metaal"), m.metaal},
                               {QStringLiteral("ruwheid"), m.ruwheid},
                               {QStringLiteral("dekking"), m.dekking}};
    }
    emit sceneChanged();
    emit openChanged();
}

QVariantList Scenebron::Open() const
{
    QVariantList lijst;
    for (bool o : m_open)
        lijst << o;
    return lijst;
}

void Scenebron::Wissel(int front)
{
    // An index outside the list, as QML might pass, is ignored and emits nothing.
    if (front < 0 || front >= m_open.size()) return;
    m_open[front] = !m_open[front];
    emit openChanged();
}

void Scenebron::ZetAllesOpen(bool open)
{
    for (bool &o : m_open)
        o = open;
    emit openChanged();
}

bool Scenebron::IetsOpen() const
{
    return m_open.contains(true);
}

QQuick3DTextureData *Scenebron::textuur(const QString &sleutel, QQuick3DObject *houder)
{
    // The cache is keyed by Textuurbron::Inhoud of the key, so keys with the same content share
    // one texture. The QPointer turns null once the holder deletes the texture, and a new one is
    // then made and counted.
    const QString inhoud = Textuurbron::Inhoud(sleutel);
    if (QPointer<QQuick3DTextureData> t = m_data.value(inhoud)) return t;
    const QImage beeld = m_texturen.Beeld(sleutel).convertToFormat(QImage::Format_RGBA8888);
    auto *data = new QQuick3DTextureData(houder);
    data->setParentItem(houder);
    data->setSize(beeld.size());
    data->setFormat(QQuick3DTextureData::RGBA8);
    // Keys that start with "hout:" are marked opaque even when their picture has an alpha channel.
    data->setHasTransparency(beeld.hasAlphaChannel() && !sleutel.startsWith(QLatin1String("hout:")));
    data->setTextureData(QByteArray(reinterpret_cast<const char *>(beeld.constBits()), beeld.sizeInBytes()));
    m_data.insert(inhoud, data);
    ++m_texturenGemaakt;
    return data;
}

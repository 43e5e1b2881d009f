/*
 * Writes a Scene3D scene as a binary glTF file through tinygltf. Each shape is built once as a
 * unit-size mesh (box, facing square, cylinder or sphere), and every part becomes a node whose
 * matrix from Plaatsing at rest sizes and places it. Vertices, indices and PNG pictures all go
 * into the model's single buffer through Bouwer, while materials by texture key and meshes by
 * shape and texture are cached so that repeats reuse the same indices. The finished model is
 * serialized into memory first and only then written to the target file.
 */
#include "view3d/glb_schrijver.h"
#include "core/bestandschrijver.h"
#include "view3d/textuurbron.h"
#include <QBuffer>
#include <QHash>
#include <cmath>
#include <cstring>
#include <sstream>
#include <tiny_gltf.h>

namespace
{

// One interleaved vertex of eight floats, 32 bytes: position at byte 0, normal at 12 and texture
// coordinate at 24, the offsets the accessors below use.
struct Hoekpunt {
    float x, y, z, nx, ny, nz, u, v;
};

// Indices are 16-bit, so one mesh can address at most 65536 vertices; the shapes here stay far
// below that.
struct Gaas {
    std::vector<Hoekpunt> punten;
    std::vector<quint16> driehoeken;
    // Adds a quad from four corners given in order lower left, lower right, upper right, upper
    // left, as two triangles 0-1-2 and 0-2-3 offset by the vertices already present.
    void vlak(const std::array<QVector3D, 4> &hoeken, const QVector3D &normaal, const QRectF &uv)
    {
        const quint16 begin = quint16(punten.size());
        const float us[4] = {float(uv.left()), float(uv.right()), float(uv.right()), float(uv.left())};
        // The lower corners get uv.bottom, the larger v, and glTF counts v downward from the
        // picture's top, so the picture stands upright on the face.
        const float vs[4] = {float(uv.bottom()), float(uv.bottom()), float(uv.top()), float(uv.top())};
        for (int i = 0; i < 4; ++i)
            punten.push_back({hoeken[i].x(), hoeken[i].y(), hoeken[i].z(), normaal.x(), normaal.y(),
                              normaal.z(), us[i], vs[i]});
        for (int i : {0, 1, 2, 0, 2, 3})
            driehoeken.push_back(quint16(begin + i));
    }
};

// The unit box round the origin, each face with the whole picture.
Gaas kubus()
{
    // Each face has its own four vertices so its normal stays flat: 24 vertices and 36 indices in
    // all.
    Gaas g;
    const QRectF heel(0, 0, 1, 1);
    const float h = 0.5f;
    g.vlak({QVector3D(-h, -h, h), QVector3D(h, -h, h), QVector3D(h, h, h), QVector3D(-h, h, h)}, {0, 0, 1},
           heel);
    g.vlak({QVector3D(h, -h, -h), QVector3D(-h, -h, -h), QVector3D(-h, h, -h), QVector3D(h, h, -h)},
           {0, 0, -1}, heel);
    g.vlak({QVector3D(h, -h, h), QVector3D(h, -h, -h), QVector3D(h, h, -h), QVector3D(h, h, h)}, {1, 0, 0},
           heel);
    g.vlak({QVector3D(-h, -h, -h), QVector3D(-h, -h, h), QVector3D(-h, h, h), QVector3D(-h, h, -h)},
           {-1, 0, 0}, heel);
    g.vlak({QVector3D(-h, h, h), QVector3D(h, h, h), QVector3D(h, h, -h), QVector3D(-h, h, -h)}, {0, 1, 0},
           heel);
    g.vlak({QVector3D(-h, -h, -h), QVector3D(h, -h, -h), QVector3D(h, -h, h), QVector3D(-h, -h, h)},
           {0, -1, 0}, heel);
    return g;
}

// A unit square in the xy plane facing the viewer, showing the part uv of its picture.
Gaas voorvlak(const QRectF &uv)
{
    Gaas g;
    const float h = 0.5f;
    g.vlak({QVector3D(-h, -h, 0), QVector3D(h, -h, 0), QVector3D(h, h, 0), QVector3D(-h, h, 0)}, {0, 0, 1},
           uv);
    return g;
}

// A cylinder of diameter 1 and height 1 along y, or a sphere of diameter 1.
Gaas rond(bool bol)
{
    Gaas g;
    // The seam vertex at s = 16 repeats s = 0 with u = 1, so the picture wraps once round without
    // a jump back to u = 0.
    constexpr int kSegmenten = 16, kRingen = 8;
    const int ringen = bol ? kRingen : 1;
    for (int r = 0; r <= ringen; ++r) {
        // Latitudes run from the bottom pole at -90° to the top pole at +90°; the cylinder uses a
        // single ring pass.
        const double fi = bol ? M_PI * r / ringen - M_PI / 2 : 0;
        for (int s = 0; s <= kSegmenten; ++s) {
            const double th = 2 * M_PI * s / kSegmenten;
            const float cx = float(std::cos(th)), cz = float(std::sin(th));
            if (bol) {
                const float c = float(std::cos(fi)), y = float(std::sin(fi));
                // On a sphere of radius 0.5 the unit direction from the centre is the normal.
                g.punten.push_back({0.5f * c * cx, 0.5f * y, 0.5f * c * cz, c * cx, y, c * cz,
                                    float(s) / kSegmenten, float(r) / ringen});
            } else {
                // The cylinder side has two vertices per segment, bottom then top, so segment s
                // owns indices 2s and 2s + 1.
                for (float y : {-0.5f, 0.5f})
                    g.punten.push_back({0.5f * cx, y, 0.5f * cz, cx, 0, cz, float(s) / kSegmenten, y + 0.5f});
            }
        }
    }
    if (bol) {
        for (int r = 0; r < ringen; ++r)
            for (int s = 0; s < kSegmenten; ++s) {
                // Rows of the sphere grid are kSegmenten + 1 vertices apart, so b is the vertex
                // straight above a.
                const quint16 a = quint16(r * (kSegmenten + 1) + s), b = quint16(a + kSegmenten + 1);
                for (quint16 i : {a, b, quint16(a + 1), quint16(a + 1), b, quint16(b + 1)})
                    g.driehoeken.push_back(i);
            }
        return g;
    }
    for (int s = 0; s < kSegmenten; ++s) {
        // Vertices a and a + 1 are this segment's bottom and top, a + 2 and a + 3 the next
        // segment's.
        const quint16 a = quint16(2 * s);
        for (quint16 i : {a, quint16(a + 1), quint16(a + 2), quint16(a + 2), quint16(a + 1), quint16(a + 3)})
            g.driehoeken.push_back(i);
    }
    // The two end caps.
    for (float y : {-0.5f, 0.5f}) {
        // Each cap is a centre vertex followed by a rim of 17 vertices with a flat normal and uv
        // on a disc round the picture's centre.
        const quint16 midden = quint16(g.punten.size());
        const float ny = y < 0 ? -1.0f : 1.0f;
        g.punten.push_back({0, y, 0, 0, ny, 0, 0.5f, 0.5f});
        for (int s = 0; s <= kSegmenten; ++s) {
            const double th = 2 * M_PI * s / kSegmenten;
            g.punten.push_back({0.5f * float(std::cos(th)), y, 0.5f * float(std::sin(th)), 0, ny, 0,
                                0.5f + 0.5f * float(std::cos(th)), 0.5f + 0.5f * float(std::sin(th))});
        }
        for (int s = 0; s < kSegmenten; ++s) {
            const quint16 a = quint16(midden + 1 + s);
            // The winding is reversed between the caps so that each faces outward along its
            // normal: counterclockwise seen from below for the bottom, from above for the top.
            if (y < 0)
                g.driehoeken.insert(g.driehoeken.end(), {midden, a, quint16(a + 1)});
            else
                g.driehoeken.insert(g.driehoeken.end(), {midden, quint16(a + 1), a});
        }
    }
    return g;
}

class Bouwer
{
  public:
    // Buffer 0 of this model receives every byte: vertices, indices and images.
    tinygltf::Model model;

    int voegBufferviewToe(const void *data, size_t grootte, int doel)
    {
        auto &buffer = model.buffers[0].data;
        // Pads so every view starts on a multiple of 4, which the float accessors need.
        while (buffer.size() % 4)
            buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = grootte;
        // A target of 0 is left unset, as for image data.
        if (doel) view.target = doel;
        const auto *bytes = static_cast<const unsigned char *>(data);
        buffer.insert(buffer.end(), bytes, bytes + grootte);
        model.bufferViews.push_back(view);
        return int(model.bufferViews.size()) - 1;
    }

    int accessor(int view, size_t offset, int componenten, int type, size_t aantal, int soort)
    {
        tinygltf::Accessor a;
        a.bufferView = view;
        a.byteOffset = offset;
        a.componentType = componenten;
        a.type = type;
        a.count = aantal;
        // The last argument is not used.
        Q_UNUSED(soort);
        model.accessors.push_back(a);
        return int(model.accessors.size()) - 1;
    }

    // The primitive's attributes of a mesh, shared by every material that uses that shape.
    std::map<std::string, int> gaasAttributen(const Gaas &g, int &indices)
    {
        const int view = voegBufferviewToe(g.punten.data(), g.punten.size() * sizeof(Hoekpunt),
                                           TINYGLTF_TARGET_ARRAY_BUFFER);
        // Positions, normals and texture coordinates share one view with a stride of one whole
        // vertex.
        model.bufferViews[view].byteStride = sizeof(Hoekpunt);
        const int pos =
            accessor(view, 0, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, g.punten.size(), 0);
        // glTF requires min and max on a POSITION accessor, so the extent is taken over every
        // vertex.
        float mn[3] = {1e9f, 1e9f, 1e9f}, mx[3] = {-1e9f, -1e9f, -1e9f};
        for (const Hoekpunt &p : g.punten) {
            const float c[3] = {p.x, p.y, p.z};
            for (int i = 0; i < 3; ++i) {
                mn[i] = std::min(mn[i], c[i]);
                mx[i] = std::max(mx[i], c[i]);
            }
        }
        model.accessors[pos].minValues = {mn[0], mn[1], mn[2]};
        model.accessors[pos].maxValues = {mx[0], mx[1], mx[2]};
        const int nor =
            accessor(view, 12, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, g.punten.size(), 0);
        const int uv =
            accessor(view, 24, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, g.punten.size(), 0);
        const int iview = voegBufferviewToe(g.driehoeken.data(), g.driehoeken.size() * sizeof(quint16),
                                            TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        // The index count goes back through the out-parameter, the attribute map as the result.
        indices = accessor(iview, 0, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR,
                           g.driehoeken.size(), 0);
        return {{"POSITION", pos}, {"NORMAL", nor}, {"TEXCOORD_0", uv}};
    }
};

} // namespace

QString SchrijfGlb(const Scene3D::Scene &scene, const std::function<QImage(const QString &)> &beeld,
                   const QString &pad)
{
    using namespace Scene3D;
    Bouwer b;
    tinygltf::Model &m = b.model;
    m.asset.version = "2.0";
    m.asset.generator = "Hortelbrink";
    // voegBufferviewToe writes into buffers[0], so this buffer must exist before any mesh or image
    // is added.
    m.buffers.emplace_back();

    QHash<QString, int> materialen;
    // Returns the material index for a texture key, creating it on first use: the picture
    // beeld(key) is encoded as PNG into the buffer and wrapped as image, texture and material.
    const auto materiaal = [&](const QString &sleutel) {
        if (auto it = materialen.find(sleutel); it != materialen.end()) return *it;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        beeld(sleutel).save(&buffer, "PNG");
        tinygltf::Image img;
        img.name = sleutel.toStdString();
        img.mimeType = "image/png";
        img.bufferView = b.voegBufferviewToe(png.constData(), size_t(png.size()), 0);
        m.images.push_back(img);
        tinygltf::Texture tex;
        tex.source = int(m.images.size()) - 1;
        m.textures.push_back(tex);
        tinygltf::Material mat;
        mat.name = sleutel.toStdString();
        // MateriaalVan supplies metalness, roughness and opacity for the key.
        const Materiaalsoort soort = MateriaalVan(sleutel);
        mat.pbrMetallicRoughness.baseColorTexture.index = int(m.textures.size()) - 1;
        mat.pbrMetallicRoughness.metallicFactor = soort.metaal;
        mat.pbrMetallicRoughness.roughnessFactor = soort.ruwheid;
        // Opacity below 1 becomes blending with that alpha in the base colour.
        if (soort.dekking < 1) {
            mat.alphaMode = "BLEND";
            mat.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, double(soort.dekking)};
        }
        // This runs after the opacity test, so a front picture is always alpha-masked even if its
        // opacity was below 1.
        if (sleutel.startsWith(QLatin1String("voorkant:"))) mat.alphaMode = "MASK";
        m.materials.push_back(mat);
        return *materialen.insert(sleutel, int(m.materials.size()) - 1);
    };

    // One mesh per shape, picture part and material.
    QHash<QString, std::pair<std::map<std::string, int>, int>> gazen;
    QHash<QString, int> meshes;
    const auto mesh = [&](const Deel &d) {
        // A front square's geometry carries its uv part, so its key includes the rectangle; other
        // shapes are keyed by their enum number.
        const QString vorm = d.vorm == Vorm::Voorvlak ? QStringLiteral("vlak %1 %2 %3 %4")
                                                            .arg(d.uv.x())
                                                            .arg(d.uv.y())
                                                            .arg(d.uv.width())
                                                            .arg(d.uv.height())
                                                      : QString::number(int(d.vorm));
        const QString sleutel = vorm + QLatin1Char('|') + d.textuur;
        if (auto it = meshes.find(sleutel); it != meshes.end()) return *it;
        // Each shape's vertex and index data is written once; meshes with other textures reuse the
        // same accessors.
        if (!gazen.contains(vorm)) {
            const Gaas g = d.vorm == Vorm::Voorvlak ? voorvlak(d.uv)
                           : d.vorm == Vorm::Blok   ? kubus()
                                                    : rond(d.vorm == Vorm::Bol);
            int indices = -1;
            auto attributen = b.gaasAttributen(g, indices);
            gazen.insert(vorm, {attributen, indices});
        }
        tinygltf::Primitive prim;
        prim.attributes = gazen[vorm].first;
        prim.indices = gazen[vorm].second;
        prim.material = materiaal(d.textuur);
        prim.mode = TINYGLTF_MODE_TRIANGLES;
        tinygltf::Mesh me;
        me.name = sleutel.toStdString();
        me.primitives.push_back(prim);
        m.meshes.push_back(me);
        return *meshes.insert(sleutel, int(m.meshes.size()) - 1);
    };

    tinygltf::Scene sc;
    sc.name = "Hortelbrink";
    for (const Deel &d : scene.delen) {
        tinygltf::Node node;
        node.name = d.naam.toStdString();
        // Parts with the same shape and texture share one mesh and differ only in their node
        // matrix.
        node.mesh = mesh(d);
        // At t 0 every front is closed.
        QMatrix4x4 plaats = Plaatsing(d, 0);
        // A front picture has no depth: keep its matrix invertible.
        if (d.maat.z() == 0) plaats.scale(1, 1, 1e-3f);
        // QMatrix4x4 stores its elements column by column, the same order glTF expects in a node
        // matrix.
        const float *w = plaats.constData();
        node.matrix.assign(w, w + 16);
        m.nodes.push_back(node);
        sc.nodes.push_back(int(m.nodes.size()) - 1);
    }
    m.scenes.push_back(sc);
    m.defaultScene = 0;

    std::ostringstream uit;
    tinygltf::TinyGLTF gltf;
    // The flags ask for no pretty printing and binary output, which gives the .glb form with the
    // buffer embedded.
    if (!gltf.WriteGltfSceneToStream(&m, uit, false, true))
        return QStringLiteral("het 3D-model kon niet worden opgebouwd.");
    // The whole file is built in memory before the target is opened, so a failure in building
    // leaves an existing file untouched.
    const std::string bytes = uit.str();
    Bestandschrijver bestand(pad);
    if (!bestand.Open())
        return QStringLiteral("het bestand kan niet worden aangemaakt (%1).").arg(bestand.Reden());
    bestand.write(bytes.data(), qint64(bytes.size()));
    // Failures to open or to save are reported with Bestandschrijver's reason.
    if (!bestand.Bewaar())
        return QStringLiteral("het bestand kan niet worden opgeslagen (%1).").arg(bestand.Reden());
    return QString();
}

/*
 * Writes the 3D scene of the example oak cabinet to a binary glTF file and reads it back with
 * tinygltf. SchrijfGlb gets each texture key's picture through a Textuurbron, which looks up the
 * controls on the design sheet. The tests check part count, size in metres, height above the
 * floor, the embedded pictures and that each part uses its own key's picture. They also check that
 * a write failure is reported.
 */
#include "print/tekening.h"
#include "view3d/glb_schrijver.h"
#include "view3d/scene3d.h"
#include "view3d/textuurbron.h"
#include "voorbeeldkasten.h"
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

namespace
{

class GlbTest : public ::testing::Test
{
  protected:
    // w takes its settings path from dir, which is declared before it and so already exists. The
    // libraries are bound before EikenKast builds the cabinet.
    GlbTest() : w(dir.filePath(QStringLiteral("hortelbrink.ini")))
    {
        w.p.Plaatjesbron().bindLibraries(w.p.Elementen(), w.p.Afwerking(), w.p.Beslag());
        Voorbeeldkasten::EikenKast(w);
    }
    QString schrijf(const Scene3D::Scene &scene, const QString &pad)
    {
        Textuurbron texturen(w.p,
                             [this](const QString &naam, int index, int groep) -> const ElementControl * {
                                 return w.blad.besturingen().Getbesturing(naam, index, groep);
                             });
        // The result is the reason text, empty on success.
        return SchrijfGlb(
            scene, [&texturen](const QString &s) { return texturen.Beeld(s); }, pad);
    }
    const Element record(const char *naam)
    {
        return w.p.Tabel.FindElement(QString::fromLatin1(naam), 0, true);
    }

    QTemporaryDir dir;
    Voorbeeldkasten::Werkbank w;
};

TEST_F(GlbTest, TheModelReadsBackWithEveryPartInMetresAndItsPicturesInside)
{
    const BladBron bron(w.blad);
    const Scene3D::Scene scene = Scene3D::BouwScene(w.p, false, &bron);
    const QString pad = dir.filePath(QStringLiteral("kast.glb"));
    // The door pictures come from the sheet through BladBron, which the second test leaves out.
    ASSERT_EQ(schrijf(scene, pad), QString());

    tinygltf::Model model;
    tinygltf::TinyGLTF lezer;
    std::string fout, waarschuwing;
    ASSERT_TRUE(lezer.LoadBinaryFromFile(&model, &fout, &waarschuwing, pad.toStdString())) << fout;
    EXPECT_EQ(fout, "");
    ASSERT_EQ(model.nodes.size(), size_t(scene.delen.size()));
    ASSERT_EQ(model.scenes.size(), 1u);
    EXPECT_EQ(model.scenes[0].nodes.size(), model.nodes.size());

    // The carcass side: as high and deep as the carcass record, in metres.
    const Element kast = record("achterkant"), plint = record("plint");
    ASSERT_FALSE(kast.isFree());
    ASSERT_FALSE(plint.isFree());
    const auto zijkant = std::find_if(model.nodes.begin(), model.nodes.end(), [](const tinygltf::Node &n) {
        return n.name == "achterkant#0 zijkant links";
    });
    ASSERT_NE(zijkant, model.nodes.end());
    ASSERT_EQ(zijkant->matrix.size(), 16u);
    const std::vector<double> &m = zijkant->matrix;
    // glTF matrices are column-major, so the second column's length is the part's height scale and
    // the third's its depth, both at 3000 units per metre.
    const double hoogte = std::hypot(m[4], m[5], m[6]);
    EXPECT_NEAR(hoogte, kast.Hoogte / 3000.0, 1e-4);
    // The plinth stands on the floor; the carcass's bottom edge is where its record puts it above that.
    EXPECT_NEAR(m[13] - hoogte / 2, (plint.Top + plint.Hoogte - kast.Top - kast.Hoogte) / 3000.0, 1e-4);
    EXPECT_NEAR(std::hypot(m[8], m[9], m[10]), kast.Diepte / 3000.0, 1e-4);

    // One picture per texture key, each a PNG the reader decodes, at the size it was painted.
    QSet<QString> sleutels;
    for (const Scene3D::Deel &d : scene.delen)
        sleutels.insert(d.textuur);
    // Parts that share a texture key share one image.
    ASSERT_EQ(model.images.size(), size_t(sleutels.size()));
    for (const tinygltf::Image &beeld : model.images) {
        SCOPED_TRACE(beeld.name);
        EXPECT_EQ(beeld.mimeType, "image/png");
        EXPECT_GT(beeld.width, 0);
        // The decoded pixels must fill width × height × components exactly.
        EXPECT_EQ(beeld.image.size(), size_t(beeld.width) * beeld.height * beeld.component);
        if (beeld.name == "hout:eiken:0:V") {
            EXPECT_EQ(beeld.width, 512);
        }
    }
    // Every part is covered by the picture of its own key.
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const tinygltf::Mesh &mesh = model.meshes.at(size_t(model.nodes[i].mesh));
        const tinygltf::Material &mat = model.materials.at(size_t(mesh.primitives.at(0).material));
        const int tex = mat.pbrMetallicRoughness.baseColorTexture.index;
        ASSERT_GE(tex, 0);
        // Nodes come in the same order as scene.delen, so node i must show the picture of part i's
        // key.
        EXPECT_EQ(model.images.at(size_t(model.textures.at(size_t(tex)).source)).name,
                  scene.delen[int(i)].textuur.toStdString());
    }
    // A door's face carries the door as the sheet paints it: wood, not the grey of an unknown key.
    const auto deur = std::find_if(model.images.begin(), model.images.end(), [](const tinygltf::Image &b) {
        return QString::fromStdString(b.name).startsWith(QLatin1String("voorkant:deur3#0"));
    });
    ASSERT_NE(deur, model.images.end());
    EXPECT_GT(deur->width, 100);
    const size_t midden = (size_t(deur->height / 2) * deur->width + deur->width / 2) * deur->component;
    const int r = deur->image[midden], g = deur->image[midden + 1], b = deur->image[midden + 2];
    // The door's middle pixel must be clearly warmer than blue, red at least 31 above it.
    EXPECT_GT(r, b + 30) << r << " " << g << " " << b;
}

TEST_F(GlbTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    const Scene3D::Scene scene = Scene3D::BouwScene(w.p, false);
    const QString pad = dir.filePath(QStringLiteral("bestaat-niet/kast.glb"));
    const QString reden = schrijf(scene, pad);
    EXPECT_TRUE(reden.startsWith(QLatin1String("het bestand kan niet worden aangemaakt")))
        << reden.toStdString();
    // A missing folder gives the creation message and no file.
    EXPECT_FALSE(QFileInfo::exists(pad));
}

} // namespace

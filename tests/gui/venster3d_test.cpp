// The 3D window in the real program: opened from the menu and the toolbar, following the design, its
// buttons, and saving the model.
#include "hoofdvenster_fixture.h"
#include "view3d/ui/scenebron.h"
#include "view3d/ui/venster3d.h"
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <tiny_gltf.h>

namespace
{

class Venster3DTest : public HoofdvensterTest
{
  protected:
    // Looks the window up by object name, so this returns null until the menu or the toolbar has
    // created it.
    Venster3D *open3D() { return venster->findChild<Venster3D *>(QStringLiteral("frm3D")); }
    QPushButton *knop(Venster3D *v, const char *naam)
    {
        return v->findChild<QPushButton *>(QLatin1String(naam));
    }
};

TEST_F(Venster3DTest, MenuAndToolbarShowTheOneWindowWhichFollowsTheDesignAndOpensItsFronts)
{
    // The part placed here gives the scene its single front, which is checked below as "deur1".
    BeginKastZonderStartscherm();
    ASSERT_NE(blad().plaatsen().PlaatsNieuwOnderdeel(13, 0, 3000, 3000, 0, 0, 1200), nullptr);
    QAction *menu = venster->actie(QStringLiteral("mnuBekijk3D"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), QStringLiteral("Bekijk in 3D"));
    EXPECT_TRUE(menu->isEnabled());
    menu->trigger();
    Venster3D *v = open3D();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Hortelbrink - 3D"));
    ASSERT_EQ(v->Bron().Scene().fronten.size(), 1);
    EXPECT_EQ(v->Bron().Scene().fronten[0].naam, QStringLiteral("deur1"));

    // The toolbar's "3D" shows the same window, not a second one.
    auto *drieD = form->findChild<QToolButton *>(QStringLiteral("cmdToolbar_8"));
    ASSERT_NE(drieD, nullptr);
    EXPECT_EQ(drieD->text(), QStringLiteral("3D"));
    EXPECT_TRUE(drieD->isEnabled());
    drieD->click();
    // Counting every Venster3D child shows that the toolbar reused the open window.
    EXPECT_EQ(venster->findChildren<Venster3D *>().size(), 1);

    // "Open" opens every front and becomes "Dicht"; a click on the front alone closes it again.
    QPushButton *open = knop(v, "cmdOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
    open->click();
    // Open lists one flag per front. With one front, opening all gives {true}.
    EXPECT_EQ(v->Bron().Open(), QVariantList{true});
    EXPECT_EQ(open->text(), QStringLiteral("Dicht"));
    // Toggling the only front shut leaves none open, so the button text goes back to "Open".
    v->Bron().Wissel(0);
    EXPECT_EQ(v->Bron().Open(), QVariantList{false});
    EXPECT_EQ(open->text(), QStringLiteral("Open"));
    for (const char *naam :
         {"cmdVoorkant", "cmdZijkant", "cmdSchuin", "cmdBewaarAfbeelding", "cmdBewaarModel"})
        EXPECT_NE(knop(v, naam), nullptr) << naam;

    // A front added on the sheet shows within a moment; only the pictures of what is new are made.
    const auto inhoud = [v] {
        // Collects the content key of every part's texture. Comparing the sets from before and
        // after separates new pictures from reused ones.
        QSet<QString> sleutels;
        for (const Scene3D::Deel &d : v->Bron().Scene().delen)
            sleutels.insert(Textuurbron::Inhoud(d.textuur));
        return sleutels;
    };
    const QSet<QString> voor = inhoud();
    const int gemaakt = v->Bron().TexturenGemaakt();
    // The scene follows the sheet asynchronously, so the spy waits up to 2000 ms for sceneChanged.
    QSignalSpy veranderd(&v->Bron(), &Scenebron::sceneChanged);
    ASSERT_NE(blad().plaatsen().PlaatsNieuwOnderdeel(0, 0, 3000, 4600, 0, 0, 1200), nullptr);
    ASSERT_TRUE(veranderd.wait(2000));
    ASSERT_EQ(v->Bron().Scene().fronten.size(), 2);
    const QSet<QString> nieuw = inhoud() - voor;
    EXPECT_FALSE(nieuw.isEmpty());
    EXPECT_TRUE(inhoud().contains(voor));
    // The texture counter grows by exactly the number of new keys, so no existing texture was made
    // again.
    EXPECT_EQ(v->Bron().TexturenGemaakt(), gemaakt + nieuw.size());
    v->close();
}

TEST_F(Venster3DTest, SavingTheModelWritesAGlbOfTheDesignAndAFailureIsShown)
{
    BeginKastZonderStartscherm();
    ASSERT_NE(blad().plaatsen().PlaatsNieuwOnderdeel(15, 0, 3000, 3000, 0, 0, 1200), nullptr);
    venster->actie(QStringLiteral("mnuBekijk3D"))->trigger();
    Venster3D *v = open3D();
    ASSERT_NE(v, nullptr);
    QString gevraagd;
    QStringList meldingen;
    // The message and file-choice hooks are replaced by lambdas, so no dialog opens and both can
    // be checked.
    v->Meld = [&meldingen](const QString &tekst) { meldingen << tekst; };
    QString pad = dir.filePath(QStringLiteral("kast.glb"));
    // The lambda captures pad by reference, so reassigning pad below changes the file the next
    // save writes.
    v->KiesBestand = [&](const QString &titel, const QString &) {
        gevraagd = titel;
        return pad;
    };
    knop(v, "cmdBewaarModel")->click();
    EXPECT_EQ(gevraagd, QStringLiteral("Bewaar als 3D-model"));
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(QLatin1Char('\n')).toStdString();
    tinygltf::Model model;
    tinygltf::TinyGLTF lezer;
    std::string fout, waarschuwing;
    ASSERT_TRUE(lezer.LoadBinaryFromFile(&model, &fout, &waarschuwing, pad.toStdString())) << fout;
    // The saved model must hold one node per part of the scene.
    EXPECT_EQ(model.nodes.size(), size_t(v->Bron().Scene().delen.size()));

    // A folder that does not exist makes the save fail. The failure must be reported once through
    // Meld and must leave no file behind.
    pad = dir.filePath(QStringLiteral("geen-map/kast.glb"));
    knop(v, "cmdBewaarModel")->click();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].startsWith(QStringLiteral("Het 3D-model kon niet worden opgeslagen als ")))
        << meldingen[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pad));
    v->close();
}

} // namespace

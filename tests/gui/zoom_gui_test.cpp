// The zoomed sheet in the real windows: the same gesture stores the same twips at every zoom, a drop on
// the palette still puts a part back at 50%, the menu and Ctrl+wheel zoom, the keys move a part as one
// undo step, and the bottom panel tells the zoom and whether the design fits the start grid.
#include "hoofdvenster_fixture.h"
#include "sheet/beginraster.h"
#include "sheet/besturingen.h"
#include "sheet/handles.h"
#include "sheet/ontwerpblad.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include "sheet/ui/sheet_view.h"
#include <QAction>
#include <QLabel>
#include <QWheelEvent>

namespace
{

class ZoomGuiTest : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        BeginKastZonderStartscherm();
        venster->resize(1600, 1000);
        QApplication::processEvents();
    }
    SheetView *zicht() const { return form->Picture1(); }
    // Where a sheet point shows, in the view's pixels.
    QPoint op(QPointF twips) const { return zicht()->NaarPixels(twips).toPoint(); }
    // A mouse drag on the sheet from van by (dx, dy) pixels, in a few moves.
    void sleep(QPoint van, QPoint verschil)
    {
        QTest::mousePress(zicht(), Qt::LeftButton, {}, van);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(zicht(), van + verschil * i / 4);
        QTest::mouseRelease(zicht(), Qt::LeftButton, {}, van + verschil);
        QApplication::processEvents();
    }
    void zoom(double z)
    {
        Bladtransform t = zicht()->Transform();
        t.ZoomOm(z, QPointF(400, 300));
        zicht()->ZetTransform(t);
        QApplication::processEvents();
    }
    Element record(const ElementControl &c) { return blad().besturingen().ElementVan(c); }
    QAction *actie(const char *naam) { return venster->actie(QLatin1String(naam)); }
};

TEST_F(ZoomGuiTest, TheSameGestureStoresTheSameTwipsAtEveryZoom)
{
    ElementControl *deur = plaats(13, 6000, 3000);
    ASSERT_NE(deur, nullptr);
    const Element begin = record(*deur);
    // 300 twips right and 150 down: 20 by 10 pixels at 100%, 40 by 20 at 200%.
    struct Uitkomst {
        Element verplaatst, vergroot;
    };
    const auto gebaar = [&](double z) -> Uitkomst {
        zoom(z);
        const double perTwip = 1.0 / zicht()->Transform().TwipsPerPixel();
        const QPoint verschil(qRound(300 * perTwip), qRound(150 * perTwip));
        sleep(op(QPointF(begin.Left + 600, begin.Top + 600)), verschil);
        Uitkomst u;
        u.verplaatst = record(*deur);
        // The handle in the middle of the right edge, 300 twips further right.
        EXPECT_TRUE(blad().HandlesZichtbaar());
        const QRectF handle = blad().handles().Rect(5);
        sleep(op(handle.center()), QPoint(qRound(300 * perTwip), 0));
        u.vergroot = record(*deur);
        venster->actie(QStringLiteral("mnuOngedaan"))->trigger();
        venster->actie(QStringLiteral("mnuOngedaan"))->trigger();
        EXPECT_EQ(record(*deur).Left, begin.Left);
        EXPECT_EQ(record(*deur).Breedte, begin.Breedte);
        return u;
    };
    const Uitkomst honderd = gebaar(1.0);
    EXPECT_EQ(honderd.verplaatst.Left, begin.Left + 300);
    EXPECT_EQ(honderd.verplaatst.Top, begin.Top + 150);
    EXPECT_GT(honderd.vergroot.Breedte, begin.Breedte);
    const Uitkomst tweehonderd = gebaar(2.0);
    EXPECT_EQ(tweehonderd.verplaatst.Left, honderd.verplaatst.Left);
    EXPECT_EQ(tweehonderd.verplaatst.Top, honderd.verplaatst.Top);
    EXPECT_EQ(tweehonderd.vergroot.Breedte, honderd.vergroot.Breedte);
    EXPECT_EQ(tweehonderd.vergroot.Hoogte, honderd.vergroot.Hoogte);
    // The handles keep their size on screen.
    EXPECT_NEAR(zicht()->NaarPixels(blad().handles().Rect(5)).width(), 100 / 15.0, 0.01);
}

TEST_F(ZoomGuiTest, AtFiftyPercentAPartDroppedOnThePaletteGoesBack)
{
    ElementControl *lade = plaats(0, 6000, 3000);
    ASSERT_NE(lade, nullptr);
    const QString naam = record(*lade).Naam;
    zoom(0.5);
    // The component palette lies along the window's left edge, whatever the zoom.
    sleep(op(QPointF(6300, 3200)), QPoint(60, 400) - op(QPointF(6300, 3200)));
    EXPECT_EQ(programma->Tabel.FindSlot(naam, 0, false), -1) << "dropped on the palette, it is gone";
}

TEST_F(ZoomGuiTest, MenuWheelAndPanelFollowTheZoom)
{
    ASSERT_TRUE(plaats(13, 6000, 3000));
    EXPECT_EQ(panel->lblZoom()->text(), QStringLiteral("Zoom: 100%"));
    for (const char *naam : {"mnuInzoomen", "mnuUitzoomen", "mnuWareGrootte", "mnuPassend"})
        EXPECT_TRUE(actie(naam)->isEnabled()) << naam;
    EXPECT_TRUE(actie("mnuInzoomen")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    actie("mnuInzoomen")->trigger();
    EXPECT_EQ(panel->lblZoom()->text(), QStringLiteral("Zoom: 125%"));
    actie("mnuUitzoomen")->trigger();
    actie("mnuUitzoomen")->trigger();
    EXPECT_EQ(panel->lblZoom()->text(), QStringLiteral("Zoom: 75%"));
    actie("mnuWareGrootte")->trigger();
    EXPECT_EQ(panel->lblZoom()->text(), QStringLiteral("Zoom: 100%"));
    EXPECT_EQ(zicht()->NaarTwips(QPointF(10, 10)), QPointF(150, 150));
    // Ctrl+wheel zooms around the pointer: the sheet point under it stays.
    const QPointF muis(700, 400);
    const QPointF onder = zicht()->NaarTwips(muis);
    QWheelEvent wiel(muis, zicht()->mapToGlobal(muis), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(zicht(), &wiel);
    EXPECT_EQ(panel->lblZoom()->text(), QStringLiteral("Zoom: 125%"));
    EXPECT_NEAR(zicht()->NaarTwips(muis).x(), onder.x(), zicht()->Transform().TwipsPerPixel());
    EXPECT_NEAR(zicht()->NaarTwips(muis).y(), onder.y(), zicht()->Transform().TwipsPerPixel());
    // "Passend": the design fills the part beside the palettes, wholly in view.
    actie("mnuPassend")->trigger();
    EXPECT_GT(zicht()->Transform().Zoom(), 1.5);
    const ElementControl *deur = blad().Geselecteerd();
    ASSERT_NE(deur, nullptr);
    const QRectF opScherm = zicht()->NaarPixels(blad().besturingen().OpBlad(*deur));
    EXPECT_TRUE(QRectF(zicht()->rect()).contains(opScherm));
}

TEST_F(ZoomGuiTest, AnArrowKeyMovesTheSelectedPartAsOneUndoStep)
{
    ElementControl *deur = plaats(13, 6000, 3000);
    ASSERT_NE(deur, nullptr);
    const Element begin = record(*deur);
    zicht()->setFocus();
    QTest::keyClick(zicht(), Qt::Key_Right);
    QTest::keyClick(zicht(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(record(*deur).Left, begin.Left + 3);
    EXPECT_EQ(record(*deur).Top, begin.Top + 30);
    QAction *ongedaan = venster->actie(QStringLiteral("mnuOngedaan"));
    EXPECT_EQ(ongedaan->text(), QStringLiteral("Ongedaan maken: verplaatsen"));
    ongedaan->trigger();
    EXPECT_EQ(record(*deur).Top, begin.Top) << "the last key alone is undone";
    EXPECT_EQ(record(*deur).Left, begin.Left + 3);
    QTest::keyClick(zicht(), Qt::Key_Escape);
    EXPECT_EQ(blad().Geselecteerd(), nullptr);
    QTest::keyClick(zicht(), Qt::Key_Tab);
    EXPECT_NE(blad().Geselecteerd(), nullptr) << "Tab selects the part, it does not leave the sheet";
}

TEST_F(ZoomGuiTest, TheBottomPanelTellsWhetherTheDesignFitsTheStartGrid)
{
    QLabel *raster = panel->lblBeginraster();
    ASSERT_TRUE(plaats(13, 6000, 3000));
    QApplication::processEvents();
    EXPECT_EQ(raster->text(), QString()) << "no grid, nothing to say";
    const double breedte = panel->lblBreedte()->text().replace(',', '.').toDouble();
    ASSERT_GT(breedte, 10);
    ASSERT_TRUE(blad().raster().Maak(QStringLiteral("300"), QStringLiteral("300"), 15000, 9000));
    QApplication::processEvents();
    EXPECT_EQ(raster->text(), QStringLiteral("Past in het beginraster"));
    const QColor gewoon = raster->palette().color(QPalette::WindowText);
    ASSERT_TRUE(blad().raster().Maak(QStringLiteral("300"), QString::number(breedte - 4.5).replace('.', ','),
                                     15000, 9000));
    QApplication::processEvents();
    EXPECT_EQ(raster->text(), QStringLiteral("4,5 cm te breed voor het beginraster"));
    EXPECT_NE(raster->palette().color(QPalette::WindowText), gewoon) << "said in red";
    blad().raster().Verwijder();
    QApplication::processEvents();
    EXPECT_EQ(raster->text(), QString());
}

} // namespace

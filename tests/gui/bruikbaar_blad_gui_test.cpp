// A customer on a very wide screen drags components past the part of the sheet a design can use: the
// real program keeps them, on the usable sheet, with positions a design file can hold.
#include "elements/element_control.h"
#include "hoofdvenster_fixture.h"
#include "sheet/bladregels.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "state/programma.h"
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

constexpr double kGrens = kBruikbareMaat;

class BreedScherm : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        BeginKastZonderStartscherm();
        venster->resize(2560, 1440);
        QApplication::processEvents();
    }

    // Presses on a preview, drags it onto the sheet and lets go at los (sheet pixels).
    void sleep(const QString &preview, QPoint los)
    {
        auto *plaatje = venster->findChild<QLabel *>(preview);
        ASSERT_NE(plaatje, nullptr);
        ASSERT_TRUE(plaatje->isVisible());
        QTest::mousePress(plaatje, Qt::LeftButton, {}, QPoint(60, 30));
        QTest::mouseMove(plaatje, QPoint(62, 31));
        QTest::mouseMove(form->Picture1(), los - QPoint(40, 20));
        QTest::mouseMove(form->Picture1(), los);
        QTest::mouseRelease(form->Picture1(), Qt::LeftButton, {}, los);
    }

    // The one element named naam, which must lie on the usable sheet where its control is.
    void ligtBruikbaar(const QString &naam, const QString &array)
    {
        const Element e = programma->Tabel.FindElement(naam, 0, false);
        ASSERT_FALSE(e.isFree()) << naam.toStdString() << " vanished";
        const ElementControl *c = programma->Besturingen().array(array)->member(0);
        ASSERT_TRUE(c->Visible());
        EXPECT_EQ(c->rect(), QRectF(e.Left, e.Top, e.Breedte, e.Hoogte));
        EXPECT_GE(e.Left, 0);
        EXPECT_EQ(e.Left + e.Breedte, kGrens) << "at the edge of the usable sheet";
    }
};

TEST_F(BreedScherm, DropsBeyondTheUsableSheetAreKeptAtItsEdge)
{
    SheetView *blad = form->Picture1();
    ASSERT_GE(blad->width(), 2400);
    ASSERT_GT(blad->BladBreedte(), kGrens + 2535);

    // "2 Dubbele deuren" let go where its left edge (200 twips left of the pointer) is past what 16
    // bits can hold, and its right edge short of the attribute palette.
    const QPoint voorbijDeGrens(2210, 400);
    ASSERT_GT(voorbijDeGrens.x() * 15 - 200, 32767);
    ASSERT_LT(voorbijDeGrens.x() * 15 - 200 + 2700, blad->BladBreedte() - 2535);
    form->KiesPalet(0);
    sleep(QStringLiteral("imgOnderdeel_2"), voorbijDeGrens);
    ligtBruikbaar(QStringLiteral("deur3"), QStringLiteral("imgDeur3"));
    EXPECT_EQ(panel->lblBreedte()->text(), QStringLiteral("90,0"));

    // A television (86 cm wide) from the attribute palette, let go beside the palette over the
    // unusable part.
    form->KiesAttribuutpalet(0);
    sleep(QStringLiteral("imgAparatuur_0"), QPoint(2205, 900));
    ligtBruikbaar(QStringLiteral("audiotv"), QStringLiteral("picAudioTV"));
    EXPECT_EQ(programma->Tabel.CountElements(), 2);
}

TEST_F(BreedScherm, TheUnusablePartOfTheSheetIsGrey)
{
    SheetView *blad = form->Picture1();
    QImage beeld(blad->size(), QImage::Format_RGB32);
    QPainter p(&beeld);
    blad->TekenBlad(p, blad->rect());
    p.end();
    const int grens = int(kGrens / SheetView::kTwipsPerPixel);
    const QColor grijs = beeld.pixelColor(grens + 10, 900);
    EXPECT_EQ(grijs, beeld.pixelColor(blad->width() - 200, 1000));
    EXPECT_NE(grijs, QColor(Qt::white));
    EXPECT_EQ(beeld.pixelColor(grens - 10, 900), QColor(Qt::white));
}

} // namespace

// The first steps of a customer's design through the real program: a new cabinet, a double door
// dragged from the palette, a new inner width, the door opened and a shelf put in it.
#include "core/ui/message_box.h"
#include "elements/element_control.h"
#include "hoofdvenster_fixture.h"
#include "model/kind_names.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "shell/ui/startup.h"
#include "state/programma.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class EersteOntwerpTest : public HoofdvensterTest
{
  protected:
    // Where the program shows its start screen, the customer chooses to begin a cabinet there.
    void kiesBeginOpStartscherm()
    {
        // Goes through every top-level window and clicks cmdBegin on each visible one named Form3.
        // When no start screen is visible it does nothing, so it can be called after any step that
        // might show one.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("Form3") || !w->isVisible()) continue;
            auto *begin = w->findChild<QPushButton *>(QStringLiteral("cmdBegin"));
            ASSERT_NE(begin, nullptr);
            QTest::mouseClick(begin, Qt::LeftButton);
        }
    }
    // Looks up a child of the main window by object name. A miss is reported with the name, but
    // the test goes on and the null pointer is returned.
    template <typename T> T *kind(const QString &naam) const
    {
        T *w = venster->findChild<T *>(naam);
        EXPECT_NE(w, nullptr) << naam.toStdString();
        return w;
    }
    // Collects the table's slots that are in use and skips free ones, so the size of the result is
    // the number of parts on the design.
    QList<Element> gebruikt() const
    {
        QList<Element> rijen;
        for (const Element &e : programma->Tabel.Slots())
            if (!e.isFree()) rijen << e;
        return rijen;
    }
    QStringList maten() const
    {
        return {panel->txtMaten(0)->text(), panel->txtMaten(1)->text(), panel->txtMaten(2)->text()};
    }
    // Height, width and depth labels of the cabinet as a whole, in that order. After the drop
    // below they differ from maten only in depth: 50,0 against 46,4.
    QStringList meubel() const
    {
        return {panel->lblHoogte()->text(), panel->lblBreedte()->text(), panel->lblDiepte()->text()};
    }
};

TEST_F(EersteOntwerpTest, ADoubleDoorDraggedSizedOpenedAndGivenAShelf)
{
    // ---- "Nieuw meubel" ----
    kiesBeginOpStartscherm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    venster->actie(QStringLiteral("mnuNieuw"))->trigger();
    // Nieuw can bring the start screen up again, so it is answered once more; if no start screen
    // shows, this call does nothing.
    kiesBeginOpStartscherm();
    ASSERT_TRUE(venster->isVisible());
    EXPECT_TRUE(gebruikt().isEmpty());
    EXPECT_EQ(programma->Tabel.UpperBound(), 1);
    EXPECT_FALSE(programma->Gewijzigd());
    EXPECT_EQ(programma->Stijl.AantalGroepen, 1);
    EXPECT_EQ(form->Palet(), 0);
    EXPECT_EQ(kind<QLabel>(QStringLiteral("lblOnderdeel_2"))->text(), "2 Dubbele deuren");
    EXPECT_TRUE(kind<QLabel>(QStringLiteral("lblPicture_2"))->text().isEmpty());

    // ---- "2 Dubbele deuren" dragged from its preview with the mouse and dropped ----
    SheetView *blad = form->Picture1();
    auto *preview = kind<QLabel>(QStringLiteral("imgOnderdeel_2"));
    // The drag starts with a press on the preview and a small move there, then continues over the
    // sheet. Only the release point, 500,250 on the sheet, feeds the position checks below.
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(60, 30));
    QTest::mouseMove(preview, QPoint(62, 31));
    QTest::mouseMove(blad, QPoint(400, 200));
    QTest::mouseMove(blad, QPoint(500, 250));
    QTest::mouseRelease(blad, Qt::LeftButton, {}, QPoint(500, 250));

    QList<Element> rijen = gebruikt();
    ASSERT_EQ(rijen.size(), 1);
    Element deur = rijen[0];
    EXPECT_EQ(deur.Naam, "deur3");
    // The dropped double door is part 15, the same number Geopend is asked about after Openen,
    // with index 0 in control array imgDeur3.
    EXPECT_EQ(deur.Onderdeel, 15);
    EXPECT_EQ(deur.Index, 0);
    EXPECT_EQ(deur.Nummer, 1);
    EXPECT_EQ(deur.Groep, 1);
    EXPECT_EQ(deur.Hoogte, 1500);
    EXPECT_EQ(deur.Breedte, 2700);
    EXPECT_EQ(deur.Diepte, 1500);
    // The pointer held the door 200 twips in from its corner.
    EXPECT_EQ(deur.Left, 500 * 15 - 200);
    // Worked through: Left is 500 * 15 - 200 = 7300 and Top is 250 * 15 - 200 = 3550.
    EXPECT_EQ(deur.Top, 250 * 15 - 200);
    ElementControl *c = programma->Besturingen().array(QStringLiteral("imgDeur3"))->member(0);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Visible());
    // The control's rectangle uses the table row's units: Left and Top, then Breedte 2700 as width
    // and Hoogte 1500 as height.
    EXPECT_EQ(c->rect(), QRectF(deur.Left, deur.Top, 2700, 1500));
    EXPECT_EQ(c->Status(), 0);
    EXPECT_EQ(c->Beslag(), deur.Beslag);
    EXPECT_EQ(form->Blad().Geselecteerd(), c);
    EXPECT_TRUE(form->Blad().HandlesZichtbaar());
    EXPECT_EQ(kind<QLabel>(QStringLiteral("lblPicture_2"))->text(), "Onderdeel: " + Getomschrijving("deur3"));
    // The panel shows 1500 as 50,0 and 2700 as 90,0, a factor of 30. Its depth field reads 46,4
    // while the cabinet's depth label reads 50,0.
    EXPECT_EQ(maten(), (QStringList{"50,0", "90,0", "46,4"}));
    EXPECT_EQ(meubel(), (QStringList{"50,0", "90,0", "50,0"}));
    EXPECT_TRUE(panel->cmdOpenen()->isEnabled());
    EXPECT_TRUE(panel->cmdPaneel()[2]->isEnabled());
    EXPECT_TRUE(programma->Gewijzigd());

    // ---- A new inner width typed in the panel ----
    QLineEdit *breedte = panel->txtMaten(1);
    // Focus and select-all make the typed 80 replace the old text rather than add to it; Return
    // then applies it, and 80 times 30 gives 2400.
    breedte->setFocus();
    breedte->selectAll();
    QTest::keyClicks(breedte, QStringLiteral("80"));
    QTest::keyClick(breedte, Qt::Key_Return);
    EXPECT_EQ(breedte->text(), "80");
    EXPECT_EQ(c->Width(), 2400);
    // deur is a copy taken before the edit, so it is read again from the table by name and index.
    deur = programma->Tabel.FindElement(QStringLiteral("deur3"), 0, false);
    EXPECT_EQ(deur.Breedte, 2400);
    EXPECT_EQ(deur.Hoogte, 1500);
    EXPECT_EQ(meubel(), (QStringList{"50,0", "80,0", "50,0"}));

    // ---- "Openen" ----
    QTest::mouseClick(panel->cmdOpenen(), Qt::LeftButton);
    EXPECT_EQ(c->Status(), 1);
    EXPECT_TRUE(programma->Tabel.Geopend(15, 0));
    EXPECT_TRUE(MessageBox::shownTexts().empty());

    // ---- "Legplank" ----
    QTest::mouseClick(panel->cmdToevoegen()[0], Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shownTexts().empty());
    rijen = gebruikt();
    ASSERT_EQ(rijen.size(), 2);
    const Element plank = programma->Tabel.FindElement(QStringLiteral("legplank_deur3_0"), 0, false);
    ASSERT_FALSE(plank.isFree());
    EXPECT_EQ(plank.Onderdeel, 50);
    EXPECT_EQ(plank.Groep, 1);
    // On the inner left side, across the inner width, 400 twips above the door's bottom.
    EXPECT_EQ(plank.Left, deur.MargeLinks);
    EXPECT_EQ(plank.Breedte, 2400 - deur.MargeLinks - deur.MargeRechts);
    EXPECT_EQ(plank.Hoogte, 54);
    EXPECT_EQ(plank.Top, 1500 - 400);
    // Left and Top are counted within the door rather than the sheet, which matches the shelf
    // control's container being the door control. With the door's depth of 1500 the shelf is
    // expected to be 1380 deep, and its Top is 1100.
    EXPECT_EQ(plank.Diepte, deur.Diepte - 120);
    ElementControl *pc = programma->Besturingen().array(QStringLiteral("imgLegplank"))->member(0);
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->container(), c);
    EXPECT_TRUE(pc->Visible());
    EXPECT_EQ(pc->rect(), QRectF(plank.Left, plank.Top, plank.Breedte, 54));
    // The door and the cabinet keep their sizes.
    EXPECT_EQ(c->rect(), QRectF(deur.Left, deur.Top, 2400, 1500));
    EXPECT_EQ(meubel(), (QStringList{"50,0", "80,0", "50,0"}));
}

} // namespace

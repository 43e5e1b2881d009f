// Scenario: filling a door and an open compartment with the buttons of "Voeg aan onderdeel toe".
#include "core/ui/message_box.h"
#include "elements/element_control.h"
#include "hoofdvenster_fixture.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "shell/ui/startup.h"
#include "state/programma.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Every scenario here starts on the sheet with the start screen closed, on the program the fixture
// started.
class InterieurGuiTest : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        // When the fixture's setup already failed fatally, the sheet is not opened, so no step
        // runs on a half-built window.
        if (HasFatalFailure()) return;
        BeginKastZonderStartscherm();
    }

    // Places kind k (h x b twips) at (x, y) and clicks it.
    ElementControl *plaats(int k, qint16 x, qint16 y, qint16 h, qint16 b)
    {
        // Unlike the fixture's plaats, this opens no drag step; the click selects the new part, so
        // the panel's buttons act on it.
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(k, 0, x, y, h, b, 0);
        if (c) klik(*c);
        return c;
    }
    void klik(const ElementControl &c)
    {
        // The control's sheet position in pixels, moved 20 pixels right and down, so the click
        // lands inside the control and not on its edge.
        const QPoint punt =
            form->Picture1()->NaarPixels(form->Picture1()->OpBlad(c)).toPoint() + QPoint(20, 20);
        QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt);
    }
    void druk(int k)
    {
        auto *knop = venster->findChild<PanelButton *>(QStringLiteral("cmdToevoegen_%1").arg(k));
        // A failed ASSERT here ends only druk, not the test.
        ASSERT_NE(knop, nullptr) << k;
        QTest::mouseClick(knop, Qt::LeftButton);
    }
    Element element(const QString &naam, int index)
    {
        return programma->Tabel.FindElement(naam, index, false);
    }
};

TEST_F(InterieurGuiTest, TheButtonsFillAnOpenedDoorAndAnOpenCompartment)
{
    // The buttons carry the indexes the commands know, which skip 1.
    for (int k : {0, 2, 3, 4, 5, 6})
        EXPECT_NE(venster->findChild<PanelButton *>(QStringLiteral("cmdToevoegen_%1").arg(k)), nullptr) << k;
    EXPECT_EQ(venster->findChild<PanelButton *>(QStringLiteral("cmdToevoegen_1")), nullptr);

    // Kind 15 is stored under the name deur3: 1500 twips high, 2700 wide.
    ElementControl *deur = plaats(15, 6000, 1500, 1500, 2700);
    ASSERT_NE(deur, nullptr);
    ASSERT_EQ(blad().Geselecteerd(), deur);
    druk(0);
    EXPECT_EQ(MessageBox::shownTexts(), std::deque<QString>{QStringLiteral("U moet de deuren eerst openen")});
    EXPECT_TRUE(deur->children().empty());

    // The door counts as open only when both the table and the control's status say so; the click
    // selects it again so the panel sees the change.
    programma->Tabel.SetGeopend(15, 0, true);
    deur->setStatus(1);
    klik(*deur);
    druk(0);
    druk(0);
    druk(5);
    EXPECT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(element(QStringLiteral("legplank_deur3_0"), 0).Top, 1100);
    EXPECT_EQ(element(QStringLiteral("legplank_deur3_0"), 1).Top, 700);
    const Element lade = element(QStringLiteral("interieurlade_deur3_0"), 0);
    // The drawer sits at the bottom of the 1500-high door: 1500 - 450 = 1050.
    EXPECT_EQ(lade.Top, 1500 - 450);
    EXPECT_EQ(lade.Left, 84);
    EXPECT_EQ(deur->children().size(), 3u);

    // Indexes continue after the door's fittings: the shelf takes index 2 and the drawer index 1.
    ElementControl *vak = plaats(5, 10000, 1500, 1500, 2400);
    ASSERT_NE(vak, nullptr);
    druk(6);
    druk(6);
    druk(4);
    druk(0);
    druk(5);
    EXPECT_EQ(element(QStringLiteral("glasplank_openvak_0"), 0).Top, 1100);
    EXPECT_EQ(element(QStringLiteral("glasplank_openvak_0"), 1).Top, 700);
    // A 54-wide partition centred in a 2400-wide compartment: (2400 - 54) / 2 = 1173.
    EXPECT_EQ(element(QStringLiteral("tussenschot_openvak_0"), 0).Left, (2400 - 54) / 2);
    EXPECT_EQ(element(QStringLiteral("legplank_openvak_0"), 2).Top, 1100);
    EXPECT_EQ(element(QStringLiteral("interieurlade_openvak_0"), 1).Top, 1500 - 450);
    EXPECT_EQ(vak->children().size(), 5u);
    EXPECT_TRUE(programma->Gewijzigd());

    // For a look at how the fittings sit in their hosts.
    const QString afdruk = qEnvironmentVariable("HORTELBRINK_SCHERMAFDRUK");
    if (!afdruk.isEmpty()) {
        form->grab().save(afdruk);
        // Both hosts three times as large, where boards and drawer fronts show their grain.
        const QRect gebied(form->Picture1()->NaarPixels({5700, 1200}).toPoint(),
                           form->Picture1()->NaarPixels({12700, 3300}).toPoint());
        const QPixmap detail = form->Picture1()->grab(gebied);
        QString naam = afdruk;
        detail.scaled(detail.size() * 3)
            .save(naam.replace(QStringLiteral(".png"), QStringLiteral("-detail.png")));
    }
}

} // namespace

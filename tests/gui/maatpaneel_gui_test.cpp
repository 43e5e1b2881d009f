// Scenarios that type in the inner-size boxes of the main window and click components on the sheet.
#include "core/ui/message_box.h"
#include "elements/element_control.h"
#include "hoofdvenster_fixture.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/startup.h"
#include "state/programma.h"
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

class MaatpaneelGuiTest : public HoofdvensterTest
{
  protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        if (HasFatalFailure()) return;
        BeginKastZonderStartscherm();
    }

    QLineEdit *box(int k) { return panel->txtMaten(k); }
    QString tekst(int k) { return box(k)->text(); }
    Element element(const QString &naam, int index = 0)
    {
        return programma->Tabel.FindElement(naam, index, false);
    }

    // Places kind k (h x b twips) at (x, y) on the sheet and clicks it with the mouse.
    ElementControl *plaats(int k, qint16 x, qint16 y, qint16 h, qint16 b)
    {
        ElementControl *c = blad().PlaatsNieuwOnderdeel(k, 0, x, y, h, b, 0);
        if (c) klik(*c);
        return c;
    }
    // A left click 150 twips inside the control's top-left corner, or at its centre.
    void klik(const ElementControl &c, bool midden = false)
    {
        const QPointF binnen = midden ? QPointF(c.Width() / 2, c.Height() / 2) : QPointF(150, 150);
        const QPoint punt = SheetView::NaarPixels(form->Picture1()->OpBlad(c) + binnen).toPoint();
        QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt);
    }
    // Adds fitting naam (kind k, member i) inside its host, as a design file brings it in.
    ElementControl *fitting(const QString &naam, int k, int i, qint16 left, qint16 top, qint16 b, qint16 h)
    {
        Programma &p = *programma;
        p.Tabel.AddElement(Element{.Index = qint16(i),
                                   .Naam = naam,
                                   .Onderdeel = qint16(k),
                                   .Hoogte = qint16(h),
                                   .Breedte = qint16(b),
                                   .Diepte = 1000,
                                   .Left = qint16(left),
                                   .Top = qint16(top),
                                   .Groep = qint16(p.Stijl.HuidigeGroep)});
        qint16 beslag = 0, scharnieren = 0;
        blad().SetBesturing(naam, qint16(i), b, h, left, top, beslag, scharnieren, qint16(k), 0, 0);
        return blad().Getbesturing(naam, i, 0);
    }
    // Types the keys into box k after selecting its text, as a user who double-clicks it does.
    void typ(int k, const QString &toetsen)
    {
        box(k)->setFocus();
        box(k)->selectAll();
        QTest::keyClicks(box(k), toetsen);
    }
    // Pastes a whole text over the box's text (the box's context menu).
    void plak(int k, const QString &t)
    {
        QApplication::clipboard()->setText(t);
        box(k)->selectAll();
        box(k)->paste();
    }
};

TEST_F(MaatpaneelGuiTest, ClickingAComponentShowsItsSizesInThePanel)
{
    ElementControl *lade = plaats(0, 4500, 1000, 504, 504);
    ElementControl *deur = plaats(16, 6000, 1000, 1500, 2700);
    ASSERT_NE(lade, nullptr);
    ASSERT_NE(deur, nullptr);
    struct Geval {
        ElementControl *c;
        QStringList boxen, buiten;
    };
    const Geval gevallen[] = {
        {lade, {"15,1", "13,2", "34,2"}, {"16,8", "16,8", "37,8"}},
        // A new component takes the depth the design already has.
        {deur, {"50,0", "72,0", "34,2"}, {"50,0", "90,0", "37,8"}},
    };
    for (const Geval &g : gevallen) {
        klik(*g.c);
        ASSERT_EQ(blad().Geselecteerd(), g.c);
        EXPECT_EQ((QStringList{tekst(0), tekst(1), tekst(2)}), g.boxen);
        EXPECT_EQ((QStringList{panel->lblOnderdeelHoogte()->text(), panel->lblOnderdeelBreedte()->text(),
                               panel->lblOnderdeelDiepte()->text()}),
                  g.buiten);
    }
    // Clicking changes nothing, so the design is not marked changed by filling the boxes.
    EXPECT_EQ(element("deur4").Breedte, 2700);
    EXPECT_EQ(panel->lblBreedte()->text(), "140,0");
    EXPECT_EQ(panel->lblHoogte()->text(), "50,0");
    EXPECT_EQ(panel->lblDiepte()->text(), "37,8");
}

TEST_F(MaatpaneelGuiTest, KeysTypedInABoxAreFiltered)
{
    ElementControl *deur = plaats(15, 4500, 1000, 1500, 2700);
    ASSERT_NE(deur, nullptr);
    struct Geval {
        const char *toetsen;
        const char *tekst;
        double breedte;
    };
    const Geval gevallen[] = {
        {"45.5", "45,5", 1365},  // a full stop becomes a comma
        {"4x5", "45", 1350},     // a letter is dropped
        {"-5", "5", 150},        // so is a minus
        {"45,25", "45,3", 1359}, // two decimals are rounded to one
        {"4,,5", "4,5", 135},    // a second comma would not be a number
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.toetsen);
        typ(1, QString::fromLatin1(g.toetsen));
        EXPECT_EQ(tekst(1), g.tekst);
        EXPECT_EQ(deur->Width(), g.breedte);
        EXPECT_EQ(element("deur3").Breedte, g.breedte);
    }
    // Backspace removes the last digit.
    typ(1, "80");
    QTest::keyClick(box(1), Qt::Key_Backspace);
    EXPECT_EQ(tekst(1), "8");
    EXPECT_EQ(deur->Width(), 240);
    // The minus arrives only by pasting; the box then shows 1.
    plak(1, "-5");
    EXPECT_EQ(tekst(1), "1");
    EXPECT_EQ(deur->Width(), 30);
    EXPECT_TRUE(programma->Gewijzigd);
}

TEST_F(MaatpaneelGuiTest, DoorsKeepTheirLimitsAndProportions)
{
    struct Geval {
        const char *wat;
        int k;
        qint16 h, b;
        int box;
        const char *getypt;
        bool plakken; // pasted as a whole instead of key by key
        const char *tekst;
        double hoogte, breedte;
    };
    const Geval gevallen[] = {
        {"single door 50 high takes 80 wide as 75", 13, 1500, 1350, 1, "80", false, "75,0", 1500, 2250},
        {"single door 60 wide typed 20 high becomes 40", 13, 1500, 1800, 0, "20", false, "40,0", 1200, 1800},
        // Key by key the "2" would meet the proportion rule first; pasted, 20 meets the minimum.
        {"deur4 not lower than 29", 16, 1500, 1200, 0, "20", true, "29,0", 870, 1200},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        ElementControl *deur = plaats(g.k, 4500, 1000, g.h, g.b);
        ASSERT_NE(deur, nullptr);
        if (g.plakken)
            plak(g.box, QString::fromLatin1(g.getypt));
        else
            typ(g.box, QString::fromLatin1(g.getypt));
        EXPECT_EQ(tekst(g.box), g.tekst);
        EXPECT_EQ(deur->Height(), g.hoogte);
        EXPECT_EQ(deur->Width(), g.breedte);
        // Out of the way of the next door.
        deur->setVisible(false);
        blad().PlaatsBesturingen();
    }
}

TEST_F(MaatpaneelGuiTest, APartitionKeepsItsWidth)
{
    ElementControl *deur = plaats(15, 4500, 1000, 1500, 2700);
    ElementControl *schot = fitting("tussenschot_deur3_0", 54, 0, 1000, 84, 54, 1332);
    ASSERT_NE(schot, nullptr);
    ASSERT_EQ(schot->container(), deur);
    const int slot = programma->Tabel.FindSlot("tussenschot_deur3_0", 0, false);
    programma->Tabel.Slots()[slot].MaxBreedte = 1.8;
    programma->Tabel.Slots()[slot].MinBreedte = 1.8;
    klik(*schot, true);
    ASSERT_EQ(blad().Geselecteerd(), schot);
    ASSERT_EQ(tekst(1), "1,8");
    typ(1, "25");
    EXPECT_EQ(tekst(1), "1,8");
    EXPECT_EQ(schot->Width(), 54);
    QTest::mouseClick(panel->findChild<QAbstractButton *>("cmdPlus_1"), Qt::LeftButton);
    EXPECT_EQ(tekst(1), "1,8");
    EXPECT_EQ(schot->Width(), 54);
}

TEST_F(MaatpaneelGuiTest, ADepthChangeReachesTheShelves)
{
    ElementControl *deur = plaats(15, 4500, 1000, 1500, 2700);
    fitting("legplank_deur3_0", 50, 0, 84, 700, 2532, 54);
    fitting("tussenschot_deur3_0", 54, 0, 1000, 84, 54, 1332);
    klik(*deur);
    typ(2, "40");
    EXPECT_EQ(tekst(2), "40");
    EXPECT_EQ(element("deur3").Diepte, 1308);
    EXPECT_EQ(element("legplank_deur3_0").Diepte, 1308);
    EXPECT_EQ(element("tussenschot_deur3_0").Diepte, 1308);
    EXPECT_EQ(panel->lblOnderdeelDiepte()->text(), "43,6");
}

TEST_F(MaatpaneelGuiTest, ACompartmentWithATurntableSpringsBack)
{
    ElementControl *vak = plaats(5, 4500, 1000, 1500, 2178);
    fitting("draaiplateau_openvak_0", 51, 0, 114, 1000, 1950, 180);
    klik(*vak);
    ASSERT_EQ(tekst(1), "72,6");
    typ(1, "60");
    EXPECT_EQ(tekst(1), "72,6");
    EXPECT_EQ(vak->Width(), 2178);
    EXPECT_EQ(element("openvak").Breedte, 2178);
    // Key by key the "9" would spring back as well: only a whole width gets through.
    plak(1, "90");
    EXPECT_EQ(tekst(1), "90");
    EXPECT_EQ(vak->Width(), 2700);
}

TEST_F(MaatpaneelGuiTest, MinusAndPlusButtonsAndTheToolTip)
{
    ElementControl *deur = plaats(13, 4500, 1000, 1500, 1350);
    QTest::mouseClick(panel->findChild<QAbstractButton *>("cmdPlus_1"), Qt::LeftButton);
    EXPECT_EQ(tekst(1), "45,1");
    EXPECT_EQ(deur->Width(), 1353);
    QTest::mouseClick(panel->findChild<QAbstractButton *>("cmdMin_0"), Qt::LeftButton);
    EXPECT_EQ(tekst(0), "49,9");
    EXPECT_EQ(deur->Height(), 1497);
    EXPECT_EQ(panel->lblOnderdeelBreedte()->text(), "45,1");
    EXPECT_EQ(panel->lblOnderdeelHoogte()->text(), "49,9");
    EXPECT_EQ(panel->lblBreedte()->text(), "45,1");

    const QPoint punt = SheetView::NaarPixels(form->Picture1()->OpBlad(*deur)).toPoint() + QPoint(20, 20);
    QHelpEvent vraag(QEvent::ToolTip, punt, form->Picture1()->mapToGlobal(punt));
    QApplication::sendEvent(form->Picture1(), &vraag);
    EXPECT_EQ(QToolTip::text(), "Buitenmaten onderdeel: 49,9 h. x 45,1 b. x 50,0 d.");
    QToolTip::hideText();
}

TEST_F(MaatpaneelGuiTest, LockedComponentsDisableTheBoxes)
{
    ElementControl *deur = plaats(15, 4500, 1000, 1500, 2700);
    EXPECT_TRUE(box(1)->isEnabled());
    blad().Modus = QStringLiteral("wijzigen");
    klik(*deur);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(box(k)->isEnabled()) << k;
        EXPECT_FALSE(panel->findChild<QAbstractButton *>(QStringLiteral("cmdMin_%1").arg(k))->isEnabled());
        EXPECT_FALSE(panel->findChild<QAbstractButton *>(QStringLiteral("cmdPlus_%1").arg(k))->isEnabled());
    }
    box(1)->setText("60");
    EXPECT_EQ(deur->Width(), 2700);
}

} // namespace

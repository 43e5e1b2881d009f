// Scenarios that type in the inner-size boxes of the main window and click components on the sheet.
#include "../sheet/element_met_besturing.h"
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
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(k, 0, x, y, h, b, 0);
        if (c) klik(*c);
        return c;
    }
    // A left click 150 twips inside the control's top-left corner, or at its centre.
    void klik(const ElementControl &c, bool midden = false)
    {
        const QPointF binnen = midden ? QPointF(c.Width() / 2, c.Height() / 2) : QPointF(150, 150);
        const QPoint punt = form->Picture1()->NaarPixels(form->Picture1()->OpBlad(c) + binnen).toPoint();
        QTest::mouseClick(form->Picture1(), Qt::LeftButton, {}, punt);
    }
    // Adds fitting naam (kind k, member i) inside its host, as a design file brings it in.
    ElementControl *fitting(const QString &naam, int k, int i, qint16 left, qint16 top, qint16 b, qint16 h)
    {
        return VoegInterieurToe(blad(), naam, k, i, left, top, b, h);
    }
    // Types the keys into box k after selecting its text, as a user who double-clicks it does, and
    // finishes with Enter.
    void typ(int k, const QString &toetsen)
    {
        typZonderEnter(k, toetsen);
        QTest::keyClick(box(k), Qt::Key_Return);
    }
    void typZonderEnter(int k, const QString &toetsen)
    {
        box(k)->setFocus();
        box(k)->selectAll();
        QTest::keyClicks(box(k), toetsen);
    }
    // Pastes a whole text over the box's text (the box's context menu) and finishes with Enter.
    void plak(int k, const QString &t)
    {
        QApplication::clipboard()->setText(t);
        box(k)->setFocus();
        box(k)->selectAll();
        box(k)->paste();
        QTest::keyClick(box(k), Qt::Key_Return);
    }
    // The tip the sheet shows with the mouse resting over the control ("" when none shows).
    QString tip(const ElementControl &c)
    {
        QToolTip::hideText();
        for (int i = 0; i < 100 && QToolTip::isVisible(); ++i)
            QTest::qWait(10);
        const QPoint punt =
            form->Picture1()->NaarPixels(form->Picture1()->OpBlad(c)).toPoint() + QPoint(20, 20);
        QHelpEvent vraag(QEvent::ToolTip, punt, form->Picture1()->mapToGlobal(punt));
        QApplication::sendEvent(form->Picture1(), &vraag);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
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
    typZonderEnter(1, "80");
    QTest::keyClick(box(1), Qt::Key_Backspace);
    QTest::keyClick(box(1), Qt::Key_Return);
    EXPECT_EQ(tekst(1), "8");
    EXPECT_EQ(deur->Width(), 240);
    // The minus arrives only by pasting; the box then shows 1.
    plak(1, "-5");
    EXPECT_EQ(tekst(1), "1");
    EXPECT_EQ(deur->Width(), 30);
    EXPECT_TRUE(programma->Gewijzigd());
}

TEST_F(MaatpaneelGuiTest, DoorsKeepTheirLimitsAndProportions)
{
    struct Geval {
        const char *wat;
        int k;
        qint16 h, b;
        int box;
        const char *getypt;
        const char *tekst;
        double hoogte, breedte;
    };
    const Geval gevallen[] = {
        {"single door 50 high takes 80 wide as 75", 13, 1500, 1350, 1, "80", "75,0", 1500, 2250},
        {"single door 60 wide typed 20 high becomes 40", 13, 1500, 1800, 0, "20", "40,0", 1200, 1800},
        {"deur4 not lower than 29", 16, 1500, 1200, 0, "20", "29,0", 870, 1200},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        ElementControl *deur = plaats(g.k, 4500, 1000, g.h, g.b);
        ASSERT_NE(deur, nullptr);
        typ(g.box, QString::fromLatin1(g.getypt));
        EXPECT_EQ(tekst(g.box), g.tekst);
        EXPECT_EQ(deur->Height(), g.hoogte);
        EXPECT_EQ(deur->Width(), g.breedte);
        // Out of the way of the next door.
        deur->setVisible(false);
        blad().besturingen().PlaatsBesturingen();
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
    typ(1, "90");
    EXPECT_EQ(tekst(1), "90");
    EXPECT_EQ(vak->Width(), 2700);
}

// The rules see the number the user meant, not its first digits: "8" on the way to "80" is lower than
// the door's width allows and "9" is too narrow for a turntable.
TEST_F(MaatpaneelGuiTest, ATypedValueIsAppliedWhenTheUserIsDoneWithIt)
{
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    enum class Klaar { Enter, Tab, KlikOpHetOnderdeel, Plus };
    struct Geval {
        const char *wat;
        int k;
        qint16 h, b;
        int box;
        const char *getypt;
        Klaar klaar;
        const char *tekst;
        double hoogte, breedte;
        bool draaiplateau = false;
    };
    const Geval gevallen[] = {
        {"single door 60 wide, 80 high, Enter", 13, 1500, 1800, 0, "80", Klaar::Enter, "80", 2400, 1800},
        {"single door 60 wide, 80 high, Tab", 13, 1500, 1800, 0, "80", Klaar::Tab, "80", 2400, 1800},
        // The click applies the value, then selects the door again and fills the panel anew.
        {"single door 60 wide, 80 high, click on it", 13, 1500, 1800, 0, "80", Klaar::KlikOpHetOnderdeel,
         "80,0", 2400, 1800},
        {"single door 60 wide, 80 high, then +", 13, 1500, 1800, 0, "80", Klaar::Plus, "80,1", 2403, 1800},
        {"compartment with a turntable made 90 wide", 5, 1500, 2178, 1, "90", Klaar::Enter, "90", 1500, 2700,
         true},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.wat);
        ElementControl *c = plaats(g.k, 4500, 1000, g.h, g.b);
        ASSERT_NE(c, nullptr);
        if (g.draaiplateau) {
            fitting("draaiplateau_openvak_0", 51, 0, 114, 1000, 1950, 180);
            klik(*c);
        }
        typZonderEnter(g.box, QString::fromLatin1(g.getypt));
        // Half typed or not, nothing is resized while the user is still typing.
        EXPECT_EQ(c->Height(), g.h);
        EXPECT_EQ(c->Width(), g.b);
        switch (g.klaar) {
        case Klaar::Enter:
            QTest::keyClick(box(g.box), Qt::Key_Return);
            break;
        case Klaar::Tab:
            QTest::keyClick(box(g.box), Qt::Key_Tab);
            EXPECT_FALSE(box(g.box)->hasFocus());
            break;
        case Klaar::KlikOpHetOnderdeel:
            klik(*c);
            break;
        case Klaar::Plus:
            QTest::mouseClick(panel->findChild<QAbstractButton *>(QStringLiteral("cmdPlus_%1").arg(g.box)),
                              Qt::LeftButton);
            break;
        }
        EXPECT_EQ(tekst(g.box), g.tekst);
        EXPECT_EQ(c->Height(), g.hoogte);
        EXPECT_EQ(c->Width(), g.breedte);
        const Element e =
            element(g.draaiplateau ? QStringLiteral("openvak") : QStringLiteral("deur1"), c->index());
        EXPECT_EQ(e.Hoogte, g.hoogte);
        EXPECT_EQ(e.Breedte, g.breedte);
        // Out of the way of the next case.
        c->setVisible(false);
    }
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

    const QPoint punt =
        form->Picture1()->NaarPixels(form->Picture1()->OpBlad(*deur)).toPoint() + QPoint(20, 20);
    QHelpEvent vraag(QEvent::ToolTip, punt, form->Picture1()->mapToGlobal(punt));
    QApplication::sendEvent(form->Picture1(), &vraag);
    EXPECT_EQ(QToolTip::text(), "Buitenmaten onderdeel: 49,9 h. x 45,1 b. x 50,0 d.");
    QToolTip::hideText();
}

// A control is handed on to the next element of its kind, and "Nieuw meubel" starts again from the
// first control: a tip tells the sizes of the element it was made for, never another's.
TEST_F(MaatpaneelGuiTest, AToolTipBelongsToTheComponentItWasMadeFor)
{
    const auto verwacht = [this] {
        return "Buitenmaten onderdeel: " + panel->lblOnderdeelHoogte()->text() + " h. x " +
               panel->lblOnderdeelBreedte()->text() + " b. x " + panel->lblOnderdeelDiepte()->text() + " d.";
    };
    ElementControl *deur = plaats(13, 4500, 1000, 1500, 1350);
    ASSERT_NE(deur, nullptr);
    typ(1, "50");
    const QString eerste = verwacht();
    ASSERT_EQ(tip(*deur), eerste);

    // Deleted, and a new door of the kind takes the same control.
    QTest::mouseClick(panel->cmdVerwijder(), Qt::LeftButton);
    ASSERT_TRUE(element("deur1").isFree());
    ElementControl *tweede = plaats(13, 4500, 1000, 1500, 1200);
    ASSERT_EQ(tweede, deur);
    EXPECT_EQ(tip(*tweede), "");
    typ(1, "42");
    EXPECT_EQ(tip(*tweede), verwacht());
    EXPECT_NE(verwacht(), eerste);

    // A new design: the same control shows a new door, without the old design's tip.
    MessageBox::setNextAnswer(QMessageBox::No);
    venster->actie("mnuNieuw")->trigger();
    BeginKastZonderStartscherm();
    ASSERT_TRUE(programma->Tabel.Slots().empty() || element("deur1").isFree());
    ElementControl *derde = plaats(13, 4500, 1000, 1500, 1140);
    ASSERT_EQ(derde, deur);
    EXPECT_EQ(tip(*derde), "");
}

TEST_F(MaatpaneelGuiTest, LockedComponentsDisableTheBoxes)
{
    ElementControl *deur = plaats(15, 4500, 1000, 1500, 2700);
    EXPECT_TRUE(box(1)->isEnabled());
    blad().ZetGestyled(true);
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

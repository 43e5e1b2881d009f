// The table wizard on its own: the pages it opens on, the type choices, typing, the steppers, the
// wood switch and the preview legs.
#include "../table/andere_tafel.h"
#include "core/ui/message_box.h"
#include "elements/cnt_tafelpoot.h"
#include "state/programma.h"
#include "table/ui/frm_maaktafel.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class TafelwizardTest : public ::testing::Test
{
  protected:
    // Declared before p because p's settings file path is taken from it, and members are built in
    // declaration order. The settings file lives in a temporary directory that is removed with the
    // fixture.
    QTemporaryDir dir;
    // Each test gets a fresh Programma, so values a wizard writes in one test do not carry into
    // the next.
    Programma p{std::make_unique<Instellingen>(dir.filePath(QStringLiteral("h.ini")))};

    // A finished pine table in "Grenen Rood" that differs from both types in every value.
    void PijnTafel()
    {
        // Wood and colour index are both set before BepaalAfwerking, and the tests later read the
        // resulting Stijl.Afwerking back.
        p.Stijl.Houtsoort = QStringLiteral("grenen");
        p.Stijl.Kleurindex = 2;
        p.Stijl.BepaalAfwerking();
        p.Tafel = AndereTafel();
    }
};

TEST_F(TafelwizardTest, ANewTableOpensOnTheTypePageWithoutApplyButton)
{
    // An empty wood means no table has been chosen yet, so both step 0 and step 4 are expected to
    // fall back to type page 0 with the apply button hidden.
    p.Stijl.Houtsoort.clear();
    for (int stap : {0, 4}) {
        frmMaaktafel w(p, stap);
        EXPECT_EQ(w.Pagina(), 0) << stap;
        EXPECT_TRUE(w.cmdToepassen()->isHidden()) << stap;
        EXPECT_EQ(w.Kopje(), "Welke type tafel zoekt u?");
        EXPECT_EQ(w.windowTitle(), "Tafel maken");
    }
}

TEST_F(TafelwizardTest, BeginAgainWithACoffeeTableReplacesEveryValue)
{
    PijnTafel();
    frmMaaktafel w(p, 0);
    w.show();
    // The window must be exposed before the click, so the mouse event lands on a shown label.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool gesloten = false;
    // gesloten carries whether the wizard was applied. True here means that picking a type applies
    // and closes on its own.
    QObject::connect(&w, &frmMaaktafel::gesloten, [&](bool toegepast) { gesloten = toegepast; });
    QLabel *salon = w.findChild<QLabel *>(QStringLiteral("imgType_1"));
    ASSERT_NE(salon, nullptr);
    QTest::mouseClick(salon, Qt::LeftButton);

    EXPECT_TRUE(gesloten);
    EXPECT_FALSE(w.isVisible());
    // Every field of the coffee-table type is compared whole against p.Tafel, so no value of the
    // pine table can survive.
    Tafelgegevens koffie;
    koffie.Tafellengte = 3900;
    koffie.Tafelbreedte = 2100;
    koffie.Bladhoeken = 3;
    koffie.Tafelpoot = QStringLiteral("10");
    koffie.Poothoogte = 1290;
    koffie.Pootbreedte = 300;
    koffie.Bladdikte = 84;
    koffie.Dikteregel = 390;
    koffie.Tafelbeslag = 9;
    koffie.Ladebreedte = 1050;
    koffie.Aantallades1 = 2;
    EXPECT_EQ(p.Tafel, koffie);
    EXPECT_EQ(p.Stijl.Houtsoort, "eiken");
    EXPECT_EQ(p.Stijl.Kleurindex, 0);
    EXPECT_EQ(p.Stijl.Afwerking, "wasnaturel");
}

TEST_F(TafelwizardTest, EachButtonOpensItsPageFilledFromTheTable)
{
    PijnTafel();
    // Index 0 stays empty because the loop starts at page 1. The type page is checked in the first
    // test.
    const char *const kopjes[9] = {"",
                                   "Welke houtsoort?",
                                   "Welke afmetingen?",
                                   "Welke dikte en welk profiel?",
                                   "Hoeveel overstek?",
                                   "Wat voor soort poten?",
                                   "Hoogte van de regel?",
                                   "Laatjes?",
                                   "Wat voor kleur?"};
    for (int stap = 1; stap <= 8; ++stap) {
        frmMaaktafel w(p, stap);
        EXPECT_EQ(w.Pagina(), stap);
        EXPECT_EQ(w.Kopje(), kopjes[stap]);
        EXPECT_FALSE(w.cmdToepassen()->isHidden());
        // Exactly one page frame is shown: the one whose index equals stap.
        for (int n = 0; n < 9; ++n)
            EXPECT_EQ(w.PaginaFrame(n)->isHidden(), n != stap) << stap << " " << n;
    }
    // A wizard opened on one page still fills the fields of other pages, such as the length and
    // the overhang, from the table.
    frmMaaktafel w(p, 7);
    EXPECT_EQ(w.Veld(Tafelveld::Lengte)->text(), "150");
    EXPECT_EQ(w.Veld(Tafelveld::OverstekKop)->text(), "5");
    EXPECT_EQ(w.Veld(Tafelveld::LadesLang)->text(), "3");
    EXPECT_EQ(w.Beslaglijst()->currentText(), "Houten Knop");
    EXPECT_EQ(w.Kleurlijst()->currentText(), "Grenen Rood");
    EXPECT_TRUE(w.PootOptie(false, 5)->isChecked());
    EXPECT_TRUE(w.HoutOptie(false)->isChecked());
}

TEST_F(TafelwizardTest, TypingKeepsOnlyDigitsAndCapsTheLength)
{
    PijnTafel();
    frmMaaktafel w(p, 2);
    w.show();
    QLineEdit *lengte = w.Veld(Tafelveld::Lengte);
    // Typing "3a0,x0" keeps only the digits 300. That is above the allowed length, so the field
    // ends at 245.
    lengte->selectAll();
    QTest::keyClicks(lengte, QStringLiteral("3a0,x0"));
    EXPECT_EQ(lengte->text(), "245");
    QLineEdit *breedte = w.Veld(Tafelveld::Breedte);
    breedte->selectAll();
    QTest::keyClicks(breedte, QStringLiteral("95"));
    QTest::mouseClick(w.cmdToepassen(), Qt::LeftButton);
    // The table stores 30 times each field's value: 245 becomes 7350 and 95 becomes 2850.
    EXPECT_EQ(p.Tafel.Tafellengte, 245 * 30);
    EXPECT_EQ(p.Tafel.Tafelbreedte, 95 * 30);
}

// A table without a length or width is no table: "Toepassen" says so and the wizard stays open.
TEST_F(TafelwizardTest, AZeroLengthOrWidthIsRefusedAndTheWizardStaysOpen)
{
    PijnTafel();
    const Tafelgegevens voor = p.Tafel;
    // Messages are recorded instead of opening a blocking dialog. The list starts empty so exactly
    // one message per refused apply can be counted.
    MessageBox::clearShown();
    MessageBox::setRecordOnly(true);
    frmMaaktafel w(p, 2);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool toegepast = false;
    QObject::connect(&w, &frmMaaktafel::gesloten, [&](bool t) { toegepast = t; });
    for (const int veld : {Tafelveld::Lengte, Tafelveld::Breedte}) {
        QLineEdit *vak = w.Veld(veld);
        const QString oud = vak->text();
        vak->selectAll();
        // Typing over the selection leaves just "0" in this field, while the other field keeps its
        // valid value.
        QTest::keyClicks(vak, QStringLiteral("0"));
        QTest::mouseClick(w.cmdToepassen(), Qt::LeftButton);
        ASSERT_EQ(MessageBox::shownTexts().size(), 1u) << veld;
        EXPECT_TRUE(MessageBox::shownTexts().front().contains(QStringLiteral("lengte en een breedte")));
        EXPECT_TRUE(w.isVisible()) << veld;
        EXPECT_FALSE(toegepast) << veld;
        EXPECT_EQ(p.Tafel, voor) << veld;
        MessageBox::clearShown();
        // The old text is typed back so that the next round is refused only because of the next
        // field.
        vak->selectAll();
        QTest::keyClicks(vak, oud);
    }
    // With both values restored, the same apply goes through and the wizard closes with toegepast
    // true.
    QTest::mouseClick(w.cmdToepassen(), Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shownTexts().empty());
    EXPECT_TRUE(toegepast);
    MessageBox::setRecordOnly(false);
}

TEST_F(TafelwizardTest, TheRailAndDrawerButtonsStopAtTheirLimits)
{
    PijnTafel();
    frmMaaktafel w(p, 6);
    // 40 clicks are more than the range needs, so the field ends at its top of 30 and, after the
    // next loop, at its bottom of 5.
    for (int i = 0; i < 40; ++i)
        w.Stapknop(Tafelveld::Regel, true)->click();
    EXPECT_EQ(w.Veld(Tafelveld::Regel)->text(), "30");
    for (int i = 0; i < 40; ++i)
        w.Stapknop(Tafelveld::Regel, false)->click();
    EXPECT_EQ(w.Veld(Tafelveld::Regel)->text(), "5");
    for (int veld : {Tafelveld::LadesLang, Tafelveld::LadesKort}) {
        // 15 clicks exceed the span from 0 to 10, so each limit is reached from any starting count
        // in that range.
        for (int i = 0; i < 15; ++i)
            w.Stapknop(veld, true)->click();
        EXPECT_EQ(w.Veld(veld)->text(), "10");
        for (int i = 0; i < 15; ++i)
            w.Stapknop(veld, false)->click();
        EXPECT_EQ(w.Veld(veld)->text(), "0");
    }
}

TEST_F(TafelwizardTest, SwitchingToOakKeepsTheColourPosition)
{
    PijnTafel();
    // Position 1 of the pine list is "Creme Wit". Switching to oak keeps position 1, which in the
    // oak list is "Eiken Wit", and the finish follows as "waswit".
    p.Stijl.Kleurindex = 1;
    p.Stijl.BepaalAfwerking();
    frmMaaktafel w(p, 1);
    EXPECT_EQ(w.Kleurlijst()->currentText(), "Creme Wit");
    w.HoutOptie(true)->click();
    EXPECT_EQ(w.Kleurlijst()->currentText(), "Eiken Wit");
    // The oak leg set shows in place of the pine one.
    EXPECT_FALSE(w.PootOptie(true, 1)->parentWidget()->isHidden());
    EXPECT_TRUE(w.PootOptie(false, 1)->parentWidget()->isHidden());
    // Toepassen is called directly and writes wood and finish to p without a button click.
    w.Toepassen();
    EXPECT_EQ(p.Stijl.Houtsoort, "eiken");
    EXPECT_EQ(p.Stijl.Afwerking, "waswit");
}

TEST_F(TafelwizardTest, PreviewLegsAreCutOffWithDetailOneAndCancelLeavesTheTable)
{
    PijnTafel();
    const Tafelgegevens voor = p.Tafel;
    frmMaaktafel w(p, 4);
    w.PootOptie(false, 9)->click(); // 300 x 2250: 500 x 3750 in the preview
    const cntTafelpoot &poot = w.Voorbeeldpoot(0);
    // This preview leg is 3750 tall in its picture but only 2895 high as a control, and Detail 1
    // goes with that cut-off. The 43 cm leg below fits at 2150 with Detail 0.
    EXPECT_EQ(poot.Detail(), 1);
    EXPECT_EQ(poot.Height(), 2895);
    EXPECT_EQ(poot.part(QStringLiteral("imgPoot")).rect.height(), 3750);
    EXPECT_EQ(poot.SoortTekst(), "9");
    w.PootOptie(false, 5)->click(); // 43 cm, mirrored in pine
    EXPECT_EQ(w.Voorbeeldpoot(0).Detail(), 0);
    EXPECT_EQ(w.Voorbeeldpoot(0).Height(), 2150);
    // Legs 0 and 3 show the mirrored "5a" and leg 2 the plain "5".
    EXPECT_EQ(w.Voorbeeldpoot(0).SoortTekst(), "5a");
    EXPECT_EQ(w.Voorbeeldpoot(2).SoortTekst(), "5");
    EXPECT_EQ(w.Voorbeeldpoot(3).SoortTekst(), "5a");
    // Annuleren leaves IsToegepast false and p.Tafel equal to the copy taken before any click.
    w.Annuleren();
    EXPECT_FALSE(w.IsToegepast());
    EXPECT_EQ(p.Tafel, voor);
}

} // namespace

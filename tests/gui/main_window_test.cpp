/*
 * Tests of the main window MDIForm1, each built over a fresh Programma whose settings live in an
 * ini file in a temporary folder. A test may write settings first and then build the window
 * through maakVenster. It then checks the menu captions and enabled states, the title, the
 * recent-design entries, the save-first prompt, the editing switch, the hover colour of the panel
 * buttons and the layout of the bottom panel. MessageBox records the texts it shows and gives back
 * scripted answers, and SetUp clears that record before every test.
 */
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/panel_button.h"
#include "state/programma.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class MainWindowTest : public ::testing::Test
{
  protected:
    // Each fixture gets its own folder, so h.ini never carries settings from one test into the
    // next.
    QTemporaryDir dir;
    std::unique_ptr<Programma> programma;
    std::unique_ptr<MDIForm1> venster;

    void SetUp() override
    {
        programma = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        // Cleared here so shownTexts holds only the boxes that this test raised.
        MessageBox::clearShown();
    }
    // The window is built on demand, so a test can write settings before the window exists.
    void maakVenster() { venster = std::make_unique<MDIForm1>(*programma); }
};

TEST_F(MainWindowTest, MenuCaptionsKeepTheirBlanksAndAccessKeys)
{
    maakVenster();
    QStringList titels;
    for (QAction *a : venster->menuBar()->actions())
        titels << a->text();
    // Compared exactly and in order, including the surrounding blanks and the & access-key marks.
    EXPECT_EQ(titels,
              (QStringList{"&Bestand  ", "  Be&werken  ", "  Bee&ld  ", "  &Printen  ", "  Hulp&middelen  ",
                           "  Prij&s  ", "  &Uitleg onderdelen  ", "  &Help  "}));
    // Object name of an action, its expected caption and whether it should be enabled.
    struct Item {
        const char *naam;
        const char *tekst;
        bool beschikbaar;
    };
    const Item items[] = {
        {"mnuNieuw", "Nieuw meubel", true},
        {"mnuFile_0", "Open...", false},
        {"mnuFile_4", "Exporteer foto...", false},
        {"mnuKopieren", "Kopieren", false},
        {"mnuPrint_4", "Print foto...", false},
        {"mnuOfferte", "Vraag een online offerte aan...", false},
        {"mnuWebsite", "Bezoek onze website", true},
        {"mnuAfsluiten", "Afsluiten", true},
        // The design window binds these; a window without one leaves them disabled.
        {"mnuInzoomen", "Inzoomen", false},
        {"mnuPrijsopbouw", "Prijsopbouw...", false},
    };
    for (const Item &i : items) {
        QAction *a = venster->actie(i.naam);
        // ASSERT stops the loop on a missing action, because the next lines dereference it.
        ASSERT_NE(a, nullptr) << i.naam;
        EXPECT_EQ(a->text(), i.tekst);
        EXPECT_EQ(a->isEnabled(), i.beschikbaar) << i.naam;
    }
    // The context menu exists but never appears in the menu bar.
    EXPECT_FALSE(titels.contains("Uitvoering"));
    // The context menu is reached through its own accessor rather than through the menu bar.
    EXPECT_EQ(venster->mnuUitvoering()->title(), "Uitvoering");
}

TEST_F(MainWindowTest, TitleFollowsTheDesignName)
{
    maakVenster();
    // With no design name the title is only the program name; after ZetTitel a name adds " -
    // kast".
    EXPECT_EQ(venster->windowTitle(), "Tornavelde Hortelbrink");
    programma->Ontwerpnaam = "kast";
    venster->ZetTitel();
    EXPECT_EQ(venster->windowTitle(), "Tornavelde Hortelbrink - kast");
}

TEST_F(MainWindowTest, RecentDesignsShowFileNamesAndHideEmptyEntries)
{
    programma->instellingen().Schrijf("Meubel1", "/home/an/ontwerpen/kast.meu");
    programma->instellingen().Schrijf("Meubel3", "C:\\Ontwerpen\\tafel.meu");
    maakVenster();
    EXPECT_TRUE(venster->actie("mnuLaatst_1")->isVisible());
    EXPECT_EQ(venster->actie("mnuLaatst_1")->text(), "kast.meu");
    EXPECT_FALSE(venster->actie("mnuLaatst_2")->isVisible());
    EXPECT_EQ(venster->actie("mnuLaatst_3")->text(), "tafel.meu");
    EXPECT_TRUE(venster->actie("mnuLaatstScheiding")->isVisible());
}

TEST_F(MainWindowTest, CancelInSaveFirstPromptKeepsTheDesign)
{
    maakVenster();
    // One element, so CountElements shows whether a new design dropped it.
    programma->Tabel.AddElement(Element{.Naam = QStringLiteral("deur3"),
                                        .Onderdeel = 15,
                                        .Soort = 2,
                                        .Hoogte = 1500,
                                        .Breedte = 2700,
                                        .Diepte = 1500,
                                        .Left = 300,
                                        .Top = 300,
                                        .Beslag = 19,
                                        .Groep = 1,
                                        .MargeLinks = 84,
                                        .MargeRechts = 84,
                                        .DiepteCorrectie = 3.6});
    programma->Ontwerpnaam = "kast";
    // Marked as changed, so NieuwMeubel has to ask the save question.
    programma->Wijzigingen().MarkeerGewijzigd();
    venster->ZetTitel();

    MessageBox::setNextAnswer(QMessageBox::Cancel);
    venster->NieuwMeubel();
    // Exactly one prompt is expected, and Cancel leaves the element, the title and the changed
    // flag as they were.
    ASSERT_EQ(MessageBox::shownTexts().size(), 1u);
    EXPECT_EQ(MessageBox::shownTexts().front(), "Het meubel is gewijzigd, wilt u het meubel eerst opslaan?");
    EXPECT_EQ(programma->Tabel.CountElements(), 1);
    EXPECT_EQ(venster->windowTitle(), "Tornavelde Hortelbrink - kast");
    EXPECT_TRUE(programma->Gewijzigd());

    // Yes without a way to save must not drop the design either.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    venster->NieuwMeubel();
    EXPECT_EQ(programma->Tabel.CountElements(), 1);

    MessageBox::setNextAnswer(QMessageBox::No);
    venster->NieuwMeubel();
    // No discards the design: the table is empty and the title falls back to the bare program
    // name.
    EXPECT_EQ(programma->Tabel.CountElements(), 0);
    EXPECT_EQ(venster->windowTitle(), "Tornavelde Hortelbrink");
}

TEST_F(MainWindowTest, EditingSwitchCoversInnerSizeDeleteAndContextItem)
{
    maakVenster();
    // One call switches the inner-size frame, the delete button and the context menu's delete item
    // together.
    venster->ZetBewerken(false);
    EXPECT_FALSE(venster->Picture2()->fraBinnenmaat()->isEnabled());
    EXPECT_FALSE(venster->Picture2()->cmdVerwijder()->isEnabled());
    EXPECT_FALSE(venster->actie("mnuUitvoeringVerwijder")->isEnabled());
    venster->ZetBewerken(true);
    EXPECT_TRUE(venster->Picture2()->fraBinnenmaat()->isEnabled());
    EXPECT_TRUE(venster->actie("mnuUitvoeringVerwijder")->isEnabled());
}

TEST_F(MainWindowTest, PanelButtonsTurnGreenUnderTheMouse)
{
    maakVenster();
    // Shown so that mouse and enter events reach the button.
    venster->show();
    PanelButton *openen = venster->Picture2()->cmdOpenen();
    EXPECT_FALSE(openen->isHovered());
    EXPECT_TRUE(openen->styleSheet().contains(UiStijl::Knop().name()));
    QTest::mouseMove(openen, QPoint(5, 5));
    // An explicit enter event sets the hover state whatever the mouse move delivered.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(openen, &enter);
    EXPECT_TRUE(openen->isHovered());
    // The stylesheet swaps the colour name of UiStijl::Knop for that of UiStijl::Gekozen while
    // hovered.
    EXPECT_TRUE(openen->styleSheet().contains(UiStijl::Gekozen().name()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(openen, &leave);
    EXPECT_FALSE(openen->isHovered());
}

TEST_F(MainWindowTest, OuterSizeFrameStaysNearTheRightEdge)
{
    maakVenster();
    // A fixed size plus processEvents lets the layout settle before the geometry is measured.
    venster->resize(1200, 800);
    venster->show();
    QApplication::processEvents();
    BottomPanel *panel = venster->Picture2();
    QGroupBox *frame = panel->fraBuitenmatenMeubel();
    // The gap between the frame's right edge and the panel's right edge must be Px(120).
    EXPECT_EQ(panel->width() - (frame->x() + frame->width()), UiStijl::Px(120));
    // The frames' 1470 twips, and under them the status line (price, zoom, start grid).
    EXPECT_LT(panel->fraBuitenmatenMeubel()->geometry().bottom(), UiStijl::Px(1470));
    // Height is the frame area of Px(1470) plus a status line of Px(300).
    EXPECT_EQ(panel->height(), UiStijl::Px(1470) + UiStijl::Px(300));
    QWidget *regel = panel->findChild<QWidget *>(QStringLiteral("Statusregel"));
    ASSERT_NE(regel, nullptr);
    // The status line spans the full width directly below the frame area.
    EXPECT_EQ(regel->geometry(), QRect(0, UiStijl::Px(1470), panel->width(), UiStijl::Px(300)));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(235, 254, 214));
}

} // namespace

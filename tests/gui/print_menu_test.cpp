#include "hoofdvenster_fixture.h"
#include "print/ui/print_preview.h"
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace
{

// "Print..." from the menu and from the design window's print button shows the preview pages in turn;
// each page's window is closed with "Sluit scherm" as soon as it appears.
class PrintMenuTest : public HoofdvensterTest
{
};

TEST_F(PrintMenuTest, MenuAndToolbarButtonShowThreePreviewPages)
{
    BeginKastZonderStartscherm();
    ASSERT_NE(blad().plaatsen().PlaatsNieuwOnderdeel(14, 0, 3000, 3000, 0, 0, 1200), nullptr);
    blad().ToonBuitenmaten();
    for (int route = 0; route < 2; ++route) {
        QStringList gezien;
        std::function<void()> kijk;
        kijk = [&] {
            auto *scherm = qobject_cast<frmPrintPreview1 *>(QApplication::activeModalWidget());
            if (scherm) {
                gezien << scherm->windowTitle();
                scherm->Command1()->click();
            }
            if (gezien.size() < 3) QTimer::singleShot(20, kijk);
        };
        QTimer::singleShot(20, kijk);
        if (route == 0) {
            venster->actie("mnuPrint_0")->trigger();
        } else {
            auto *knop = form->findChild<QToolButton *>("cmdToolbar_3");
            ASSERT_NE(knop, nullptr);
            EXPECT_TRUE(knop->isEnabled());
            knop->click();
        }
        EXPECT_EQ(gezien, QStringList(3, "Hortelbrink - Print voorbeeld")) << route;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace

// "Print..." while the design window shows a table: one preview page of the table, without the
// cabinet's boxes and without "Print alles".
#include "hoofdvenster_fixture.h"
#include "print/ui/print_preview.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/tafel_binding.h"
#include "table/ui/frm_maaktafel.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{

using TafelPrintTest = HoofdvensterTest;

TEST_F(TafelPrintTest, PrintShowsOneTablePageWithoutTheCabinetsBoxes)
{
    Form3 *start = startscherm();
    ASSERT_NE(start, nullptr);
    start->findChild<QPushButton *>(QStringLiteral("cmdTafel"))->click();
    ASSERT_NE(tafels()->Wizard(), nullptr);
    QTest::mouseClick(tafels()->Wizard()->findChild<QLabel *>(QStringLiteral("imgType_1")), Qt::LeftButton);
    QTest::qWait(0);
    ASSERT_TRUE(tafels()->Weergaven().Samengesteld());

    int vensters = 0;
    bool bekeken = false;
    std::function<void()> kijk;
    kijk = [&] {
        auto *scherm = qobject_cast<frmPrintPreview1 *>(QApplication::activeModalWidget());
        if (!scherm) {
            if (!bekeken) QTimer::singleShot(20, kijk);
            return;
        }
        ++vensters;
        if (!bekeken) {
            bekeken = true;
            EXPECT_FALSE(scherm->Command7()->isVisible()) << "Print alles";
            EXPECT_FALSE(scherm->chkMaten()->isVisible());
            EXPECT_FALSE(scherm->chkZijaanzicht()->isVisible());
            EXPECT_TRUE(scherm->Command4()->isVisible());
            // The page shows a drawing below the header: some dark pixels between the header rule
            // and the middle of the page.
            auto *pagina = qobject_cast<QLabel *>(scherm->picPFScroll());
            ASSERT_NE(pagina, nullptr);
            const QImage beeld = pagina->pixmap().toImage();
            ASSERT_FALSE(beeld.isNull());
            int donker = 0;
            for (int y = beeld.height() / 8; y < beeld.height() / 2; ++y)
                for (int x = 0; x < beeld.width(); ++x)
                    donker += qGray(beeld.pixel(x, y)) < 128;
            EXPECT_GT(donker, 100);
        }
        scherm->Command1()->click();
        QTimer::singleShot(20, kijk);
    };
    QTimer::singleShot(20, kijk);
    venster->actie("mnuPrint_0")->trigger();
    // Let the last look run while its captures still live.
    QTest::qWait(60);
    EXPECT_TRUE(bekeken);
    EXPECT_EQ(vensters, 1) << "a table has one page";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(MessageBox::shownTexts().empty());
}

} // namespace
